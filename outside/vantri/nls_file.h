// What the readers of the message catalog and the help library share: the
// error that names file and line, whole-file reading and the walk over lines.
#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantri {

class NlsFileError : public std::runtime_error {
public:
  // "file:line: reason", or "file: reason" for line 0.
  NlsFileError(std::string file, int line, const std::string& reason);
  const std::string& file() const { return file_; }
  int line() const { return line_; }

private:
  std::string file_;
  int line_;
};

// The whole file; NlsFileError when it cannot be read.
std::string readNlsFile(const std::string& path);

// Calls visit(line, number) for each line, numbered from 1, without its line
// end (LF or CR LF); a last line without a line end counts too.
void forEachLine(std::string_view content, const std::function<void(std::string_view, int)>& visit);

// Remembers the line on which `what` number is first defined; a second
// definition is an NlsFileError naming both lines.
void noteFirstDefinition(std::map<int, int>& firstLines, const char* what, int number, const std::string& fileName,
                         int line);

// Reads a decimal number of 1 to 99999 at the start of text; advances past it.
// False, with nothing read, when text does not start so.
bool readNumber(std::string_view& text, int& number);

}  // namespace vantri
