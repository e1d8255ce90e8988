// The editor as a program: it and its start script without a display, its usage,
// and a start on the offscreen platform that runs until it is asked to stop.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testing/test_files.h"

using testing_support::buildProgram;
using testing_support::runProgram;
using testing_support::TempDir;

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

// Asked to stop (Ctrl+C, kill, the end of a virtual display's session), the
// editor ends as closing its window does, without the question: the settings
// written back, the repository closed. Also when the stop comes while the
// start's messages (no settings, no environment) wait for a person.
TEST(Program, SigintAndSigtermEndTheEditorAsClosingItsWindowDoes) {
  struct Case {
    const char* signal;
    bool environment;
    const char* written;
  };
  const Case cases[] = {
      {"TERM", true, "f\nr\nw\nc\n"},
      {"INT", true, "f\nr\nw\nc\n"},
      {"TERM", false, "family\nrelease\nworkarea\ncomponent\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.signal) + (c.environment ? " with" : " without") + " the environment");
    TempDir folder;
    testing_support::RunOptions options;
    options.workDir = folder.path();
    options.setEnv = {{"QT_QPA_PLATFORM", "offscreen"}};
    options.unsetEnv = {"RV_FAMILY", "RV_RELEASE", "RV_WORKAREA", "RV_COMPONENT", "RV_DATABASE"};
    if (c.environment) {
      options.unsetEnv.clear();
      options.setEnv.insert({{"RV_FAMILY", "f"}, {"RV_RELEASE", "r"}, {"RV_WORKAREA", "w"}, {"RV_COMPONENT", "c"}});
      options.unsetEnv = {"RV_DATABASE"};
    }
    // The signal comes once the editor is up; a second, much later, kill would mean it ignored the first.
    auto result = runProgram({"/usr/bin/timeout", "--preserve-status", "-k", "30", "-s", c.signal, "3",
                              buildProgram("run_velmora.sh")},
                             options);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing_support::tryReadFile(folder.file("velmora.ini")).value_or("(none)"), c.written);
    for (const std::string& name : testing_support::listFolder(folder.path()))
      EXPECT_TRUE(name == "velmora.ini" || name == "repository.db") << name << " left behind";
  }
}

// Whenever the window system cannot open a display, the program says what its
// start script says and exits 1, instead of aborting with the window system's text.
TEST(Program, APlatformThatCannotOpenADisplayEndsWithTheStartScriptsMessage) {
  const std::string program = buildProgram("velmora");
  TempDir folder, temporary;
  testing_support::RunOptions bare;
  bare.workDir = folder.path();
  bare.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  const std::string expected = runProgram({buildProgram("run_velmora.sh")}, bare).err;
  auto advice = [](const std::string& text) { return text.substr(text.find('\n')); };
  auto withoutProgram = [](const std::string& text) { return text.substr(0, text.rfind("xvfb-run -a")); };
  struct Case {
    std::map<std::string, std::string> env;
    const char* firstLine;
  };
  const Case cases[] = {
      {{{"QT_QPA_PLATFORM", "xcb"}}, "velmora: there is no display (DISPLAY is not set).\n"},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}}, "velmora: there is no display (the display :97 cannot be opened).\n"},
      {{{"DISPLAY", ":97"}}, "velmora: there is no display (the display :97 cannot be opened).\n"},
  };
  for (const Case& c : cases) {
    testing_support::RunOptions options = bare;
    options.setEnv = c.env;
    // The private runtime folder it made goes with it.
    options.setEnv["TMPDIR"] = temporary.path();
    options.unsetEnv = {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    if (!c.env.count("DISPLAY")) options.unsetEnv.push_back("DISPLAY");
    if (!c.env.count("QT_QPA_PLATFORM")) options.unsetEnv.push_back("QT_QPA_PLATFORM");
    auto result = runProgram({program}, options);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), c.firstLine);
    EXPECT_EQ(withoutProgram(advice(result.err)), withoutProgram(advice(expected)));
    EXPECT_NE(result.err.find("xvfb-run -a " + program + "\n"), std::string::npos) << result.err;
    EXPECT_TRUE(testing_support::listFolder(temporary.path()).empty());
  }
  EXPECT_FALSE(testing_support::fileExists(folder.file("velmora.ini")));
}

// The usage, with or without a display, starts nothing.
TEST(Program, HelpPrintsTheUsageWithoutStartingTheEditor) {
  TempDir folder;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  for (const std::string& program : {buildProgram("velmora"), buildProgram("run_velmora.sh")}) {
    for (const char* option : {"-h", "--help"}) {
      auto result = runProgram({program, option}, options);
      EXPECT_EQ(result.exitCode, 0) << program << " " << option << ": " << result.err;
      EXPECT_EQ(result.out.rfind("Usage: ", 0), 0u) << result.out;
      EXPECT_NE(result.out.find("SIGTERM"), std::string::npos) << result.out;
      EXPECT_EQ(result.err, "");
    }
  }
  EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
}

// A session without a runtime folder: the editor makes a private one in the
// temporary folder, Qt says nothing about it, and the folder is gone when the
// editor has ended.
TEST(Program, WithoutARuntimeFolderItUsesAPrivateOneAndRemovesIt) {
  TempDir folder, temporary;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.setEnv = {{"QT_QPA_PLATFORM", "offscreen"}, {"TMPDIR", temporary.path()}};
  options.unsetEnv = {"XDG_RUNTIME_DIR", "RV_DATABASE"};
  auto result = runProgram({"/usr/bin/timeout", "--preserve-status", "-k", "30", "-s", "TERM", "3",
                            buildProgram("velmora")},
                           options);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("XDG_RUNTIME_DIR"), std::string::npos) << result.err;
  EXPECT_TRUE(testing_support::listFolder(temporary.path()).empty());
}
