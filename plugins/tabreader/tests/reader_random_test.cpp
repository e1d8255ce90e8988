// Thousands of damaged class files, from a fixed seed: the reader answers
// each with a model or a message, never a crash (the sanitizer build watches).
#include <random>
#include <string>
#include <vector>

#include "reader_test_support.h"
#include "testing/random_damage.h"

TEST(ClassFileReader, SurvivesRandomDamage) {
  // Each round damages the shop fixture with pieces that stress the format: bars, BEL, line ends,
  // NUL, control-Z, keywords, an overflowing number, a name over 199 characters, 25 bars and two
  // high bytes.
  const std::string sample = testing_support::readFile(std::string(VELM_TEST_DIR) + "/fixtures/shop_.cls");
  const std::vector<std::string> pieces = {"|", "\a", "\r", "\n", std::string(1, '\0'), "\x1a", " ", "\t",
                                          "CLASS ", "ATTR ", "METHOD_PARAM ", "UPDTCON ", "SRCREL ", "-2147483649",
                                          std::string(300, 'x'), std::string(25, '|'), "\xff\xfe"};
  // A fixed seed makes every run damage the fixture the same way, so a failure repeats.
  std::mt19937 random(20261214);
  testing_support::TempDir dir;
  const std::string path = dir.file("random_.cls");
  int models = 0;
  for (int round = 0; round < 3000; ++round) {
    testing_support::writeFile(path, testing_support::damaged(sample, random, pieces));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ModuleNode* module = ParseClsFile(path.c_str());
    std::string err = testing::internal::GetCapturedStderr();
    // Standard output is read back only to end its capture.
    testing::internal::GetCapturedStdout();
    if (module) {
      ++models;
      // Dumping walks the whole model, so a bad pointer in an accepted model would surface here.
      dumpModule(module);
      freeOwnedModule(module);
    } else {
      ASSERT_EQ(err.rfind(path + ":", 0), 0u) << "a refusal names the file: " << err;
    }
  }
  // At least one damaged text must still read, or the loop would check only refusals.
  EXPECT_GT(models, 0);
}
