// Colon-separated search paths.
#include "search_path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace win32 {

// The loop condition start <= size lets the empty entry after a trailing ':' be seen. Empty
// entries are skipped, so "" and "a::b" never search the working folder.
std::string searchPathList(std::string_view pathList, std::string_view fileName, bool executable) {
  if (fileName.empty()) return {};
  size_t start = 0;
  while (start <= pathList.size()) {
    size_t end = pathList.find(':', start);
    if (end == std::string_view::npos) end = pathList.size();
    std::string_view folder = pathList.substr(start, end - start);
    if (!folder.empty()) {
      std::string candidate(folder);
      // "/bin" and "/bin/" both give "/bin/" followed by the name.
      if (candidate.back() != '/') candidate += '/';
      candidate += fileName;
      struct stat info {};
      if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
          (!executable || ::access(candidate.c_str(), X_OK) == 0))
        return candidate;
    }
    // After the last entry, end is the list's size, so start passes it and the loop ends.
    start = end + 1;
  }
  return {};
}

}  // namespace win32
