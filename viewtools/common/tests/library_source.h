// Views held by a view-list library as the source of the view-table writer,
// with class metadata given as a table of class names.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "view_library.h"

struct LibrarySource {
  DLLViewLibrary& library;
  std::map<std::string, std::string> metadata = {};

  void finishLoading() {}
  DLLViewType* first() { return library.first(); }
  DLLViewType* next() { return library.next(); }
  std::optional<std::string> implName(const std::string& className) {
    auto found = metadata.find(className);
    if (found == metadata.end()) return std::nullopt;
    return found->second;
  }
};
