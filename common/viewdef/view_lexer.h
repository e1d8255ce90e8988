// The lexer of view definition files. It reads one line at a time, of any
// length; blanks are the blank, the tab, the double quote and the carriage
// return. Tokens: identifiers (a letter, then letters, digits, "_", "[", "]"
// and "."), runs of digits, "->", and any other single character. The empty
// token marks the end of the input, which is the end of the file or a
// control-Z.
#pragma once
#include <cstdio>
#include <string>

class ADViewLexer {
public:
  // Reads from the open file, which stays the caller's; the first token is
  // scanned at once and waits as the look-ahead.
  explicit ADViewLexer(std::FILE* file);
  ~ADViewLexer();
  ADViewLexer(const ADViewLexer&) = delete;
  ADViewLexer& operator=(const ADViewLexer&) = delete;

  // Returns the look-ahead and scans the token after it.
  std::string next();
  const std::string& current() const { return lookAhead_; }
  // The line that holds the scan position (0 before the first line), and its
  // text with its own line end, if it has one.
  int lineNumber() const { return lineNumber_; }
  const std::string& lineText() const { return line_; }

private:
  void scan();
  void readLine();

  std::FILE* file_;
  char* readBuffer_ = nullptr;
  size_t readCapacity_ = 0;
  bool atEnd_ = false;
  std::string line_;
  size_t pos_ = 0;
  std::string lookAhead_;
  int lineNumber_ = 0;
};
