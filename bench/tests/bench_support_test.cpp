// The words of the benchmarks' comparison lines: which side took longer, and
// whether a growth is linear.
#include <gtest/gtest.h>

#include "bench_support.h"

namespace {

// The first two cases give the ratio of the larger time to the smaller, 108 / 22.5 = 4.8,
// whichever side is first. A ratio of 1.04 counts as about as long. A zero time on either side
// gives no words at all.
TEST(BenchSupport, LongerSideNamesTheSideThatTookLongerInPlainWords) {
  struct Case {
    double ours, peers;
    const char* words;
  } cases[] = {
      {108, 22.5, "forgedrv took 4.8 times as long as protoc"},
      {22.5, 108, "protoc took 4.8 times as long as forgedrv"},
      {10, 10.4, "forgedrv and protoc took about as long"},
      {10.4, 10, "forgedrv and protoc took about as long"},
      {0, 1, ""},
      {1, 0, ""},
  };
  // Both sides' names are passed in, so the expected texts fix their order in the sentence as well
  // as the ratio.
  for (const Case& c : cases) EXPECT_EQ(longerSide("forgedrv", c.ours, "protoc", c.peers), c.words);
}

TEST(BenchSupport, GrowthVerdictSaysWhetherTheGrowthIsLinear) {
  // 14.2 against 10 is 1.42 times, under the 1.5 bound, so it is called linear.
  EXPECT_EQ(growthVerdict(14.2, 10), "measured 14.20 against 10 for linear: linear (within 1.5 times)");
  // The test expects a measured growth well below the linear one (3.1 against 10) to be called
  // linear as well.
  EXPECT_EQ(growthVerdict(3.1, 10), "measured 3.10 against 10 for linear: linear (within 1.5 times)");
  // 81 against 10 is 8.1 times; past the bound, the verdict gives the ratio in place of the bound.
  EXPECT_EQ(growthVerdict(81, 10), "measured 81.00 against 10 for linear: NOT linear (8.1 times)");
  // The optional third argument replaces the word "linear" in both places it appears.
  EXPECT_EQ(growthVerdict(1.2, 1, "flat"), "measured 1.20 against 1 for flat: flat (within 1.5 times)");
}

}  // namespace
