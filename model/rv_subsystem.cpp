// RVSubsystem: attribute table, accessors and role walks.
#include "rv_subsystem.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// pDependsOnSubs and pDependantSubs are the two ends of one link class, RVSubsysToSubsys, and each
// names the other as its inverse. Because the cardinality is M:N, a subsystem may depend on
// several others without a trace. pMetaClasses is the target end of RVSubsysToMeta, and each class
// links in through its own pMetaToSys.
ADAttributeEntry _RVSubsystem::_RVSubsystem_attributeTable[] = {
    {"subsystemDll", nullptr, "string", 4, "", getter(&_RVSubsystem::_get_subsystemDll),
     setter(&_RVSubsystem::_set_subsystemDll), RM_INVERSE},
    {"pDependsOnSubs", "pDependantSubs", "RVSubsystem", 4, "RVSubsysToSubsys",
     getter(&_RVSubsystem::_get_pDependsOnSubs), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_MN},
    {"pDependantSubs", "pDependsOnSubs", "RVSubsystem", 4, "RVSubsysToSubsys",
     getter(&_RVSubsystem::_get_pDependantSubs), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_MN},
    {"pMetaClasses", "pMetaToSys", "RVMetaClass", 4, "RVSubsysToMeta",
     getter(&_RVSubsystem::_get_pMetaClasses), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_1N},
    {}};

// Only the base _RVPart is initialised. The text value and the three collections start empty.
_RVSubsystem::_RVSubsystem(const char* vstr, const DSUserObjectName& id) : _RVPart(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVSubsystem, _RVSubsystem, _RVPart, "RVSubsystem")
ZC_DEFINE_CHANGE_OPERATIONS(_RVSubsystem, _RVPart)
ZC_DEFINE_HANDLE(RVSubsystem, "RVSubsystem", velm::kSource)

void _RVSubsystem::_set_subsystemDll(char* value, omSetProcessing setFunc) {
  // This setter uses bit 0 of _RVSubsystem's own changeBits.
  zalcache::setMember(this, changeBits, 0, "subsystemDll", setFunc, [&] { subsystemDll.assign(value); });
}

RVSubsystem* _RVSubsystem::_getFirst_pDependsOnSubs() {
  // This subsystem is the source of each RVSubsysToSubsys link here, so true yields the subsystems
  // it depends on.
  return velm::firstFarEnd<RVSubsystem>(pDependsOnSubs, true);
}

RVSubsystem* _RVSubsystem::_getNext_pDependsOnSubs() {
  return velm::nextFarEnd<RVSubsystem>(pDependsOnSubs, true);
}

RVSubsystem* _RVSubsystem::_getFirst_pDependantSubs() {
  // The same link class is read from the target side, so false yields the subsystems at the
  // sources, which are the ones that depend on this one.
  return velm::firstFarEnd<RVSubsystem>(pDependantSubs, false);
}

RVSubsystem* _RVSubsystem::_getNext_pDependantSubs() {
  return velm::nextFarEnd<RVSubsystem>(pDependantSubs, false);
}

RVMetaClass* _RVSubsystem::_getFirst_pMetaClasses() {
  // Classes are the sources of RVSubsysToMeta, so false walks back from this subsystem, the
  // target, to each class.
  return velm::firstFarEnd<RVMetaClass>(pMetaClasses, false);
}

RVMetaClass* _RVSubsystem::_getNext_pMetaClasses() {
  return velm::nextFarEnd<RVMetaClass>(pMetaClasses, false);
}
