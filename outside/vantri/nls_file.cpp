// Shared reading of the message catalog and the help library.
#include "nls_file.h"

#include <fstream>
#include <sstream>

namespace vantri {

namespace {
std::string describe(const std::string& file, int line, const std::string& reason) {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}
}  // namespace

NlsFileError::NlsFileError(std::string file, int line, const std::string& reason)
    : std::runtime_error(describe(file, line, reason)), file_(std::move(file)), line_(line) {}

std::string readNlsFile(const std::string& path) {
  // Binary mode keeps CR bytes, which forEachLine then strips.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NlsFileError(path, 0, "cannot be opened");
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) throw NlsFileError(path, 0, "cannot be read");
  return content.str();
}

void forEachLine(std::string_view content, const std::function<void(std::string_view, int)>& visit) {
  int number = 0;
  size_t start = 0;
  // Empty content visits no line. A final '\n' does not produce an extra empty line: "a\nb\n"
  // visits "a" as 1 and "b" as 2, then start equals the size.
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    std::string_view line = content.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Only one CR is removed, so "x\r\r\n" keeps one CR.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line, ++number);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

void noteFirstDefinition(std::map<int, int>& firstLines, const char* what, int number, const std::string& fileName,
                         int line) {
  // emplace leaves an existing entry in place, so where->second is the first line.
  auto [where, added] = firstLines.emplace(number, line);
  if (!added)
    throw NlsFileError(fileName, line,
                       std::string(what) + " " + std::to_string(number) + " is already defined on line " +
                           std::to_string(where->second));
}

bool readNumber(std::string_view& text, int& number) {
  size_t digits = 0;
  long value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    // A sixth digit rejects the number, so "100000" fails and value never exceeds 99999. Leading
    // zeros count toward the five digits: "00012" gives 12.
    if (digits == 5) return false;
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  // "0" and "000" are rejected because the value must be at least 1.
  if (digits == 0 || value == 0) return false;
  number = static_cast<int>(value);
  text.remove_prefix(digits);
  return true;
}

}  // namespace vantri
