// RVMethod: attribute table, accessors and role walks.
#include "rv_method.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// Four plain values and one role. pMethodsMClass is RM_INVERSE and RM_CARD_N1, mirroring pMethods
// on RVMetaClass, and both name RVMetaToMethods.
ADAttributeEntry _RVMethod::_RVMethod_attributeTable[] = {
    {"adName", nullptr, "string", 4, "", getter(&_RVMethod::_get_adName),
     setter(&_RVMethod::_set_adName), RM_INVERSE},
    {"methodRetType", nullptr, "string", 4, "", getter(&_RVMethod::_get_methodRetType),
     setter(&_RVMethod::_set_methodRetType), RM_INVERSE},
    {"methodParms", nullptr, "string", 4, "", getter(&_RVMethod::_get_methodParms),
     setter(&_RVMethod::_set_methodParms), RM_INVERSE},
    {"attrMask", nullptr, "ulong", 4, "", getter(&_RVMethod::_get_attrMask),
     setter(&_RVMethod::_set_attrMask), RM_INVERSE},
    {"pMethodsMClass", "pMethods", "RVMetaClass", 4, "RVMetaToMethods",
     getter(&_RVMethod::_get_pMethodsMClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {}};

// Like the constraint and attribute classes, this class derives from _ADAnnotatedObject, and the
// change operations name the same base.
_RVMethod::_RVMethod(const char* vstr, const DSUserObjectName& id) : _ADAnnotatedObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVMethod, _RVMethod, _ADAnnotatedObject, "RVMethod")
ZC_DEFINE_CHANGE_OPERATIONS(_RVMethod, _ADAnnotatedObject)
ZC_DEFINE_HANDLE(RVMethod, "RVMethod", velm::kSource)

void _RVMethod::_set_adName(char* value, omSetProcessing setFunc) {
  // Bit indices are 0 for adName, 1 for methodRetType, 2 for methodParms and 3 for attrMask. A new
  // settable attribute needs an index not yet used here.
  zalcache::setMember(this, changeBits, 0, "adName", setFunc, [&] { adName.assign(value); });
}

void _RVMethod::_set_methodRetType(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 1, "methodRetType", setFunc, [&] { methodRetType.assign(value); });
}

void _RVMethod::_set_methodParms(char* value, omSetProcessing setFunc) {
  // methodParms is a single text value, copied in whole by TextValue::assign inside the lambda.
  zalcache::setMember(this, changeBits, 2, "methodParms", setFunc, [&] { methodParms.assign(value); });
}

void _RVMethod::_set_attrMask(uINT4 value, omSetProcessing setFunc) {
  // The mask is stored by value; bit 3 records its change.
  zalcache::setMember(this, changeBits, 3, "attrMask", setFunc, [&] { attrMask = value; });
}

// Passes false because this method is the target of RVMetaToMethods; _getNext continues the walk
// on the same collection.
RVMetaClass* _RVMethod::_getFirst_pMethodsMClass() {
  return velm::firstFarEnd<RVMetaClass>(pMethodsMClass, false);
}

RVMetaClass* _RVMethod::_getNext_pMethodsMClass() {
  return velm::nextFarEnd<RVMetaClass>(pMethodsMClass, false);
}
