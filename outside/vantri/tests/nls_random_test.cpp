// Thousands of damaged message catalogs and help libraries, from a fixed
// seed: each reads as a catalog or library whose texts can be filled and
// walked, or fails with an error naming the file and a line, never a crash
// (the sanitizer build watches).
#include <gtest/gtest.h>

#include <random>

#include "help_library.h"
#include "message_catalog.h"
#include "testing/random_damage.h"
#include "testing/test_files.h"

using namespace vantri;

namespace {

const std::string kFixtures = std::string(VELM_TEST_DIR) + "/fixtures";

// Reads each damaged sample with `read`; counts the inputs read and refused.
template <class Read>
void readDamaged(const std::string& sample, const std::vector<std::string>& pieces, uint32_t seed, Read read) {
  std::mt19937 random(seed);
  int readCount = 0;
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = testing_support::damaged(sample, random, pieces);
    try {
      read(text);
      ++readCount;
    } catch (const NlsFileError& error) {
      ++refused;
      EXPECT_EQ(error.file(), "f.nls");
      EXPECT_EQ(std::string(error.what()).rfind("f.nls:", 0), 0u) << error.what();
    }
  }
  EXPECT_GT(readCount, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace

TEST(MessageCatalog, SurvivesRandomDamage) {
  const std::vector<std::string> pieces = {"\n", "\r\n", "\r", "\t", "\n\t", " ", "#", "%", "%%", "%1", "%9", "%0",
                                           "\n99999 ", "\n100000 ", "\n0 ", "\n7 ", "-", std::string(1, '\0'),
                                           "\x1a", "\xff", std::string(5000, 'x'), std::string(30, '9')};
  const std::vector<std::string> inserts = {"%1", "%%", "two", std::string(300, 'i')};
  readDamaged(testing_support::readFile(kFixtures + "/catalog/good.msg"), pieces, 20261214, [&](const std::string& text) {
    MessageCatalog catalog = MessageCatalog::parse(text, "f.nls");
    for (int number : catalog.numbers()) {
      ASSERT_NE(catalog.rawText(number), nullptr);
      EXPECT_TRUE(catalog.text(number, inserts));
      EXPECT_TRUE(catalog.text(number));
      for (int used : insertsUsed(*catalog.rawText(number))) EXPECT_TRUE(used >= 1 && used <= 9);
    }
  });
}

TEST(HelpLibrary, SurvivesRandomDamage) {
  const std::vector<std::string> pieces = {"\n", "\r\n", "\r", "\t", " ", "#", "\\", "\\panel", "\npanel ",
                                           "\npanel 2002 Again\n", "\npanel 99999 T\n", "panel", "\npanel 0 Z\n",
                                           std::string(1, '\0'), "\x1a", "\xff", std::string(5000, 'x'),
                                           std::string(30, '9')};
  readDamaged(testing_support::readFile(kFixtures + "/help/good.hlp"), pieces, 7, [](const std::string& text) {
    HelpLibrary library = HelpLibrary::parse(text, "f.nls");
    for (const HelpPanel& panel : library.panels()) {
      EXPECT_TRUE(panel.number >= 1 && panel.number <= 99999);
      EXPECT_EQ(library.panel(panel.number)->number, panel.number);
    }
  });
}
