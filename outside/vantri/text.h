// Text helpers of the string class the windows use: the one locale-free sort
// order of every sorted list, blank and visible-character tests, stripping.
#pragma once
#include <string>
#include <string_view>

namespace vantri {

// Orders texts by their bytes with ASCII letters folded to lower case; texts that
// are equal so are ordered by their plain bytes. Negative, zero or positive.
int collate(std::string_view a, std::string_view b);
inline bool sortsBefore(std::string_view a, std::string_view b) { return collate(a, b) < 0; }

// White space: blank, tab, line feed, vertical tab, form feed, carriage return.
bool isWhiteSpace(char c);
// Empty, or white space only.
bool isBlank(std::string_view text);
// A byte above 0x20 other than 0x7F.
bool isVisible(char c);
bool hasVisibleChar(std::string_view text);
// Leading and trailing white space removed.
std::string strip(std::string_view text);

}  // namespace vantri
