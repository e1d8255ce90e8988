// The three files of whole runs over fixtures that cover every member kind in
// plain, version and collector classes, compared byte for byte with golden
// files written from the file formats.
#include <gtest/gtest.h>

#include <sstream>

#include "schemout_driver.h"
#include "testing/test_files.h"

namespace schemout {
namespace {

using testing_support::TempDir;
using testing_support::readFile;
using testing_support::writeFile;

std::string emitDir(const std::string& fixture) { return std::string(VELM_TEST_DIR) + "/emit/" + fixture; }

struct Fixture {
  const char* folder;
  const char* argument;
  const char* input;
  const char* stem;
};

const Fixture kFixtures[] = {
    {"values", "values_.idl", "values_.i", "values"},
    {"links", "links_.idl", "links_.i", "links"},
    {"vers", "vers_.idl", "vers_.i", "vers"},
};

TEST(EmitterGoldens, HeaderBodyAndMarkingFileMatchTheirGoldens) {
  for (const Fixture& f : kFixtures) {
    TempDir dir;
    writeFile(dir.file(f.input), readFile(emitDir(f.folder) + "/" + f.input));
    std::ostringstream out, err;
    EmitterList emitters = standardEmitters();
    int status = runSchemout({"schemout", f.argument}, {dir.path(), &out, &err}, emitters);
    ASSERT_EQ(status, 0) << f.folder << ": " << err.str();
    EXPECT_EQ(out.str(), "Done with parsing...Done with emitting\n");
    for (const char* ext : {".hpp", ".cpp", ".lcp"}) {
      std::string name = std::string(f.stem) + ext;
      EXPECT_EQ(readFile(dir.file(name)), readFile(emitDir(f.folder) + "/" + name)) << f.folder << "/" << name;
    }
  }
}

}  // namespace
}  // namespace schemout
