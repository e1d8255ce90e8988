// The README's commands for trying each tool, taken as the README shows them
// and run one after the other in an empty folder on the shipped examples:
// each program writes the files the README names, and what it writes is what
// the example promises (the server C++ compiles, the views are there).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/test_files.h"

namespace {

using testing_support::listFolder;
using testing_support::readFile;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempDir;

const std::string kSource = VELM_SOURCE_DIR;

// The README's variables: the checkout, its programs, its examples.
std::string expand(std::string word) {
  const std::pair<const char*, std::string> variables[] = {
      {"$top", kSource}, {"$bin", std::string(VELM_BINARY_DIR) + "/bin"}, {"$ex", kSource + "/examples"}};
  for (const auto& [name, value] : variables) {
    for (std::size_t at = word.find(name); at != std::string::npos; at = word.find(name, at + value.size()))
      word.replace(at, std::string(name).size(), value);
  }
  if (word.size() >= 2 && word.front() == '\'' && word.back() == '\'') word = word.substr(1, word.size() - 2);
  return word;
}

// A README command line as a program run: leading NAME=value words set the
// environment, "< file" is standard input, "cp files... ." copies.
struct Command {
  std::vector<std::string> argv;
  RunOptions options;
  std::vector<std::string> copies;
};

Command parse(const std::string& line, const std::string& folder) {
  Command command;
  command.options.workDir = folder;
  command.options.unsetEnv = {"RV_DATABASE", "RV_METADATA", "RV_VIEWS"};
  std::istringstream words(line);
  std::string word;
  while (words >> word) {
    if (command.argv.empty() && word.find('=') != std::string::npos && word[0] != '/') {
      std::size_t eq = word.find('=');
      command.options.setEnv[word.substr(0, eq)] = expand(word.substr(eq + 1));
    } else if (word == "<") {
      words >> word;
      command.options.input = readFile(expand(word));
    } else {
      command.argv.push_back(expand(word));
    }
  }
  if (!command.argv.empty() && command.argv[0] == "g++") command.argv[0] = VELM_CXX_COMPILER;
  if (!command.argv.empty() && command.argv[0] == "cp") {
    command.copies.assign(command.argv.begin() + 1, command.argv.end() - 1);
    command.argv.clear();
  }
  return command;
}

struct Step {
  const char* line;                  // as the README shows it
  std::vector<std::string> writes;   // the files that appear in the folder
  std::vector<std::string> outHas;   // texts on standard output
  std::string err;                   // standard error, whole
};

const Step kSteps[] = {
    {"$bin/forgedrv $ex/shop_.cls", {"shop.cpp", "shop_.cpo", "shop_.hpp"}, {}, ""},
    {"g++ -std=c++20 -fsyntax-only -Wno-write-strings -I $top/outside/zalcache -I $top/outside/zalcache/flags"
     " -I $top/outside/zalbase/trace -x c++ shop_.cpo",
     {}, {}, ""},
    {"g++ -std=c++20 -fsyntax-only -Wno-write-strings -Wno-return-type -I $top/outside/zalcache"
     " -I $top/outside/zalcache/flags -I $top/outside/zalbase/trace shop.cpp",
     {}, {}, ""},
    {"cp $ex/zacshop_.idl $ex/ZACSHOP.INC $ex/shopcons.hpp .", {"ZACSHOP.INC", "shopcons.hpp", "zacshop_.idl"}, {}, ""},
    {"$bin/vxc /P+ /Pe+ /D__QOBIDL__ zacshop_.idl", {"zacshop_.i"}, {}, ""},
    {"$bin/schemout zacshop_.idl", {"zacshop.cpp", "zacshop.hpp", "zacshop.lcp"},
     {"Done with parsing...Done with emitting\n"},
     // The shop's customers carry a delete constraint, which only a link class runs.
     "In file zacshop_.i:\nWarning on line 21.\nThe delete constraint refuseWithOpenOrders of class Customer will "
     "never run: only link classes run delete constraints.\n"},
    {"g++ -std=c++20 -fsyntax-only -Wno-write-strings -I $top/outside/zalcore/standin -I $top/outside/objstore/standin"
     " zacshop.cpp",
     {}, {}, ""},
    {"$bin/panelimport $ex/shop.vdf", {"repository.db"}, {"Processing " + kSource + "/examples/shop.vdf\n"}, ""},
    {"RV_METADATA=$ex/qorwglo.cpp:zacshop.cpp $bin/panelseed 'C*'", {}, {"Customer"}, ""},
    {"RV_METADATA=$ex/qorwglo.cpp:zacshop.cpp $bin/panelexport", {"viewdat1.cpp", "viewdata.cpp", "viewdata.hpp"}, {"  CustomerOverview\n", "  Customer\n"}, ""},
    {"$bin/panelbake $ex/shop.vdf", {}, {"[Source File: viewdat1.cpp]\n  CustomerOverview\n"}, ""},
    {"$bin/globscan < $ex/shop.sym", {},
     {"    orderCounter\n    shopName\n    ?rename@Customer@@QAEXPAD@Z\n    main\n    ?instances@Product@@2HA\n"},
     "WARNING: Found use of global variable: shopName\n"
     "WARNING: Found use of global variable: ?instances@Product@@2HA\n"},
};

// The README's section on trying each tool.
std::string readmeSection() {
  std::string readme = readFile(kSource + "/README.md");
  std::size_t start = readme.find("\n## Trying each tool\n");
  if (start == std::string::npos) return "";
  std::size_t end = readme.find("\n## ", start + 1);
  return readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ReadmeCommands, EachCommandStandsInTheReadme) {
  const std::string section = readmeSection();
  ASSERT_FALSE(section.empty()) << "README.md has no section \"Trying each tool\"";
  for (const char* setup : {"    top=$PWD bin=$PWD/build/bin ex=$PWD/examples\n", "    mkdir -p work/try && cd work/try\n"})
    EXPECT_NE(section.find(setup), std::string::npos) << setup;
  for (const Step& step : kSteps)
    EXPECT_NE(section.find("    " + std::string(step.line) + "\n"), std::string::npos) << step.line;
}

// A step whose messages a newcomer would take for a fault: the README shows
// them, line by line as a block, so that they are expected.
TEST(ReadmeCommands, TheReadmeShowsTheWarningsOfItsSteps) {
  const std::string section = readmeSection();
  for (const Step& step : kSteps) {
    if (std::string(step.line).find("schemout") == std::string::npos) continue;
    SCOPED_TRACE(step.line);
    ASSERT_FALSE(step.err.empty());
    std::string block;
    for (std::size_t at = 0, end; at < step.err.size(); at = end + 1) {
      end = step.err.find('\n', at);
      block += "    " + step.err.substr(at, end - at) + "\n";
    }
    EXPECT_NE(section.find(block), std::string::npos) << block;
  }
}

TEST(ReadmeCommands, EachProgramWritesWhatTheReadmeSays) {
  TempDir dir;
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.line);
    std::vector<std::string> before = listFolder(dir.path());
    Command command = parse(step.line, dir.path());
    for (const std::string& file : command.copies)
      std::filesystem::copy_file(file, dir.file(std::filesystem::path(file).filename()));
    if (!command.argv.empty()) {
      RunResult run = testing_support::runProgram(command.argv, command.options);
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
      for (const std::string& text : step.outHas) EXPECT_NE(run.out.find(text), std::string::npos) << run.out;
      EXPECT_EQ(run.err, step.err);
    }
    std::vector<std::string> after = listFolder(dir.path()), added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added, step.writes);
  }
}

}  // namespace
