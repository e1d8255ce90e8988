// The server C++ chain on random server IDL: for every model, either the
// schema emitter refuses it with the file and the line and leaves no output
// of the module, or every file it wrote compiles against the stand-in headers
// with the constraint functions a user declares. VELM_MODEL_SEEDS=FIRST:COUNT
// runs those seeds instead of the fixed ones.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "random_server_seeds.h"
#include "run_promise.h"
#include "testing/model_seeds.h"
#include "testing/random_server_idl.h"
#include "testing/test_files.h"

namespace {

using namespace testing_support;

struct Outcome {
  bool refused = false;
  std::string fault;  // empty when the chain kept its promise
};

Outcome runChain(uint32_t seed) {
  const std::string source(VELM_SOURCE_DIR);
  RandomServerIdl model = randomServerIdl(seed);
  TempDir dir;
  writeFile(dir.file(model.fileName), model.text);
  for (const auto& [file, text] : model.userFiles) writeFile(dir.file(file), text);
  RunOptions inDir;
  inDir.workDir = dir.path();
  Outcome outcome;
  auto fault = [&](const std::string& what) {
    outcome.fault = "seed " + std::to_string(seed) + ": " + what + "\n--- " + model.fileName + "\n" + model.text;
    return outcome;
  };
  RunResult vxc = runProgram({buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", model.fileName}, inDir);
  if (vxc.exitCode != 0) return fault("vxc failed: " + vxc.err);
  const std::vector<std::string> before = listFolder(dir.path());
  RunResult schemout = runProgram({buildProgram("schemout"), model.fileName}, inDir);
  const schemout::testing::FinishedRun run{schemout.exitCode, schemout.out, schemout.err, dir.path(), before};
  const std::string input = "rndm_.i";
  const std::vector<std::string> outputs = {"rndm.hpp", "rndm.cpp", "rndm.lcp"};
  if (schemout.exitCode != 0) {
    outcome.refused = true;
    std::string broken = schemout::testing::refusalFault(run, input);
    return broken.empty() ? outcome : fault("schemout " + broken);
  }
  if (std::string broken = schemout::testing::successFault(run, input, outputs); !broken.empty())
    return fault("schemout " + broken);
  for (const std::string& output : outputs) {
    RunResult compiled = runProgram({VELM_CXX, "-std=c++20", "-fsyntax-only", "-Wno-write-strings", "-x", "c++",
                                     "-I" + source + "/outside/zalcore/standin",
                                     "-I" + source + "/outside/objstore/standin", "-I.", output},
                                    inDir);
    if (compiled.exitCode != 0) {
      std::string errors = compiled.err.substr(0, 4000);
      return fault(output + " does not compile:\n" + errors);
    }
  }
  return outcome;
}

TEST(RandomServerModels, EveryModelIsRefusedWithItsLineOrCompiles) {
  const std::vector<uint32_t> seeds = modelSeeds(serverChainSeeds());
  std::atomic<size_t> nextSeed{0};
  std::atomic<int> refused{0};
  std::mutex faultsLock;
  std::vector<std::string> faults;
  auto work = [&] {
    for (size_t i = nextSeed++; i < seeds.size(); i = nextSeed++) {
      Outcome outcome = runChain(seeds[i]);
      if (outcome.refused) ++refused;
      if (!outcome.fault.empty()) {
        std::lock_guard<std::mutex> lock(faultsLock);
        faults.push_back(outcome.fault);
      }
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < 3; ++w) workers.emplace_back(work);
  for (std::thread& t : workers) t.join();
  for (const std::string& f : faults) ADD_FAILURE() << f;
  std::printf("%zu models, %d refused, %zu faults\n", seeds.size(), refused.load(), faults.size());
  // Most models are written, so that what is written gets compiled.
  if (!modelSeedsChosen()) {
    EXPECT_LT(refused.load() * 4, static_cast<int>(seeds.size()) * 3);
  }
}

}  // namespace
