// The class-file reader's entry points: ParseClsFile, ParseClsFileReporting and getNextLine.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "class_file_line.h"
#include "class_file_reader.h"
#include "plugin_export.h"
#include "tabreader.h"

namespace {

bool readWholeFile(std::FILE* file, std::string& text) {
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  return !std::ferror(file);
}

// Reads a class file into a new model that belongs to the caller. Null when
// the file cannot be opened or read, or holds a malformed line; then failure
// says why ("<path>:<line>: <what>" for a malformed line), except for a file
// that cannot be opened.
ModuleNode* parseClassFile(const char* path, std::string& failure) {
  if (!path) path = "";
  std::FILE* file = std::fopen(path, "rb");
  if (!file) {
    std::printf("Can't open '%s'\n", path);
    std::fflush(stdout);
    return nullptr;
  }
  std::string text;
  bool ok = readWholeFile(file, text);
  int error = errno;
  std::fclose(file);
  if (!ok) {
    failure = std::string(path) + ": cannot read: " + std::strerror(error);
    std::fprintf(stderr, "%s\n", failure.c_str());
    return nullptr;
  }
  return readClassFile(path, std::move(text), failure);
}

}  // namespace

PLUGIN_EXPORT ModuleNode* ParseClsFile(const char* path) {
  std::string failure;
  return parseClassFile(path, failure);
}

// As ParseClsFile; when it gives no model, the reason (as written to standard
// error, without its line end) is copied into reason, cut to reasonSize - 1
// bytes; an empty text when the file could not be opened.
PLUGIN_EXPORT ModuleNode* ParseClsFileReporting(const char* path, char* reason, int reasonSize) {
  std::string failure;
  ModuleNode* module = parseClassFile(path, failure);
  if (reason && reasonSize > 0) {
    size_t length = std::min(failure.size(), static_cast<size_t>(reasonSize - 1));
    std::memcpy(reason, failure.data(), length);
    reason[length] = '\0';
  }
  return module;
}

// Reads the next line of an open class file: its keyword into keyword (a
// buffer of 50 bytes; a longer keyword is cut), pointers to its fields and
// their lengths into the 20-entry tables. The pointers stay valid until the
// next call on this thread. 1 when a line was read, 0 at the end.
PLUGIN_EXPORT int getNextLine(std::FILE* file, char* keyword, char** fields, int* lengths) {
  thread_local std::string line;
  static const char kEmpty[] = "";
  if (!file) return 0;
  line.clear();
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n' && c != '\x1a') line.push_back(static_cast<char>(c));
  if (c == '\x1a') {
    // A control-Z ends the text: nothing after it is read.
    while (std::getc(file) != EOF) {
    }
    if (line.empty()) return 0;
  }
  if (c == EOF && line.empty()) return 0;

  ClassFileLine split;
  splitClassFileLine(line.data(), stripLineEnd(line.data(), line.size()), split);
  size_t keywordLength = std::min(split.keyword.size(), static_cast<size_t>(kClsKeywordBufferSize - 1));
  std::memcpy(keyword, split.keyword.data(), keywordLength);
  keyword[keywordLength] = '\0';
  for (int n = 0; n < kClsMaxFields; ++n) {
    if (static_cast<size_t>(n) < split.fields.size()) {
      // Fields sit in the line buffer, each ended by the terminator that replaced its "|".
      std::string_view field = split.fields[static_cast<size_t>(n)];
      char* start = line.data() + (field.data() - line.data());
      start[field.size()] = '\0';
      fields[n] = start;
      lengths[n] = static_cast<int>(field.size());
    } else {
      fields[n] = const_cast<char*>(kEmpty);
      lengths[n] = 0;
    }
  }
  return 1;
}
