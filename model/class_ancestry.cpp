// Whether a class descends from another through first parents.
#include <unordered_set>

#include "velm_support.hpp"
#include "velmodel.hpp"

short _RVMetaClass::hasParent(RVMetaClass* other) {
  if (!other || !**other || accessName() == "ADObject") return 0;
  std::string wanted = (*other)->accessName();
  // A chain of first parents that runs into a circle ends where it repeats.
  std::unordered_set<_ADObject*> visited{this};
  _RVMetaClass* current = this;
  for (;;) {
    DSModelCollection& parents = *current->_get_pParent();
    if (parents.size() == 0) return 0;
    auto* parent = static_cast<RVMetaClass*>(zalcache::farEnd(&parents.at(0), false));
    if (!parent || !**parent || !visited.insert(**parent).second) return 0;
    if ((*parent)->accessName() == wanted) return 1;
    current = **parent;
  }
}
