// The search of a colon-separated folder list for a file.
#pragma once
#include <string>
#include <string_view>

namespace win32 {

// First "<folder>/<fileName>" that is a regular file (and executable, when asked)
// for the folders of pathList in order; empty entries are skipped. Empty when none.
std::string searchPathList(std::string_view pathList, std::string_view fileName, bool executable = false);

}  // namespace win32
