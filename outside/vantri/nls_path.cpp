// The NLSPATH search.
#include "nls_path.h"

#include "search_path.h"

namespace vantri {

std::string withoutNameMarkers(std::string_view nlsPath) {
  std::string result;
  for (size_t i = 0; i < nlsPath.size(); ++i) {
    if (nlsPath[i] == '%' && i + 1 < nlsPath.size() && (nlsPath[i + 1] == 'N' || nlsPath[i + 1] == 'n')) {
      ++i;
      continue;
    }
    result += nlsPath[i];
  }
  return result;
}

std::string searchNlsPath(const char* nlsPath, std::string_view fileName) {
  if (!nlsPath) return std::string(fileName);
  std::string found = win32::searchPathList(withoutNameMarkers(nlsPath), fileName);
  return found.empty() ? std::string(fileName) : found;
}

}  // namespace vantri
