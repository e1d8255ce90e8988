// The editor as a program: its start script without a display, and a start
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
