// What the tests of the cache layer and of the model library share: a fixture
// with a repository file of its own that checks, after each case, that the
// purge frees every object; and a canonical dump of an object graph.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qorwglo_.hpp"
#include "rvexp.hpp"
#include "testing/test_files.h"

namespace zalcache_testing {

// Texts as the char* arguments of the model's setters and constructors.
inline char* text(const char* value) { return const_cast<char*>(value); }

class RepositoryTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string databasePath() const { return folder_->file("repository.db"); }
  const std::string& folder() const { return folder_->path(); }

private:
  std::unique_ptr<testing_support::TempDir> folder_;
};

// Every object reachable from the roots through role collections, once each,
// in the order of a walk by role order: class, id, values, and per role the
// links with their far ends. Objects whose links are not loaded show their values only.
std::string dumpGraph(const std::vector<_ADObject*>& roots);

// Runs body and returns the exception it threw (owned by the caller), or null.
template <class Body>
std::unique_ptr<RVException> thrownBy(Body&& body) {
  try {
    body();
  } catch (RVException* thrown) {
    return std::unique_ptr<RVException>(thrown);
  }
  return nullptr;
}

}  // namespace zalcache_testing
