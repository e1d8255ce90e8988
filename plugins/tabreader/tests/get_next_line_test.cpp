// getNextLine: one class-file line at a time into keyword, field pointers and lengths.
#include <cstdio>

#include "reader_test_support.h"

// Four lines: blanks before the keyword and a CR line end, a BEL and bars in the last field, a
// 60-character keyword, and a last line with no line end.
TEST(GetNextLine, SplitsLinesIntoKeywordAndCountedFields) {
  testing_support::TempDir dir;
  std::string path = dir.file("lines_.cls");
  testing_support::writeFile(path, "  CLASS A||D|P\r\nATTR x|long|3|a\ab|c\n" + std::string(60, 'K') + " tail\nlast");
  std::FILE* file = std::fopen(path.c_str(), "r");
  ASSERT_TRUE(file);
  char keyword[50];
  char* fields[20];
  int lengths[20];

  ASSERT_EQ(getNextLine(file, keyword, fields, lengths), 1);
  EXPECT_STREQ(keyword, "CLASS");
  EXPECT_STREQ(fields[0], "A");
  EXPECT_STREQ(fields[1], "");
  EXPECT_STREQ(fields[3], "P");
  EXPECT_EQ(lengths[3], 1);
  EXPECT_STREQ(fields[19], "") << "fields after the last point at an empty text";

  ASSERT_EQ(getNextLine(file, keyword, fields, lengths), 1);
  EXPECT_STREQ(keyword, "ATTR");
  // The BEL reads back as a line feed, and the fourth field keeps its bar, so it counts five
  // characters.
  EXPECT_STREQ(fields[3], "a\nb|c");
  EXPECT_EQ(lengths[3], 5);

  ASSERT_EQ(getNextLine(file, keyword, fields, lengths), 1);
  EXPECT_EQ(std::string(keyword), std::string(49, 'K')) << "the keyword fits its 50-byte buffer";

  ASSERT_EQ(getNextLine(file, keyword, fields, lengths), 1);
  EXPECT_STREQ(keyword, "last");
  // After the unended last line, the end of the file gives 0.
  EXPECT_EQ(getNextLine(file, keyword, fields, lengths), 0);
  std::fclose(file);
}
