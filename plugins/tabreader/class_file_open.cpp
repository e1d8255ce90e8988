// Opening and reading a class file whole, for the plug-in and the programs
// that link the reader.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

#include <sys/stat.h>

#include "class_file_reader.h"

namespace {

// Read straight into the text, sized once from the file's length and a byte
// more, so that the end shows without the text growing: no chunk is copied
// twice. A file that grew meanwhile is read on.
bool readWholeFile(std::FILE* file, std::string& text) {
  struct stat status {};
  size_t expected = ::fstat(::fileno(file), &status) == 0 && status.st_size > 0 ? static_cast<size_t>(status.st_size) : 0;
  text.resize(expected + 1);
  size_t filled = 0;
  for (;;) {
    filled += std::fread(text.data() + filled, 1, text.size() - filled, file);
    if (filled < text.size()) break;  // the end, or an error
    text.resize(text.size() * 2);
  }
  text.resize(filled);
  return !std::ferror(file);
}

}  // namespace

// Null when the file cannot be opened or read, or holds a malformed line.
ModuleNode* readClassFileAt(const char* path, RecordLines* lines) {
  if (!path) path = "";
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::printf("Can't open '%s'\n", path);
    std::fflush(stdout);
    return nullptr;
  }
  // Nothing thrown may cross into the caller, whose frames know nothing of C++ exceptions.
  try {
    std::string text;
    bool ok = readWholeFile(file, text);
    int error = errno;
    std::fclose(std::exchange(file, nullptr));
    if (!ok) {
      std::fprintf(stderr, "%s: cannot read: %s\n", path, std::strerror(error));
      return nullptr;
    }
    return readClassFile(path, std::move(text), lines);
  } catch (const std::exception& error) {
    if (file) std::fclose(file);
    std::fprintf(stderr, "%s: cannot read: %s\n", path, error.what());
  }
  return nullptr;
}
