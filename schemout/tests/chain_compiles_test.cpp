// The whole server C++ chain on every server IDL file the tests hold: the
// compiler command's preprocessor, then the schema emitter, then each file
// it wrote compiled as a user compiles it, against the stand-in headers with
// what a user declares beside them (the constraint functions, in a header
// that the include list names, and the server IDL of the subsystems the file
// includes). A file the emitter refuses leaves no output behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "run_promise.h"
#include "testing/server_chain.h"
#include "testing/test_files.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

struct ChainCase {
  const char* idl;  // from the source folder
  std::map<std::string, std::string> userFiles;
  bool written = false;  // the emitter must write it, not refuse it
};

const std::vector<ChainCase>& chainCases() {
  static const std::vector<ChainCase> cases = {
      {"plugins/servspec/tests/golden/zacnote_.idl", {}},
      {"plugins/servspec/tests/golden/zacshop_.idl",
       {{"ZACADDR_.idl", "interface Address\n{\n};\ninterface Street\n{\n};\n"},
        // The user's header of the passthru: the constraint functions and the
        // relationship class of another module that the code converts.
        {"shop.h",
         "#include \"zalcore.hpp\"\nclass Customer;\n"
         "int checkA(Customer *); int checkB(Customer *); int checkC(Customer *); int checkD(Customer *);\n"
         "int checkE(Customer *); int checkName(Customer *, const char *); int f(Customer *, const char *);\n"
         "int g(Customer *, const char *); int g2(Customer *, const char *);\n"
         "class Tagging : public ADLink {};\n"}}},
      {"schemout/tests/fixtures/chain/ABC_.idl",
       {{"DEP_.idl", readFile(std::string(VELM_SOURCE_DIR) + "/schemout/tests/fixtures/chain/DEP_.idl")},
        {"ABC.INC", "abcchecks\n"},
        {"abcchecks.hpp", "int checkName(ADObject *object);\n"}}},
      {"schemout/tests/fixtures/chain/DEP_.idl", {}},
      {"schemout/tests/fixtures/chain/VERSVAL_.idl", {}, true},
      {"schemout/tests/fixtures/chain/VERSDERIV_.idl", {}, true},
      {"schemout/tests/fixtures/chain/SIGS_.idl", {}, true},
      // Names that would capture the code's calls or hide its members, with
      // the constraint functions that share a name with a method.
      {"schemout/tests/fixtures/chain/NAMES_.idl",
       {{"NAMES.INC", "namechecks\n"},
        {"namechecks.hpp", "int check(ADObject *object);\nint check(ADObject *object, const char *attribute);\n"
                           "int check(ADObject *source, ADObject *target, const char *link);\n"}},
       true},
      {"examples/zacshop_.idl",
       {{"ZACSHOP.INC", readFile(std::string(VELM_SOURCE_DIR) + "/examples/ZACSHOP.INC")},
        {"shopcons.hpp", readFile(std::string(VELM_SOURCE_DIR) + "/examples/shopcons.hpp")}}},
      {"schemout/tests/roundtrip/seqtrip_.idl", {}},
      {"outside/vxc/idl/adobject.idl", {}},
      {"outside/vxc/idl/adlink.idl", {}},
      {"outside/vxc/idl/rvpart.idl", {}},
  };
  return cases;
}

std::string lowerStem(const std::string& file) {
  std::string stem = file.substr(0, file.find('.'));
  if (!stem.empty() && stem.back() == '_') stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return stem;
}

TEST(ServerChain, EveryServerIdlFileLeavesOnlyOutputThatCompiles) {
  const std::string source(VELM_SOURCE_DIR);
  for (const ChainCase& c : chainCases()) {
    SCOPED_TRACE(c.idl);
    TempDir dir;
    const std::string name = fs::path(c.idl).filename().string();
    writeFile(dir.file(name), readFile(source + "/" + c.idl));
    for (const auto& [file, text] : c.userFiles) writeFile(dir.file(file), text);
    RunResult vxc = preprocessServerIdl(dir.path(), name);
    ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
    RunResult schemout = emitServerCode(dir.path(), name);
    if (c.written) {
      EXPECT_EQ(schemout.exitCode, 0) << schemout.err;
    }
    const std::string stem = lowerStem(name);
    for (const char* ext : {".hpp", ".cpp", ".lcp"}) {
      const std::string output = stem + ext;
      if (schemout.exitCode != 0) {
        EXPECT_FALSE(fileExists(dir.file(output))) << output << " left after: " << schemout.err;
        continue;
      }
      RunResult compiled = compileServerCode(dir.path(), output);
      EXPECT_EQ(compiled.exitCode, 0) << output << ":\n" << compiled.err;
    }
  }
}

// The sound models of the corpus folder, each with every other file of the
// folder beside it (the server IDL it includes, the user's headers and
// include lists): each is written, each file written compiles, and the body
// defines every relationship function and member of its classes it uses.
TEST(ServerChain, EverySoundModelIsWrittenAndCompiles) {
  const std::string source(VELM_SOURCE_DIR);
  const fs::path folder = source + "/schemout/tests/sound";
  std::vector<std::string> models;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".idl") models.push_back(entry.path().filename().string());
  std::sort(models.begin(), models.end());
  EXPECT_GE(models.size(), 4u);
  // What the user writes, or another module: the accessors of the members
  // whose data the user keeps or sets, a user's constructor, a class of
  // another DLL.
  std::map<std::string, std::set<std::string>> userWritten = {
      {"LIBRARY_.idl", {"Person::", "Author::_get_hidden", "Author::_set_hidden"}},
      {"SHAPES_.idl",
       {"Shape::Shape", "Shape::_get_total", "Shape::_set_total", "Shape::_get_computed", "Shape::_set_computed",
        "Shape::_set_checked"}}};
  for (const std::string& name : models) {
    SCOPED_TRACE(name);
    TempDir dir;
    for (const auto& entry : fs::directory_iterator(folder))
      writeFile(dir.file(entry.path().filename().string()), readFile(entry.path().string()));
    RunResult vxc = preprocessServerIdl(dir.path(), name);
    ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
    RunResult schemout = emitServerCode(dir.path(), name);
    ASSERT_EQ(schemout.exitCode, 0) << schemout.err;
    EXPECT_EQ(schemout.err.find("Error"), std::string::npos) << schemout.err;
    for (const char* ext : {".hpp", ".cpp", ".lcp"}) {
      const std::string output = lowerStem(name) + ext;
      RunResult compiled = compileServerCode(dir.path(), output);
      EXPECT_EQ(compiled.exitCode, 0) << output << ":\n" << compiled.err;
    }
    const std::string stem = lowerStem(name);
    RunOptions inDir;
    inDir.workDir = dir.path();
    RunResult object =
        runProgram({VELM_CXX, "-std=c++20", "-c", "-w", "-x", "c++", "-I" + source + "/outside/zalcore/standin",
                    "-I" + source + "/outside/objstore/standin", "-I.", stem + ".cpp", "-o", stem + ".o"},
                   inDir);
    ASSERT_EQ(object.exitCode, 0) << object.err;
    RunResult symbols = runProgram({VELM_NM, "-C", "--undefined-only", stem + ".o"}, inDir);
    ASSERT_EQ(symbols.exitCode, 0) << symbols.err;
    EXPECT_EQ(schemout::testing::undefinedGeneratedSymbols(symbols.out, readFile(dir.file(stem + ".hpp")),
                                                           userWritten[name]),
              "");
  }
}

// The methods of the model that are named like what the code calls (a C
// library function, a link function, a constraint function) are only
// declared: the body, compiled, calls none of them.
TEST(ServerChain, TheBodyCallsNoMethodNamedLikeWhatTheCodeCalls) {
  const std::string source(VELM_SOURCE_DIR);
  TempDir dir;
  writeFile(dir.file("NAMES_.idl"), readFile(source + "/schemout/tests/fixtures/chain/NAMES_.idl"));
  writeFile(dir.file("NAMES.INC"), "namechecks\n");
  writeFile(dir.file("namechecks.hpp"), "int check(ADObject *object);\nint check(ADObject *object, const char *attribute);\n"
                                        "int check(ADObject *source, ADObject *target, const char *link);\n");
  RunOptions inDir;
  inDir.workDir = dir.path();
  RunResult schemout = runServerChain(dir.path(), "NAMES_.idl");
  ASSERT_EQ(schemout.exitCode, 0) << schemout.err;
  RunResult compiled = runProgram({VELM_CXX, "-std=c++20", "-c", "-w", "-x", "c++", "-I" + source + "/outside/zalcore/standin",
                                   "-I" + source + "/outside/objstore/standin", "-I.", "names.cpp", "-o", "names.o"},
                                  inDir);
  ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
  RunResult symbols = runProgram({VELM_NM, "-C", "--undefined-only", "names.o"}, inDir);
  ASSERT_EQ(symbols.exitCode, 0) << symbols.err;
  for (const char* method : {"Mark::strcmp(", "Pair::_setrel_PairLink(", "Pair::_setrel_Pair_marks(",
                             "PairLink::_setrel_Pair_marks(", "PairLink::_delrel_Mark_pairs(", "Pair::check(",
                             "PairLink::check(", "Mark::_setrel_Mark_tags("})
    EXPECT_EQ(symbols.out.find(method), std::string::npos) << method << " is called:\n" << symbols.out;
  // The free functions it stands for are the ones called.
  for (const char* function : {"check(ADObject*)", "strcmp"})
    EXPECT_NE(symbols.out.find(function), std::string::npos) << function << " is not called:\n" << symbols.out;
}

// The table above holds every server IDL file of the source tree but the
// sound models, which the test above runs; cache IDL
// (the cache IDL generator's golden files) is no input of the schema emitter.
TEST(ServerChain, TheTableHoldsEveryServerIdlFileOfTheSources) {
  const std::string source(VELM_SOURCE_DIR);
  std::vector<std::string> listed;
  for (const ChainCase& c : chainCases()) listed.push_back(c.idl);
  for (const char* root : {"schemout", "plugins", "outside", "velmora", "examples", "model", "viewtools"}) {
    if (!fs::exists(source + "/" + root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(source + "/" + root)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".idl") continue;
      std::string relative = fs::relative(entry.path(), source).string();
      if (relative.rfind("plugins/ifacespec/", 0) == 0 || relative.rfind("schemout/tests/sound/", 0) == 0) continue;
      EXPECT_NE(std::find(listed.begin(), listed.end(), relative), listed.end()) << relative << " is not run through the chain";
    }
  }
}

}  // namespace
