// RVAttrConstraint: attribute table, accessors and role walks.
#include "rv_attr_constraint.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// Each entry gives the attribute name, the role that mirrors it on the far object (nullptr for
// plain values), its type, the link class that carries a role, a getter, a setter and flags. The
// empty entry at the end ends the table. pConstrainingClass pairs with pAttrConstraints in
// RVMetaClass's table, and pConstraintAttr pairs with pAttrConstraint in RVAttribute's table.
// Renaming a role means editing both tables and the link table in rv_links.cpp.
ADAttributeEntry _RVAttrConstraint::_RVAttrConstraint_attributeTable[] = {
    {"methodNames", nullptr, "string", 4, "", getter(&_RVAttrConstraint::_get_methodNames),
     setter(&_RVAttrConstraint::_set_methodNames), RM_INVERSE},
    {"pConstrainingClass", "pAttrConstraints", "RVMetaClass", 4, "RVMetaToAttrConstraints",
     getter(&_RVAttrConstraint::_get_pConstrainingClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {"pConstraintAttr", "pAttrConstraint", "RVAttribute", 4, "RVConstraintToAttr",
     getter(&_RVAttrConstraint::_get_pConstraintAttr), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_N1},
    {}};

_RVAttrConstraint::_RVAttrConstraint(const char* vstr, const DSUserObjectName& id) : _ADAnnotatedObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVAttrConstraint, _RVAttrConstraint, _ADAnnotatedObject, "RVAttrConstraint")
ZC_DEFINE_CHANGE_OPERATIONS(_RVAttrConstraint, _ADAnnotatedObject)
ZC_DEFINE_HANDLE(RVAttrConstraint, "RVAttrConstraint", velm::kSource)

void _RVAttrConstraint::_set_methodNames(char* value, omSetProcessing setFunc) {
  // Bit 0 of changeBits belongs to methodNames. The assignment is handed to setMember as a lambda
  // along with setFunc, so how the value is stored and the bit recorded is left to setMember.
  zalcache::setMember(this, changeBits, 0, "methodNames", setFunc, [&] { methodNames.assign(value); });
}

// Passes false, as every RM_INVERSE role does: this object is the target of
// RVMetaToAttrConstraints.
RVMetaClass* _RVAttrConstraint::_getFirst_pConstrainingClass() {
  return velm::firstFarEnd<RVMetaClass>(pConstrainingClass, false);
}

RVMetaClass* _RVAttrConstraint::_getNext_pConstrainingClass() {
  return velm::nextFarEnd<RVMetaClass>(pConstrainingClass, false);
}

// Passes true, unlike the walk above, because pConstraintAttr is the RM_PRIM role and this object
// is the source of RVConstraintToAttr. _getNext continues the walk that _getFirst began on the
// same collection.
RVAttribute* _RVAttrConstraint::_getFirst_pConstraintAttr() {
  return velm::firstFarEnd<RVAttribute>(pConstraintAttr, true);
}

RVAttribute* _RVAttrConstraint::_getNext_pConstraintAttr() {
  return velm::nextFarEnd<RVAttribute>(pConstraintAttr, true);
}
