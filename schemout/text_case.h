// ASCII-only, locale-free letter case helpers for the names and types that
// schemout compares, and the whole-word test its type tables use.
#pragma once
#include <string>
#include <string_view>

namespace schemout {

char lowerAscii(char c);
char upperAscii(char c);
std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
// True when text begins with word (ignoring case) and the word ends there:
// the next character, if any, is not a letter, digit or "_". So "long*"
// begins with the type word "long" and "Longitude" does not.
bool startsWithWordIgnoringCase(std::string_view text, std::string_view word);
bool isIdentifierChar(char c);

}  // namespace schemout
