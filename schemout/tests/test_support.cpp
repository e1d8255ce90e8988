// Shared test helpers.
#include "test_support.h"

#include <gtest/gtest.h>

#include "schemout_driver.h"
#include "schemout_error.h"
#include "testing/test_files.h"

namespace schemout::testing {

// Fixture files sit in the fixtures folder under VELM_TEST_DIR.
std::string fixturePath(const std::string& name) { return std::string(VELM_TEST_DIR) + "/fixtures/" + name; }

std::string readFixture(const std::string& name) { return testing_support::readFile(fixturePath(name)); }

// A parse error becomes a non-fatal failure carrying the error report, so the test goes on with
// whatever the model holds.
void parseOrFail(const std::string& text, SchemaModel& model) {
  try {
    parseIdl(text, model);
  } catch (const SchemoutError& error) {
    ADD_FAILURE() << error.report();
  }
}

// Each call parses into a new, throwaway model, so earlier calls cannot affect the result.
std::string parseError(const std::string& text) {
  SchemaModel model;
  try {
    parseIdl(text, model);
  } catch (const SchemoutError& error) {
    return error.report();
  }
  return "";
}

std::string errorReport(int line, const std::string& message) {
  return "Error on line " + std::to_string(line) + ".\nyyerror reports:" + message + "\n";
}

std::string errorReportIn(const std::string& file, int line, const std::string& message) {
  return "In file " + file + ":\n" + errorReport(line, message);
}

}  // namespace schemout::testing
