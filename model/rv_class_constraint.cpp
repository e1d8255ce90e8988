// RVClassConstraint: attribute table, accessors and role walks.
#include "rv_class_constraint.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// Two plain values and one role. pConstrainedClass is RM_INVERSE and RM_CARD_N1, mirroring
// pConstraints in RVMetaClass's table, which is RM_PRIM and RM_CARD_1N. Both name
// RVMetaToClassConstraints as their link class.
ADAttributeEntry _RVClassConstraint::_RVClassConstraint_attributeTable[] = {
    {"methodNames", nullptr, "string", 4, "", getter(&_RVClassConstraint::_get_methodNames),
     setter(&_RVClassConstraint::_set_methodNames), RM_INVERSE},
    {"constraintMask", nullptr, "ulong", 4, "", getter(&_RVClassConstraint::_get_constraintMask),
     setter(&_RVClassConstraint::_set_constraintMask), RM_INVERSE},
    {"pConstrainedClass", "pConstraints", "RVMetaClass", 4, "RVMetaToClassConstraints",
     getter(&_RVClassConstraint::_get_pConstrainedClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {}};

_RVClassConstraint::_RVClassConstraint(const char* vstr, const DSUserObjectName& id) : _ADAnnotatedObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVClassConstraint, _RVClassConstraint, _ADAnnotatedObject, "RVClassConstraint")
ZC_DEFINE_CHANGE_OPERATIONS(_RVClassConstraint, _ADAnnotatedObject)
ZC_DEFINE_HANDLE(RVClassConstraint, "RVClassConstraint", velm::kSource)

void _RVClassConstraint::_set_methodNames(char* value, omSetProcessing setFunc) {
  // Bit 0 marks methodNames, and bit 1 below marks constraintMask.
  zalcache::setMember(this, changeBits, 0, "methodNames", setFunc, [&] { methodNames.assign(value); });
}

void _RVClassConstraint::_set_constraintMask(uINT4 value, omSetProcessing setFunc) {
  // The mask is stored by value inside the lambda that setMember receives together with setFunc.
  zalcache::setMember(this, changeBits, 1, "constraintMask", setFunc, [&] { constraintMask = value; });
}

// Passes false because this object is the target of RVMetaToClassConstraints. _getNext continues
// from the point this walk reached.
RVMetaClass* _RVClassConstraint::_getFirst_pConstrainedClass() {
  return velm::firstFarEnd<RVMetaClass>(pConstrainedClass, false);
}

RVMetaClass* _RVClassConstraint::_getNext_pConstrainedClass() {
  return velm::nextFarEnd<RVMetaClass>(pConstrainedClass, false);
}
