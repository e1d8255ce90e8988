// Processes start from an argument vector, with no interpreter, and report their exit.
#include <gtest/gtest.h>

#include "process.h"
#include "testing/test_files.h"

using namespace testing_support;

TEST(Process, PassesArgumentsUnchangedAndReturnsTheExitCode) {
  TempDir dir;
  std::string echo = buildProgram("win32_argv_echo");
  // Each argument holds something a command interpreter would change: a space, a variable,
  // separators, quotes, a glob and an empty string.
  std::vector<std::string> args = {"two words", "$HOME", "a;b|c", "'quoted'", "*", ""};
  // argv_echo takes its output file and exit status first, so the "3" here comes back as exitCode.
  std::vector<std::string> argv = {echo, dir.file("args"), "3"};
  argv.insert(argv.end(), args.begin(), args.end());
  auto result = win32::runProcess(argv);
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_EQ(result.exitCode, 3);
  // The final "\n\n" is the line for "*" followed by the empty argument's own line.
  EXPECT_EQ(readFile(dir.file("args")), "two words\n$HOME\na;b|c\n'quoted'\n*\n\n");
}

TEST(Process, FindsProgramsBesideItselfAndReportsThoseItCannotStart) {
  TempDir dir;
  // The program is given by bare name only, with no folder.
  auto found = win32::runProcess({"win32_argv_echo", dir.file("x"), "0"});
  EXPECT_TRUE(found.started) << found.error;
  EXPECT_EQ(found.exitCode, 0);

  auto missing = win32::runProcess({"no-such-program-here"});
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.error.find("no-such-program-here"), std::string::npos);
  // An empty argument vector names no program, so nothing starts.
  EXPECT_FALSE(win32::runProcess({}).started);
}

TEST(Process, AProgramEndedByASignalReportsItsSignal) {
  TempDir dir;
  auto result = win32::runProcess({buildProgram("win32_argv_echo"), dir.file("x"), "kill"});
  ASSERT_TRUE(result.started);
  // SIGKILL is signal 9, so the killed child reports 128 + 9 = 137.
  EXPECT_EQ(result.exitCode, 128 + 9);
}
