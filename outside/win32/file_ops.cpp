// std::filesystem behind the file operations.
#include "file_ops.h"

#include <filesystem>

namespace win32 {

namespace fs = std::filesystem;

// owner_write is added to the existing bits, and every other permission bit stays as it was.
bool makeWritable(const std::string& path, std::string& error) {
  std::error_code code;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, code);
  if (code) error = path + ": " + code.message();
  return !code;
}

// fs::remove returns false without an error for a missing path, so that case needs its own
// message.
bool deleteFile(const std::string& path, std::string& error) {
  std::error_code code;
  bool removed = fs::remove(path, code);
  if (code) error = path + ": " + code.message();
  else if (!removed) error = path + ": no such file";
  return removed && !code;
}

bool renameFile(const std::string& from, const std::string& to, std::string& error) {
  std::error_code code;
  // symlink_status does not follow a link, so a link at the target counts as existing even when it
  // points nowhere.
  if (fs::exists(fs::symlink_status(to, code))) {
    error = to + ": file exists";
    return false;
  }
  fs::rename(from, to, code);
  if (code) error = from + ": " + code.message();
  return !code;
}

bool fileExists(const std::string& path) {
  std::error_code code;
  // An error while checking is reported as false, the same as a missing file.
  return fs::exists(path, code);
}

}  // namespace win32
