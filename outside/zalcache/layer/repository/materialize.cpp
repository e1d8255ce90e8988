// Making stored objects live.
#include "materialize.hpp"

#include <memory>

#include "ds_registrar.hpp"
#include "../zalcache_internal.hpp"
#include "object_codec.hpp"

namespace zalcache {

Materialized materialize(const std::string& id, const std::string& className, const std::string& version,
                         const std::string& data, const std::string& storedPart) {
  Materialized result;
  // When a live object with this id and version exists, made stays false and no new object is
  // built.
  if (_ADObject* live = findLiveById(id, version.c_str())) {
    result.handle = ADObject(live);
    if (!ZalcacheAccess::state(live).linksComplete && live->getChangeFlag(nullptr) == QORONONE)
      decodeValues(live, data.data(), static_cast<int>(data.size()));
    return result;
  }
  std::unique_ptr<ADObject> made(DSRegistrar::createObject(className.c_str(), version.c_str(), id.c_str()));
  // The unique_ptr owns the new handle until it moves into the result, so an empty handle from the
  // factory is freed here and the result comes back empty.
  if (!made || !**made) return result;
  _ADObject* obj = **made;
  decodeValues(obj, data.data(), static_cast<int>(data.size()));
  // The values are set through the class setters, which can raise change bits; clearing them
  // leaves the fresh object looking unchanged.
  obj->clearChangeBits();
  ObjectState& state = ZalcacheAccess::state(obj);
  state.linksComplete = false;
  state.storedPart = storedPart;
  result.handle = std::move(*made);
  result.made = true;
  return result;
}

// A null pointer or a size of zero or less gives an empty string.
std::string blobText(const void* bytes, int size) {
  return bytes && size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : std::string();
}

}  // namespace zalcache
