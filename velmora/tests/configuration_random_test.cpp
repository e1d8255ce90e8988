// Thousands of damaged "velmora.ini" files, from a fixed seed: each reads as
// the four lines or as the defaults with message 52, and what is read can be
// written back and reads the same; never a crash (the sanitizer build watches).
#include <gtest/gtest.h>

#include <random>

#include "configuration.h"
#include "testing/random_damage.h"
#include "testing/test_files.h"

using namespace velmora;

TEST(Configuration, SurvivesRandomDamage) {
  const std::vector<std::string> pieces = {"\n", "\r\n", "\r", "\r\r", "\x1a", std::string(1, '\0'), "|", "||", " ",
                                           "\t", "\xff", std::string(5000, 'v')};
  const auto noEnvironment = [](const char*) -> std::optional<std::string> { return std::nullopt; };
  std::mt19937 random(20261214);
  testing_support::TempDir dir;
  int fourLines = 0;
  int defaults = 0;
  for (int round = 0; round < 400; ++round) {
    std::string text = testing_support::damaged("family\nrelease\nworkarea\ncomponent\n", random, pieces);
    testing_support::writeFile(dir.file("velmora.ini"), text);
    Configuration read = readConfiguration(dir.file("velmora.ini"), noEnvironment);
    if (read.messages.empty()) {
      ++fourLines;
      EXPECT_GE(std::count(read.versionString.begin(), read.versionString.end(), '|'), 2) << text;
    } else {
      ++defaults;
      EXPECT_EQ(read.messages, std::vector<int>{52}) << text;
      EXPECT_EQ(read.versionString, kDefaultVersion);
      EXPECT_EQ(read.componentString, kDefaultComponent);
    }
    // The text written back (writeConfiguration syncs the file, which is slow here).
    testing_support::writeFile(dir.file("again.ini"), configurationText(read.versionString, read.componentString));
    Configuration again = readConfiguration(dir.file("again.ini"), noEnvironment);
    EXPECT_TRUE(again.messages.empty()) << text;
    EXPECT_EQ(again.versionString, read.versionString) << text;
    EXPECT_EQ(again.componentString, read.componentString) << text;
  }
  EXPECT_GT(fourLines, 0);
  EXPECT_GT(defaults, 0);
}
