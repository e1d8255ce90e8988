// Every name the server code writes of its own, used as a name of server
// IDL: as an interface, an attribute, a relationship, a link class, a method,
// a parameter and a DLL, each is refused at its line or preprocessed,
// emitted and compiled, and a method of such a name is never called by the
// code written around it. The names are read from the emitter's output for
// the example, so a name that a later change of the emitters writes is swept
// too.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kernel_members.h"
#include "testing/name_sweep.h"
#include "testing/test_files.h"

using namespace testing_support;

namespace {

const std::string kSource = VELM_SOURCE_DIR;

RunResult runIn(const std::string& folder, const std::vector<std::string>& argv) {
  RunOptions inFolder;
  inFolder.workDir = folder;
  return runProgram(argv, inFolder);
}

// The stem of the header written in folder, the one header there.
std::string writtenStem(const std::string& folder) {
  for (const std::string& file : listFolder(folder))
    if (file.ends_with(".hpp")) return file.substr(0, file.size() - 4);  // ".hpp" where the stem is empty
  return "(no header)";
}

// The compiler's errors for the three files written in folder.
std::string compileWritten(const std::string& folder, bool object = false) {
  const std::string stem = writtenStem(folder);
  std::vector<std::future<std::string>> runs;
  for (const char* ext : {".hpp", ".cpp", ".lcp"})
    runs.push_back(std::async(std::launch::async, [&, ext] {
      const std::string file = stem + ext;
      std::vector<std::string> argv{VELM_CXX, "-std=c++20", "-Wno-write-strings", "-w", "-x", "c++",
                                    "-I" + kSource + "/outside/zalcore/standin",
                                    "-I" + kSource + "/outside/objstore/standin", "-I" + folder, folder + "/" + file};
      if (object && std::string(ext) == ".cpp") argv.insert(argv.end(), {"-c", "-o", folder + "/body.o"});
      else argv.push_back("-fsyntax-only");
      RunResult run = runProgram(argv);
      return run.exitCode == 0 ? std::string() : file + " does not compile:\n" + run.err;
    }));
  std::string problems;
  for (auto& run : runs) problems += run.get();
  return problems;
}

// The names the emitters write of their own for the example, less the
// model's (its preprocessed IDL and the declarations its user supplies).
std::map<std::string, int> emitterNames() {
  TempDir dir;
  for (const char* file : {"zacshop_.idl", "ZACSHOP.INC", "shopcons.hpp"})
    writeFile(dir.file(file), readFile(kSource + "/examples/" + file));
  EXPECT_EQ(runIn(dir.path(), {buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", "zacshop_.idl"}).exitCode, 0);
  RunResult emitted = runIn(dir.path(), {buildProgram("schemout"), "zacshop_.idl"});
  EXPECT_EQ(emitted.exitCode, 0) << emitted.err;
  std::string written;
  for (const char* file : {"zacshop.hpp", "zacshop.cpp", "zacshop.lcp"}) written += readFile(dir.file(file)) + "\n";
  std::set<std::string> model;
  for (const char* file : {"zacshop_.i", "shopcons.hpp"})
    for (const auto& [name, arity] : identifiersOf(readFile(dir.file(file)))) model.insert(name);
  return ownNames(written, model);
}

const std::map<std::string, int>& sweptNames() {
  static const std::map<std::string, int> names = emitterNames();
  return names;
}

using Place = SweepPlace;

// Server IDL of one DLL holding each name at place, with the line of each
// name; its third line is the anchor by which the preprocessed lines are
// matched with these.
struct SweepIdl {
  std::string text;
  std::map<int, std::string> nameAtLine;
};

constexpr int kAnchorLine = 3;

SweepIdl sweepIdl(Place place, const std::vector<std::string>& names, const std::string& dll = "sweep") {
  SweepIdl idl;
  std::vector<std::string> lines{"#include <rvpart.idl>", "#include <adlink.idl>", "interface ZqAnchor;"};
  auto add = [&](const std::string& line, const std::string& name = "") {
    lines.push_back(line);
    if (!name.empty()) idl.nameAtLine[static_cast<int>(lines.size())] = name;
  };
  // A line and the swept name it holds, if any.
  using Line = std::pair<std::string, std::string>;
  // An interface with its members and the modifiers of its implementation block.
  auto addInterface = [&](const std::string& name, const std::string& parent, const std::vector<Line>& members,
                          const std::vector<Line>& modifiers, const std::string& swept = "") {
    add("interface " + name + " : " + parent, swept);
    add("{");
    for (const auto& [member, holds] : members) add("  " + member, holds);
    add("  #ifdef __QOBIDL__");
    add("    implementation");
    add("    {");
    add("    adToolInterface = " + name + ";", swept);
    add(std::string("    adClassExtent = ") + (parent == "ADLink" ? "unversioned;" : "versioned;"));
    add("    dllname = " + dll + ";", dll == "sweep" ? "" : dll);
    if (parent != "ADLink") add("    isObjectClass;");
    for (const auto& [modifier, holds] : modifiers) add("    " + modifier, holds);
    add("    };");
    add("  #endif");
    add("};");
  };
  std::vector<Line> members;
  switch (place) {
    case Place::Class:
      for (const std::string& name : names) addInterface(name, "RVPart", {{"attribute long zqSize;", ""}}, {}, name);
      break;
    case Place::LongAttribute:
    case Place::StringAttribute:
      for (const std::string& name : names)
        members.push_back({std::string("attribute ") + (place == Place::LongAttribute ? "long " : "string ") + name + ";", name});
      addInterface("ZqHost", "RVPart", members, {});
      break;
    case Place::Method:
      members.push_back({"attribute long zqSize;", ""});
      for (const std::string& name : names) {
        // The signature of the emitters' own call of that name, where they call it.
        int arity = std::max(0, sweptNames().count(name) ? sweptNames().at(name) : 0);
        std::string params;
        for (int p = 0; p < arity; ++p) params += (p ? ", " : "") + std::string("in string zqArg") + std::to_string(p);
        members.push_back({"long " + name + "(" + params + ");", name});
      }
      addInterface("ZqHost", "RVPart", members, {});
      break;
    case Place::Parameter:
      for (size_t i = 0; i < names.size(); ++i)
        members.push_back({"long zqRun" + std::to_string(i) + "(in long " + names[i] + ", in string zqText);", names[i]});
      addInterface("ZqHost", "RVPart", members, {});
      break;
    case Place::Relationship:
    case Place::LinkClass: {
      // Each name a one-to-many relationship of ZqHost to ZqFar through a link
      // class of its own, or the link class itself.
      const bool rel = place == Place::Relationship;
      std::vector<Line> hostMembers, hostModifiers, farMembers, farModifiers;
      std::vector<std::string> rels, backs, links;
      for (size_t i = 0; i < names.size(); ++i) {
        rels.push_back(rel ? names[i] : "zqRel" + std::to_string(i));
        backs.push_back("zqBack" + std::to_string(i));
        links.push_back(rel ? "ZqLink" + std::to_string(i) : names[i]);
        hostMembers.push_back({"attribute ADRoleCollection " + rels[i] + ";", names[i]});
        hostModifiers.push_back({rels[i] + ": adPrimary, adLink=" + links[i] + ", adTarget=\"ZqFar::" + backs[i] +
                                     "\", card=\"1-N\";", names[i]});
        farMembers.push_back({"attribute ZqHost " + backs[i] + ";", names[i]});
        farModifiers.push_back({backs[i] + ": adInverse, adLink=" + links[i] + ", adTarget=\"ZqHost::" + rels[i] +
                                    "\", card=\"N-1\";", names[i]});
      }
      for (const std::string name : {"ZqHost", "ZqFar"}) add("interface " + name + ";");
      for (const std::string& link : links) add("interface " + link + ";", rel ? "" : link);
      addInterface("ZqHost", "RVPart", hostMembers, hostModifiers);
      addInterface("ZqFar", "RVPart", farMembers, farModifiers);
      for (size_t i = 0; i < names.size(); ++i)
        addInterface(links[i], "ADLink", {},
                     {{"adSource=\"ZqHost::" + rels[i] + "\";", names[i]}, {"adTarget=\"ZqFar::" + backs[i] + "\";", names[i]}},
                     names[i]);
      break;
    }
  }
  for (const std::string& line : lines) idl.text += line + "\n";
  return idl;
}

// The line of text that holds the anchor, or 0.
int anchorLineOf(const std::string& text) {
  size_t at = text.find("interface ZqAnchor;");
  return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// One try of the server road: the preprocessor and the emitter over the names
// at place, and what was written compiled (and, for methods, searched for
// calls of them).
SweepTry serverRoad(Place place, const std::vector<std::string>& names, const std::string& dll = "sweep") {
  auto dir = std::make_shared<TempDir>();
  SweepIdl idl = sweepIdl(place, names, dll);
  const std::string file = dll + "_.idl";
  writeFile(dir->file(file), idl.text);
  SweepTry tried;
  tried.folder = dir->path();
  tried.keepFolder = dir;
  RunResult vxc = runIn(dir->path(), {buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", file});
  RunResult run = vxc.exitCode != 0 ? vxc : runIn(dir->path(), {buildProgram("schemout"), file});
  if (run.exitCode != 0) {
    tried.refused = true;
    tried.said = run.out + run.err;
    const std::string preprocessed = tryReadFile(dir->file(dll + "_.i")).value_or("");
    const int shift = anchorLineOf(preprocessed) - kAnchorLine;
    const std::string marker = "Error on line ";
    size_t at = run.err.find(marker);
    if (vxc.exitCode == 0 && at != std::string::npos) {
      int line = std::atoi(run.err.c_str() + at + marker.size());
      std::vector<std::string> candidates = names;
      if (dll != "sweep") candidates.push_back(dll);
      tried.refusedNames = namesOnLine(preprocessed, line, candidates);
      auto named = idl.nameAtLine.find(line - shift);
      if (named != idl.nameAtLine.end()) tried.refusedNames.insert(named->second);
    }
    return tried;
  }
  tried.problems = compileWritten(dir->path(), place == Place::Method);
  if (tried.problems.empty() && place == Place::Method) {
    tried.captured = calledMethods(dir->file("body.o"), "ZqHost", names);
  }
  return tried;
}

}  // namespace

TEST(ServerNameSweep, ReadsTheEmittersOwnNames) {
  // A handful of names the emitters write for every class; the model's own
  // names and the names formed from them are left out.
  const std::map<std::string, int>& names = sweptNames();
  for (const char* written : {"strcmp", "os_cursor"}) EXPECT_TRUE(names.count(written)) << written;
  for (const char* model : {"Customer", "customerNo", "zacshop"}) EXPECT_FALSE(names.count(model)) << model;
}

class ServerNameSweepAt : public testing::TestWithParam<Place> {};

TEST_P(ServerNameSweepAt, EachNameIsRefusedAtItsLineOrCompiles) {
  const Place place = GetParam();
  std::vector<std::string> names = namesOf(sweptNames());
  // The kernel's own classes are written only as the kernel's IDL declares them.
  if (place == Place::Class || place == Place::LinkClass)
    std::erase_if(names, [](const std::string& name) { return isKernelClassName(name); });
  SweepReport report =
      sweepPlace(place, names, [place](const std::vector<std::string>& names) { return serverRoad(place, names); });
  EXPECT_EQ(report.faults, "");
  EXPECT_GT(report.written, 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, ServerNameSweepAt, testing::ValuesIn(sweepPlaces()),
                         [](const testing::TestParamInfo<Place>& info) { return sweepPlaceTestName(info.param); });

TEST(ServerNameSweep, EachNameAsADllIsRefusedAtItsLineOrCompiles) {
  EXPECT_EQ(checkEach(namesOf(sweptNames()),
                      [](const std::string& name) {
                        SweepTry tried = serverRoad(Place::LongAttribute, {"zqSize"}, name);
                        if (tried.refused)
                          return tried.refusedNames.count(name) ? std::string()
                                                                : "DLL " + name + " refused elsewhere: " + tried.said;
                        return tried.problems.empty() ? std::string() : "DLL " + name + ": " + tried.problems;
                      }),
            "");
}
