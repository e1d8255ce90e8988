// ASCII letter case helpers.
#include "text_case.h"

#include "cpp_identifier.h"

namespace schemout {

// Only A to Z and a to z are shifted. Every other byte, including bytes above 127, is returned
// unchanged.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string toLowerAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = lowerAscii(c);
  return result;
}

std::string toUpperAscii(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upperAscii(c);
  return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // Lowering maps one character to one character, so texts of different lengths can never be
  // equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // The length check comes first, so a prefix longer than the text fails.
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool isIdentifierChar(char c) { return isAsciiIdentifierChar(c); }

bool startsWithWordIgnoringCase(std::string_view text, std::string_view word) {
  if (!startsWithIgnoringCase(text, word)) return false;
  // The word is whole when the text ends with it, when the word is empty, when the next character
  // cannot continue an identifier, or when the word itself ends in such a character. Because of
  // the last rule, "char*" matches at the start of "char*x".
  return text.size() == word.size() || word.empty() || !isIdentifierChar(text[word.size()]) ||
         !isIdentifierChar(word.back());
}

}  // namespace schemout
