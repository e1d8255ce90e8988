// RVAttribute: attribute table, accessors and role walks.
#include "rv_attribute.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// Three plain values come first, then two roles. Both roles are RM_INVERSE because this class is
// the target of RVMetaToAttribs and of RVConstraintToAttr. pAttrConstraint is RM_CARD_1N, the
// mirror of RM_CARD_N1 on RVAttrConstraint's pConstraintAttr, and paired roles must keep mirrored
// cardinalities.
ADAttributeEntry _RVAttribute::_RVAttribute_attributeTable[] = {
    {"adName", nullptr, "string", 4, "", getter(&_RVAttribute::_get_adName),
     setter(&_RVAttribute::_set_adName), RM_INVERSE},
    {"attribType", nullptr, "string", 4, "", getter(&_RVAttribute::_get_attribType),
     setter(&_RVAttribute::_set_attribType), RM_INVERSE},
    {"attrMask", nullptr, "ulong", 4, "", getter(&_RVAttribute::_get_attrMask),
     setter(&_RVAttribute::_set_attrMask), RM_INVERSE},
    {"pAttribsMClass", "pAttribs", "RVMetaClass", 4, "RVMetaToAttribs",
     getter(&_RVAttribute::_get_pAttribsMClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {"pAttrConstraint", "pConstraintAttr", "RVAttrConstraint", 4, "RVConstraintToAttr",
     getter(&_RVAttribute::_get_pAttrConstraint), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_1N},
    {}};

_RVAttribute::_RVAttribute(const char* vstr, const DSUserObjectName& id) : _ADAnnotatedObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVAttribute, _RVAttribute, _ADAnnotatedObject, "RVAttribute")
ZC_DEFINE_CHANGE_OPERATIONS(_RVAttribute, _ADAnnotatedObject)
ZC_DEFINE_HANDLE(RVAttribute, "RVAttribute", velm::kSource)

void _RVAttribute::_set_adName(char* value, omSetProcessing setFunc) {
  // The bit indices are 0 for adName, 1 for attribType and 2 for attrMask. A new attribute would
  // take bit 3, and up to eight bits fit the one-byte changeBits.
  zalcache::setMember(this, changeBits, 0, "adName", setFunc, [&] { adName.assign(value); });
}

void _RVAttribute::_set_attribType(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 1, "attribType", setFunc, [&] { attribType.assign(value); });
}

// attrMask is a plain integer stored directly in the lambda, while the text values go through
// TextValue::assign.
void _RVAttribute::_set_attrMask(uINT4 value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 2, "attrMask", setFunc, [&] { attrMask = value; });
}

// Both walks in this class pass false, since this object is the target end of both links.
RVMetaClass* _RVAttribute::_getFirst_pAttribsMClass() {
  return velm::firstFarEnd<RVMetaClass>(pAttribsMClass, false);
}

RVMetaClass* _RVAttribute::_getNext_pAttribsMClass() {
  return velm::nextFarEnd<RVMetaClass>(pAttribsMClass, false);
}

// Starts a walk over the constraints whose RVConstraintToAttr link targets this attribute;
// _getNext continues it on the same collection.
RVAttrConstraint* _RVAttribute::_getFirst_pAttrConstraint() {
  return velm::firstFarEnd<RVAttrConstraint>(pAttrConstraint, false);
}

RVAttrConstraint* _RVAttribute::_getNext_pAttrConstraint() {
  return velm::nextFarEnd<RVAttrConstraint>(pAttrConstraint, false);
}
