// Splitting one class-file line into its keyword and fields, in place: each "|"
// that ends a field becomes a terminator and each BEL a line feed.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "class_file_format.h"

struct ClassFileLine {
  std::string_view keyword;            // empty for a blank line
  const ClsRecordShape* record = nullptr;  // null: a module-name line
  std::vector<std::string_view> fields;    // the fields present on the line
  bool tooManyFields = false;          // more than the format's 20 fields

  // Field n (from 1), or an empty text when the line has fewer fields.
  std::string_view field(int n) const {
    return n >= 1 && static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n) - 1]
                                                              : std::string_view();
  }
};

// Length of the line without the CR and LF characters that end it.
size_t stripLineEnd(const char* text, size_t length);

// Splits text[0, length), a line without its line end. Leading white space is
// skipped; the keyword runs to the first blank; the blanks after it are
// skipped; then the fields follow, separated by "|". The last field of a
// record that ends in a text takes the rest of the line.
// line is filled anew; passing the same one for every line saves allocations.
void splitClassFileLine(char* text, size_t length, ClassFileLine& line);
