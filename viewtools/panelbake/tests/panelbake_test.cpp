// panelbake as a program: its files named to the view-list library through
// RV_VIEWS, the library's reports before the first continuation file, a
// continuation file at 1500 lines, and no view table after a failed load.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "testing/test_files.h"

using testing_support::readFile;
using testing_support::RunResult;
using testing_support::TempDir;

namespace {

const std::string source = VELM_SOURCE_DIR;

// Runs the built panelbake in dir with empty input; the program path goes first, so args are its
// arguments from argv[1] on.
RunResult bake(const TempDir& dir, std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
  args.insert(args.begin(), testing_support::buildProgram("panelbake"));
  // RV_VIEWS is unset unless the test names it, so the runner's environment can neither add files
  // nor make a run without arguments look valid.
  std::vector<std::string> unset = {"RV_VIEWS"};
  if (env.count("RV_VIEWS")) unset.clear();
  return testing_support::runProgram(args, {dir.path(), "", env, unset});
}

}  // namespace

TEST(Panelbake, UsageAfterQuestionMarkWritesNoFile) {
  TempDir dir;
  // Only the first character of argv[1] is checked, and before any file is read, so a.vdf is never
  // needed and the folder stays empty.
  RunResult run = bake(dir, {"?", "a.vdf"});
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_EQ(run.out, "Usage: " + testing_support::buildProgram("panelbake") + " [files...]\n");
  EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
}

TEST(Panelbake, ArgumentsReplaceRvViewsAndNoneKeepIt) {
  TempDir dir;
  testing_support::writeFile(dir.file("a.vdf"), "interface A { adViewDefn = (C); }\n");
  testing_support::writeFile(dir.file("b.vdf"), "interface B { adViewDefn = (C : x); }\n");
  // ignored.vdf does not exist, so exit 0 shows that arguments replace RV_VIEWS entirely; b.vdf
  // loads first, yet the listing names A before B.
  RunResult given = bake(dir, {"b.vdf", "a.vdf"}, {{"RV_VIEWS", "ignored.vdf"}});
  EXPECT_EQ(given.exitCode, 0);
  EXPECT_EQ(given.out,
            "Loading view definitions from b.vdf\nLoading view definitions from a.vdf\n"
            "[Source File: viewdat1.cpp]\n  A\n  B\n");
  // Without arguments RV_VIEWS is taken as it is; A gets an empty second string because
  // panelbake's implName never gives a name.
  RunResult inherited = bake(dir, {}, {{"RV_VIEWS", "a.vdf"}});
  EXPECT_EQ(inherited.out, "Loading view definitions from a.vdf\n[Source File: viewdat1.cpp]\n  A\n");
  EXPECT_NE(readFile(dir.file("viewdata.cpp")).find("  A = new DLLViewType(\"A\", \"\", &_init_A);\n"),
            std::string::npos);
}

TEST(Panelbake, NextViewOpensContinuationFileTwoAtFifteenHundredLines) {
  TempDir dir;
  std::string text = "interface A { adViewDefn = (C : e0";
  // With e0 that is 1487 elements, one line each, so viewdat1.cpp reaches exactly 1500 lines with
  // A alone.
  for (int i = 1; i < 1487; ++i) text += ", e" + std::to_string(i);  // 7 + 1487 + 6 lines
  testing_support::writeFile(dir.file("a.vdf"), text + "); }\n");
  testing_support::writeFile(dir.file("b.vdf"), "interface B { adViewDefn = (C : x); }\n");
  RunResult run = bake(dir, {"a.vdf", "b.vdf"});
  // B is listed under viewdat1.cpp, before viewdat2.cpp is announced, although the golden file
  // shows B's initializer in viewdat2.cpp.
  EXPECT_EQ(run.out.substr(run.out.find("[Source")),
            "[Source File: viewdat1.cpp]\n  A\n  B\n[Source File: viewdat2.cpp]\n");
  EXPECT_EQ(readFile(dir.file("viewdat2.cpp")), readFile(source + "/viewtools/panelbake/tests/goldens/viewdat2.cpp"));
}

TEST(Panelbake, FailedLoadIsReportedAndWritesNoViewTable) {
  TempDir dir;
  testing_support::writeFile(dir.file("bad.vdf"), "interface A {\nadViewDefn = (C : 9);\n}\n");
  testing_support::writeFile(dir.file("good.vdf"), "interface B { adViewDefn = (C); }\n");
  // Loading goes on after a failure, so both bad.vdf's syntax error and the unopenable missing.vdf
  // are reported and counted; good.vdf alone is not enough for a table.
  RunResult run = bake(dir, {"good.vdf", "bad.vdf", "missing.vdf"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Loading view definitions from good.vdf\nLoading view definitions from bad.vdf\n"
            "Warning: bad.vdf: syntax error on line 2:\nadViewDefn = (C : 9);\n\n"
            "Loading view definitions from missing.vdf\nWarning: cannot open view definition file missing.vdf\n"
            "2 view definition files could not be loaded: no view table written\n");
  // Only the two inputs remain: no table file and no temporary file.
  EXPECT_EQ(testing_support::listFolder(dir.path()), (std::vector<std::string>{"bad.vdf", "good.vdf"}));
}

TEST(Panelbake, DeepNestingAndFoldersFailTheLoadWithoutACrash) {
  TempDir dir;
  std::string text = "interface Deep {\nadViewDefn = ";
  // 20000 nested levels must end in a reported syntax error and exit 1, not a crash.
  for (int i = 0; i < 20000; ++i) text += "(C : e -> ";
  testing_support::writeFile(dir.file("deep.vdf"), text + "(C)" + std::string(20000, ')') + ";\n}\n");
  ::mkdir(dir.file("folder").c_str(), 0700);
  // A folder named as a definition file counts as one that cannot be opened, giving the second
  // failure.
  RunResult run = bake(dir, {"deep.vdf", "folder"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("\nWarning: deep.vdf: syntax error on line 2:\nadViewDefn = (C : e -> "), std::string::npos);
  EXPECT_NE(run.out.find("\nLoading view definitions from folder\nWarning: cannot open view definition file folder\n"
                         "2 view definition files could not be loaded: no view table written\n"),
            std::string::npos);
}

TEST(Panelbake, ShorterTableRemovesOnlyItsOwnContinuationFilesOfTheLongerOne) {
  TempDir dir;
  std::string text = "interface A { adViewDefn = (C : e0";
  for (int i = 1; i < 1487; ++i) text += ", e" + std::to_string(i);
  testing_support::writeFile(dir.file("a.vdf"), text + "); }\n");
  testing_support::writeFile(dir.file("b.vdf"), "interface B { adViewDefn = (C : x); }\n");
  testing_support::writeFile(dir.file("class.vdf"), "interface class { adViewDefn = (C : x); }\n");
  ASSERT_EQ(bake(dir, {"a.vdf", "b.vdf"}).exitCode, 0);
  std::string second = readFile(dir.file("viewdat2.cpp"));
  // Names the writer never makes, a folder, a file someone else wrote under a
  // name the writer makes, and a link to a file like the writer's own, beside
  // a stale file of its own.
  for (const char* name : {"viewdat0.cpp", "viewdat02.cpp", "viewdat2.cpp.orig", "myviewdat3.cpp"}) {
    testing_support::writeFile(dir.file(name), "// kept\n");
  }
  ::mkdir(dir.file("viewdat3.cpp").c_str(), 0700);
  testing_support::writeFile(dir.file("viewdat9.cpp"), "// written by hand\n");
  testing_support::writeFile(dir.file("saved.cpp"), second);
  // viewdat4.cpp links to a copy of the writer's own viewdat2.cpp, so both its name and its
  // content match what the writer makes.
  ASSERT_EQ(::symlink("saved.cpp", dir.file("viewdat4.cpp").c_str()), 0);
  std::vector<std::string> before = testing_support::listFolder(dir.path());

  // A refused run writes nothing, removes nothing and names the file and line
  // of the refused view as that file loads.
  RunResult refused = bake(dir, {"class.vdf", "b.vdf"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out,
            "Loading view definitions from class.vdf\nclass.vdf:1: view name \"class\" is a C++ keyword\n"
            "Loading view definitions from b.vdf\n"
            "1 view definition file could not be loaded: no view table written\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), before);
  EXPECT_EQ(readFile(dir.file("viewdat2.cpp")), second);

  // With B alone the table fits viewdat1.cpp; only viewdat2.cpp, which the first run wrote, is
  // removed and reported, while the folder, the link, the hand-written viewdat9.cpp and the decoy
  // names stay.
  RunResult shorter = bake(dir, {"b.vdf"});
  EXPECT_EQ(shorter.exitCode, 0);
  EXPECT_EQ(shorter.out,
            "Loading view definitions from b.vdf\n[Source File: viewdat1.cpp]\n  B\n[Removed File: viewdat2.cpp]\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()),
            (std::vector<std::string>{"a.vdf", "b.vdf", "class.vdf", "myviewdat3.cpp", "saved.cpp", "viewdat0.cpp",
                                      "viewdat02.cpp", "viewdat1.cpp", "viewdat2.cpp.orig", "viewdat3.cpp",
                                      "viewdat4.cpp", "viewdat9.cpp", "viewdata.cpp", "viewdata.hpp"}));
  EXPECT_EQ(readFile(dir.file("viewdat9.cpp")), "// written by hand\n");
  EXPECT_EQ(readFile(dir.file("viewdat4.cpp")), second);
}

// Without a file named, on the command line or in RV_VIEWS, there is nothing
// to bake: a misuse (exit 2) that leaves the earlier table as it was.
TEST(Panelbake, NothingToBakeIsRefusedAndTheEarlierTableStays) {
  TempDir dir;
  testing_support::writeFile(dir.file("a.vdf"), "interface A { adViewDefn = (C); }\n");
  ASSERT_EQ(bake(dir, {"a.vdf"}).exitCode, 0);
  const std::vector<std::string> before = testing_support::listFolder(dir.path());
  // Here source holds the earlier viewdata.cpp, shadowing the source-tree root.
  const std::string source = readFile(dir.file("viewdata.cpp")), header = readFile(dir.file("viewdata.hpp"));
  const std::string program = testing_support::buildProgram("panelbake");
  // Unset, empty and blank-only RV_VIEWS all count as nothing named, since only a character other
  // than space or tab makes the value count.
  for (const auto& env : std::vector<std::map<std::string, std::string>>{{}, {{"RV_VIEWS", ""}}, {{"RV_VIEWS", "  "}}}) {
    SCOPED_TRACE(env.empty() ? "unset" : "\"" + env.at("RV_VIEWS") + "\"");
    RunResult run = bake(dir, {}, env);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The refusal goes to standard error followed by the usage line and the -h hint, with nothing
    // on standard output and every earlier file kept byte for byte.
    EXPECT_EQ(run.err, program + ": no view definition file: name them as arguments or in RV_VIEWS\nUsage: " + program +
                           " [files...]\n(-h: what it does)\n");
    EXPECT_EQ(testing_support::listFolder(dir.path()), before);
    EXPECT_EQ(readFile(dir.file("viewdata.cpp")), source);
    EXPECT_EQ(readFile(dir.file("viewdata.hpp")), header);
  }
}
