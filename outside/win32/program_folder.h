// The folder that holds the running program, the anchor for its plug-ins and helpers.
#pragma once
#include <string>

namespace win32 {

// Folder of /proc/self/exe, without a trailing slash; empty when it cannot be read.
std::string programFolder();

}  // namespace win32
