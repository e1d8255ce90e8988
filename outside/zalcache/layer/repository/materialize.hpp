// Objects made live from their stored rows.
#pragma once
#include <string>

#include "ad_object.hpp"

namespace zalcache {

struct Materialized {
  ADObject handle;     // empty when the class is not registered
  bool made = false;   // a new object, as opposed to the live one of that id
};

// The live object of that id, or a new one made by its class's factory and
// given the stored values, with its links not loaded yet (linksComplete
// false). A live object whose links are not loaded and that has no unsaved
// change takes the stored values again; any other live object is left as it is.
Materialized materialize(const std::string& id, const std::string& className, const std::string& version,
                         const std::string& data, const std::string& storedPart);

// A copy of a blob column.
std::string blobText(const void* bytes, int size);

}  // namespace zalcache
