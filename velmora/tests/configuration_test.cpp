// "velmora.ini": reading it (or the environment), writing it back without loss, and the status text.
#include "configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "testing/test_files.h"

using namespace velmora;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Tests reading the four-line configuration file, the fallback to environment variables when the
// file is absent, writing version and component back, and the status line text. environmentOf
// turns a map into an EnvironmentLookup, so each test decides exactly which variables exist.
// readConfiguration takes the file path and that lookup and returns the version, the component and
// the message numbers it raised. The round-trip tests write with writeConfiguration and read the
// file again, so the writer's split of a '|'-joined version into lines and the reader's rejoining
// of them must agree.
EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
  // The map is captured by value, so the lookup does not depend on the caller's map. A name that
  // is not in it yields nullopt, not an empty string.
  return [variables](const char* name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

}  // namespace

TEST(Configuration, ReadsTheFourLinesOfTheFile) {
  struct Case {
    const char* content;
    const char* version;
    const char* component;
    std::vector<int> messages;
  };
  std::string longLine(300, 'f');
  // The first three lines are joined with '|' into the version and the fourth line is the
  // component. CRLF endings and a missing final newline are accepted, lines after the fourth are
  // ignored, empty lines give empty parts, and a \x1a ends the text. Too few lines, including a
  // \x1a before the fourth line, give kDefaultVersion and kDefaultComponent with message 52.
  const Case cases[] = {
      {"f\nr\nw\nc\n", "f|r|w", "c", {}},
      {"f\r\nr\r\nw\r\nc\r\n", "f|r|w", "c", {}},
      {"f\nr\nw\nc", "f|r|w", "c", {}},
      {"f\nr\nw\nc\nmore\n", "f|r|w", "c", {}},
      {"f\n\nw\n\n", "f||w", "", {}},
      {"f\nr\nw\nc\x1a" "ignored\n", "f|r|w", "c", {}},
      {"f\nr\nw\n", kDefaultVersion, kDefaultComponent, {52}},
      {"f\nr\nw\x1a\nc\n", kDefaultVersion, kDefaultComponent, {52}},
      {"", kDefaultVersion, kDefaultComponent, {52}},
  };
  TempDir folder;
  for (const Case& c : cases) {
    writeFile(folder.file("velmora.ini"), c.content);
    // RV_COMPONENT is set, yet no case reads "env". Whenever the file exists, even one too short
    // to use, the environment is not consulted.
    Configuration read = readConfiguration(folder.file("velmora.ini"), environmentOf({{"RV_COMPONENT", "env"}}));
    EXPECT_EQ(read.versionString, c.version) << c.content;
    EXPECT_EQ(read.componentString, c.component) << c.content;
    EXPECT_EQ(read.messages, c.messages) << c.content;
  }
  // The first line is 300 characters long, so the expected version is 306 characters: that line
  // plus "|r|w".
  writeFile(folder.file("velmora.ini"), longLine + "\nr\nw\nc\n");
  EXPECT_EQ(readConfiguration(folder.file("velmora.ini"), environmentOf({})).versionString, longLine + "|r|w")
      << "a long line stays whole";
}

TEST(Configuration, WithoutTheFileTheEnvironmentGivesVersionAndComponent) {
  struct Case {
    std::map<std::string, std::string> variables;
    const char* version;
    const char* component;
    std::vector<int> messages;
  };
  // With no file, the version is RV_FAMILY, RV_RELEASE and RV_WORKAREA joined by '|', and the
  // component is RV_COMPONENT.
  const std::map<std::string, std::string> all = {
      {"RV_COMPONENT", "parts"}, {"RV_FAMILY", "f"}, {"RV_RELEASE", "r"}, {"RV_WORKAREA", "w"}};
  auto without = [&](const char* name) {
    auto variables = all;
    variables.erase(name);
    return variables;
  };
  // Missing any one of the three version variables drops the whole version to its default with
  // message 78, while the component stays. A missing RV_COMPONENT gives message 77 and the default
  // component. With nothing set, both messages appear, 77 first.
  const Case cases[] = {
      {all, "f|r|w", "parts", {}},
      {without("RV_COMPONENT"), "f|r|w", kDefaultComponent, {77}},
      {without("RV_RELEASE"), kDefaultVersion, "parts", {78}},
      {without("RV_FAMILY"), kDefaultVersion, "parts", {78}},
      {without("RV_WORKAREA"), kDefaultVersion, "parts", {78}},
      {{}, kDefaultVersion, kDefaultComponent, {77, 78}},
  };
  TempDir folder;
  for (const Case& c : cases) {
    // The folder is empty and nothing writes the file, so every read here takes the environment
    // path.
    Configuration read = readConfiguration(folder.file("velmora.ini"), environmentOf(c.variables));
    EXPECT_EQ(read.versionString, c.version);
    EXPECT_EQ(read.componentString, c.component);
    EXPECT_EQ(read.messages, c.messages);
  }
}

TEST(Configuration, IsWrittenBackAsFourLinesThatReadAsTheSameVersion) {
  struct Case {
    const char* version;
    const char* component;
    const char* written;
  };
  // Only the first two '|' split the version, so "f|r|w|x" puts "w|x" on the third line. A line
  // that ends in '\r' gets one more '\r' before its '\n': component "c\r" is written as "c\r\r\n",
  // while "w" is written as "w\n". The reader drops that one '\r' as part of a CRLF ending and
  // gets the original text back.
  const Case cases[] = {
      {"f|r|w", "c", "f\nr\nw\nc\n"},
      {"my family|r|w", "my component", "my family\nr\nw\nmy component\n"},
      {"f||w", "c", "f\n\nw\nc\n"},
      {"f|r|w|x", "c", "f\nr\nw|x\nc\n"},
      {"f||", "\r", "f\n\n\n\r\r\n"},
      {"f\r|r\r\r|w", "c\r", "f\r\r\nr\r\r\r\nw\nc\r\r\n"},
  };
  TempDir folder;
  std::string path = folder.file("velmora.ini");
  for (const Case& c : cases) {
    ASSERT_TRUE(writeConfiguration(path, c.version, c.component));
    EXPECT_EQ(readFile(path), c.written);
    Configuration back = readConfiguration(path, environmentOf({}));
    EXPECT_EQ(back.versionString, c.version);
    EXPECT_EQ(back.componentString, c.component);
  }
}

TEST(Configuration, WhatIsReadIsWrittenBackSoThatItReadsTheSame) {
  TempDir folder;
  std::string path = folder.file("velmora.ini");
  // These contents include lines ending in carriage returns, a file ending in "\r\r" with no
  // newline, and a file with no final newline. Whatever they read as, writing that and reading
  // again must give the same two strings.
  for (const char* content : {"f\n\n\n\r\r", "f\r\r\nr\r\nw\n\r\r\r\n", "f\nr\nw\nc"}) {
    writeFile(path, content);
    Configuration first = readConfiguration(path, environmentOf({}));
    ASSERT_TRUE(writeConfiguration(path, first.versionString, first.componentString));
    Configuration again = readConfiguration(path, environmentOf({}));
    EXPECT_EQ(again.versionString, first.versionString) << content;
    EXPECT_EQ(again.componentString, first.componentString) << content;
  }
}

TEST(Configuration, AnUnwritableFileIsReportedAndLeftAsItWas) {
  TempDir folder;
  std::string path = folder.file("velmora.ini");
  // A directory at the file's path makes the write fail. The directory must still be there
  // afterwards, so a failed write does not remove what was at the path.
  std::filesystem::create_directory(path);
  EXPECT_FALSE(writeConfiguration(path, "f|r|w", "c"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // A path inside a folder that does not exist also returns false.
  EXPECT_FALSE(writeConfiguration(folder.file("missing/velmora.ini"), "f|r|w", "c"));
}

TEST(Configuration, StatusTextPutsThreeBlanksBeforeTheComponent) {
  EXPECT_EQ(statusText("f|r|w", "c"), "Version: f|r|w   Component: c");
}
