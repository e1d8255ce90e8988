// Method names of constraint texts: every name on every line, none empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constraint_tokens.h"

namespace {

// Gathers getToken's names from position 0 until it returns false, so an empty or all-separator
// text gives an empty list.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> names;
  size_t position = 0;
  std::string_view token;
  while (getToken(text, position, token)) names.emplace_back(token);
  return names;
}

TEST(ConstraintTokens, SplitsAtCommasBlanksTabsAndLineEnds) {
  // Longer than the exported getToken's 255-byte cut: this getToken keeps the whole name.
  const std::string longName(300, 'm');
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"m1, m2", {"m1", "m2"}},
      {"m1 m2", {"m1", "m2"}},
      {", m1", {"m1"}},
      {"m1\nm2", {"m1", "m2"}},
      {"m1\r\n  m2,\t,m3,", {"m1", "m2", "m3"}},
      {"", {}},
      {" ,, \r\n", {}},
      {longName + ",x", {longName, "x"}},
  };
  // Streaming the text names the failing case in the test's output.
  for (const auto& [text, expected] : cases) EXPECT_EQ(tokens(text), expected) << text;
}

}  // namespace
