// The views of the view-list library: the store that the view definition
// parser fills, the files named in RV_VIEWS, and the walk in name order.
#pragma once
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dllview.hpp"
#include "view_parser.h"

class DLLViewLibrary {
public:
  // The views of this process, which the static walk of DLLViewType uses.
  static DLLViewLibrary& process();

  DLLViewLibrary() = default;
  DLLViewLibrary(const DLLViewLibrary&) = delete;
  DLLViewLibrary& operator=(const DLLViewLibrary&) = delete;

  // What the view definition parser needs of a store.
  DLLViewType* findView(std::string_view name);
  DLLViewType* createView();
  DLLViewList* createList(DLLViewType* root);
  DLLViewElem* createElem(DLLViewType* root);
  void deleteList(DLLViewList* list);

  // Reads each file of the blank-separated list; traces and warnings go to
  // `messages` as dynamicViewTrace and dynamicViewWarn ask. A file that cannot
  // be read or parsed counts as a load failure.
  // A view whose name `check` refuses fails its file's load; the refusal goes
  // to `messages` with the file and line.
  void loadFiles(std::string_view fileList, std::FILE* messages = stdout);
  void setNameCheck(ViewNameCheck check) { nameCheck_ = std::move(check); }
  int loadFailures() const { return failures_; }
  // A view built elsewhere (by a compiled view table) joins the walk.
  void adopt(DLLViewType* view);

  // The walk over the views in byte order of their names; the first call of
  // first() on the process's library loads RV_VIEWS.
  DLLViewType* first();
  DLLViewType* next();

private:
  void loadFile(const std::string& path, std::FILE* messages);

  std::deque<DLLViewType> ownedViews_;
  std::deque<DLLViewList> ownedLists_;
  std::deque<DLLViewElem> ownedElems_;
  std::vector<DLLViewType*> views_;
  size_t cursor_ = 0;
  bool loaded_ = false;
  int failures_ = 0;
  ViewNameCheck nameCheck_;
};
