// Rebuilding a subsystem's depends-on links from the first parents of its classes.
#include <vector>

#include "velm_support.hpp"
#include "velmodel.hpp"

namespace {

// The subsystem a class belongs to, or an empty handle.
RVSubsystem subsystemOf(_RVMetaClass* cls) {
  DSModelCollection& links = *cls->_get_pMetaToSys();
  RVSubsystem* found = links.size() ? static_cast<RVSubsystem*>(zalcache::farEnd(&links.at(0), true)) : nullptr;
  return found ? *found : RVSubsystem();
}

// The subsystem of the first parent, or the class's own for the root class "ADObject".
RVSubsystem parentSubsystemOf(_RVMetaClass* cls) {
  if (cls->accessName() == "ADObject") return subsystemOf(cls);
  DSModelCollection& parents = *cls->_get_pParent();
  RVMetaClass* parent = parents.size() ? static_cast<RVMetaClass*>(zalcache::farEnd(&parents.at(0), false)) : nullptr;
  return parent && **parent ? subsystemOf(**parent) : RVSubsystem();
}

bool hasDependant(_RVSubsystem* on, const std::string& name) {
  DSModelCollection& dependants = *on->_get_pDependantSubs();
  for (int i = 0; i < dependants.size(); ++i) {
    auto* dependant = static_cast<RVSubsystem*>(zalcache::farEnd(&dependants.at(i), false));
    if (dependant && **dependant && (*dependant)->accessName() == name) return true;
  }
  return false;
}

}  // namespace

void _RVSubsystem::resetDependencies() {
  // The pairs (subsystem, subsystem it depends on), in the order of the classes.
  std::vector<std::pair<RVSubsystem, RVSubsystem>> wanted;
  DSModelCollection& classes = *_get_pMetaClasses();
  for (int i = 0; i < classes.size(); ++i) {
    auto* cls = static_cast<RVMetaClass*>(zalcache::farEnd(&classes.at(i), false));
    if (!cls || !**cls) continue;
    RVSubsystem own = subsystemOf(**cls);
    RVSubsystem parent = parentSubsystemOf(**cls);
    // A class without subsystem or first parent adds nothing.
    if (!own || !parent || own->accessName() == parent->accessName()) continue;
    wanted.emplace_back(own, parent);
  }
  DSModelCollection& dependencies = *_get_pDependsOnSubs();
  while (dependencies.size() > 0) {
    ADObject link = dependencies.at(0);
    auto* dependency = static_cast<_ADLink*>(*link);
    auto* source = static_cast<_RVSubsystem*>(**dependency->getSource());
    dependency->markDeleted(source ? source->_get_deleteLog() : _get_deleteLog(), 1);
    if (dependencies.size() > 0 && dependencies.at(0) == link) dependencies.eraseAt(0);
  }
  for (auto& [own, parent] : wanted)
    if (!hasDependant(*parent, own->accessName())) RVSubsysToSubsys(&own, &parent, 1);
}
