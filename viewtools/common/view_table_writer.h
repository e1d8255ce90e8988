// The view-table writer shared by panelexport and panelbake: three passes
// over the views write the view pointers (viewdata.hpp), one initialiser per
// view with a list (continuation files) and the creation of every view
// (viewdata.cpp). A list is built bottom up: each element takes the one before
// it, the list takes the last; an element whose nested list is already open
// above it becomes a back reference F<n> that gets the list once it is built.
//
// The source offers finishLoading(), first() and next() over its views (the
// same order in every pass) and implName(className) for the class metadata;
// its objects carry the _get_ accessors of the view classes. Handles compare
// equal when they are the same object.
#pragma once
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "text_printer.h"
#include "view_table_files.h"

template <class Source>
class ViewTableWriter {
public:
  using View = std::remove_pointer_t<decltype(std::declval<Source&>().first())>;
  using List = std::remove_pointer_t<decltype(std::declval<View&>()._get_adViewList())>;
  using Elem = std::remove_pointer_t<typename std::remove_cvref_t<
      decltype(std::declval<List&>()._get_adViewElem())>::value_type>;

  ViewTableWriter(Source& source, const ViewTableSettings& settings, std::FILE* progress = stdout)
      : source_(source), settings_(settings), files_(settings, progress) {}

  // Writes the whole set of files; throws ViewTableError when a view name
  // cannot be used or a file cannot be written, and then replaces nothing.
  void writeViewData() {
    files_.openMainFiles();
    source_.finishLoading();
    files_.openViewdatFile();
    files_.source().write("// Initialize all DLLViewLists\n");
    for (View* view = source_.first(); view; view = source_.next()) writeViewExtern(*view);
    files_.source().write("\n");
    for (View* view = source_.first(); view; view = source_.next()) writeViewInit(*view);
    files_.source().write("\n// Initialize all DLLViewLists\nvoid init_DLLViewLists(void) {\n");
    for (View* view = source_.first(); view; view = source_.next()) writeViewCreate(*view);
    files_.source().write("}\n");
    files_.commitAll();
  }

private:
  enum class Mode { declare, assign, chain };

  // An element with the variable depth of its list, or with its F number.
  struct ElemNumberPair {
    Elem* elem;
    int number;
  };

  static std::string text(const std::optional<std::string>& value) { return value ? cLiteral(*value) : std::string(); }

  std::string viewName(View& view) {
    const auto& name = view._get_adViewName();
    std::string problem = viewNameProblem(name ? *name : std::string());
    if (!problem.empty()) throw ViewTableError(problem);
    return *name;
  }

  void writeViewExtern(View& view) { files_.header().print("_extern DLLViewType *%s;\n", viewName(view).c_str()); }

  void writeViewInit(View& view) {
    depth_ = 0;
    highestDeclared_ = 0;
    l0Declared_ = false;
    fCount_ = 0;
    fixUps_.clear();
    open_.clear();
    std::string name = viewName(view);
    files_.noteProgress("  " + name + "\n");
    files_.openViewdatFile();
    CheckedFile& file = files_.continuation();
    file.print("// DLLViewType %s\n", name.c_str());
    List* list = view._get_adViewList();
    if (!list) return;
    files_.source().print("void _init_%s (DLLViewType *v);\n", name.c_str());
    out_.clear();
    out_.print("void _init_%s (DLLViewType *v) {\n", name.c_str());
    writeViewList(*list);
    out_.add("  v->_set_adViewList (L0);\n");
    if (const auto& user = view._get_adUserName()) out_.print("  v->_set_adUserName (\"%s\");\n", cLiteral(*user).c_str());
    if (const auto& tool = view._get_adOwningTool()) {
      out_.print("  v->_set_adOwningTool (\"%s\");\n", cLiteral(*tool).c_str());
    }
    out_.add("};\n\n");
    file.write(out_.text());
    // The comment line counts with the view's lines: one more than the text holds.
    files_.countLines(1 + static_cast<int>(std::count(out_.text().begin(), out_.text().end(), '\n')));
  }

  void writeViewCreate(View& view) {
    std::string name = viewName(view);
    List* list = view._get_adViewList();
    std::string implName;
    if (const auto& imp = view._get_adImpName()) {
      implName = cLiteral(*imp);
    } else if (settings_.implFromMetadata && list && list->_get_adClassName()) {
      if (auto fromMetadata = source_.implName(*list->_get_adClassName())) implName = cLiteral(*fromMetadata);
    }
    if (list) {
      files_.source().print("  %s = new DLLViewType(\"%s\", \"%s\", &_init_%s);\n", name.c_str(),
                            upperCased(name).c_str(), implName.c_str(), name.c_str());
    } else {
      files_.source().print("  %s = new DLLViewType(\"%s\", \"%s\", (InitView*)0);\n", name.c_str(), name.c_str(),
                            implName.c_str());
    }
  }

  void writeViewList(List& list) {
    int d = ++depth_;
    Mode mode = d > highestDeclared_ ? Mode::declare : Mode::assign;
    bool any = false;
    for (Elem* elem : list._get_adViewElem()) {
      writeViewElem(*elem, d, mode);
      highestDeclared_ = std::max(highestDeclared_, d);
      mode = Mode::chain;
      any = true;
    }
    out_.add(l0Declared_ ? "  L0 = " : "  DLLViewList *L0 = ");
    l0Declared_ = true;
    std::string className = text(list._get_adClassName());
    if (any) {
      out_.print("new DLLViewList(\"%s\", E%d, %d);\n", className.c_str(), d, int(list._get_adLinkObject()));
    } else {
      out_.print("new DLLViewList(\"%s\", (DLLViewElem*)0, %d);\n", className.c_str(), int(list._get_adLinkObject()));
    }
    for (const auto& fixUp : fixUps_) {
      if (fixUp.elem->_get_adViewList() == &list) out_.print("  F%d->_set_adViewList(L0);\n", fixUp.number);
    }
    --depth_;
  }

  void writeViewElem(Elem& elem, int d, Mode mode) {
    List* nested = elem._get_adViewList();
    Elem* backTo = nullptr;
    if (nested) {
      for (auto entry = open_.rbegin(); entry != open_.rend() && !backTo; ++entry) {
        if (entry->elem->_get_adViewList() == nested) backTo = entry->elem;
      }
      if (!backTo) {
        open_.push_back({&elem, d});
        writeViewList(*nested);
        open_.pop_back();
      }
    }
    switch (mode) {
      case Mode::declare: out_.print("  DLLViewElem *E%d = new DLLViewElem ((DLLViewElem*)0, ", d); break;
      case Mode::assign: out_.print("  E%d = new DLLViewElem ((DLLViewElem*)0, ", d); break;
      case Mode::chain: out_.print("  E%d = new DLLViewElem (E%d, ", d, d); break;
    }
    std::string attribute = text(elem._get_adAttribName());
    int derived = elem._get_adAttribDerived();
    if (nested && !backTo) {
      out_.print("\"%s\", %d, L0", attribute.c_str(), derived);
    } else if (nested) {
      out_.print("\"%s\", %d, (DLLViewList*)0", attribute.c_str(), derived);
    } else if (View* target = elem._get_adViewType()) {
      out_.print("\"%s\", %d, %s", attribute.c_str(), derived, viewName(*target).c_str());
    } else {
      out_.print("\"%s\", %d", attribute.c_str(), derived);
    }
    if (elem._get_adAttribViewName() != elem._get_adAttribName()) {
      out_.print(", \"%s\"", text(elem._get_adAttribViewName()).c_str());
    }
    out_.add(");\n");
    if (backTo) {
      int n = ++fCount_;
      out_.print("  DLLViewElem *F%d = E%d;\n", n, d);
      fixUps_.insert(fixUps_.begin(), {backTo, n});
    }
  }

  Source& source_;
  ViewTableSettings settings_;
  ViewTableFiles files_;
  TextPrinter out_;  // the initialiser of the view being written
  int depth_ = 0;
  int highestDeclared_ = 0;
  bool l0Declared_ = false;
  int fCount_ = 0;
  std::vector<ElemNumberPair> fixUps_;  // newest first
  std::vector<ElemNumberPair> open_;    // innermost last
};
