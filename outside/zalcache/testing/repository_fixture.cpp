// The repository fixture and the graph dump.
#include "repository_fixture.hpp"

#include <cstdlib>
#include <deque>
#include <sstream>
#include <unordered_set>

#include "ds_repository.hpp"
#include "zalcache_internal.hpp"

namespace zalcache_testing {

void RepositoryTest::SetUp() {
  // Each case gets a new temporary folder, and its database file is named through RV_DATABASE.
  folder_ = std::make_unique<testing_support::TempDir>();
  ::setenv("RV_DATABASE", databasePath().c_str(), 1);
  DSRepository::close();
}

void RepositoryTest::TearDown() {
  // Purges and closes before the live-object count is checked; the folder is removed last.
  DSRegistrar::purgeAll();
  DSRepository::close();
  ::unsetenv("RV_DATABASE");
  EXPECT_EQ(DSRegistrar::liveObjectCount(), 0) << "objects left alive after the purge";
  folder_.reset();
}

namespace {

// Escapes quotes and backslashes, so a"b prints as "a\"b". A null prints as bare null, which stays
// distinct from the text "null".
std::string quoted(const char* text) {
  if (!text) return "null";
  std::string out = "\"";
  for (const char* c = text; *c; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

// Calls the value's getter through its member pointer, cast to the type its kind names; any other
// kind prints "?".
std::string valueText(_ADObject* obj, const zalcache::ValueRow& value) {
  using zalcache::getterAs;
  using zalcache::ValueKind;
  PGET get = value.row->get;
  switch (value.kind) {
    case ValueKind::Text: return quoted((obj->*getterAs<char*>(get))());
    case ValueKind::U32: return std::to_string((obj->*getterAs<uINT4>(get))());
    case ValueKind::I32: return std::to_string((obj->*getterAs<INT4>(get))());
    case ValueKind::I16: return std::to_string((obj->*getterAs<INT2>(get))());
    default: return "?";
  }
}

}  // namespace

// Breadth-first from the roots, in role order. seen starts with the roots, so each object prints
// once.
std::string dumpGraph(const std::vector<_ADObject*>& roots) {
  std::ostringstream out;
  std::deque<_ADObject*> pending(roots.begin(), roots.end());
  std::unordered_set<_ADObject*> seen(roots.begin(), roots.end());
  while (!pending.empty()) {
    _ADObject* obj = pending.front();
    pending.pop_front();
    out << obj->whoAmI() << ' ' << obj->getObjectId() << '\n';
    const zalcache::ClassLayout& layout = zalcache::layoutOf(obj);
    for (const zalcache::ValueRow& value : layout.values) out << "  " << value.row->name << " = " << valueText(obj, value) << '\n';
    if (!ZalcacheAccess::state(obj).linksComplete) {
      out << "  (links not loaded)\n";
      continue;
    }
    for (const zalcache::RoleRow& role : layout.roles) {
      DSModelCollection* links = zalcache::collectionOf(obj, role);
      out << "  " << role.row->name << ':';
      for (int i = 0; links && i < links->size(); ++i) {
        ADObject* far = zalcache::farEnd(&links->at(i), role.objectIsSource);
        out << ' ' << links->at(i)->whoAmI() << '(' << links->at(i)->getObjectId() << ")->"
            << (far && **far ? (*far)->getObjectId() : "none");
        if (far && **far && seen.insert(**far).second) pending.push_back(**far);
      }
      out << '\n';
    }
  }
  return out.str();
}

}  // namespace zalcache_testing
