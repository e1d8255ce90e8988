// Live objects by id in an open-addressed table.
#include "id_index.hpp"

#include <functional>

#include "zalcache_internal.hpp"

namespace zalcache {

size_t IdIndex::hashOf(std::string_view id) { return std::hash<std::string_view>()(id); }

size_t IdIndex::slotOf(std::string_view id, size_t hash) const {
  size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.obj || (slot.hash == hash && ZalcacheAccess::id(slot.obj) == id)) return at;
  }
}

_ADObject* IdIndex::find(std::string_view id) const {
  if (count_ == 0) return nullptr;
  return slots_[slotOf(id, hashOf(id))].obj;
}

bool IdIndex::insert(_ADObject* obj) {
  if (2 * (count_ + 1) > slots_.size()) grow();
  const std::string& id = ZalcacheAccess::id(obj);
  size_t hash = hashOf(id);
  Slot& slot = slots_[slotOf(id, hash)];
  if (slot.obj) return false;
  slot = {hash, obj};
  ++count_;
  return true;
}

// Backward-shift deletion: the entries after the freed slot that would be
// found through it move up, so that no lookup stops short of its entry.
void IdIndex::erase(_ADObject* obj) {
  if (count_ == 0) return;
  const std::string& id = ZalcacheAccess::id(obj);
  size_t mask = slots_.size() - 1;
  size_t hole = slotOf(id, hashOf(id));
  if (!slots_[hole].obj) return;
  slots_[hole] = {};
  --count_;
  for (size_t next = (hole + 1) & mask; slots_[next].obj; next = (next + 1) & mask) {
    size_t home = slots_[next].hash & mask;
    // The entry may fill the hole when its home is not in the stretch (hole, next].
    bool homeAfterHole = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (homeAfterHole) continue;
    slots_[hole] = slots_[next];
    slots_[next] = {};
    hole = next;
  }
}

void IdIndex::grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.resize(old.empty() ? 1024 : old.size() * 2);
  size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.obj) continue;
    size_t at = slot.hash & mask;
    while (slots_[at].obj) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace zalcache
