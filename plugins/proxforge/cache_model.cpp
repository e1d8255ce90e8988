// A class with its base classes.
#include "cache_model.h"

#include <cstring>

namespace cachegen {

CacheClass CacheClass::fromModel(const ClassNode& node) {
  return CacheClass{node, std::string("_") + node.parentName, node.parentName};
}

CacheClass CacheClass::fromPrefixed(const ClassNode& node) {
  // Drops the first character, taken to be the leading "_", to get the handle base; for example,
  // "_Base" gives parent "_Base" and handle "Base". An empty parentName stays empty.
  const char* handle = node.parentName[0] ? node.parentName + 1 : node.parentName;
  return CacheClass{node, node.parentName, handle};
}

// Exact, case-sensitive comparison of the whole name.
bool CacheClass::named(const char* text) const { return std::strcmp(node.name, text) == 0; }

}  // namespace cachegen
