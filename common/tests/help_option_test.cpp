// Every console program answers -h and --help with its usage text on standard
// output and exit code 0, and does nothing else: it creates no file (no
// database), reads no standard input and takes no option as a file name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/test_files.h"

namespace {

using testing_support::buildProgram;
using testing_support::listFolder;
using testing_support::runProgram;
using testing_support::TempDir;

struct HelpCase {
  const char* program;
  const char* arguments;   // what the usage line names after the program
  bool hasQuestionUsage;   // "?" as first argument prints the same usage line, exit 4
  bool onlyWithQt = false; // not built where Qt is missing
};

const HelpCase kPrograms[] = {
    {"forgedrv", "file_.cls...", false},
    {"schemout", "ABC_.idl", false},
    {"vxc", "/P+ [/Pe+] [/Dname[=value]]... [/Idir]... file.idl", false},
    {"panelimport", "[-<n>] [-nowarn] file.vdf...", true},
    {"panelseed", "[-<n>] [classNamePattern]", true},
    {"panelexport", "", true},
    {"panelbake", "[files...]", true},
    {"globscan", "< listing", false},
    {"velmora", "", false, true},
};

// A listing line that globscan would echo, were it read.
const char kListing[] = "009 00000004 SECT2  notype  External  | _stdinWasRead\n";

testing_support::RunResult runIn(const TempDir& dir, const std::vector<std::string>& argv) {
  return runProgram(argv, {.workDir = dir.path(), .input = kListing, .setEnv = {},
                           .unsetEnv = {"RV_DATABASE", "RV_METADATA", "RV_VIEWS"}});
}

TEST(HelpOption, EveryProgramPrintsItsUsageAndTouchesNothing) {
  for (const HelpCase& c : kPrograms) {
    const std::string path = buildProgram(c.program);
    if (c.onlyWithQt && !testing_support::fileExists(path)) continue;
    // A program without arguments names none, and no blank after its name.
    const std::string usageLine = "Usage: " + path + (*c.arguments ? " " : "") + c.arguments + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, {"--help"}, {"file.vdf", "--help"}, {"-2", "-h", "x"}}) {
      SCOPED_TRACE(std::string(c.program) + " " + args[0] + " " + args.back());
      TempDir dir;
      std::vector<std::string> argv{path};
      argv.insert(argv.end(), args.begin(), args.end());
      auto run = runIn(dir, argv);
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.out.substr(0, usageLine.size()), usageLine);
      EXPECT_GT(run.out.size(), usageLine.size()) << "a line or more on what it does";
      EXPECT_EQ(run.out.find("stdinWasRead"), std::string::npos) << "standard input was read";
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(listFolder(dir.path()).empty());
    }
  }
}

TEST(HelpOption, ViewToolsNameTheSameUsageAsForAQuestionMark) {
  for (const HelpCase& c : kPrograms) {
    if (!c.hasQuestionUsage) continue;
    SCOPED_TRACE(c.program);
    TempDir dir;
    const std::string path = buildProgram(c.program);
    auto question = runIn(dir, {path, "?"});
    auto help = runIn(dir, {path, "-h"});
    EXPECT_EQ(question.exitCode, 4);
    EXPECT_EQ(help.out.substr(0, question.out.size()), question.out);
    EXPECT_TRUE(listFolder(dir.path()).empty());
  }
}

// One style of misuse for every program: a command line it cannot take is
// refused with a line on what is wrong, then its usage, on standard error,
// and exit code 2; nothing is read, written or started.
TEST(HelpOption, EveryProgramRefusesMisuseWithItsUsageOnStandardErrorAndTwo) {
  const std::pair<const char*, std::vector<std::string>> misuses[] = {
      {"forgedrv", {}},        {"forgedrv", {"-x", "shop_.cls"}}, {"schemout", {}}, {"schemout", {"a_.idl", "b_.idl"}},
      {"panelbake", {"-x"}},        {"vxc", {}},          {"vxc", {"/P+", "-Zz", "a_.idl"}},
      {"panelimport", {}},     {"panelseed", {"C*", "D*"}}, {"panelexport", {"Customer"}}, {"panelbake", {}},
      {"globscan", {"-x"}},    {"globscan", {"shop.sym"}}, {"velmora", {"-x"}},
  };
  for (const auto& [program, args] : misuses) {
    const HelpCase* c = nullptr;
    for (const HelpCase& known : kPrograms)
      if (std::string(known.program) == program) c = &known;
    ASSERT_NE(c, nullptr) << program;
    const std::string path = buildProgram(program);
    if (c->onlyWithQt && !testing_support::fileExists(path)) continue;
    SCOPED_TRACE(std::string(program) + (args.empty() ? "" : " " + args[0]));
    TempDir dir;
    std::vector<std::string> argv{path};
    argv.insert(argv.end(), args.begin(), args.end());
    auto run = runIn(dir, argv);
    const std::string usage = "Usage: " + path + (*c->arguments ? " " : "") + c->arguments + "\n(-h: what it does)\n";
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_GE(run.err.size(), usage.size());
    EXPECT_EQ(run.err.substr(run.err.size() - usage.size()), usage);
    EXPECT_TRUE(listFolder(dir.path()).empty());
  }
}

}  // namespace
