// Random class files through forgedrv: a module without a faulty draw is
// written and every file compiles as a user compiles it; a module with
// faulty draws is refused at the line of one of them, with a non-zero exit
// and nothing written. VELM_MODEL_SEEDS of the form FIRST:COUNT runs those
// seeds instead of the fixed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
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

// The faulty draws, one a line, for failure messages.
std::string listed(const std::vector<FaultyDraw>& faults) {
  std::string text;
  for (const FaultyDraw& fault : faults) text += "line " + std::to_string(fault.line) + ": " + fault.kind + "\n";
  return text.empty() ? "no faulty draw\n" : text;
}

// The line a refusal names as "<file>:<line>:", or 0.
int refusedLine(const std::string& err, const std::string& file) {
  const size_t at = err.find(file + ":");
  return at == std::string::npos ? 0 : std::atoi(err.c_str() + at + file.size() + 1);
}

void checkSeed(uint32_t seed, const RandomModelOptions& options) {
  const std::string module = randomModuleName(seed);
  TempDir input, output;
  const std::string file = input.file(module + "_.cls");
  const RandomClassFile model = randomClassFileModel(seed, options);
  const std::vector<FaultyDraw> faults = toolFaults(model);
  testing_support::writeFile(file, model.text);
  RunResult run = runForgedrv(output.path(), {file});
  std::vector<std::string> written = testing_support::listFolder(output.path());
  if (faults.empty()) {
    EXPECT_EQ(run.exitCode, 0) << "a module without a faulty draw is refused: " << run.err << model.text;
    if (run.exitCode != 0) return;
    EXPECT_EQ(written, (std::vector<std::string>{module + ".cpp", module + "_.cpo", module + "_.hpp"}));
    EXPECT_EQ(compileAll(output.path(), module), "") << model.text;
    return;
  }
  EXPECT_NE(run.exitCode, 0) << "a module with faulty draws is written:\n" << listed(faults) << model.text;
  if (run.exitCode == 0) return;
  const int line = refusedLine(run.err, file);
  EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const FaultyDraw& fault) { return fault.line == line; }))
      << "refused elsewhere than at a faulty draw: " << run.err << listed(faults) << model.text;
  EXPECT_EQ(written, std::vector<std::string>{}) << run.err;
}

}  // namespace

TEST(ForgedrvRandomModels, ASoundModelIsWrittenAndCompilesAFaultyOneIsRefusedAtAFaultyDraw) {
  RandomModelOptions options;
  const std::vector<uint32_t> seeds = testing_support::modelSeeds(fixedClassFileSeeds());
  size_t sound = 0;
  for (uint32_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (toolFaults(randomClassFileModel(seed, options)).empty()) ++sound;
    checkSeed(seed, options);
  }
  std::printf("%zu models, %zu without a faulty draw\n", seeds.size(), sound);
  // Most models are sound, so that what is written gets compiled.
  EXPECT_GE(sound * 2, seeds.size());
}

