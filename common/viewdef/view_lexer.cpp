// Scanning follows the file line by line, so a definition read from a pipe
// is parsed as it arrives. Reaching a line end reads the next line unless the
// file has ended; the line number counts every such read, also the one that
// finds nothing after a final line end. A control-Z ends the input, as it
// did where definition files were read in text mode.
#include "view_lexer.h"

#include <cstdlib>

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '"' || c == '\r'; }
bool continuesIdentifier(char c) { return isLetter(c) || isDigit(c) || c == '_' || c == '[' || c == ']' || c == '.'; }

}  // namespace

ADViewLexer::ADViewLexer(std::FILE* file) : file_(file), line_("\n") { scan(); }

ADViewLexer::~ADViewLexer() { std::free(readBuffer_); }

void ADViewLexer::readLine() {
  line_.clear();
  pos_ = 0;
  ++lineNumber_;
  ssize_t length = ::getline(&readBuffer_, &readCapacity_, file_);
  if (length <= 0) {
    atEnd_ = true;
    return;
  }
  line_.assign(readBuffer_, static_cast<size_t>(length));
  if (size_t controlZ = line_.find('\x1a'); controlZ != std::string::npos) line_.resize(controlZ);
  if (line_.empty() || line_.back() != '\n') atEnd_ = true;
}

std::string ADViewLexer::next() {
  std::string token = std::move(lookAhead_);
  scan();
  return token;
}

void ADViewLexer::scan() {
  lookAhead_.clear();
  while (pos_ < line_.size()) {
    char c = line_[pos_];
    if (c == '\n') {
      if (atEnd_) {
        ++pos_;
      } else {
        readLine();
      }
      continue;
    }
    if (isBlank(c)) {
      ++pos_;
      continue;
    }
    size_t start = pos_++;
    if (isLetter(c)) {
      while (pos_ < line_.size() && continuesIdentifier(line_[pos_])) ++pos_;
    } else if (isDigit(c)) {
      while (pos_ < line_.size() && isDigit(line_[pos_])) ++pos_;
    } else if (c == '-' && pos_ < line_.size() && line_[pos_] == '>') {
      ++pos_;
    }
    lookAhead_ = line_.substr(start, pos_ - start);
    return;
  }
}
