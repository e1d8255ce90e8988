// Opening a view definition file for reading.
#pragma once
#include <cstdio>

// The file opened for reading, or null with errno set. A folder opens on
// Linux but reads as nothing, so it is refused like a missing file.
std::FILE* openViewFile(const char* path);
