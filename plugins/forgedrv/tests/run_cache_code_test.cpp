// The cache C++ that forgedrv writes, built with the cache services and run:
// for a fixed model of each construct and for the random class files that
// forgedrv writes, every attribute reads back what was set, every
// relationship leads to the object linked, and every object can be deleted.
// VELM_MODEL_SEEDS of the form FIRST:COUNT runs those seeds instead of the fixed ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <future>
#include <string>
#include <vector>

#include "cache_run.h"
#include "random_class_file.h"
#include "random_model_seeds.h"
#include "run_forgedrv.h"
#include "testing/model_seeds.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// What is wrong with running the module of the class file: "" when forgedrv
// refuses it (another test asks where) or when its code runs right.
std::string runModule(const std::string& classFile, bool mustBeWritten, std::atomic<int>* ran = nullptr) {
  TempDir output;
  RunResult forge = runForgedrv(output.path(), {classFile});
  if (forge.exitCode != 0) return mustBeWritten ? "forgedrv refused it:\n" + forge.err : "";
  CacheRun run = runCacheCode(classFile, output.path());
  if (ran) ++*ran;
  if (run.problems.empty() && mustBeWritten && run.checks == 0) return "the run made no check";
  return run.problems;
}

// Runs each job, a few at a time: each builds a program of its own.
void runAll(const std::vector<std::pair<std::string, std::function<std::string()>>>& jobs) {
  constexpr size_t kAtOnce = 3;
  for (size_t first = 0; first < jobs.size(); first += kAtOnce) {
    std::vector<std::future<std::string>> runs;
    for (size_t i = first; i < std::min(jobs.size(), first + kAtOnce); ++i)
      runs.push_back(std::async(std::launch::async, jobs[i].second));
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].get(), "") << jobs[first + i].first;
  }
}

}  // namespace

TEST(CacheCodeRuns, AFixedModelOfEachConstructRunsRight) {
  std::vector<std::pair<std::string, std::function<std::string()>>> jobs;
  for (const char* model : {"runattrs", "runlinks", "runnames"}) {
    std::string file = std::string(VELM_TEST_DIR "/fixtures/run/") + model + "_.cls";
    jobs.emplace_back(model, [file] { return runModule(file, true); });
  }
  runAll(jobs);
}

TEST(CacheCodeRuns, TheRandomModelsForgedrvWritesRunRight) {
  std::atomic<int> ran = 0;
  std::vector<std::unique_ptr<TempDir>> inputs;
  std::vector<std::pair<std::string, std::function<std::string()>>> jobs;
  // Beside the fixed seeds, whose models are mostly refused, a few that are
  // written: ends of classes whose names hold "_", which a link's end setter
  // once told apart by the name cut at the "_".
  std::vector<uint32_t> seeds = fixedClassFileSeeds();
  seeds.insert(seeds.end(), {49u, 97u, 193u});
  for (uint32_t seed : testing_support::modelSeeds(seeds)) {
    inputs.push_back(std::make_unique<TempDir>());
    std::string file = inputs.back()->file(randomModuleName(seed) + "_.cls");
    // The sound draws: a faulty one is refused, which the compile test sees to.
    RandomModelOptions sound;
    sound.faultyNames = false;
    testing_support::writeFile(file, randomClassFile(seed, sound));
    jobs.emplace_back("seed " + std::to_string(seed), [file, &ran] { return runModule(file, false, &ran); });
  }
  runAll(jobs);
  std::printf("%d of %zu models written and run\n", ran.load(), jobs.size());
  // The fixed seeds write some models: a share of the sound draws.
  if (!testing_support::modelSeedsChosen()) {
    EXPECT_GT(ran.load(), 0);
  }
}
