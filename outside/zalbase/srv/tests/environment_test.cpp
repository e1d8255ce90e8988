// RVputenv copies "NAME=value" into the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "environment.h"

TEST(RVputenv, SetsVariableFromAssignmentText) {
  {
    std::string text = "VELM_TEST_VAR=a b";
    ASSERT_TRUE(zalbase::RVputenv(text));
    // text changes before it goes out of scope, so the variable can read "a b" below only if
    // RVputenv copied the value.
    text = "overwritten";
  }
  EXPECT_STREQ(std::getenv("VELM_TEST_VAR"), "a b");
  EXPECT_FALSE(zalbase::RVputenv("novalue"));
  // "=x" has an empty name and is refused, just like "novalue", which has no "=".
  EXPECT_FALSE(zalbase::RVputenv("=x"));
}
