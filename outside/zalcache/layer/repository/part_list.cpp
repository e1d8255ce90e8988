// Listing parts by type and name pattern.
#include <algorithm>
#include <sstream>
#include <vector>

#include "ds_registrar.hpp"
#include "../zalcache_internal.hpp"
#include "materialize.hpp"
#include "repository.hpp"
#include "repository_errors.hpp"

namespace zalcache {

namespace {

// '%' is the only wildcard; every other character stands for itself, so the
// characters that GLOB treats specially are put in brackets.
std::string globOf(const std::string& pattern) {
  // Example: "AB%?x" becomes "AB*[?]x".
  std::string glob;
  for (char c : pattern) {
    if (c == '%')
      glob += '*';
    else if (c == '*' || c == '?' || c == '[')
      glob += std::string("[") + c + "]";
    else
      glob += c;
  }
  return glob;
}

struct Listed {
  std::string name, type, id, className, container;
  long long revision;
  std::string data;
};

// With no '%' the pattern is matched by equality, and otherwise by GLOB. Both statements are
// literals, so the statement cache keeps each one.
std::vector<Listed> queryParts(const std::string& type, const std::string& pattern, long long vid) {
  bool exact = pattern.find('%') == std::string::npos;
  Query rows = Database::instance().query(
      exact ? "SELECT p.name, p.id, o.class, p.container, p.revision, o.data FROM rv_parts p"
              " JOIN rv_objects o ON o.id = p.id WHERE p.vid = ?1 AND p.type = ?2 AND p.name = ?3"
            : "SELECT p.name, p.id, o.class, p.container, p.revision, o.data FROM rv_parts p"
              " JOIN rv_objects o ON o.id = p.id WHERE p.vid = ?1 AND p.type = ?2 AND p.name GLOB ?3");
  rows.bind(1, vid).bind(2, type).bind(3, exact ? pattern : globOf(pattern));
  std::vector<Listed> found;
  while (rows.step()) {
    // A NULL container turns into an empty string, and later on that part's own id stands in as
    // its stored part.
    found.push_back({rows.text(0), type, rows.text(1), rows.text(2), rows.isNull(3) ? "" : rows.text(3),
                     rows.integer(4), blobText(rows.blob(5), rows.bytes(5))});
  }
  return found;
}

}  // namespace

// partTypes holds type names separated by whitespace, and each type is queried in turn. An unknown
// version gives vid 0, so no type is queried and the result is null.
DSModelCollection* listParts(const char* partTypes, const char* pattern, const char* version) {
  std::string wanted = pattern ? pattern : "";
  std::string versionText = version ? version : "";
  std::vector<Listed> found = guarded(wanted, versionText, [&] {
    std::vector<Listed> rows;
    Database& db = Database::instance();
    // Every type is read inside one read transaction, so all of them see the same state of the
    // database.
    Transaction reading(db, Transaction::Read);
    long long vid = db.versionId(versionText, false);
    std::istringstream types(partTypes ? partTypes : "");
    std::string type;
    while (vid && types >> type) {
      std::vector<Listed> ofType = queryParts(type, wanted, vid);
      rows.insert(rows.end(), ofType.begin(), ofType.end());
    }
    reading.commit();
    return rows;
  });
  if (found.empty()) return nullptr;
  // The sort is stable, so rows with the same name keep the order of the types: with types "a b"
  // and parts named "X" of both, the "a" part comes first.
  std::stable_sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
  auto* parts = new DSModelCollection;
  LoadingScope loading;
  for (const Listed& row : found) {
    Materialized part =
        materialize(row.id, row.className, versionText, row.data, row.container.empty() ? row.id : row.container);
    if (!part.handle) continue;
    // The stored revision is given only to parts that were just made; parts already live keep
    // their own revision.
    if (part.made && part.handle->isNamedObject())
      ZalcacheAccess::revision(static_cast<_RVPart*>(*part.handle)) = row.revision;
    parts->addLast(&part.handle);
  }
  // No part may have come live, for example when no class is registered for any row, and then
  // nothing is returned.
  if (parts->count() == 0) {
    delete parts;
    return nullptr;
  }
  return parts;
}

}  // namespace zalcache
