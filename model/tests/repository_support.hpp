// What the repository tests of the model share: storing and reloading
// subsystems as the editor does, and reading the repository file with SQLite alone.
#pragma once
#include <string>

#include "model_builder.hpp"

namespace model_testing {

class ModelRepositoryTest : public zalcache_testing::RepositoryTest {
protected:
  static constexpr const char* kVersion = "fam|rel|work";

  static void store(RVSubsystem& subsystem) {
    subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, kVersion);
  }
  // Frees every object (as a new program would start) and retrieves the subsystem; empty when not listed.
  static RVSubsystem reload(const std::string& name);
  // The rows of every table of the cache layer, in a fixed order.
  std::string tableContents() const;
  // The number of rows of a table, optionally for one class.
  long rowCount(const char* table, const char* className = nullptr) const;
  // The first column of the first row of a query, as text.
  std::string singleValue(const char* sql) const;
  // Runs SQL on the repository file with a connection of its own.
  void runSql(const char* sql) const;
  // The access names of the subsystems (or classes) the repository lists under the pattern.
  static std::string listed(const char* types, const char* pattern);
};

}  // namespace model_testing
