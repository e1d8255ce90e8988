// The sort order and the text tests of the windows.
#include "text.h"

namespace vantri {

namespace {
// Only ASCII 'A' to 'Z' are folded; every other byte, including those above 0x7F, stays unchanged.
unsigned char folded(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }
}  // namespace

int collate(std::string_view a, std::string_view b) {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    unsigned char x = folded(static_cast<unsigned char>(a[i]));
    unsigned char y = folded(static_cast<unsigned char>(b[i]));
    // The first folded difference decides: in "ADLink" against "abc", 'd' comes after 'b', giving
    // 1.
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter comes first.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Texts equal apart from letter case are ordered by their plain bytes, so "A" (0x41) comes
  // before "a".
  int plain = a.compare(b);
  return plain < 0 ? -1 : (plain > 0 ? 1 : 0);
}

// '\t' to '\r' are the bytes 9 to 13.
bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isBlank(std::string_view text) {
  for (char c : text)
    if (!isWhiteSpace(c)) return false;
  return true;
}

bool isVisible(char c) {
  auto byte = static_cast<unsigned char>(c);
  // Excludes the space and the control bytes, but every byte above 0x7F counts, so UTF-8 letters
  // are visible.
  return byte > 0x20 && byte != 0x7F;
}

bool hasVisibleChar(std::string_view text) {
  for (char c : text)
    if (isVisible(c)) return true;
  return false;
}

std::string strip(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && isWhiteSpace(text[first])) ++first;
  size_t end = text.size();
  while (end > first && isWhiteSpace(text[end - 1])) --end;
  return std::string(text.substr(first, end - first));
}

}  // namespace vantri
