// The registered part types.
#include "rv_part_type.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ad_object.hpp"

namespace {

// The registry is allocated on first use and never freed, so static DSPartType objects can
// register or unregister in any order.
std::vector<const DSPartType*>& partTypes() {
  static auto* types = new std::vector<const DSPartType*>;
  return *types;
}

}  // namespace

DSPartType::DSPartType(const char* type, const char* root, const char* group, const char* members,
                       const char* depends)
    : partType(type), rootClass(root), nameGroup(group), memberRole(members), dependsRole(depends) {
  partTypes().push_back(this);
}

DSPartType::~DSPartType() { std::erase(partTypes(), this); }

// A null type finds nothing; otherwise the first registered type with that name wins.
const DSPartType* DSPartType::find(const char* type) {
  for (const DSPartType* entry : partTypes())
    if (type && std::strcmp(entry->partType, type) == 0) return entry;
  return nullptr;
}

// An exact class match is preferred over a kind-of match; for example, a type rooted at the
// object's own class beats an earlier type rooted at a base class.
const DSPartType* DSPartType::forMember(_ADObject* obj) {
  for (const DSPartType* entry : partTypes())
    if (std::strcmp(entry->rootClass, obj->whoAmI()) == 0) return entry;
  for (const DSPartType* entry : partTypes())
    if (obj->isKindOf(const_cast<char*>(entry->rootClass))) return entry;
  return nullptr;
}
