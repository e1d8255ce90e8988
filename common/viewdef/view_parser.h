// The parser of view definition files. One parser reads one file into a view
// store: it finds or creates the view named after "interface", drops the
// view's old list at once, and reads the statements adViewDefn, adImpName,
// adUserName and adOwningTool. A syntax error throws ViewSyntaxError with the
// lexer's line; whatever the parse changed is the caller's to roll back.
// Lists nest at most maxListDepth deep: a deeper one is a syntax error, so
// that neither this parser nor the writers and stores that walk the lists
// after it run out of stack.
//
// A caller may also refuse view names: every view name the file gives (after
// "interface" and as a target) passes its check, and a refused name throws
// ViewNameRefused with the name's line.
//
// The store offers findView(name), createView(), createList(root),
// createElem(root) and deleteList(list); its objects carry the _get_/_set_
// accessors of the view classes.
#pragma once
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "view_lexer.h"

class ViewSyntaxError : public std::runtime_error {
public:
  ViewSyntaxError(int line, std::string lineText)
      : std::runtime_error("syntax error on line " + std::to_string(line)), line_(line), text_(std::move(lineText)) {}
  int line() const { return line_; }
  const std::string& lineText() const { return text_; }

private:
  int line_;
  std::string text_;
};

// Why a view name cannot be taken, or the empty text when it can.
using ViewNameCheck = std::function<std::string(std::string_view)>;

class ViewNameRefused : public std::runtime_error {
public:
  ViewNameRefused(int line, const std::string& reason) : std::runtime_error(reason), line_(line) {}
  int line() const { return line_; }

private:
  int line_;
};

template <class Store>
class ADViewParser {
public:
  static constexpr int maxListDepth = 1000;

  using View = std::remove_pointer_t<decltype(std::declval<Store&>().createView())>;
  using List = std::remove_pointer_t<decltype(std::declval<Store&>().createList(nullptr))>;
  using Elem = std::remove_pointer_t<decltype(std::declval<Store&>().createElem(nullptr))>;

  // Parses the whole file; duplicate view names of elements are reported on
  // `messages` when warnings are on.
  ADViewParser(Store& store, std::FILE* file, bool warnings, std::FILE* messages = stdout,
               ViewNameCheck nameCheck = {})
      : store_(store), lexer_(file), warnings_(warnings), messages_(messages), nameCheck_(std::move(nameCheck)) {
    parseFile();
  }

  View* view() const { return view_; }

private:
  // An element whose nested list is being read, and the elements that refer
  // back to it with "&".
  struct OpenElement {
    Elem* elem;
    std::vector<Elem*> backReferences;
  };

  [[noreturn]] void syntaxError() { throw ViewSyntaxError(lexer_.lineNumber(), lexer_.lineText()); }

  void expectToken(const char* literal) {
    if (lexer_.next() != literal) syntaxError();
  }

  static bool isIdentifier(const std::string& token) {
    return !token.empty() && ((token[0] >= 'A' && token[0] <= 'Z') || (token[0] >= 'a' && token[0] <= 'z'));
  }

  std::string readIdentifier() {
    if (!isIdentifier(lexer_.current())) syntaxError();
    return lexer_.next();
  }

  // Tokens up to the next ";" or the end of the input, joined by single blanks.
  // Nothing before the ";" is the empty text, and the ";" stays for the next cycle.
  std::string readText() {
    std::string text;
    while (!lexer_.current().empty() && lexer_.current() != ";") {
      if (!text.empty()) text += ' ';
      text += lexer_.next();
    }
    return text;
  }

  // The name is checked while it is the look-ahead, so the refusal names its line.
  View* findOrCreateView() {
    View* found = store_.findView(lexer_.current());
    if (!found && !isIdentifier(lexer_.current())) syntaxError();
    if (nameCheck_) {
      std::string problem = nameCheck_(lexer_.current());
      if (!problem.empty()) throw ViewNameRefused(lexer_.lineNumber(), problem);
    }
    std::string name = lexer_.next();
    if (found) return found;
    View* created = store_.createView();
    created->_set_adViewName(name);
    return created;
  }

  void parseFile() {
    while (lexer_.next() != "interface") {
      if (lexer_.current().empty()) syntaxError();
    }
    view_ = findOrCreateView();
    if (auto* old = view_->_get_adViewList()) store_.deleteList(old);
    while (!lexer_.current().empty()) {
      if (lexer_.current() == "adViewDefn") {
        lexer_.next();
        expectToken("=");
        view_->_set_adViewList(parseViewList());
        if (lexer_.current() != "}") expectToken(";");
      }
      if (lexer_.current() == "adImpName") {
        lexer_.next();
        expectToken("=");
        view_->_set_adImpName(readIdentifier());
        if (lexer_.current() != ";") syntaxError();
      }
      if (lexer_.current() == "adUserName") {
        lexer_.next();
        expectToken("=");
        view_->_set_adUserName(readText());
      }
      if (lexer_.current() == "adOwningTool") {
        lexer_.next();
        expectToken("=");
        view_->_set_adOwningTool(readText());
      }
      // A file defines one view: a second would be read into the first.
      if (lexer_.current() == "interface") syntaxError();
      lexer_.next();
    }
    if (!view_->_get_adViewList()) syntaxError();
  }

  List* parseViewList() {
    if (listDepth_ == maxListDepth) syntaxError();
    ++listDepth_;
    List* list = store_.createList(view_);
    expectToken("(");
    list->_set_adClassName(readIdentifier());
    list->_set_adLinkObject(0);
    if (lexer_.current() != ")") {
      expectToken(":");
      while (true) {
        Elem* elem = parseViewElem();
        elem->_set_adRefViewList(list);
        const auto& name = elem->_get_adAttribName();
        if (name && (*name == "adSource" || *name == "adTarget")) list->_set_adLinkObject(1);
        if (lexer_.current() != ",") break;
        lexer_.next();
      }
    }
    expectToken(")");
    --listDepth_;
    return list;
  }

  Elem* parseViewElem() {
    Elem* elem = store_.createElem(view_);
    if (lexer_.current() == "#") {
      elem->_set_adAttribDerived(0);
      lexer_.next();
    } else {
      elem->_set_adAttribDerived(1);
    }
    std::string name = readIdentifier();
    elem->_set_adAttribName(name);
    std::string viewName = name;
    if (lexer_.current() == "as") {
      lexer_.next();
      viewName = readIdentifier();
    }
    elem->_set_adAttribViewName(viewName);
    checkDuplicate(viewName);
    if (lexer_.current() == "->") {
      lexer_.next();
      if (lexer_.current() == "(") {
        open_.push_back({elem, {}});
        List* nested = parseViewList();
        elem->_set_adViewList(nested);
        for (Elem* back : open_.back().backReferences) back->_set_adViewList(nested);
        open_.pop_back();
      } else if (lexer_.current() == "&") {
        open_[resolveEnclosingElement()].backReferences.push_back(elem);
      } else {
        elem->_set_adViewType(findOrCreateView());
      }
    }
    return elem;
  }

  // The innermost open element with that attribute name (not its view name).
  size_t resolveEnclosingElement() {
    lexer_.next();
    std::string name = readIdentifier();
    for (size_t i = open_.size(); i-- > 0;) {
      const auto& attribute = open_[i].elem->_get_adAttribName();
      if (attribute && *attribute == name) return i;
    }
    syntaxError();
  }

  void checkDuplicate(const std::string& name) {
    if (!warnings_) return;
    if (!names_.insert(name).second) {
      std::fprintf(messages_, "Warning: Duplicate identifier \"%s\" found on line %d.\n", name.c_str(),
                   lexer_.lineNumber());
    }
  }

  Store& store_;
  ADViewLexer lexer_;
  bool warnings_;
  std::FILE* messages_;
  ViewNameCheck nameCheck_;
  View* view_ = nullptr;
  std::unordered_set<std::string> names_;
  std::vector<OpenElement> open_;
  int listDepth_ = 0;
};
