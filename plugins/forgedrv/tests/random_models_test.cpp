// Random class files through forgedrv: for each, either every file written
// compiles as a user compiles it, or the module is refused with a message
// that says where, a non-zero exit and nothing written. VELM_MODEL_SEEDS of
// the form FIRST:COUNT runs those seeds instead of the fixed ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "compile_cache_code.h"
#include "testing/model_seeds.h"
#include "random_class_file.h"
#include "random_model_seeds.h"
#include "run_forgedrv.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// The problems of the files written: the generated code in both forms of the
// registration, and the user file, compiled side by side.
std::string compileAll(const std::string& folder, const std::string& module) {
  std::vector<std::future<std::string>> runs;
  runs.push_back(std::async(std::launch::async, [&] { return compileProblems(folder, module + "_.cpo", {}); }));
  runs.push_back(
      std::async(std::launch::async, [&] { return compileProblems(folder, module + "_.cpo", {"-D__UNIX__"}); }));
  runs.push_back(std::async(std::launch::async, [&] { return compileProblems(folder, module + ".cpp", {}); }));
  // The compiler's errors alone: its warnings are no failure.
  std::string problems;
  for (auto& run : runs) {
    std::string said = run.get();
    for (size_t at = 0; at < said.size();) {
      size_t end = said.find('\n', at);
      if (end == std::string::npos) end = said.size();
      std::string line = said.substr(at, end - at);
      if (line.find("error") != std::string::npos || line.find("does not compile") != std::string::npos)
        problems += line + "\n";
      at = end + 1;
    }
  }
  return problems;
}

// A refusal names the class file and its line, or the class and member.
bool saysWhere(const std::string& err, const std::string& file) {
  return err.find(file + ":") != std::string::npos || err.find("class \"") != std::string::npos;
}

void checkSeed(uint32_t seed, const RandomModelOptions& options) {
  const std::string module = randomModuleName(seed);
  TempDir input, output;
  const std::string file = input.file(module + "_.cls");
  testing_support::writeFile(file, randomClassFile(seed, options));
  RunResult run = runForgedrv(output.path(), {file});
  std::vector<std::string> written = testing_support::listFolder(output.path());
  if (run.exitCode == 0) {
    EXPECT_EQ(written, (std::vector<std::string>{module + ".cpp", module + "_.cpo", module + "_.hpp"}));
    EXPECT_EQ(compileAll(output.path(), module), "") << testing_support::readFile(file);
  } else {
    EXPECT_TRUE(saysWhere(run.err, file)) << run.err;
    EXPECT_EQ(written, std::vector<std::string>{}) << run.err;
  }
}

}  // namespace

TEST(ForgedrvRandomModels, EachModelCompilesOrIsRefusedSayingWhere) {
  RandomModelOptions options;
  for (uint32_t seed : testing_support::modelSeeds(fixedClassFileSeeds())) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    checkSeed(seed, options);
  }
}
