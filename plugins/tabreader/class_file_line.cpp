// Class-file line splitting.
#include "class_file_line.h"

namespace {

// The same six characters as std::isspace in the C locale, without any locale lookup.
bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Strips any mix of trailing CRs and LFs: "a\r\n\r" with length 4 gives 1.
size_t stripLineEnd(const char* text, size_t length) {
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  return length;
}

void splitClassFileLine(char* text, size_t length, ClassFileLine& line) {
  line.fields.clear();
  line.tooManyFields = false;
  size_t at = 0;
  while (at < length && isWhiteSpace(text[at])) ++at;
  size_t keywordStart = at;
  while (at < length && text[at] != ' ') ++at;
  line.keyword = std::string_view(text + keywordStart, at - keywordStart);
  line.record = findClsRecord(line.keyword);
  while (at < length && text[at] == ' ') ++at;

  // A module-name line carries no fields that anybody reads.
  if (!line.record) return;

  // The 1-based index of a record's final text field, or 0 when there is none, which no field
  // count matches. While that field is being filled, "|" stays in it as text.
  size_t textFieldAt = line.record->lastFieldIsText() ? static_cast<size_t>(line.record->fieldCount()) : 0;
  size_t fieldStart = at;
  for (; at < length; ++at) {
    char& c = text[at];
    if (c == '\a') {
      c = '\n';
    } else if (c == '|' && line.fields.size() + 1 != textFieldAt) {
      // A further split would pass kClsMaxFields; the line stops here with the fields so far.
      if (line.fields.size() + 1 == kClsMaxFields) {
        line.tooManyFields = true;
        return;
      }
      // Writing a NUL at the "|" in the caller's buffer also leaves each field NUL-terminated
      // there.
      c = '\0';
      line.fields.emplace_back(text + fieldStart, at - fieldStart);
      fieldStart = at + 1;
    }
  }
  // The last field is always added, so a record line with nothing after its keyword has one empty
  // field.
  line.fields.emplace_back(text + fieldStart, length - fieldStart);
}
