// The server C++ chain on random server IDL: a model without a faulty draw
// is written by the schema emitter and every file it wrote compiles against
// the stand-in headers with the constraint functions a user declares, and
// defines every relationship function and member of its classes it uses but
// those defined elsewhere (the user's, another module's); a
// model with faulty draws is refused at the line of one of them, with the
// file and the line, and no output of the module is left.
// VELM_MODEL_SEEDS=FIRST:COUNT runs those seeds instead of the fixed ones.
#include <gtest/gtest.h>

#include <algorithm>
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
using schemout::testing::linesOf;
using schemout::testing::undefinedGeneratedSymbols;

struct Outcome {
  bool refused = false;
  std::string fault;  // empty when the chain kept its promise
};

// A line without its leading and trailing blanks, and each run of blanks
// inside it one blank: the preprocessor keeps a line's words, not its layout.
std::string words(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The lines of the preprocessed file that each "Error on line <n>." of err names.
std::vector<int> errorLines(const std::string& err) {
  std::vector<int> lines;
  const std::string head = "Error on line ";
  for (const std::string& line : linesOf(err))
    if (line.compare(0, head.size(), head) == 0) lines.push_back(std::atoi(line.c_str() + head.size()));
  return lines;
}

// The faulty draws, one a line, for failure messages.
std::string listed(const std::vector<FaultyServerDraw>& faults) {
  std::string text;
  for (const FaultyServerDraw& fault : faults) text += "line " + std::to_string(fault.line) + ": " + fault.kind + "\n";
  return text.empty() ? "no faulty draw\n" : text;
}

// Whether some error names the line of a faulty draw. The preprocessor drops
// blank lines and directives and brings in the included files, so a line of
// its output is found in the IDL file by its words, which name the draw.
bool refusedAtAFaultyDraw(const RandomServerIdl& model, const std::string& preprocessed, const std::string& err) {
  const std::vector<std::string> idl = linesOf(model.text);
  const std::vector<std::string> out = linesOf(preprocessed);
  for (int line : errorLines(err)) {
    if (line < 1 || static_cast<size_t>(line) > out.size()) continue;
    const std::string said = words(out[static_cast<size_t>(line - 1)]);
    for (const FaultyServerDraw& fault : model.faults)
      if (fault.line >= 1 && static_cast<size_t>(fault.line) <= idl.size() &&
          words(idl[static_cast<size_t>(fault.line - 1)]) == said)
        return true;
  }
  return false;
}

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
    if (!broken.empty()) return fault("schemout " + broken);
    if (model.faults.empty()) return fault("a model without a faulty draw is refused:\n" + schemout.err);
    if (!refusedAtAFaultyDraw(model, readFile(dir.file(input)), schemout.err))
      return fault("refused elsewhere than at a faulty draw:\n" + schemout.err + listed(model.faults));
    return outcome;
  }
  if (std::string broken = schemout::testing::successFault(run, input, outputs); !broken.empty())
    return fault("schemout " + broken);
  if (!model.faults.empty()) return fault("a model with faulty draws is written:\n" + listed(model.faults));
  // The body is compiled into an object, whose undefined symbols tell what
  // it uses and does not define; the others are checked.
  for (const std::string& output : outputs) {
    const bool body = output == "rndm.cpp";
    std::vector<std::string> command = {VELM_CXX, "-std=c++20", "-Wno-write-strings", "-x", "c++",
                                        "-I" + source + "/outside/zalcore/standin",
                                        "-I" + source + "/outside/objstore/standin", "-I.", output};
    if (body) command.insert(command.end(), {"-c", "-o", "rndm.o"});
    else command.push_back("-fsyntax-only");
    RunResult compiled = runProgram(command, inDir);
    if (compiled.exitCode != 0) {
      std::string errors = compiled.err.substr(0, 4000);
      return fault(output + " does not compile:\n" + errors);
    }
  }
  RunResult symbols = runProgram({VELM_NM, "-C", "--undefined-only", "rndm.o"}, inDir);
  if (symbols.exitCode != 0) return fault("nm failed: " + symbols.err);
  const std::string header = readFile(dir.file("rndm.hpp"));
  if (std::string missing = undefinedGeneratedSymbols(symbols.out, header, model.definedElsewhere); !missing.empty())
    return fault("the body uses generated code it does not define:" + missing);
  return outcome;
}

TEST(RandomServerModels, EveryModelIsRefusedWithItsLineOrCompiles) {
  const std::vector<uint32_t> seeds = modelSeeds(serverChainSeeds());
  std::atomic<size_t> nextSeed{0};
  std::atomic<int> refused{0};
  size_t sound = 0;
  for (uint32_t seed : seeds)
    if (randomServerIdl(seed).faults.empty()) ++sound;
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
  std::printf("%zu models, %zu without a faulty draw, %d refused, %zu faults\n", seeds.size(), sound, refused.load(),
              faults.size());
  // Most models are sound, so that what is written gets compiled.
  EXPECT_GE(sound * 2, seeds.size());
}

}  // namespace
