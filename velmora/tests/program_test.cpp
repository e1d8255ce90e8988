// The editor as a program: it and its start script without a display, and a start
// on the offscreen platform that stays up in its loop until it is stopped.
#include <gtest/gtest.h>

#include "testing/test_files.h"

using testing_support::buildProgram;
using testing_support::readFile;
using testing_support::runProgram;
using testing_support::TempDir;
using testing_support::writeFile;

TEST(Program, WithoutADisplayTheStartScriptSaysHowToUseAVirtualOne) {
  TempDir folder;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  auto result = runProgram({buildProgram("run_velmora.sh")}, options);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("xvfb-run -a"), std::string::npos) << result.err;
}

// Started directly, the program says the same as its start script, instead of
// letting the window system abort it.
TEST(Program, WithoutADisplayTheProgramItselfSaysWhatTheStartScriptSays) {
  TempDir folder;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const std::string program = buildProgram("velmora");
  auto direct = runProgram({program}, options);
  auto script = runProgram({buildProgram("run_velmora.sh")}, options);
  EXPECT_EQ(direct.exitCode, 1) << direct.err;
  EXPECT_EQ(direct.out, "");
  auto firstLines = [](const std::string& text) { return text.substr(0, text.find("xvfb-run -a")); };
  EXPECT_EQ(firstLines(direct.err), firstLines(script.err));
  EXPECT_NE(direct.err.find("xvfb-run -a " + program + "\n"), std::string::npos) << direct.err;
  EXPECT_FALSE(testing_support::fileExists(folder.file("velmora.ini")));
}

TEST(Program, StartsOffscreenAndRunsUntilStopped) {
  TempDir folder;
  writeFile(folder.file("velmora.ini"), "f\nr\nw\nc\n");
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.setEnv = {{"QT_QPA_PLATFORM", "offscreen"}};
  // Stopped from outside after a while: a start that failed would have ended by itself.
  auto result = runProgram({"/usr/bin/timeout", "5", buildProgram("run_velmora.sh")}, options);
  EXPECT_EQ(result.exitCode, 124) << result.err;
  EXPECT_EQ(readFile(folder.file("velmora.ini")), "f\nr\nw\nc\n") << "nothing written without the exit question";
}
