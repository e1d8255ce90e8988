// What a run leaves behind when an output cannot be written or a module name
// cannot name a file: a message naming it, a failed result, and no file
// written half or left empty.
#include <filesystem>

#include "forge_test_support.h"

using namespace forge_test;
using testing_support::RunResult;
using testing_support::TempDir;

// A directory occupying the header's path makes the header impossible to create. The expected
// listing holds only that directory, so no .cpo or .cpp is left from the run either.
TEST(OutputFailures, AHeaderThatCannotBeCreatedLeavesNothingBehind) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("solo_.hpp"));
  RunResult run = runForgedrv(dir.path(), {goldenClassFile("solo")});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(run.err, "Can't open header file solo_.hpp! (cannot create solo_.hpp: Is a directory)\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"solo_.hpp"});
}

// Here the .cpo path is blocked. The listing still shows no solo_.hpp or solo.cpp, so anything the
// run had produced is not left behind.
TEST(OutputFailures, ACodeFileThatCannotBeCreatedLeavesNothingBehind) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("solo_.cpo"));
  RunResult run = runForgedrv(dir.path(), {goldenClassFile("solo")});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(run.err, "Can't open cpo file solo_.cpo! (cannot create solo_.cpo: Is a directory)\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"solo_.cpo"});
}

// An existing kinds.cpp is kept as a user file on later runs. If the failed first run had left
// one, the second run would keep it and the golden comparison would not match.
TEST(OutputFailures, AFailedRunLeavesTheNextOneItsUserFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("kinds_.cpo"));
  EXPECT_NE(runForgedrv(dir.path(), {goldenClassFile("kinds")}).exitCode, 0);
  std::filesystem::remove(dir.file("kinds_.cpo"));
  RunResult run = runForgedrv(dir.path(), {goldenClassFile("kinds")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  expectGolden(dir.path(), "kinds", "kinds.cpp");
}

// Each name holds a path separator, a parent step, a percent sign, angle brackets or a tab. The
// run's output folder is sub, so an accepted "../escape" or "sub/dir" would land in dir or in a
// nested folder. Both listings are checked empty of outputs.
TEST(OutputFailures, ModuleNamesThatCannotNameAFileAreRefused) {
  const char* const names[] = {"../escape", "sub/dir", "100%", "<a>", "tab\there"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempDir dir;
    std::filesystem::create_directory(dir.file("sub"));
    std::string classFile = dir.file("in.cls");
    testing_support::writeFile(classFile, "Module Name: x_\n" + std::string(name) + "\n    CLASS A||D|ADObject|0|0|||\n");
    RunResult run = runForgedrv(dir.file("sub"), {classFile});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err, "proxforge: Module name '" + std::string(name) + "' cannot name a file\n");
    EXPECT_EQ(testing_support::listFolder(dir.path()), (std::vector<std::string>{"in.cls", "sub"}));
    EXPECT_TRUE(testing_support::listFolder(dir.file("sub")).empty());
  }
}

// With a 60-character parent and a 90-character child, the header guard, body comment and handle
// line must each carry the names in full, not cut short. The child is listed before its parent in
// the input.
TEST(OutputFailures, LongModuleAndParentNamesAreWrittenWhole) {
  TempDir dir;
  const std::string module = "geometry_kernel_module";
  const std::string parent = std::string(60, 'P');
  const std::string child = std::string(90, 'C');
  testing_support::writeFile(dir.file("in.cls"), "Module Name: x_\n" + module + "\n    CLASS " + child + "||D|" + parent +
                                                     "|0|0|||\n    CLASS " + parent + "||D|ADObject|0|0|||\n");
  RunResult run = runForgedrv(dir.path(), {dir.file("in.cls")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::string header = testing_support::readFile(dir.file(module + "_.hpp"));
  EXPECT_NE(header.find("#ifndef " + module + "__HPP\n"), std::string::npos);
  EXPECT_NE(header.find("Class: " + child + " : public _" + parent + "\n"), std::string::npos);
  EXPECT_NE(header.find("class " + child + " : public " + parent + " \n"), std::string::npos);
  EXPECT_TRUE(testing_support::fileExists(dir.file(module + "_.cpo")));
  EXPECT_TRUE(testing_support::fileExists(dir.file(module + ".cpp")));
}

// Code with an empty end does not compile: such a class is refused.
TEST(OutputFailures, ARelationshipClassWithoutAnEndIsRefused) {
  TempDir dir;
  testing_support::writeFile(dir.file("half_.cls"),
                             "Module Name: half_\nhalf\n    CLASS Half||D|ADLink|1|2|||\n"
                             "        SRCREL source|items||Owner*|Owner|1||0|0\n");
  RunResult run = runForgedrv(dir.path(), {dir.file("half_.cls")});
  // A refused class ends with exit code exactly 1, not just any nonzero code.
  EXPECT_EQ(run.exitCode, 1);
  // forgedrv names the line of the class at fault.
  EXPECT_EQ(run.err, dir.file("half_.cls") +
                         ":3: class \"Half\": a relationship class needs both a source and a target end\n");
  // The listing holds only the input, so the class is refused before any output file is opened.
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"half_.cls"});
}
