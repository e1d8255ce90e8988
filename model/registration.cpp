// The library's registration with the cache services, made when the library
// is loaded: its class table, its object factory, and the part types of the
// repository (subsystems with their classes).
#include <vector>

#include "velm_support.hpp"
#include "velmodel.hpp"

namespace {

ClassStruct classStructTbl[] = {
    {"RVSubsystem", "RVPart", _RVSubsystem::_RVSubsystem_attributeTable},
    {"RVSubsysToSubsys", "ADLink", _RVSubsysToSubsys::_RVSubsysToSubsys_attributeTable},
    {"RVMetaClass", "RVPart", _RVMetaClass::_RVMetaClass_attributeTable},
    {"RVSubsysToMeta", "ADLink", _RVSubsysToMeta::_RVSubsysToMeta_attributeTable},
    {"RVMetaToMeta", "ADLink", _RVMetaToMeta::_RVMetaToMeta_attributeTable},
    {"RVRelMetaClass", "RVMetaClass", _RVRelMetaClass::_RVRelMetaClass_attributeTable},
    {"RVAttribute", "ADAnnotatedObject", _RVAttribute::_RVAttribute_attributeTable},
    {"RVMetaToAttribs", "ADLink", _RVMetaToAttribs::_RVMetaToAttribs_attributeTable},
    {"RVRelationship", "RVAttribute", _RVRelationship::_RVRelationship_attributeTable},
    {"RVMetaToRels", "ADLink", _RVMetaToRels::_RVMetaToRels_attributeTable},
    {"RVMethod", "ADAnnotatedObject", _RVMethod::_RVMethod_attributeTable},
    {"RVMetaToMethods", "ADLink", _RVMetaToMethods::_RVMetaToMethods_attributeTable},
    {"RVSrcTgtAttr", "RVRelationship", _RVSrcTgtAttr::_RVSrcTgtAttr_attributeTable},
    {"RVRelMetaToSrcTgt", "ADLink", _RVRelMetaToSrcTgt::_RVRelMetaToSrcTgt_attributeTable},
    {"RVRelToSrcTgt", "ADLink", _RVRelToSrcTgt::_RVRelToSrcTgt_attributeTable},
    {"RVClassConstraint", "ADAnnotatedObject", _RVClassConstraint::_RVClassConstraint_attributeTable},
    {"RVMetaToClassConstraints", "ADLink", _RVMetaToClassConstraints::_RVMetaToClassConstraints_attributeTable},
    {"RVAttrConstraint", "ADAnnotatedObject", _RVAttrConstraint::_RVAttrConstraint_attributeTable},
    {"RVMetaToAttrConstraints", "ADLink", _RVMetaToAttrConstraints::_RVMetaToAttrConstraints_attributeTable},
    {"RVConstraintToAttr", "ADLink", _RVConstraintToAttr::_RVConstraintToAttr_attributeTable},
    {nullptr, nullptr, nullptr}};

template <class Handle>
ADObject* build(char* vstr, char* id) {
  return new Handle(vstr, id, 1);
}

// A new handle of the class of that name, found or created by id; 0 for a
// name that is not one of the twenty. The name is compared once the hash
// matched, so that no other name builds a model class.
ADObject* objFactory(char* strClassName, char* vstr, char* id) {
  using Builder = ADObject* (*)(char*, char*);
  struct Entry {
    const char* name;
    Builder builder;
  };
  static const Entry entries[] = {
      {"RVSubsystem", build<RVSubsystem>},
      {"RVSubsysToSubsys", build<RVSubsysToSubsys>},
      {"RVMetaClass", build<RVMetaClass>},
      {"RVSubsysToMeta", build<RVSubsysToMeta>},
      {"RVMetaToMeta", build<RVMetaToMeta>},
      {"RVRelMetaClass", build<RVRelMetaClass>},
      {"RVAttribute", build<RVAttribute>},
      {"RVMetaToAttribs", build<RVMetaToAttribs>},
      {"RVRelationship", build<RVRelationship>},
      {"RVMetaToRels", build<RVMetaToRels>},
      {"RVMethod", build<RVMethod>},
      {"RVMetaToMethods", build<RVMetaToMethods>},
      {"RVSrcTgtAttr", build<RVSrcTgtAttr>},
      {"RVRelMetaToSrcTgt", build<RVRelMetaToSrcTgt>},
      {"RVRelToSrcTgt", build<RVRelToSrcTgt>},
      {"RVClassConstraint", build<RVClassConstraint>},
      {"RVMetaToClassConstraints", build<RVMetaToClassConstraints>},
      {"RVAttrConstraint", build<RVAttrConstraint>},
      {"RVMetaToAttrConstraints", build<RVMetaToAttrConstraints>},
      {"RVConstraintToAttr", build<RVConstraintToAttr>}};
  static const std::vector<int> hashes = [] {
    std::vector<int> keys;
    for (const Entry& entry : entries) keys.push_back(DSRegistrar::hashFn(entry.name));
    return keys;
  }();
  int key = DSRegistrar::hashFn(strClassName);
  for (size_t i = 0; i < hashes.size(); ++i)
    if (hashes[i] == key && std::strcmp(entries[i].name, strClassName) == 0) return entries[i].builder(vstr, id);
  return nullptr;
}

DSRegistration regData(objFactory, classStructTbl, "velmodel");

// A subsystem is stored as one part with its classes; a retrieve brings the
// subsystems it depends on along. Class names are unique per version among
// both kinds of classes.
DSPartType subsystemParts("RVSubsystemClassView", "RVSubsystem", "RVSubsystem", "pMetaClasses", "pDependsOnSubs");
DSPartType classParts("RVMetaClassView", "RVMetaClass", "RVMetaClass");
DSPartType relationshipClassParts("RVRelMetaClassView", "RVRelMetaClass", "RVMetaClass");

}  // namespace

namespace velm {

// The library's own class table, for the tests that walk it.
const ClassStruct* classTable() { return classStructTbl; }

}  // namespace velm
