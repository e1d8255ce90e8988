// Where the message catalog and the help library are: the folders of NLSPATH.
#pragma once
#include <string>
#include <string_view>

namespace vantri {

// NLSPATH with every "%N" and "%n" left out; a "%" before anything else stays.
std::string withoutNameMarkers(std::string_view nlsPath);

// The full path of fileName in the first folder of the colon-separated nlsPath
// (after withoutNameMarkers) that holds it; when none does or nlsPath is null,
// in programFolder (the running program's folder, empty for none) when it
// holds it; else the bare name.
std::string searchNlsPath(const char* nlsPath, std::string_view fileName, const std::string& programFolder = {});

}  // namespace vantri
