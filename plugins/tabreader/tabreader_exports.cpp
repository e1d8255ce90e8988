// The class-file reader's entry points: ParseClsFile and getNextLine.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

#include <sys/stat.h>

#include "class_file_line.h"
#include "class_file_reader.h"
#include "plugin_export.h"
#include "tabreader.h"

namespace {

int nextLine(std::FILE* file, char* keyword, char** fields, int* lengths) {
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

}  // namespace

// Reads a class file into a new model that belongs to the caller. Null when
// the file cannot be opened or read, or holds a malformed line.
PLUGIN_EXPORT ModuleNode* ParseClsFile(const char* path) { return readClassFileAt(path); }

// Reads the next line of an open class file: its keyword into keyword (a
// buffer of 50 bytes; a longer keyword is cut), pointers to its fields and
// their lengths into the 20-entry tables. The pointers stay valid until the
// next call on this thread. 1 when a line was read, 0 at the end.
PLUGIN_EXPORT int getNextLine(std::FILE* file, char* keyword, char** fields, int* lengths) {
  try {
    return nextLine(file, keyword, fields, lengths);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "getNextLine: %s\n", error.what());
  }
  return 0;
}
