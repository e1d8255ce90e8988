// Splitting constraint texts into method names.
#include "constraint_tokens.h"

namespace {

bool isSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Both loops stop at the end of text; a position at or past the end returns false without moving.
bool getToken(std::string_view text, size_t& position, std::string_view& token) {
  while (position < text.size() && isSeparator(text[position])) ++position;
  if (position >= text.size()) return false;
  size_t start = position;
  while (position < text.size() && !isSeparator(text[position])) ++position;
  // From 0 in "m1, m2": token "m1", position 2 at the comma.
  token = text.substr(start, position - start);
  return true;
}
