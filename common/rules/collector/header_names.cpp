// A small reader of C++ declarations: enough of the grammar to find what a
// header declares at namespace scope.
#include "header_names.h"

#include <cctype>
#include <vector>

namespace {

// The casts keep bytes above 0x7f from reaching the <cctype> functions as negative values, which
// they do not accept.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The tokens of the text: words, and single punctuation characters ("::" as one).
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  size_t at = 0;
  // True until a line's first token, so "#" opens a preprocessor line only when no token precedes
  // it on that line.
  bool lineStart = true;
  while (at < text.size()) {
    char c = text[at];
    if (c == '\n') {
      lineStart = true;
      ++at;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++at;
    } else if (c == '#' && lineStart) {
      // A preprocessor line, with its continuations.
      while (at < text.size() && text[at] != '\n') at += text[at] == '\\' && at + 1 < text.size() ? 2 : 1;
    } else if (text.substr(at, 2) == "//") {
      while (at < text.size() && text[at] != '\n') ++at;
    } else if (text.substr(at, 2) == "/*") {
      size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
    } else if (c == '"' || c == '\'') {
      size_t end = at + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      // Only the quote character is kept as a token, so words inside literals never reach the
      // readers; extern "C" becomes the tokens extern and a lone quote, which statement() looks
      // for.
      out.emplace_back(1, c);
      at = end + 1;
      lineStart = false;
    } else if (isWordStart(c)) {
      size_t end = at;
      while (end < text.size() && isWordChar(text[end])) ++end;
      out.emplace_back(text.substr(at, end - at));
      at = end;
      lineStart = false;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (at < text.size() && (isWordChar(text[at]) || text[at] == '.')) ++at;
      // Numbers with their suffixes and dots, such as 0x1Fu or 2.5f, become the token "0", which
      // isWord rejects, so no number is added as a name.
      out.emplace_back("0");
      lineStart = false;
    } else {
      // "::" is joined so readers can tell a qualified name such as A::f; ">>" stays two tokens,
      // so nested template lists close one bracket at a time.
      if (text.substr(at, 2) == "::") {
        out.emplace_back("::");
        at += 2;
      } else {
        out.emplace_back(1, c);
        ++at;
      }
      lineStart = false;
    }
  }
  return out;
}

bool isWord(const std::string& token) { return !token.empty() && isWordStart(token[0]); }

// Words that begin or qualify a declaration, never its name.
bool isDeclarationWord(const std::string& word) {
  // Besides qualifiers and builtin types, the set holds statement words, literals and access
  // specifiers, so add() records none of them.
  static const std::set<std::string> kWords = {
      "extern", "static", "inline", "constexpr", "const", "volatile", "virtual", "explicit", "friend", "unsigned",
      "signed", "short", "long", "int", "char", "bool", "float", "double", "void", "auto", "typename", "struct",
      "class", "union", "enum", "operator", "noexcept", "throw", "mutable", "thread_local", "register", "consteval",
      "constinit", "wchar_t", "char8_t", "char16_t", "char32_t", "decltype", "sizeof", "alignas", "template",
      "return", "new", "delete", "this", "true", "false", "nullptr", "public", "private", "protected"};
  return kWords.count(word) != 0;
}

class DeclarationReader {
public:
  explicit DeclarationReader(std::vector<std::string> tokens) : t_(std::move(tokens)) {}

  std::set<std::string> read() {
    while (at_ < t_.size()) statement();
    return names_;
  }

  // The classes and structs of which read() found a body.
  const std::set<std::string>& definedClasses() const { return defined_; }

private:
  const std::string& peek(size_t ahead = 0) const {
    static const std::string kEnd;
    return at_ + ahead < t_.size() ? t_[at_ + ahead] : kEnd;
  }

  // From an opening bracket to behind its match.
  size_t skipBalanced(size_t from, char open, char close) const {
    int depth = 0;
    for (size_t i = from; i < t_.size(); ++i) {
      if (t_[i].size() == 1 && t_[i][0] == open) ++depth;
      // Only the given pair is counted; an unmatched bracket gives the end of the tokens, which
      // ends the reading.
      if (t_[i].size() == 1 && t_[i][0] == close && --depth == 0) return i + 1;
    }
    return t_.size();
  }

  void add(const std::string& name) {
    if (isWord(name) && !isDeclarationWord(name)) names_.insert(name);
  }

  // The enumerators of an enumeration body that begins at from ("{").
  void enumerators(size_t from, size_t end) {
    for (size_t i = from + 1; i + 1 < end; ++i) {
      const std::string& before = t_[i - 1];
      // An enumerator is a word right after "{" or ","; in { A, B = A + 1, C } the words A, B and
      // C are taken, and the A after "=" is not.
      if (isWord(t_[i]) && (before == "{" || before == ",")) add(t_[i]);
      if (t_[i] == "(") i = skipBalanced(i, '(', ')') - 1;
    }
  }

  // One declaration at namespace scope, up to its ";" or its body.
  void statement() {
    // A stray ";" or the "}" that closes an extern "C" block or an unnamed namespace entered below
    // is dropped alone.
    if (peek() == ";" || peek() == "}") {
      ++at_;
      return;
    }
    // namespace N { adds N and skips its body; namespace { is entered, so its declarations are
    // read as if at file scope; namespace A = B; stops at its ";".
    if (peek() == "namespace") {
      // The namespace's own name is declared where it stands.
      if (isWord(peek(1)) && peek(2) == "{") add(peek(1));
      while (at_ < t_.size() && peek() != "{" && peek() != ";") ++at_;
      // A named namespace keeps its names to itself; an unnamed one does not.
      if (peek() == "{" && t_[at_ - 1] != "namespace") at_ = skipBalanced(at_, '{', '}');
      else ++at_;
      return;
    }
    // Only the opening of an extern "C" block is consumed, so its contents are read as
    // namespace-scope statements.
    if (peek() == "extern" && peek(1) == "\"" && peek(2) == "{") {
      at_ += 3;
      return;
    }
    if (peek() == "template") {
      ++at_;
      // The parameter list is skipped, so T in template <class T> is not read as a declaration.
      if (peek() == "<") at_ = skipBalanced(at_, '<', '>');
    }
    // functionName is the first unqualified word directly before "(", lastWord the latest word,
    // typeName the first class or struct name, the one a body defines.
    std::string functionName, lastWord, typeName;
    bool typeDeclared = false, typedefSeen = false, enumSeen = false;
    while (at_ < t_.size()) {
      const std::string& token = t_[at_];
      if (token == ";" ) {
        ++at_;
        break;
      }
      if ((token == "class" || token == "struct" || token == "union" || token == "enum") && at_ + 1 < t_.size()) {
        enumSeen = enumSeen || token == "enum";
        size_t name = at_ + 1;
        // In enum class E the second keyword is passed over to reach E; a base list or an
        // underlying type after the name is read as plain words.
        if (t_[name] == "class" || t_[name] == "struct") ++name;
        if (name < t_.size() && isWord(t_[name])) {
          add(t_[name]);
          if (!typeDeclared && (token == "class" || token == "struct")) typeName = t_[name];
          typeDeclared = true;
          at_ = name + 1;
        } else {
          ++at_;
        }
        // A base list, or an enumeration's underlying type, up to the body.
        continue;
      }
      // With typedef, the word before ";" is added even after a type keyword: typedef struct { int
      // x; } Point; adds Point.
      if (token == "typedef") typedefSeen = true;
      // An alias declaration using X = ... adds X.
      if (token == "using" && at_ + 2 < t_.size() && t_[at_ + 2] == "=") add(t_[at_ + 1]);
      if (token == "{") {
        size_t end = skipBalanced(at_, '{', '}');
        if (enumSeen) enumerators(at_, end);
        // A body counts as a definition unless a function name came first or an enum is involved:
        // struct S { }; puts S in defined_, struct S make() { } does not.
        if (!typeName.empty() && functionName.empty() && !enumSeen) defined_.insert(typeName);
        at_ = end;
        // A function body or a class body without declarators after it ends the statement.
        if (!functionName.empty() || (typeDeclared && peek() == ";")) {
          if (peek() == ";") ++at_;
          break;
        }
        continue;
      }
      if (token == "(") {
        bool qualified = at_ >= 2 && t_[at_ - 2] == "::";
        // typedef void (*Handler)(int); adds Handler from the first parentheses and clears
        // lastWord, so the parameter list names no function.
        if (typedefSeen && peek(1) == "*" && isWord(peek(2))) {
          add(peek(2));
          lastWord.clear();
        } else if (functionName.empty() && isWord(lastWord) && !qualified && t_[at_ - 1] == lastWord) {
          functionName = lastWord;
        }
        at_ = skipBalanced(at_, '(', ')');
        continue;
      }
      if (token == "[") {
        at_ = skipBalanced(at_, '[', ']');
        continue;
      }
      if (token == "<") {
        // Template arguments are skipped: std::vector<Item> items; adds items, not Item.
        at_ = skipBalanced(at_, '<', '>');
        continue;
      }
      if (token == "=" && !typedefSeen) {
        // An initializer: the name stands before it.
        if (functionName.empty() && !(at_ >= 2 && t_[at_ - 2] == "::")) add(lastWord);
        lastWord.clear();
        while (at_ < t_.size() && t_[at_] != ";" && t_[at_] != ",") {
          if (t_[at_] == "{") at_ = skipBalanced(at_, '{', '}');
          else if (t_[at_] == "(") at_ = skipBalanced(at_, '(', ')');
          else ++at_;
        }
        continue;
      }
      if (token == ",") {
        // In int a, b; the "," adds a and the ";" adds b.
        if (functionName.empty() && !typeDeclared) add(lastWord);
        ++at_;
        continue;
      }
      if (isWord(token)) lastWord = token;
      ++at_;
      // The word directly before ";" is the last declarator, as count in extern int count;, but
      // not after a function name or a type declared without typedef.
      if (at_ < t_.size() && t_[at_] == ";" && functionName.empty() && (typedefSeen || !typeDeclared)) add(lastWord);
    }
    if (!functionName.empty()) add(functionName);
  }

  std::vector<std::string> t_;
  size_t at_ = 0;
  std::set<std::string> names_, defined_;
};

// The index behind the bracket that opens at from, or the end.
size_t behindMatch(const std::vector<std::string>& t, size_t from, char open, char close) {
  int depth = 0;
  for (size_t i = from; i < t.size(); ++i) {
    if (t[i].size() == 1 && t[i][0] == open) ++depth;
    if (t[i].size() == 1 && t[i][0] == close && --depth == 0) return i + 1;
  }
  return t.size();
}

// The members that a class body from "{" at open to its "}" at close declares.
std::set<std::string> memberNames(const std::vector<std::string>& t, size_t open, size_t close,
                                  const std::string& className) {
  std::set<std::string> members;
  size_t at = open + 1;
  while (at < close) {
    if (t[at] == "public" || t[at] == "protected" || t[at] == "private") {
      at += 2;  // and its ":"
      continue;
    }
    // One member declaration, up to its ";" or behind its body.
    const bool skipped = t[at] == "friend" || t[at] == "using" || t[at] == "typedef" || t[at] == "class" ||
                         t[at] == "struct" || t[at] == "union" || t[at] == "enum" || t[at] == "~";
    std::string lastWord;
    // named starts true for friend, using, typedef, nested types and destructors, so these add no
    // member.
    bool named = skipped;
    while (at < close && t[at] != ";") {
      const std::string& token = t[at];
      if (token == "{") {
        at = behindMatch(t, at, '{', '}');
        // A function's body ends its declaration; a nested type's or an initializer's does not.
        if (named && !skipped && lastWord.empty()) break;
        continue;
      }
      if (token == "(" || token == "[" || token == "=" || token == "," || token == ":") {
        // The member is the word directly before the first "(", "[", "=", "," or ":", as run in
        // void run(int) or flags in unsigned flags : 3; a constructor, whose word is the class
        // name, is left out.
        if (!named && isWord(lastWord) && !isDeclarationWord(lastWord) && lastWord != className &&
            t[at - 1] == lastWord)
          members.insert(lastWord);
        named = true;
        lastWord.clear();
        if (token == "(") at = behindMatch(t, at, '(', ')');
        else if (token == "[") at = behindMatch(t, at, '[', ']');
        else ++at;
        continue;
      }
      if (token == "<") {
        at = behindMatch(t, at, '<', '>');
        continue;
      }
      if (isWord(token) && !named) lastWord = token;
      ++at;
    }
    // A declaration without those marks, such as int count;, is named by its last word.
    if (!named && isWord(lastWord) && !isDeclarationWord(lastWord)) members.insert(lastWord);
    if (at < close && t[at] == ";") ++at;
  }
  return members;
}

}  // namespace

std::map<std::string, ClassBody> classBodies(std::string_view text) {
  const std::vector<std::string> t = tokens(text);
  std::map<std::string, ClassBody> classes;
  for (size_t at = 0; at + 1 < t.size(); ++at) {
    // Every class or struct followed by a word is looked at, nested ones and those inside
    // namespaces included, but not enum class or friend class.
    if ((t[at] != "class" && t[at] != "struct") || (at > 0 && (t[at - 1] == "enum" || t[at - 1] == "friend")) ||
        !isWord(t[at + 1]))
      continue;
    const std::string& name = t[at + 1];
    size_t open = at + 2;
    while (open < t.size() && t[open] == "final") ++open;
    ClassBody body;
    // Each word of the base list but the access specifiers and virtual is a base, so ns::Base<T>
    // gives ns, Base and T.
    if (open < t.size() && t[open] == ":")
      for (++open; open < t.size() && t[open] != "{" && t[open] != ";"; ++open)
        if (isWord(t[open]) && t[open] != "public" && t[open] != "protected" && t[open] != "private" &&
            t[open] != "virtual")
          body.bases.insert(t[open]);
    // A forward declaration, an elaborated use or a template parameter such as class T ends here
    // without an entry.
    if (open >= t.size() || t[open] != "{") continue;
    const size_t close = behindMatch(t, open, '{', '}') - 1;
    body.members = memberNames(t, open, close, name);
    classes[name] = std::move(body);
  }
  return classes;
}

std::set<std::string> declaredNames(std::string_view text) {
  std::set<std::string> names = DeclarationReader(tokens(text)).read();
  std::erase_if(names, [](const std::string& name) { return isImplementationName(name); });
  return names;
}

std::set<std::string> definedClassNames(std::string_view text) {
  DeclarationReader reader(tokens(text));
  // definedClasses() is filled only by read(), so the reader runs first.
  reader.read();
  std::set<std::string> names = reader.definedClasses();
  std::erase_if(names, [](const std::string& name) { return isImplementationName(name); });
  return names;
}

std::set<std::string> macroNames(std::string_view listing) {
  std::set<std::string> names;
  size_t at = 0;
  while (at < listing.size()) {
    size_t end = listing.find('\n', at);
    if (end == std::string_view::npos) end = listing.size();
    std::string_view line = listing.substr(at, end - at);
    at = end + 1;
    // Only lines starting exactly with "#define " count; the name is the run of word characters
    // after it, so #define F(x) x gives F.
    if (!line.starts_with("#define ")) continue;
    line.remove_prefix(8);
    size_t length = 0;
    while (length < line.size() && isWordChar(line[length])) ++length;
    std::string name(line.substr(0, length));
    if (!name.empty() && !isImplementationName(name)) names.insert(name);
  }
  return names;
}

std::set<std::string> parameterNames(std::string_view text) {
  const std::vector<std::string> t = tokens(text);
  std::set<std::string> names;
  auto isOne = [](const std::string& token, char c) { return token.size() == 1 && token[0] == c; };
  for (size_t open = 1; open < t.size(); ++open) {
    // A candidate "(" follows a word that is no keyword and no control statement such as if or
    // while.
    if (!isOne(t[open], '(') || !isWord(t[open - 1]) || isDeclarationWord(t[open - 1])) continue;
    static const std::set<std::string> kStatements = {"if", "while", "for", "switch", "catch"};
    if (kStatements.count(t[open - 1])) continue;
    // A declarator follows its type, or begins a member declaration; a call stands after "=", "(", "," or "return".
    if (open >= 2) {
      const std::string& before = t[open - 2];
      // int f(int a); passes, as f follows the word int, while x = f(a); and return g(x); are
      // taken for calls and skipped.
      bool declarator = isWord(before) ? before != "return" && before != "new" && before != "delete"
                                       : isOne(before, '*') || isOne(before, '&') || isOne(before, '~') ||
                                             before == "::" || isOne(before, '{') || isOne(before, '}') ||
                                             isOne(before, ';') || isOne(before, ':');
      if (!declarator) continue;
    }
    // The matching ")", and what follows it: a declaration or a definition.
    size_t close = open;
    for (int depth = 0; close < t.size(); ++close) {
      if (isOne(t[close], '(')) ++depth;
      if (isOne(t[close], ')') && --depth == 0) break;
    }
    if (close + 1 >= t.size()) continue;
    const std::string& after = t[close + 1];
    // Only a ")" followed by "{", ";", ":" (a constructor's initializer list) or const makes a
    // declaration.
    bool declares = isOne(after, '{') || isOne(after, ';') || isOne(after, ':') || after == "const";
    if (!declares) continue;
    // A parameter name is a word after a type word, or after "*" or "&" that follow a type, and
    // before ",", ")", "=" or "[": void f(const char* name, int n = 0) gives name and n.
    for (size_t i = open + 2; i < close; ++i) {
      const std::string& before = t[i - 1];
      // "*" and "&" of a declaration follow a type; after a cast's ")" they are operators.
      bool marked = (isOne(before, '*') || isOne(before, '&')) &&
                    (isWord(t[i - 2]) || isOne(t[i - 2], '*') || isOne(t[i - 2], '&'));
      bool typed = (isWord(before) && !isDeclarationWord(before)) || marked || before == "int" || before == "long" || before == "char" || before == "double" ||
                   before == "float" || before == "short" || before == "bool";
      bool ends = isOne(t[i + 1], ',') || isOne(t[i + 1], ')') || isOne(t[i + 1], '=') || isOne(t[i + 1], '[');
      if (isWord(t[i]) && !isDeclarationWord(t[i]) && typed && ends && i + 1 <= close) names.insert(t[i]);
    }
  }
  return names;
}

std::set<std::string> formsOf(std::string_view text, std::string_view word) {
  std::set<std::string> forms;
  for (const std::string& token : tokens(text)) {
    size_t at = token.find(word);
    if (!isWord(token) || at == std::string::npos || token.size() == word.size()) continue;
    // Only the first occurrence is replaced: the word title turns _get_title into _get_%s and
    // title_title into %s_title; the word alone gives no form.
    forms.insert(token.substr(0, at) + "%s" + token.substr(at + word.size()));
  }
  return forms;
}

std::set<std::string> identifiersOf(std::string_view text) {
  std::set<std::string> names;
  for (const std::string& token : tokens(text))
    if (isWord(token) && !isDeclarationWord(token)) names.insert(token);
  return names;
}
