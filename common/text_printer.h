// Formatted text collected in memory. Format strings are literals the compiler
// checks; text from a model or a file is appended with add(), never used as a format.
// A printer given a sink hands its text on in pieces as it grows, so that a
// long text never lies whole in memory.
#pragma once
#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

class TextPrinter {
public:
  using Sink = std::function<void(std::string_view)>;

  TextPrinter() = default;
  // Every piece of at least `piece` bytes goes to sink; flush() hands on the rest.
  explicit TextPrinter(Sink sink, size_t piece = 64 * 1024) : sink_(std::move(sink)), piece_(piece) {}

  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void vprint(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
  void add(std::string_view text) {
    text_.append(text);
    spillIfFull();
  }
  void add(char c) {
    text_.push_back(c);
    spillIfFull();
  }
  // Hands what is held to the sink; without a sink it does nothing.
  void flush();

  // What is held: the whole text, or with a sink what it has not been given yet.
  const std::string& text() const { return text_; }
  std::string take() { return std::move(text_); }
  void clear() { text_.clear(); }

private:
  void spillIfFull() {
    if (sink_ && text_.size() >= piece_) flush();
  }

  std::string text_;
  Sink sink_;
  size_t piece_ = 0;
};

// printf into a new string.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
