/*
 * Opens a path for reading, closing the stream and failing with EISDIR when fstat reports a
 * directory.
 */
#include "view_file.h"

#include <cerrno>
#include <sys/stat.h>

std::FILE* openViewFile(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (!file) return nullptr;
  struct stat status {};
  if (::fstat(::fileno(file), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(file);
    // Set after fclose, so the caller sees EISDIR even if closing changed errno.
    errno = EISDIR;
    return nullptr;
  }
  return file;
}
