// Reading the input file as a text-mode stream: a carriage return before a
// line feed is dropped and a control-Z ends the input.
#pragma once
#include <string>
#include <string_view>

namespace schemout {

enum class ReadStatus { Ok, CannotOpen, ReadFailed };

// A folder or anything else that is not a regular file cannot be opened;
// why it cannot then goes to `why`, when given.
ReadStatus readTextModeFile(const std::string& path, std::string& text, std::string* why = nullptr);

// The same conversion on text already in memory.
std::string textModeContent(std::string_view bytes);

}  // namespace schemout
