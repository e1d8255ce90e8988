// Wildcard matching with one backtracking point, so that patterns such as
// "*a*a*b" stay linear on long texts.
#include "wildcard.h"

namespace zalbase {

bool isLike(std::string_view text, std::string_view pattern, char many, char one, char escape) {
  size_t t = 0, p = 0;
  size_t starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size()) {
      char c = pattern[p];
      if (c == many) {
        starP = ++p;
        starT = t;
        continue;
      }
      size_t width = 1;
      bool literal = false;
      if (c == escape && p + 1 < pattern.size()) {
        c = pattern[p + 1];
        width = 2;
        literal = true;
      }
      if ((!literal && c == one) || c == text[t]) {
        p += width;
        ++t;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    p = starP;
    t = ++starT;
  }
  while (p < pattern.size() && pattern[p] == many) ++p;
  return p == pattern.size();
}

}  // namespace zalbase
