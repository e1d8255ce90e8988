// schemout's advice for a missing preprocessed file, followed word for word
// from a folder outside the checkout on the shipped example: the commands it
// names write into that folder, schemout then writes its files there, and the
// examples folder is left exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "testing/test_files.h"

namespace {

using testing_support::listFolder;
using testing_support::RunOptions;
using testing_support::TempDir;

TEST(SchemoutAdvice, FollowedFromAnotherFolderItLeavesTheExamplesAsTheyWere) {
  const std::string examples = std::string(VELM_SOURCE_DIR) + "/examples";
  const std::vector<std::string> before = listFolder(examples);
  TempDir dir;
  RunOptions here;
  here.workDir = dir.path();
  const std::string schemout = testing_support::buildProgram("schemout");
  auto first = testing_support::runProgram({schemout, examples + "/zacshop_.idl"}, here);
  EXPECT_EQ(first.exitCode, 1);
  const std::string lead = "preprocess a copy in this folder: ";
  const size_t at = first.err.find(lead);
  ASSERT_NE(at, std::string::npos) << first.err;
  const std::string advice = first.err.substr(at + lead.size(), first.err.find('\n', at) - at - lead.size());

  // The commands as a shell runs them (the checkout's path holds no blank or quote).
  std::vector<std::vector<std::string>> commands(1);
  std::istringstream words(advice);
  for (std::string word; words >> word;) {
    if (word == "&&") commands.emplace_back();
    else commands.back().push_back(word);
  }
  ASSERT_EQ(commands.size(), 3u) << advice;
  ASSERT_EQ(commands[0].front(), "cp");
  ASSERT_EQ(commands[0].back(), ".");
  EXPECT_EQ(commands[0], (std::vector<std::string>{"cp", examples + "/zacshop_.idl", examples + "/ZACSHOP.INC", "."}));
  for (size_t i = 1; i + 1 < commands[0].size(); ++i)
    std::filesystem::copy_file(commands[0][i], dir.file(std::filesystem::path(commands[0][i]).filename().string()));
  auto vxc = testing_support::runProgram(commands[1], here);
  ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
  auto second = testing_support::runProgram(commands[2], here);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.out, "Done with parsing...Done with emitting\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"ZACSHOP.INC", "zacshop.cpp", "zacshop.hpp",
                                                               "zacshop.lcp", "zacshop_.i", "zacshop_.idl"}));
  EXPECT_EQ(listFolder(examples), before);
}

}  // namespace
