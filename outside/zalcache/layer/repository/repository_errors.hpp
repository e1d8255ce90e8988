// How the repository's failures reach callers: as RVException pointers.
#pragma once
#include <string>

#include "rv_exception.hpp"
#include "database.hpp"

namespace zalcache {

// Runs body; a database failure becomes RVException 2360 naming the database
// file, or 2352 naming the part when another process kept the database busy.
template <class Body>
auto guarded(const std::string& partName, const std::string& version, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const DatabaseError& error) {
    int primary = error.code & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
      throw new RVException("zalcache_", CC_RSS_PART_CHANGED, partName, version,
                            "the repository is in use by another program");
    throw new RVException("zalcache_", CC_RSS_DATABASE_ERROR, Database::configuredPath(), error.message);
  }
}

}  // namespace zalcache
