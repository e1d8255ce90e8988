// C++ identifiers in UTF-8, as g++ reads them for C++20.
#include "cpp_identifier.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "cpp_keywords.h"

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The characters beyond ASCII that an identifier may hold (those g++ accepts
// in C++20, the ranges of annex E of C++11), in order.
constexpr Range kIdentifierRanges[] = {
    {0x00A8, 0x00A8}, {0x00AA, 0x00AA}, {0x00AD, 0x00AD}, {0x00AF, 0x00AF}, {0x00B2, 0x00B5}, {0x00B7, 0x00BA},
    {0x00BC, 0x00BE}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x167F}, {0x1681, 0x180D}, {0x180F, 0x1FFF},
    {0x200B, 0x200D}, {0x202A, 0x202E}, {0x203F, 0x2040}, {0x2054, 0x2054}, {0x2060, 0x218F}, {0x2460, 0x24FF},
    {0x2776, 0x2793}, {0x2C00, 0x2DFF}, {0x2E80, 0x2FFF}, {0x3004, 0x3007}, {0x3021, 0x302F}, {0x3031, 0xD7FF},
    {0xF900, 0xFDCF}, {0xFDF0, 0xFE44}, {0xFE47, 0xFFFD},
};

// Combining marks: inside an identifier, never first.
constexpr Range kNotFirstRanges[] = {
    {0x0300, 0x036F}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

bool inRanges(char32_t c, const Range* begin, const Range* end) {
  auto before = [](char32_t value, const Range& range) { return value < range.first; };
  const Range* at = std::upper_bound(begin, end, c, before);
  return at != begin && c <= std::prev(at)->last;
}

bool isIdentifierCharacter(char32_t c, bool first) {
  if (c < 0x80) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    return letter || (!first && c >= '0' && c <= '9');
  }
  if (first && inRanges(c, std::begin(kNotFirstRanges), std::end(kNotFirstRanges))) return false;
  // Planes 1 to 14, each but its last two code points.
  if (c >= 0x10000) return c <= 0xEFFFF && (c & 0xFFFF) <= 0xFFFD;
  return inRanges(c, std::begin(kIdentifierRanges), std::end(kIdentifierRanges));
}

// The length of the UTF-8 sequence a lead byte opens, and the least code point
// it may carry; 0 for a byte that opens none.
struct Lead {
  int length;
  char32_t least;
};

Lead leadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80};
  if (byte >= 0xE0 && byte <= 0xEF) return {3, 0x800};
  if (byte >= 0xF0 && byte <= 0xF4) return {4, 0x10000};
  return {0, 0};
}

// The next character of well-formed UTF-8 from at on, which moves behind it;
// false for a byte sequence that is not (Latin-1 text, an overlong form, a surrogate).
bool nextCharacter(std::string_view text, size_t& at, char32_t& c) {
  auto lead = static_cast<unsigned char>(text[at]);
  Lead shape = leadOf(lead);
  if (shape.length == 0 || text.size() - at < static_cast<size_t>(shape.length)) return false;
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  c = lead & kLeadBits[shape.length];
  for (int i = 1; i < shape.length; ++i) {
    auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < shape.least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  at += static_cast<size_t>(shape.length);
  return true;
}

}  // namespace

bool isIdentifierText(std::string_view name) {
  if (name.empty()) return false;
  size_t at = 0;
  char32_t c;
  while (at < name.size()) {
    bool first = at == 0;
    if (!nextCharacter(name, at, c) || !isIdentifierCharacter(c, first)) return false;
  }
  return true;
}

// The keywords of C++20 and the alternative spellings of operators.
bool isCppKeyword(std::string_view name) { return isCppKeywordWord(name); }

bool isCppIdentifier(std::string_view name) { return isIdentifierText(name) && !isCppKeyword(name); }

bool isAsciiIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isAsciiIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  return std::all_of(name.begin(), name.end(), isAsciiIdentifierChar);
}

std::vector<std::string_view> codeWordsOf(std::string_view text) {
  auto isWordByte = [](char c) { return isAsciiIdentifierChar(c) || static_cast<unsigned char>(c) >= 0x80; };
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    if (!isWordByte(text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && isWordByte(text[end])) ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}
