// Loading view definition files with the view tools' own parser into memory.
#include "view_library.h"

#include <algorithm>
#include <cstdlib>

#include "view_file.h"

DLLViewLibrary& DLLViewLibrary::process() {
  // Lives as long as the program, like the views of a compiled view table
  // that it holds: never destroyed while static destructors still run.
  static DLLViewLibrary* library = new DLLViewLibrary;
  return *library;
}

// Linear search over every view, whether created by the parser or adopted; it returns the first
// view with an equal name, or null.
DLLViewType* DLLViewLibrary::findView(std::string_view name) {
  for (DLLViewType* view : views_) {
    if (view->_get_adViewName() == name) return view;
  }
  return nullptr;
}

// A deque's emplace_back keeps the addresses of earlier elements valid, so pointers already given
// to the parser stay good as more views are created.
DLLViewType* DLLViewLibrary::createView() {
  DLLViewType* view = &ownedViews_.emplace_back();
  views_.push_back(view);
  return view;
}

// The root view is not used: lists and elements belong to the library, not to a view.
DLLViewList* DLLViewLibrary::createList(DLLViewType*) { return &ownedLists_.emplace_back(); }
DLLViewElem* DLLViewLibrary::createElem(DLLViewType*) { return &ownedElems_.emplace_back(); }

void DLLViewLibrary::deleteList(DLLViewList* list) {
  // Lists stay allocated until the library ends; the views only let go of them.
  for (DLLViewType* view : views_) {
    // Calling _get_adViewList also runs the pending init of every view it passes.
    if (view->_get_adViewList() == list) view->_set_adViewList(nullptr);
  }
}

void DLLViewLibrary::adopt(DLLViewType* view) { views_.push_back(view); }

void DLLViewLibrary::loadFile(const std::string& path, std::FILE* messages) {
  if (dynamicViewTrace) std::fprintf(messages, "Loading view definitions from %s\n", path.c_str());
  std::FILE* file = openViewFile(path.c_str());
  // An unopenable file counts one failure and is not parsed.
  if (!file) {
    ++failures_;
    if (dynamicViewWarn) std::fprintf(messages, "Warning: cannot open view definition file %s\n", path.c_str());
    return;
  }
  try {
    // The parser reads the whole file while it is constructed; nothing here removes the views it
    // made before throwing.
    ADViewParser<DLLViewLibrary> parser(*this, file, dynamicViewWarn != 0, messages, nameCheck_);
  } catch (const ViewNameRefused& refused) {
    ++failures_;
    // A refused name is always reported, while a syntax error is reported only when
    // dynamicViewWarn is set.
    std::fprintf(messages, "%s:%d: %s\n", path.c_str(), refused.line(), refused.what());
  } catch (const ViewSyntaxError& error) {
    ++failures_;
    if (dynamicViewWarn) {
      std::fprintf(messages, "Warning: %s: syntax error on line %d:\n%s\n", path.c_str(), error.line(),
                   error.lineText().c_str());
    }
  }
  std::fclose(file);
}

// Splits on blanks and tabs, skipping runs of them. "b.vdf  a.vdf none.vdf" loads three files, and
// an empty or all-blank list loads none.
void DLLViewLibrary::loadFiles(std::string_view fileList, std::FILE* messages) {
  while (!fileList.empty()) {
    size_t start = fileList.find_first_not_of(" \t");
    if (start == std::string_view::npos) break;
    size_t end = fileList.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = fileList.size();
    loadFile(std::string(fileList.substr(start, end - start)), messages);
    // Only the word is removed; the separator after it is skipped by the next find_first_not_of.
    fileList.remove_prefix(end);
  }
}

DLLViewType* DLLViewLibrary::first() {
  // loaded_ is set before loading, so the files are read once. Only the process library reads
  // RV_VIEWS; any other library just walks what it holds.
  if (!loaded_) {
    loaded_ = true;
    if (this == &process()) {
      const char* files = std::getenv("RV_VIEWS");
      if (files) loadFiles(files);
    }
  }
  // The sort runs on every first() call; being stable, views with equal names keep their order of
  // arrival, and a view without a name sorts as the empty name, ahead of all named ones.
  std::stable_sort(views_.begin(), views_.end(), [](DLLViewType* a, DLLViewType* b) {
    return a->_get_adViewName().value_or("") < b->_get_adViewName().value_or("");
  });
  // Resetting the cursor makes each first() restart the walk from the start.
  cursor_ = 0;
  return next();
}

// Past the last view it returns null, and it keeps returning null until first() is called again.
DLLViewType* DLLViewLibrary::next() { return cursor_ < views_.size() ? views_[cursor_++] : nullptr; }
