// Every benchmark runs at its small sizes: it measures both of its sides,
// fails none, compares its sizes, exits 0 and leaves nothing in its
// temporary folder. A
// benchmark whose input its own program refuses, or that no longer runs at
// all, fails here rather than only when someone measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "testing/test_files.h"

namespace {

using testing_support::buildProgram;
using testing_support::runProgram;

const std::vector<std::string> kBenchmarks = {VELM_BENCHMARKS};

// Runs the benchmark with --small, its temporary folders in folder. The
// session names no runtime folder: a benchmark that starts the editor makes
// its own, in the temporary folder, and removes it.
testing_support::RunResult runSmall(const std::string& benchmark, const testing_support::TempDir& folder,
                                    std::map<std::string, std::string> env = {},
                                    std::optional<unsigned long long> fileSizeLimit = std::nullopt) {
  testing_support::RunOptions options;
  options.workDir = folder.path();
  options.setEnv = std::move(env);
  options.setEnv["TMPDIR"] = folder.path();
  options.unsetEnv.push_back("XDG_RUNTIME_DIR");
  options.setEnv["QT_QPA_PLATFORM"] = "offscreen";
  options.fileSizeLimit = fileSizeLimit;
  return runProgram({buildProgram(benchmark), "--small"}, options);
}

class BenchSmallRun : public ::testing::TestWithParam<std::string> {};

TEST_P(BenchSmallRun, MeasuresBothSidesAndFailsNone) {
  testing_support::TempDir folder;
  auto result = runSmall(GetParam(), folder);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  EXPECT_EQ(result.out.find("FAILED"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("not run"), std::string::npos) << result.out;
  // A benchmark prints its figures and nothing else: the synthetic models are
  // sound, so the measured programs warn about nothing, and Qt has nothing to
  // say on an offscreen start.
  EXPECT_EQ(result.err, "");
  for (const char* warning : {"arning", "Missing type mapping", "will never run"})
    EXPECT_EQ(result.out.find(warning), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("growth"), std::string::npos) << "it compares its two sizes: " << result.out;
  EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryBenchmark, BenchSmallRun, ::testing::ValuesIn(kBenchmarks),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Without protoc the benchmarks that compare with it say so, blame nothing
// else, and still measure their own side.
TEST(BenchSmallRun, WithoutProtocTheOwnSideIsMeasuredAndProtocNamedAbsent) {
  for (const std::string benchmark : {"bench_forgedrv", "bench_parse_cls"}) {
    if (std::find(kBenchmarks.begin(), kBenchmarks.end(), benchmark) == kBenchmarks.end()) continue;
    testing_support::TempDir folder;
    auto result = runSmall(benchmark, folder, {{"PATH", folder.path()}});
    EXPECT_EQ(result.exitCode, 0) << benchmark << ": " << result.out << result.err;
    EXPECT_NE(result.out.find("protoc: not on the PATH; no comparison"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("FAILED"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("growth"), std::string::npos) << result.out;
    EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
  }
}

// forgedrv failing (here at a file-size limit that the class file stays under
// and forgedrv's header does not): the benchmark says that forgedrv failed,
// with its message why, does not run protoc or blame it, and exits 1.
TEST(BenchSmallRun, WhenForgedrvFailsItIsNamedWithItsMessageAndProtocIsNotRun) {
  if (std::find(kBenchmarks.begin(), kBenchmarks.end(), "bench_forgedrv") == kBenchmarks.end()) GTEST_SKIP();
  testing_support::TempDir folder;
  auto result = runSmall("bench_forgedrv", folder, {}, 100 * 1024);
  EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
  EXPECT_NE(result.out.find(" 50 classes: FAILED: "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("File too large"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("protoc: not run, as forgedrv failed\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("not on the PATH"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("200 classes"), std::string::npos) << "no size after a failed one: " << result.out;
  EXPECT_TRUE(testing_support::listFolder(folder.path()).empty());
}

}  // namespace
