// forgedrv as a user runs it: each class file in turn, a message naming any
// file it could not read or write, and an exit code that says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "run_forgedrv.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

std::string fixture(const std::string& name) { return std::string(VELM_TEST_DIR) + "/fixtures/" + name; }

}  // namespace

TEST(Forgedrv, WithoutArgumentsDoesNothing) {
  TempDir dir;
  RunResult run = runForgedrv(dir.path(), {});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
}

TEST(Forgedrv, GoesOnAfterAFileItCannotOpenAndFailsAtTheEnd) {
  TempDir dir;
  const std::string missing = dir.file("missing_.cls");
  RunResult run = runForgedrv(dir.path(), {missing, fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "Can't open '" + missing + "'\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), (std::vector<std::string>{"tools.cpp", "tools_.cpo", "tools_.hpp"}));
}

TEST(Forgedrv, NamesTheLineOfAMalformedClassFile) {
  TempDir dir;
  const std::string bad = dir.file("bad_.cls");
  testing_support::writeFile(bad, "Module Name: bad_\nbad\n    ATTR a|long|0|\n");
  RunResult run = runForgedrv(dir.path(), {bad, fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, bad + ":3: ATTR line before any CLASS line\n");
  EXPECT_TRUE(testing_support::fileExists(dir.file("tools_.hpp")));
  EXPECT_FALSE(testing_support::fileExists(dir.file("bad_.hpp")));
}

TEST(Forgedrv, FailsWhenAnOutputCannotBeWritten) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("tools_.cpo"));
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Can't open cpo file tools_.cpo! (cannot create tools_.cpo: Is a directory)\n");
}

TEST(Forgedrv, WritesEachModuleOfSeveralFiles) {
  TempDir dir;
  testing_support::writeFile(dir.file("second_.cls"), "Module Name: second_\nsecond\n    CLASS Two||D|ADObject|0|0|||\n");
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls"), dir.file("second_.cls")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(testing_support::listFolder(dir.path()),
            (std::vector<std::string>{"second.cpp", "second_.cls", "second_.cpo", "second_.hpp", "tools.cpp", "tools_.cpo",
                                      "tools_.hpp"}));
}

TEST(Forgedrv, ForwardDeclarationsReachTheHeaderUnchanged) {
  TempDir dir;
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string header = testing_support::readFile(dir.file("tools_.hpp"));
  EXPECT_NE(header.find("#include \"rvexp.hpp\"\nclass Hammer;\nclass _Hammer;\nclass ADObject;\n\n"), std::string::npos);
}

// Without a module name the files would be ".cpp", "_.hpp" and "_.cpo": hidden, and nobody's.
TEST(Forgedrv, AClassFileWithoutAModuleNameIsRefused) {
  const char* const texts[] = {"", "    CLASS A||D|ADObject|0|0|||\n", "\n\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    TempDir input, output;
    testing_support::writeFile(input.file("nameless_.cls"), text);
    RunResult run = runForgedrv(output.path(), {input.file("nameless_.cls"), fixture("tools_.cls")});
    EXPECT_EQ(run.exitCode, 1);
    // As the reader refuses a header without the module name: naming the file.
    EXPECT_EQ(run.err, input.file("nameless_.cls") + ":1: the module name is missing\n");
    EXPECT_EQ(testing_support::listFolder(output.path()),
              (std::vector<std::string>{"tools.cpp", "tools_.cpo", "tools_.hpp"}));
  }
}
