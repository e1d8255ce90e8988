// The sound class files of the corpus folder, written by hand to hold every
// class kind, relationship kind and cardinality, method mark and member mark
// that means something: forgedrv writes each, and the cache C++ it wrote
// compiles against the cache services headers. A refusal fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "compile_cache_code.h"
#include "run_forgedrv.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunResult;
using testing_support::TempDir;

// The class files of the corpus, by name. One module may include the header
// of another, so all are written into one folder before any is compiled.
std::vector<std::string> soundClassFiles() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(std::string(VELM_SOURCE_DIR) + "/plugins/forgedrv/tests/sound"))
    if (entry.path().extension() == ".cls") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

// What the corpus's files show of how the code carries a model, as a written
// file and a text it holds (or, with holds false, does not hold).
struct Shown {
  const char* what;
  std::string file;
  std::string text;
  bool holds;
};

const Shown kShown[] = {
    {"the server code's constructor is left out of the cache code", "figures_.hpp", "void Shape(", false},
    {"the server code's constructor is left out of the user file", "figures.cpp", "_Shape::Shape(", false},
    {"parameters named by a type word join their types in either order", "figures_.hpp",
     "   char * label( double long arg1,int short arg2);\n", true},
    {"a virtual method redefined without the Override mark", "figures_.hpp",
     "class _Polygon : public _Shape\n", true},
    {"a virtual method redefined without the Override mark", "figures.cpp", "double _Polygon::area( )\n", true},
};

TEST(ForgedrvSoundModels, EveryClassFileIsWrittenAndCompiles) {
  const std::vector<std::string> files = soundClassFiles();
  ASSERT_GE(files.size(), 3u);
  TempDir output;
  RunResult run = runForgedrv(output.path(), files);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string& path : files) {
    const std::string stem = fs::path(path).stem().string();  // "figures_"
    const std::string module = stem.substr(0, stem.size() - 1);
    SCOPED_TRACE(module);
    for (const std::string& file : {module + "_.hpp", module + "_.cpo", module + ".cpp"})
      ASSERT_TRUE(fs::exists(output.file(file))) << file << " was not written";
    EXPECT_EQ(compileProblems(output.path(), module + "_.cpo", {}), "");
    EXPECT_EQ(compileProblems(output.path(), module + "_.cpo", {"-D__UNIX__"}), "");
    EXPECT_EQ(compileProblems(output.path(), module + ".cpp", {}), "");
  }
  for (const Shown& shown : kShown) {
    SCOPED_TRACE(shown.what);
    const std::string written = testing_support::readFile(output.file(shown.file));
    EXPECT_EQ(written.find(shown.text) != std::string::npos, shown.holds) << shown.file << ": " << shown.text;
  }
}

}  // namespace
