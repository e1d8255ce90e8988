// The NLSPATH search.
#include "nls_path.h"

#include <filesystem>
#include <system_error>

#include "search_path.h"

namespace vantri {

std::string withoutNameMarkers(std::string_view nlsPath) {
  std::string result;
  for (size_t i = 0; i < nlsPath.size(); ++i) {
    // Each "%N" or "%n" pair is dropped. For example, "/a/%N:/b" becomes "/a/:/b". A trailing "%"
    // is copied.
    if (nlsPath[i] == '%' && i + 1 < nlsPath.size() && (nlsPath[i + 1] == 'N' || nlsPath[i + 1] == 'n')) {
      ++i;
      continue;
    }
    result += nlsPath[i];
  }
  return result;
}

std::string searchNlsPath(const char* nlsPath, std::string_view fileName, const std::string& programFolder) {
  std::string found;
  // A null nlsPath skips the list search and goes straight to the program folder.
  if (nlsPath) found = win32::searchPathList(withoutNameMarkers(nlsPath), fileName);
  if (found.empty() && !programFolder.empty()) {
    std::string beside = programFolder + "/" + std::string(fileName);
    std::error_code error;
    // The error_code overload makes an unreadable path count as not found instead of throwing.
    if (std::filesystem::is_regular_file(beside, error)) found = beside;
  }
  return found.empty() ? std::string(fileName) : found;
}

}  // namespace vantri
