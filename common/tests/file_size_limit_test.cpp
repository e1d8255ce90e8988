// Under a file-size limit the programs that write output are not killed by
// SIGXFSZ: the write fails, the program names the file and "File too large",
// exits 1 and leaves no temporary file behind.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "testing/test_files.h"

namespace {

using testing_support::buildProgram;
using testing_support::listFolder;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::writeFile;

// Larger than SQLite's shared-memory file, smaller than every output below.
constexpr unsigned long long kLimit = 48 * 1024;

// Runs a program with the file-size limit lowered for it alone.
RunResult runLimited(const std::vector<std::string>& argv, const TempDir& work) {
  return testing_support::runProgram(
      argv, {.workDir = work.path(), .input = "", .setEnv = {{"RV_DATABASE", work.file("v.db")}},
             .unsetEnv = {"RV_METADATA", "RV_VIEWS"}, .fileSizeLimit = kLimit});
}

std::string wideView(int elements) {
  std::string text = "interface Wide { adViewDefn = (C : e0";
  for (int i = 1; i < elements; ++i) text += ", e" + std::to_string(i);
  return text + "); }\n";
}

std::string manyClasses(int count) {
  std::string text = "interface ADObject\n{\n  implementation\n  {\n    dllname = zalcore;\n  };\n};\n";
  for (int i = 0; i < count; ++i)
    text += "interface Class" + std::to_string(i) + " : ADObject\n{\n  attribute string name;\n"
            "  attribute long count;\n  implementation\n  {\n    dllname = big;\n  };\n};\n";
  return text;
}

struct Case {
  const char* program;
  std::function<void(const TempDir&)> prepare;  // runs without the limit
  std::vector<std::string> args;
};

TEST(FileSizeLimit, WritersReportTheFailedWriteAndLeaveNoTemporaryFile) {
  const std::string examples = std::string(VELM_SOURCE_DIR) + "/examples";
  const Case cases[] = {
      {"forgedrv", [&](const TempDir& w) { writeFile(w.file("shop_.cls"), testing_support::readFile(examples + "/shop_.cls")); },
       {"shop_.cls"}},
      {"schemout", [](const TempDir& w) { writeFile(w.file("big_.i"), manyClasses(200)); }, {"big_.idl"}},
      {"panelbake", [](const TempDir& w) { writeFile(w.file("w.vdf"), wideView(3000)); }, {"w.vdf"}},
      {"panelexport",
       [](const TempDir& w) {
         writeFile(w.file("w.vdf"), wideView(3000));
         RunResult imported = testing_support::runProgram(
             {buildProgram("panelimport"), "w.vdf"},
             {.workDir = w.path(), .input = "", .setEnv = {{"RV_DATABASE", w.file("v.db")}}, .unsetEnv = {}});
         ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    TempDir work;
    c.prepare(work);
    std::vector<std::string> argv = {buildProgram(c.program)};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    RunResult run = runLimited(argv, work);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("File too large"), std::string::npos) << run.out << run.err;
    for (const std::string& name : listFolder(work.path()))
      EXPECT_TRUE(name[0] != '.') << "left behind: " << name;
  }
}

// A database that cannot grow fails the run with its name and the cause,
// instead of the signal killing the program in the middle of its transaction.
TEST(FileSizeLimit, DatabaseWriterReportsTheDatabaseAndEndsWithStatusOne) {
  TempDir work;
  writeFile(work.file("w.vdf"), wideView(3000));
  RunResult run = runLimited({buildProgram("panelimport"), "w.vdf"}, work);
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_NE(run.out.find("database " + work.file("v.db") + ": cannot write the database: "),
            std::string::npos)
      << run.out << run.err;
}

}  // namespace
