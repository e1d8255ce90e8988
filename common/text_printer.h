// Formatted text collected in memory. Format strings are literals the compiler
// checks; text from a model or a file is appended with add(), never used as a format.
#pragma once
#include <cstdarg>
#include <string>
#include <string_view>

class TextPrinter {
public:
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void vprint(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
  void add(std::string_view text) { text_.append(text); }
  void add(char c) { text_.push_back(c); }

  const std::string& text() const { return text_; }
  std::string take() { return std::move(text_); }
  void clear() { text_.clear(); }

private:
  std::string text_;
};

// printf into a new string.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
