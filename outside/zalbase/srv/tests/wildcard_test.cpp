// Class-name patterns: '*' any run, '?' one character, '\\' makes the next literal.
#include <gtest/gtest.h>

#include <string>

#include "wildcard.h"

using zalbase::isLike;

TEST(IsLike, MatchesPatternsWithWildcardsAndEscapes) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  // Traced example: "abcabd" against "*ab?" first matches "abc" and stops with text left over,
  // retries from the star at offsets 1 and 2, and at offset 3 matches "abd" to the end. "m*s*s*p"
  // fails on mississippi because the text ends in 'i'.
  const Case cases[] = {
      {"RVPart", "*", true},        {"", "*", true},           {"", "", true},
      {"a", "", false},             {"Doc", "Do?", true},      {"Do", "Do?", false},
      {"RVDocument", "RV*", true},  {"rvDocument", "RV*", false}, {"AxyB", "A*B", true},
      {"AxyBz", "A*B", false},      {"*", "\\*", true},        {"a", "\\*", false},
      {"?", "\\?", true},           {"x", "\\?", false},       {"a\\", "a\\", true},
      {"ab", "a\\", false},         {"a*b", "a\\*b", true},    {"abcabd", "*ab?", true},
      {"mississippi", "*sip*", true}, {"mississippi", "m*s*s*p", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isLike(c.text, c.pattern, '*', '?', '\\'), c.match) << c.text << " ~ " << c.pattern;
  }
}

// Each failed attempt goes back only to the last star, not to every earlier star, so 10000 'a's
// with three stars still finish quickly.
TEST(IsLike, StaysLinearOnManyStars) {
  std::string text(10000, 'a');
  EXPECT_FALSE(isLike(text, "*a*a*a*b", '*', '?', '\\'));
  // The added 'b' lets the pattern's final literal match the last character.
  EXPECT_TRUE(isLike(text + "b", "*a*a*a*b", '*', '?', '\\'));
}
