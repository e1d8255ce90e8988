// The benchmarks' command line: -h gives the usage and what each measures, at
// once and without writing anything; an argument a benchmark cannot take is
// refused instead of measuring something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_files.h"

using testing_support::buildProgram;
using testing_support::runProgram;

namespace {

// The VELM_BENCHMARKS macro must expand to a comma-separated list of program names, one for each
// benchmark to check.
const std::vector<std::string> kBenchmarks = {VELM_BENCHMARKS};

}  // namespace

TEST(BenchUsage, EveryBenchmarkAnswersHelpWithItsUsage) {
  testing_support::TempDir folder;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  // TMPDIR points into the watched folder, so any temporary file a benchmark made would show in
  // the final listing. The offscreen Qt platform lets a benchmark linked with Qt start without a
  // display.
  options.setEnv = {{"TMPDIR", folder.path()}, {"QT_QPA_PLATFORM", "offscreen"}};
  for (const std::string& benchmark : kBenchmarks) {
    for (const char* option : {"-h", "--help"}) {
      auto result = runProgram({buildProgram(benchmark), option}, options);
      EXPECT_EQ(result.exitCode, 0) << benchmark << " " << option;
      // rfind with a start of 0 only matches at position 0, so this checks that the output begins
      // with the usage line naming the built program.
      EXPECT_EQ(result.out.rfind("Usage: " + buildProgram(benchmark), 0), 0u) << benchmark << ": " << result.out;
      // A bare usage line would be shorter than 200 bytes; the help must also describe what the
      // benchmark measures.
      EXPECT_GT(result.out.size(), 200u) << benchmark << " says too little of what it measures";
      EXPECT_EQ(result.err, "") << benchmark;
    }
  }
  // The folder is both the working folder and TMPDIR, so an empty listing shows that help wrote no
  // file.
  EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
}

TEST(BenchUsage, AnArgumentThatIsNoSizeIsRefused) {
  testing_support::TempDir folder;
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.setEnv = {{"TMPDIR", folder.path()}};
  // Zero and the empty string are refused like text, so a size must be a positive whole number
  // with nothing after it.
  for (const char* argument : {"x", "0", "12abc", ""}) {
    auto result = runProgram({buildProgram("bench_repository"), argument}, options);
    // Exit code 2 marks a refused command line, apart from the 1 that a failed measurement gives.
    EXPECT_EQ(result.exitCode, 2) << argument;
    EXPECT_EQ(result.out, "") << argument;
    EXPECT_NE(result.err.find("not a number of classes"), std::string::npos) << result.err;
  }
  // bench_globscan accepts no such argument, so it must print its usage to standard error and
  // measure nothing.
  auto extra = runProgram({buildProgram("bench_globscan"), "listing.txt"}, options);
  EXPECT_EQ(extra.exitCode, 2);
  EXPECT_EQ(extra.out, "");
  EXPECT_EQ(extra.err.rfind("Usage: ", 0), 0u) << extra.err;
  EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
}
