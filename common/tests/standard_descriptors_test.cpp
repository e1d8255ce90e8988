// A program started with standard output closed writes its messages to
// /dev/null, never into the first file it opens: each program, run so,
// leaves the files (and databases) that it leaves with standard output open.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "standard_descriptors.h"
#include "testing/test_files.h"

namespace {

using testing_support::buildProgram;
using testing_support::listFolder;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::writeFile;

const std::string source = VELM_SOURCE_DIR;

struct ProgramCase {
  std::string program;
  std::vector<std::string> args;  // after the program, in the folder the inputs were written to
  std::map<std::string, std::string> env;
  bool speaks = true;  // says something on standard output
};

// The inputs every case reads, written into the run's folder.
void writeInputs(const TempDir& dir) {
  std::filesystem::copy_file(source + "/examples/shop_.cls", dir.file("shop_.cls"));
  std::filesystem::copy_file(source + "/examples/shop.vdf", dir.file("shop.vdf"));
  std::filesystem::copy_file(source + "/examples/shop.sym", dir.file("shop.sym"));
  writeFile(dir.file("abc_.i"), "interface A\n{\n  attribute long count;\n  implementation\n  {\n    dllname = abc;\n  };\n};\n");
  writeFile(dir.file("abc_.idl"), "interface A\n{\n  attribute long count;\n};\n");
}

// Every file the run left and what it holds; a database as the views
// panelexport writes from it.
std::map<std::string, std::string> results(const TempDir& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : listFolder(dir.path())) {
    if (name == "v.db") {
      TempDir exported;
      RunResult run = testing_support::runProgram({buildProgram("panelexport")},
                                                  {.workDir = exported.path(), .input = "", .setEnv = {{"RV_DATABASE", dir.file(name)}}, .unsetEnv = {}});
      files[name] = "exit " + std::to_string(run.exitCode) + "\n" +
                    testing_support::tryReadFile(exported.file("viewdata.cpp")).value_or("no viewdata.cpp");
    } else if (!name.ends_with("-wal") && !name.ends_with("-shm")) {
      files[name] = testing_support::tryReadFile(dir.file(name)).value_or("?");
    }
  }
  return files;
}

}  // namespace

TEST(StandardDescriptors, EachClosedOneIsOpenedOnDevNull) {
  pid_t child = ::fork();
  if (child == 0) {
    ::close(0);
    ::close(1);
    ::close(2);
    openClosedStandardDescriptors();
    struct stat null {};
    ::stat("/dev/null", &null);
    for (int fd = 0; fd <= 2; ++fd) {
      struct stat status {};
      if (::fstat(fd, &status) != 0 || status.st_rdev != null.st_rdev) ::_exit(10 + fd);
    }
    if (::fcntl(0, F_GETFL) & O_ACCMODE) ::_exit(20);
    ::_exit(::open("/dev/null", O_RDONLY) > 2 ? 0 : 30);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Run with standard output closed or on a full device, every program leaves
// the files it leaves with it open; one that had something to say exits
// non-zero and says on standard error that standard output was lost.
TEST(StandardDescriptors, EveryProgramWithStandardOutputClosedOrFullLeavesWhatItLeavesWithItOpenAndFails) {
  const std::string metadata = source + "/outside/zalcore/layer/tests/fixtures/shop_body.cpp:" + source +
                               "/viewtools/panelseed/tests/fixtures/more_body.cpp";
  const std::vector<ProgramCase> cases = {
      {"forgedrv", {"missing_.cls", "shop_.cls"}, {}},
      {"schemout", {"abc_.idl"}, {}},
      {"vxc", {"/P+", "/Pe+", "/D__QOBIDL__", "abc_.idl"}, {}, false},
      {"velmora", {"-h"}, {}},
      {"panelimport", {"shop.vdf"}, {}},
      {"panelseed", {}, {{"RV_METADATA", metadata}}},
      {"panelexport", {}, {}},
      {"panelbake", {"shop.vdf"}, {}},
      {"globscan", {}, {}},
      {"forgedrv", {"-h"}, {}},
      {"panelimport", {"missing.vdf"}, {}},
      {"panelbake", {"?"}, {}},
  };
  enum class Output { open, closed, full };
  for (const ProgramCase& c : cases) {
    std::vector<std::string> argv = {buildProgram(c.program)};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.program + (c.args.empty() ? "" : " " + c.args[0]));
    auto runIn = [&](const TempDir& dir, Output output) {
      writeInputs(dir);
      std::map<std::string, std::string> env = c.env;
      env["RV_DATABASE"] = dir.file("v.db");
      if (c.program == "panelexport") {
        RunResult imported = testing_support::runProgram({buildProgram("panelimport"), "shop.vdf"},
                                                         {.workDir = dir.path(), .input = "", .setEnv = env, .unsetEnv = {}});
        EXPECT_EQ(imported.exitCode, 0) << imported.out;
      }
      return testing_support::runProgram(argv, {.workDir = dir.path(),
                                                .input = testing_support::readFile(dir.file("shop.sym")),
                                                .setEnv = env,
                                                .unsetEnv = {"RV_METADATA", "RV_VIEWS", "QT_QPA_PLATFORM"},
                                                .closedOutput = output == Output::closed,
                                                .outputPath = output == Output::full ? "/dev/full" : ""});
    };
    TempDir open;
    RunResult withOutput = runIn(open, Output::open);
    EXPECT_EQ(withOutput.out.empty(), !c.speaks) << withOutput.out;
    for (Output output : {Output::closed, Output::full}) {
      SCOPED_TRACE(output == Output::closed ? "closed" : "full");
      TempDir lost;
      RunResult without = runIn(lost, output);
      EXPECT_EQ(results(lost), results(open));
      if (!c.speaks) {
        EXPECT_EQ(without.exitCode, withOutput.exitCode) << without.err;
        EXPECT_EQ(without.err, withOutput.err);
        continue;
      }
      EXPECT_EQ(without.exitCode, withOutput.exitCode ? withOutput.exitCode : 1) << without.err;
      // A stream that dropped what it could not write may no longer know why.
      std::vector<std::string> whys = {"it is closed"};
      if (output == Output::full) whys = {"No space left on device", "a write to it failed"};
      bool told = false;
      for (const std::string& why : whys) {
        const std::string line = c.program + ": cannot write standard output: " + why + "\n";
        told |= c.program == "globscan" ? without.err.ends_with(line) : without.err == withOutput.err + line;
      }
      EXPECT_TRUE(told) << without.err;
    }
  }
}
