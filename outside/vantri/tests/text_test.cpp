// The sort order, the text tests and the integer percentages of the window layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry.h"
#include "text.h"

using namespace vantri;

TEST(Collate, IgnoresLetterCaseAndBreaksTiesByBytes) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"abc", "ABD", -1},          // letters compare without case
      {"ADLink", "abc", 1},        // "adlink" after "abc"
      {"ADObject", "ADLink", 1},
      {"a", "A", 1},               // equal but for case: bytes decide, 'A' (0x41) first
      {"Order", "order", -1},
      {"ab", "abc", -1},           // a prefix comes first
      {"_x", "a", -1},             // '_' (0x5f) folds nowhere and sorts before letters
      {"Z", "_", 1},               // 'z' (0x7a) after '_'
      {"same", "same", 0},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    int result = collate(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(Collate, SortsTheFixedListsOfTheDialogs) {
  std::vector<std::string> types = {"char", "enum", "double", "float", "boolean", "string",
                                    "short", "long", "unsigned short", "unsigned long", "sequence<octet>"};
  std::sort(types.begin(), types.end(), [](const std::string& a, const std::string& b) { return sortsBefore(a, b); });
  EXPECT_EQ(types, (std::vector<std::string>{"boolean", "char", "double", "enum", "float", "long", "sequence<octet>",
                                             "short", "string", "unsigned long", "unsigned short"}));
}

TEST(TextTests, TellBlankFromVisible) {
  struct Case {
    std::string text;
    bool blank;
    bool visible;
    std::string stripped;
  } cases[] = {
      {"", true, false, ""},
      {" \t\n\v\f\r", true, false, ""},
      {"\x01\x7f", false, false, "\x01\x7f"},  // control characters: not blank, nothing visible
      {"  a b  ", false, true, "a b"},
      {"\xc3\xa9", false, true, "\xc3\xa9"},   // bytes above 0x7f are visible
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isBlank(c.text), c.blank) << c.text;
    EXPECT_EQ(hasVisibleChar(c.text), c.visible) << c.text;
    EXPECT_EQ(strip(c.text), c.stripped) << c.text;
  }
}

TEST(Geometry, PercentagesTruncateInIntegers) {
  EXPECT_EQ(percentOf(600, 69), 414);  // 0.69 * 600 in floating point gives 413
  EXPECT_EQ(percentOf(1024, 65), 665);
  EXPECT_EQ(percentOf(768, 67), 514);
  EXPECT_EQ(percentOf(-7, 50), -3);  // toward zero
  EXPECT_EQ(scaled(9, 10, 8), 11);
}

TEST(Geometry, RectanglesLeaveOutTheirRightAndBottomEdges) {
  Rect box = Rect::at({100, 40}, {56, 23});
  EXPECT_EQ(box, (Rect{100, 40, 156, 63}));
  EXPECT_TRUE(box.contains({100, 40}));
  EXPECT_TRUE(box.contains({155, 62}));
  EXPECT_FALSE(box.contains({156, 40}));
  EXPECT_FALSE(box.contains({100, 63}));
}
