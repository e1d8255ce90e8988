// The registrar's index of live objects by id: open addressing with linear
// probing over slots that hold the id's hash and the object, whose own id is
// the key. One probe usually settles a lookup, and nothing is allocated per object.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

class _ADObject;

namespace zalcache {

class IdIndex {
public:
  _ADObject* find(std::string_view id) const;
  // False, changing nothing, when an object of that id is in the index.
  bool insert(_ADObject* obj);
  // Removes the entry of the object's id.
  void erase(_ADObject* obj);

private:
  struct Slot {
    size_t hash = 0;
    _ADObject* obj = nullptr;  // null: empty
  };
  static size_t hashOf(std::string_view id);
  size_t slotOf(std::string_view id, size_t hash) const;  // its slot, or the empty slot where it would go
  void grow();

  std::vector<Slot> slots_;  // a power of two in size, at most half full
  size_t count_ = 0;
};

}  // namespace zalcache
