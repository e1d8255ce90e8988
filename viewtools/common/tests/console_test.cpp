// The batch-size option of the loaders.
#include <gtest/gtest.h>

#include "console.h"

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
