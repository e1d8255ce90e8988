// Reading the message catalog and filling inserts.
#include "message_catalog.h"

#include <set>

namespace vantri {

namespace {

// Checks that every "%" of a message text starts an insert or "%%".
void checkPercents(std::string_view text, const std::string& fileName, int line) {
  // After "%%" or "%digit", the next character is skipped. For example, "50%%1" is a percent sign
  // followed by a literal "1", not insert 1.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == '%' || (next >= '1' && next <= '9')) {
      ++i;
      continue;
    }
    // A "%" at the end of a text sees '\0' as next, so it throws too.
    throw NlsFileError(fileName, line, "a \"%\" must be followed by a digit 1 to 9 or by \"%\"");
  }
}

}  // namespace

MessageCatalog MessageCatalog::load(const std::string& path) { return parse(readNlsFile(path), path); }

MessageCatalog MessageCatalog::parse(std::string_view content, const std::string& fileName) {
  MessageCatalog catalog;
  // firstLine maps each number to the line that first defined it, for the duplicate error.
  std::map<int, int> firstLine;
  std::string* current = nullptr;
  forEachLine(content, [&](std::string_view line, int lineNumber) {
    if (line.empty() || line.front() == '#') {
      // An empty or comment line ends the current message, so a tab line after it throws.
      current = nullptr;
      return;
    }
    if (line.front() == '\t') {
      if (!current) throw NlsFileError(fileName, lineNumber, "a continuation line must follow a message");
      // Only the first tab is stripped; any further tabs stay in the text.
      line.remove_prefix(1);
      checkPercents(line, fileName, lineNumber);
      current->append("\n").append(line);
      return;
    }
    int number = 0;
    // readNumber advances line past the digits only on success.
    if (!readNumber(line, number))
      throw NlsFileError(fileName, lineNumber, "expected a message number from 1 to 99999");
    // A blank or tab must come right after the number, so "12a text" is rejected.
    if (line.empty() || (line.front() != ' ' && line.front() != '\t'))
      throw NlsFileError(fileName, lineNumber, "expected a blank and the text after message number " + std::to_string(number));
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) throw NlsFileError(fileName, lineNumber, "message " + std::to_string(number) + " has no text");
    // A duplicate throws here before anything is stored, so the first text is never overwritten.
    noteFirstDefinition(firstLine, "message", number, fileName, lineNumber);
    checkPercents(line, fileName, lineNumber);
    // current points into a std::map node. Such addresses stay valid as later numbers are
    // inserted, so continuation lines append to the right text.
    current = &catalog.texts_[number];
    current->assign(line);
  });
  return catalog;
}

const std::string* MessageCatalog::rawText(int number) const {
  auto found = texts_.find(number);
  return found == texts_.end() ? nullptr : &found->second;
}

std::optional<std::string> MessageCatalog::text(int number, const std::vector<std::string>& inserts) const {
  const std::string* raw = rawText(number);
  if (!raw) return std::nullopt;
  return fillInserts(*raw, inserts);
}

std::vector<int> MessageCatalog::numbers() const {
  std::vector<int> result;
  for (const auto& entry : texts_) result.push_back(entry.first);
  return result;
}

std::string fillInserts(std::string_view text, const std::vector<std::string>& inserts) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '%' && next == '%') {
      result += '%';
      ++i;
    } else if (text[i] == '%' && next >= '1' && next <= '9') {
      // "%1" selects inserts[0]. A missing insert appends nothing.
      size_t index = static_cast<size_t>(next - '1');
      if (index < inserts.size()) result += inserts[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::vector<int> insertsUsed(std::string_view text) {
  std::set<int> used;
  // The loop stops before the last character, so a trailing "%" is ignored. The ++i skips whatever
  // follows a "%", so in "%%3" the "3" is not counted. The values recorded are 1 to 9, not
  // indexes.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (text[i + 1] >= '1' && text[i + 1] <= '9') used.insert(text[i + 1] - '0');
    ++i;
  }
  return {used.begin(), used.end()};
}

std::optional<std::string> loadMessageText(const std::string& path, int number, const std::vector<std::string>& inserts,
                                           std::string* error) {
  try {
    // Read and parse errors arrive as NlsFileError and become nothing. A missing number also
    // yields nothing but leaves error untouched.
    return MessageCatalog::load(path).text(number, inserts);
  } catch (const NlsFileError& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace vantri
