// forgedrv as a user runs it: each class file in turn, a message naming any
// file it could not read or write, and an exit code that says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "model_check.h"
#include "run_forgedrv.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// Path of a class file kept with the tests; tests pass it straight to forgedrv rather than copying
// it into their temporary folders.
std::string fixture(const std::string& name) { return std::string(VELM_TEST_DIR) + "/fixtures/" + name; }

}  // namespace

// Without a class file there is nothing to do: that is misuse, refused with
// the usage, not a silent success.
TEST(Forgedrv, WithoutArgumentsIsRefusedWithTheUsage) {
  TempDir dir;
  RunResult run = runForgedrv(dir.path(), {});
  // Misuse exits 2, while the failures in the other tests exit 1; the usage goes to standard error
  // and nothing goes to standard output.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Usage: " + testing_support::buildProgram("forgedrv") + " file_.cls...\n(-h: what it does)\n");
  // Nothing is written to the folder when the arguments are refused.
  EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
}

TEST(Forgedrv, GoesOnAfterAFileItCannotOpenAndFailsAtTheEnd) {
  TempDir dir;
  const std::string missing = dir.file("missing_.cls");
  // The missing file comes first, so the listing below shows that tools_.cls is still handled
  // after the failure and that exit code 1 still reports it. The open failure is printed on
  // standard output, not standard error.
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
  // tools_.cls, named after the bad file, is still written, but the bad file gets no header.
  EXPECT_TRUE(testing_support::fileExists(dir.file("tools_.hpp")));
  EXPECT_FALSE(testing_support::fileExists(dir.file("bad_.hpp")));
}

TEST(Forgedrv, FailsWhenAnOutputCannotBeWritten) {
  TempDir dir;
  // A folder with the name of the cpo output makes it impossible to open that output for writing.
  std::filesystem::create_directory(dir.file("tools_.cpo"));
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Can't open cpo file tools_.cpo! (cannot create tools_.cpo: Is a directory)\n");
}

TEST(Forgedrv, WritesEachModuleOfSeveralFiles) {
  TempDir dir;
  // A minimal second module is a header plus one CLASS record.
  testing_support::writeFile(dir.file("second_.cls"), "Module Name: second_\nsecond\n    CLASS Two||D|ADObject|0|0|||\n");
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls"), dir.file("second_.cls")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Each module gives a .cpp named without the trailing underscore, plus _.cpo and _.hpp files.
  // second_.cls is also listed because the test wrote it into this folder.
  EXPECT_EQ(testing_support::listFolder(dir.path()),
            (std::vector<std::string>{"second.cpp", "second_.cls", "second_.cpo", "second_.hpp", "tools.cpp", "tools_.cpo",
                                      "tools_.hpp"}));
}

TEST(Forgedrv, ForwardDeclarationsReachTheHeaderUnchanged) {
  TempDir dir;
  RunResult run = runForgedrv(dir.path(), {fixture("tools_.cls")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string header = testing_support::readFile(dir.file("tools_.hpp"));
  // The include is followed by the forward declarations of tools_.cls, in order, and then a blank
  // line.
  EXPECT_NE(header.find("#include \"rvexp.hpp\"\nclass Hammer;\nclass _Hammer;\nclass ADObject;\n\n"), std::string::npos);
}

// Without a module name the files would be ".cpp", "_.hpp" and "_.cpo": hidden, and nobody's.
TEST(Forgedrv, AClassFileWithoutAModuleNameIsRefused) {
  const char* const texts[] = {"", "    CLASS A||D|ADObject|0|0|||\n", "\n\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Separate input and output folders mean the listing holds only what forgedrv wrote.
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

// A model that breaks a rule of the model is refused at the line of the
// record at fault: the class, the member or the parameter.
TEST(Forgedrv, ARefusalOfTheModelNamesTheLineOfTheRecordAtFault) {
  const std::string head = "Module Name: dup_\ndup\n    CLASS Thing||THINGDLL|ADObject|0|0|||\n";
  const struct {
    const char* what;
    std::string body;
    std::string refusal;
  } cases[] = {
      {"a second attribute of one name",
       "        ATTR size|long|0|\n        ATTR size|long|0|\n",
       ":5: class \"Thing\", attribute \"size\": the name is the name of the attribute \"size\" of class \"Thing\" "
       "already"},
      {"a relationship to a class nothing declares",
       "        ATTR size|long|0|\n        REL parts||thing|Part|ThingParts|4096||0|0\n",
       ":5: class \"Thing\", relationship \"parts\": the class \"Part\" to which it leads is neither a class of the "
       "module nor declared by a forward record"},
      {"a parameter named like a macro of the headers",
       "        METHOD move|void|65536|\n            METHOD_PARAM EOF|long|0\n",
       ":5: class \"Thing\", method \"move\", parameter \"EOF\": the name is a macro that the headers of the "
       "generated code define"},
      {"an attribute named like a parameter of the server code", "        ATTR seg|string|0|\n",
       ":4: class \"Thing\", attribute \"seg\": the name is the name of a parameter of the functions that the "
       "generated code writes into every class, in whose bodies it would hide the member"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string file = dir.file("dup_.cls");
    testing_support::writeFile(file, head + c.body);
    RunResult run = runForgedrv(dir.path(), {file});
    EXPECT_EQ(run.exitCode, 1);
    std::string expected = file + c.refusal;
    // Refusals of a duplicate name end in " already", followed by "; " and kMemberNameRule.
    if (expected.ends_with(" already")) expected += "; " + std::string(kMemberNameRule);
    EXPECT_EQ(run.err, expected + "\n");
    // Only the class file remains, so a refused model writes none of its outputs.
    EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"dup_.cls"});
  }
}
