// RVMetaClass: attribute table, accessors and role walks.
#include "rv_meta_class.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// Five plain values come first, then eight roles. pParent is the only RM_INVERSE role, because
// this class is the target only on the RVMetaToMeta link that pParent reads; the other seven roles
// have it as the source. pChildren and pParent both name RVMetaToMeta and each other, so one link
// is seen from both of its ends.
ADAttributeEntry _RVMetaClass::_RVMetaClass_attributeTable[] = {
    {"attrMask", nullptr, "ulong", 4, "", getter(&_RVMetaClass::_get_attrMask),
     setter(&_RVMetaClass::_set_attrMask), RM_INVERSE},
    {"cHppPassText", nullptr, "string", 4, "", getter(&_RVMetaClass::_get_cHppPassText),
     setter(&_RVMetaClass::_set_cHppPassText), RM_INVERSE},
    {"cCppPassText", nullptr, "string", 4, "", getter(&_RVMetaClass::_get_cCppPassText),
     setter(&_RVMetaClass::_set_cCppPassText), RM_INVERSE},
    {"sHppPassText", nullptr, "string", 4, "", getter(&_RVMetaClass::_get_sHppPassText),
     setter(&_RVMetaClass::_set_sHppPassText), RM_INVERSE},
    {"sCppPassText", nullptr, "string", 4, "", getter(&_RVMetaClass::_get_sCppPassText),
     setter(&_RVMetaClass::_set_sCppPassText), RM_INVERSE},
    {"pMetaToSys", "pMetaClasses", "RVSubsystem", 4, "RVSubsysToMeta",
     getter(&_RVMetaClass::_get_pMetaToSys), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_N1},
    {"pChildren", "pParent", "RVMetaClass", 4, "RVMetaToMeta",
     getter(&_RVMetaClass::_get_pChildren), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {"pParent", "pChildren", "RVMetaClass", 4, "RVMetaToMeta",
     getter(&_RVMetaClass::_get_pParent), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {"pAttribs", "pAttribsMClass", "RVAttribute", 4, "RVMetaToAttribs",
     getter(&_RVMetaClass::_get_pAttribs), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {"pRels", "pRelsMClass", "RVRelationship", 4, "RVMetaToRels",
     getter(&_RVMetaClass::_get_pRels), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {"pMethods", "pMethodsMClass", "RVMethod", 4, "RVMetaToMethods",
     getter(&_RVMetaClass::_get_pMethods), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {"pConstraints", "pConstrainedClass", "RVClassConstraint", 4, "RVMetaToClassConstraints",
     getter(&_RVMetaClass::_get_pConstraints), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {"pAttrConstraints", "pConstrainingClass", "RVAttrConstraint", 4, "RVMetaToAttrConstraints",
     getter(&_RVMetaClass::_get_pAttrConstraints), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {}};

// The base is _RVPart, not _ADAnnotatedObject as in the other classes here. The constructor, the
// class operations and the change operations all name the same base.
_RVMetaClass::_RVMetaClass(const char* vstr, const DSUserObjectName& id) : _RVPart(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVMetaClass, _RVMetaClass, _RVPart, "RVMetaClass")
ZC_DEFINE_CHANGE_OPERATIONS(_RVMetaClass, _RVPart)
ZC_DEFINE_HANDLE(RVMetaClass, "RVMetaClass", velm::kSource)

void _RVMetaClass::_set_attrMask(uINT4 value, omSetProcessing setFunc) {
  // Bits 0 to 4 go to attrMask, cHppPassText, cCppPassText, sHppPassText and sCppPassText, all in
  // changeBits[0]. These setters leave the second byte unused.
  zalcache::setMember(this, changeBits, 0, "attrMask", setFunc, [&] { attrMask = value; });
}

void _RVMetaClass::_set_cHppPassText(char* value, omSetProcessing setFunc) {
  // Each text setter hands TextValue::assign to setMember in a lambda, so the copy happens only
  // when setMember runs it.
  zalcache::setMember(this, changeBits, 1, "cHppPassText", setFunc, [&] { cHppPassText.assign(value); });
}

void _RVMetaClass::_set_cCppPassText(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 2, "cCppPassText", setFunc, [&] { cCppPassText.assign(value); });
}

void _RVMetaClass::_set_sHppPassText(char* value, omSetProcessing setFunc) {
  // Bit 3 marks sHppPassText; its sibling sCppPassText below uses bit 4.
  zalcache::setMember(this, changeBits, 3, "sHppPassText", setFunc, [&] { sHppPassText.assign(value); });
}

void _RVMetaClass::_set_sCppPassText(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 4, "sCppPassText", setFunc, [&] { sCppPassText.assign(value); });
}

// Passes true because this class is the source of RVSubsysToMeta, even though the name puts the
// subsystem first.
RVSubsystem* _RVMetaClass::_getFirst_pMetaToSys() {
  return velm::firstFarEnd<RVSubsystem>(pMetaToSys, true);
}

RVSubsystem* _RVMetaClass::_getNext_pMetaToSys() {
  return velm::nextFarEnd<RVSubsystem>(pMetaToSys, true);
}

// Passes true: this class is the parent and source of each RVMetaToMeta link it holds here, so the
// walk yields its children.
RVMetaClass* _RVMetaClass::_getFirst_pChildren() {
  return velm::firstFarEnd<RVMetaClass>(pChildren, true);
}

RVMetaClass* _RVMetaClass::_getNext_pChildren() {
  return velm::nextFarEnd<RVMetaClass>(pChildren, true);
}

// Passes false: this class is the target on these links, so the walk yields the parent at each
// link's source end. _getNext continues on the same collection.
RVMetaClass* _RVMetaClass::_getFirst_pParent() {
  return velm::firstFarEnd<RVMetaClass>(pParent, false);
}

RVMetaClass* _RVMetaClass::_getNext_pParent() {
  return velm::nextFarEnd<RVMetaClass>(pParent, false);
}

// This walk and the four below pass true, since this class is the source of RVMetaToAttribs,
// RVMetaToRels, RVMetaToMethods, RVMetaToClassConstraints and RVMetaToAttrConstraints.
RVAttribute* _RVMetaClass::_getFirst_pAttribs() {
  return velm::firstFarEnd<RVAttribute>(pAttribs, true);
}

RVAttribute* _RVMetaClass::_getNext_pAttribs() {
  return velm::nextFarEnd<RVAttribute>(pAttribs, true);
}

// Yields the RVRelationship targets of the RVMetaToRels links in pRels.
RVRelationship* _RVMetaClass::_getFirst_pRels() {
  return velm::firstFarEnd<RVRelationship>(pRels, true);
}

RVRelationship* _RVMetaClass::_getNext_pRels() {
  return velm::nextFarEnd<RVRelationship>(pRels, true);
}

// Yields the RVMethod targets of the RVMetaToMethods links in pMethods.
RVMethod* _RVMetaClass::_getFirst_pMethods() {
  return velm::firstFarEnd<RVMethod>(pMethods, true);
}

RVMethod* _RVMetaClass::_getNext_pMethods() {
  return velm::nextFarEnd<RVMethod>(pMethods, true);
}

// Yields the RVClassConstraint targets of the RVMetaToClassConstraints links.
RVClassConstraint* _RVMetaClass::_getFirst_pConstraints() {
  return velm::firstFarEnd<RVClassConstraint>(pConstraints, true);
}

RVClassConstraint* _RVMetaClass::_getNext_pConstraints() {
  return velm::nextFarEnd<RVClassConstraint>(pConstraints, true);
}

// Yields the RVAttrConstraint targets of the RVMetaToAttrConstraints links.
RVAttrConstraint* _RVMetaClass::_getFirst_pAttrConstraints() {
  return velm::firstFarEnd<RVAttrConstraint>(pAttrConstraints, true);
}

RVAttrConstraint* _RVMetaClass::_getNext_pAttrConstraints() {
  return velm::nextFarEnd<RVAttrConstraint>(pAttrConstraints, true);
}
