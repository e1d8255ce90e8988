// Formatting into growing strings.
#include "text_printer.h"

#include <cstdio>

void TextPrinter::vprint(const char* format, va_list args) {
  va_list again;
  // The first vsnprintf uses up `args`, so a second pass for long output needs its own copy.
  va_copy(again, args);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(again);
    return;
  }
  // n excludes the terminating zero, so n == 256 does not fit the 256-byte buffer and takes the
  // second branch.
  if (static_cast<size_t>(n) < sizeof small) {
    text_.append(small, static_cast<size_t>(n));
  } else {
    size_t at = text_.size();
    // The extra byte holds the zero that vsnprintf writes; it is trimmed off again two lines
    // below.
    text_.resize(at + static_cast<size_t>(n) + 1);
    std::vsnprintf(text_.data() + at, static_cast<size_t>(n) + 1, format, again);
    text_.resize(at + static_cast<size_t>(n));
  }
  va_end(again);
  spillIfFull();
}

void TextPrinter::flush() {
  if (!sink_ || text_.empty()) return;
  sink_(text_);
  text_.clear();
}

void TextPrinter::print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vprint(format, args);
  va_end(args);
}

std::string formatText(const char* format, ...) {
  TextPrinter printer;
  va_list args;
  va_start(args, format);
  printer.vprint(format, args);
  va_end(args);
  // This printer has no sink, so nothing was handed on and take() returns the whole text.
  return printer.take();
}
