// Each golden model through forgedrv: the three files it writes are the
// golden files byte for byte, and it says what the golden expects.
#include "forge_test_support.h"

using namespace forge_test;
using testing_support::TempDir;

namespace {

// Every template has a model: a module without classes, a single class, every
// attribute kind, methods of every kind, relationships both ways, ordered and
// unordered relationship classes, the two base classes with their special
// bodies, and two class names with the same hash.
const std::vector<std::string> kModels = {"empty", "solo", "kinds", "methods", "links", "ordered", "rvbase", "collide"};

}  // namespace

class GoldenModel : public testing::TestWithParam<std::string> {};

TEST_P(GoldenModel, WritesTheGoldenFiles) {
  const std::string model = GetParam();
  TempDir dir;
  RunResult run = runForgedrv(dir.path(), {goldenClassFile(model)});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, testing_support::tryReadFile(goldenFile(model, model + ".out")).value_or(""));
  EXPECT_EQ(testing_support::listFolder(dir.path()),
            (std::vector<std::string>{model + ".cpp", model + "_.cpo", model + "_.hpp"}));
  for (const std::string& name : {model + "_.hpp", model + "_.cpo", model + ".cpp"}) expectGolden(dir.path(), model, name);
}

INSTANTIATE_TEST_SUITE_P(Models, GoldenModel, testing::ValuesIn(kModels),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ForgeOutputs, AnExistingUserFileIsLeftAsItIs) {
  TempDir dir;
  const std::string mine = "// my own bodies\nvoid _Sample::_set_derived( INT4 value, omSetProcessing setFunc) {}\n";
  testing_support::writeFile(dir.file("kinds.cpp"), mine);
  RunResult run = runForgedrv(dir.path(), {goldenClassFile("kinds")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing_support::readFile(dir.file("kinds.cpp")), mine);
  expectGolden(dir.path(), "kinds", "kinds_.hpp");
  expectGolden(dir.path(), "kinds", "kinds_.cpo");
}

TEST(ForgeOutputs, EarlierOutputsAreReplacedWhole) {
  TempDir dir;
  testing_support::writeFile(dir.file("solo_.hpp"), std::string(100000, 'x'));
  testing_support::writeFile(dir.file("solo_.cpo"), "old");
  RunResult run = runForgedrv(dir.path(), {goldenClassFile("solo")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"solo_.hpp", "solo_.cpo", "solo.cpp"}) expectGolden(dir.path(), "solo", name);
}
