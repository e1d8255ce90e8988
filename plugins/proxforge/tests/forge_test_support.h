// Running class files through forgedrv in a fresh folder and comparing what it
// writes with the golden files beside the tests.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_forgedrv.h"
#include "testing/test_files.h"

namespace forge_test {

using testing_support::RunResult;

// The folder of a golden model: its class file "<m>_.cls" and the expected
// "<m>_.hpp", "<m>_.cpo", "<m>.cpp" and, when the run prints, "<m>.out".
inline std::string goldenDir(const std::string& model) { return std::string(VELM_TEST_DIR) + "/golden/" + model; }
inline std::string goldenFile(const std::string& model, const std::string& name) {
  return goldenDir(model) + "/" + name;
}
inline std::string goldenClassFile(const std::string& model) { return goldenFile(model, model + "_.cls"); }

// The file name in folder holds exactly what the golden of the same name holds.
inline void expectGolden(const std::string& folder, const std::string& model, const std::string& name) {
  SCOPED_TRACE(model + ": " + name);
  auto written = testing_support::tryReadFile(folder + "/" + name);
  ASSERT_TRUE(written.has_value()) << name << " was not written";
  EXPECT_EQ(*written, testing_support::readFile(goldenFile(model, name)));
}

}  // namespace forge_test
