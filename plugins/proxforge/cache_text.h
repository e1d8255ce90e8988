// The text of one output file of the cache C++ generator, built in memory. An
// absent file (the user file when it already exists) takes every write and keeps nothing.
#pragma once
#include <string_view>

#include "text_printer.h"

namespace cachegen {

class CacheText {
public:
  CacheText() = default;
  explicit CacheText(TextPrinter* text) : text_(text) {}

  bool present() const { return text_ != nullptr; }
  bool operator==(const CacheText& other) const { return text_ == other.text_; }

  void print(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // Text from the model: written as it stands, never read as a format.
  void add(std::string_view text) const {
    if (text_) text_->add(text);
  }

private:
  TextPrinter* text_ = nullptr;
};

}  // namespace cachegen
