// Every name the cache code writes of its own, used as a model's name: as a
// class, an attribute, a relationship, a link class, a method, a parameter
// and a module, each is refused at its line or written into code that
// compiles, and a method of such a name is never called by the code written
// around it. The names are read from forgedrv's output for the examples, so a
// name that a later change of the generator writes is swept too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compile_cache_code.h"
#include "kernel_members.h"
#include "run_forgedrv.h"
#include "testing/name_sweep.h"

using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::SweepTry;
using testing_support::identifiersOf;
using testing_support::SweepPlace;
using testing_support::ownNames;
using testing_support::sweepPlaceTestName;

namespace {

// The names a class file gives: module, classes, members, types and the
// code of its passthru texts, which the generator copies rather than writes;
// not the words of its comments.
std::set<std::string> modelNamesOf(const std::string& classFile) {
  // The comment fields of each record (from 1): they hold prose.
  const std::map<std::string, std::set<int>> comments{
      {"CLASS", {7, 8}}, {"REL", {7}}, {"SRCREL", {7}}, {"TGTREL", {7}}, {"ATTR", {4}}, {"METHOD", {4}}};
  std::set<std::string> names;
  std::istringstream lines(classFile);
  std::string line;
  std::getline(lines, line);  // "Module Name: ...", the format's own
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string keyword, rest;
    words >> keyword;
    std::getline(words, rest);
    auto dropped = comments.find(keyword);
    int field = 1;
    std::string kept;
    for (size_t at = 0; at <= rest.size(); ++field) {
      size_t bar = rest.find('|', at);
      if (bar == std::string::npos) bar = rest.size();
      if (dropped == comments.end() || !dropped->second.count(field)) kept += rest.substr(at, bar - at) + " ";
      at = bar + 1;
    }
    for (const auto& [name, arity] : identifiersOf(keyword + " " + kept)) names.insert(name);
  }
  return names;
}

// The names the generator writes of its own for the examples.
std::map<std::string, int> generatorNames() {
  std::map<std::string, int> swept;
  for (const char* example : {"shop", "memo"}) {
    const std::string classFile = std::string(VELM_SOURCE_DIR "/examples/") + example + "_.cls";
    TempDir output;
    RunResult run = runForgedrv(output.path(), {classFile});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string written;
    for (const std::string& file : testing_support::listFolder(output.path()))
      written += testing_support::readFile(output.file(file)) + "\n";
    swept.merge(ownNames(written, modelNamesOf(testing_support::readFile(classFile))));
  }
  return swept;
}

const std::map<std::string, int>& sweptNames() {
  static const std::map<std::string, int> names = generatorNames();
  return names;
}

using Place = SweepPlace;

// A class file of module sweep holding each name at place, with the line of
// the record that holds each name.
struct SweepFile {
  std::string text;
  std::map<int, std::string> nameAtLine;
};

SweepFile sweepFile(Place place, const std::vector<std::string>& names, const std::string& module = "sweep") {
  SweepFile file;
  std::vector<std::string> lines{"Module Name: " + module + "_", module};
  auto add = [&](const std::string& line, const std::string& name = "") {
    lines.push_back(line);
    if (!name.empty()) file.nameAtLine[static_cast<int>(lines.size())] = name;
  };
  const std::string far = "ZqFar";
  switch (place) {
    case Place::Class:
      for (const std::string& name : names) {
        add("    CLASS " + name + "||SWEEPDLL|ADObject|0|0|||", name);
        add("        ATTR zqSize|long|0|", name);
      }
      break;
    case Place::LongAttribute:
    case Place::StringAttribute:
      add("    CLASS ZqHost||SWEEPDLL|ADObject|0|0|||");
      for (const std::string& name : names)
        add("        ATTR " + name + (place == Place::LongAttribute ? "|long|0|" : "|string|0|"), name);
      break;
    case Place::Method:
      add("    CLASS ZqHost||SWEEPDLL|ADObject|0|0|||");
      add("        ATTR zqSize|long|0|");
      for (const std::string& name : names) {
        // The signature of the generator's own call of that name, where it calls it.
        int arity = std::max(0, sweptNames().count(name) ? sweptNames().at(name) : 0);
        add("        METHOD " + name + "|long|65536|", name);
        for (int p = 0; p < arity; ++p) add("            METHOD_PARAM zqArg" + std::to_string(p) + "|char*|0", name);
      }
      break;
    case Place::Parameter:
      add("    CLASS ZqHost||SWEEPDLL|ADObject|0|0|||");
      add("        ATTR zqSize|long|0|");
      for (size_t i = 0; i < names.size(); ++i) {
        add("        METHOD zqRun" + std::to_string(i) + "|long|65536|", names[i]);
        add("            METHOD_PARAM " + names[i] + "|long|0", names[i]);
        add("            METHOD_PARAM zqText|string|0", names[i]);
      }
      break;
    case Place::Relationship:
    case Place::LinkClass: {
      // Each name a one-to-many relationship of ZqHost to ZqFar through a link
      // class of its own, or the link class itself.
      std::vector<std::string> rels, links;
      for (size_t i = 0; i < names.size(); ++i) {
        bool rel = place == Place::Relationship;
        rels.push_back(rel ? names[i] : "zqRel" + std::to_string(i));
        links.push_back(rel ? "ZqLink" + std::to_string(i) : names[i]);
      }
      add("    CLASS ZqHost||SWEEPDLL|ADObject|0|0|||");
      for (size_t i = 0; i < names.size(); ++i)
        add("        REL " + rels[i] + "||zqBack" + std::to_string(i) + "|" + far + "|" + links[i] + "|141827||0|0",
            names[i]);
      add("    CLASS " + far + "||SWEEPDLL|ADObject|0|0|||");
      for (size_t i = 0; i < names.size(); ++i)
        add("        REL zqBack" + std::to_string(i) + "||" + rels[i] + "|ZqHost|" + links[i] + "|17411||0|0", names[i]);
      for (size_t i = 0; i < names.size(); ++i) {
        add("    CLASS " + links[i] + "||SWEEPDLL|ADLink|1|16777218|||", names[i]);
        add("        SRCREL source|" + rels[i] + "||ZqHost*|ZqHost|141825||0|1", names[i]);
        add("        TGTREL target|zqBack" + std::to_string(i) + "||" + far + "*|" + far + "|17409||0|-1", names[i]);
      }
      break;
    }
  }
  for (const std::string& line : lines) file.text += line + "\n";
  return file;
}

// What the compiler says of the files written in folder; empty when they compile.
std::string compileWritten(const std::string& folder, const std::string& module) {
  const std::vector<std::string> flags{"-Wno-write-strings", "-Wno-return-type"};
  auto body = std::async(std::launch::async, [&] { return compileProblems(folder, module + ".cpp", flags); });
  std::string problems = compileProblems(folder, module + "_.cpo", flags);
  return problems + body.get();
}

// The methods of ZqHost among names that the code written around them calls:
// the cache code's object refers to them though no generated function is theirs.
std::vector<std::string> capturedMethods(const std::string& folder, const std::vector<std::string>& names) {
  const std::string object = folder + "/sweep.o";
  std::vector<std::string> argv = cacheCompilerCommand(folder);
  argv.insert(argv.end(), {"-c", "-w", "-x", "c++", folder + "/sweep_.cpo", "-o", object});
  RunResult compiled = testing_support::runProgram(argv);
  if (compiled.exitCode != 0) return {"(the code does not compile to an object: " + compiled.err + ")"};
  return testing_support::calledMethods(object, "ZqHost", names);
}

// One try of the cache road: forgedrv over the names at place, and what it
// wrote compiled (and, for methods, searched for calls of them).
SweepTry cacheRoad(Place place, const std::vector<std::string>& names) {
  TempDir input;
  auto output = std::make_shared<TempDir>();
  SweepFile file = sweepFile(place, names);
  const std::string path = input.file("sweep_.cls");
  testing_support::writeFile(path, file.text);
  RunResult run = runForgedrv(output->path(), {path});
  SweepTry tried;
  tried.folder = output->path();
  tried.keepFolder = output;
  if (run.exitCode != 0) {
    tried.refused = true;
    tried.said = run.err.empty() ? "(refused without a word)" : run.err;
    for (size_t at = run.err.find(path + ":"); at != std::string::npos; at = run.err.find(path + ":", at + 1)) {
      auto named = file.nameAtLine.find(std::atoi(run.err.c_str() + at + path.size() + 1));
      if (named != file.nameAtLine.end()) tried.refusedNames.insert(named->second);
    }
    return tried;
  }
  tried.problems = compileWritten(output->path(), "sweep");
  if (tried.problems.empty() && place == Place::Method) tried.captured = capturedMethods(output->path(), names);
  return tried;
}

}  // namespace

TEST(CacheNameSweep, ReadsTheGeneratorsOwnNames) {
  // A handful of names every cache class is written with; the model's own
  // names and the names formed from them are left out.
  const std::map<std::string, int>& names = sweptNames();
  for (const char* written : {"strcmp", "setFunc", "changeBits", "attrName", "whoAmI"})
    EXPECT_TRUE(names.count(written)) << written;
  for (const char* model : {"Customer", "_Customer", "customerNo", "_get_customerNo"})
    EXPECT_FALSE(names.count(model)) << model;
  EXPECT_EQ(names.at("strcmp"), 2);
}

class CacheNameSweepAt : public testing::TestWithParam<Place> {};

TEST_P(CacheNameSweepAt, EachNameIsRefusedAtItsLineOrCompiles) {
  const Place place = GetParam();
  std::vector<std::string> names = testing_support::namesOf(sweptNames());
  // The kernel's own classes are written only as the kernel's model writes them.
  if (place == Place::Class || place == Place::LinkClass)
    std::erase_if(names, [](const std::string& name) { return isKernelClassName(name); });
  testing_support::SweepReport report = testing_support::sweepPlace(
      place, names, [place](const std::vector<std::string>& names) { return cacheRoad(place, names); });
  EXPECT_EQ(report.faults, "");
  EXPECT_GT(report.written, 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, CacheNameSweepAt, testing::ValuesIn(testing_support::sweepPlaces()),
                         [](const testing::TestParamInfo<Place>& info) { return sweepPlaceTestName(info.param); });

TEST(CacheNameSweep, EachNameAsAModuleIsRefusedOrCompiles) {
  auto sweepModule = [](const std::string& name) {
    TempDir input, output;
    SweepFile file = sweepFile(Place::LongAttribute, {"zqSize"}, name);
    const std::string path = input.file(name + "_.cls");
    testing_support::writeFile(path, file.text);
    RunResult run = runForgedrv(output.path(), {path});
    if (run.exitCode != 0)
      return run.err.find(path + ":") == std::string::npos ? "module " + name + " refused at no line: " + run.err
                                                           : std::string();
    std::string problems = compileWritten(output.path(), name);
    return problems.empty() ? std::string() : "module " + name + ": " + problems;
  };
  EXPECT_EQ(testing_support::checkEach(testing_support::namesOf(sweptNames()), sweepModule), "");
}
