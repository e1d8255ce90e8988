// File operations done directly, where a command interpreter was once asked:
// clearing the read-only state, deleting and renaming, each error reported.
#pragma once
#include <string>

namespace win32 {

// Gives the owner write permission. False, with the reason in error, on failure.
bool makeWritable(const std::string& path, std::string& error);
// Deletes a file. False, with the reason in error, when it is missing or cannot go.
bool deleteFile(const std::string& path, std::string& error);
// Renames a file; an existing target is refused, as a rename command would.
bool renameFile(const std::string& from, const std::string& to, std::string& error);
bool fileExists(const std::string& path);

}  // namespace win32
