// The command-line conventions of the view tools: the batch-size option, the
// signal report that survives a stack overflow, and wildcard arguments.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "console.h"
#include "testing/test_files.h"

TEST(Console, ReadsBatchSizesLikeTheirFormat) {
  using viewtools::batchSizeOption;
  EXPECT_EQ(batchSizeOption("-3"), 3);
  EXPECT_EQ(batchSizeOption("-0"), 0);
  EXPECT_EQ(batchSizeOption("-12x"), 12);
  EXPECT_EQ(batchSizeOption("-x"), std::nullopt);
  EXPECT_EQ(batchSizeOption("-"), std::nullopt);
  EXPECT_EQ(batchSizeOption("3"), std::nullopt);
  EXPECT_EQ(batchSizeOption("-99999999999"), std::nullopt);
}

namespace {

// Recurses until the stack runs out; the volatile buffer keeps each frame.
[[gnu::noinline]] int exhaustStack(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth == -1) return frame[0];
  return exhaustStack(depth + 1) + frame[0];
}

}  // namespace

TEST(ConsoleDeathTest, StackOverflowIsReportedAsASignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        viewtools::installSignalReports();
        std::exit(exhaustStack(0));
      },
      ::testing::ExitedWithCode(viewtools::exitSignal), "");
}

TEST(Console, ExpandsStarAndQuestionMarkOnly) {
  testing_support::TempDir dir;
  for (const char* name : {"b.vdf", "a.vdf", "ab.vdf", "x[1].vdf", "*.vdf", ".hidden.vdf", "a.txt"}) {
    testing_support::writeFile(dir.file(name), "");
  }
  ::mkdir(dir.file("sub").c_str(), 0700);
  testing_support::writeFile(dir.file("sub/c.vdf"), "");
  const std::string d = dir.path() + "/";
  struct Case {
    std::string argument;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {d + "?.vdf", {d + "*.vdf", d + "a.vdf", d + "b.vdf"}},
      {d + "a*", {d + "a.txt", d + "a.vdf", d + "ab.vdf"}},
      {d + "x[1].*", {d + "x[1].vdf"}},
      {d + "x?1?.vdf", {d + "x[1].vdf"}},
      {d + "*.vdf", {d + "*.vdf"}},  // names an existing file: taken as written
      {d + "*/c.vdf", {d + "sub/c.vdf"}},
      {d + "none*", {d + "none*"}},
      {d + "a.vdf", {d + "a.vdf"}},
      {d + "[ab].vdf", {d + "[ab].vdf"}},
  };
  for (const auto& test : cases) EXPECT_EQ(viewtools::expandWildcards(test.argument), test.names) << test.argument;
}
