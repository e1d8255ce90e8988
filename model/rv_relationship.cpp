// RVRelationship: attribute table, accessors and role walks.
#include "rv_relationship.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// The first six rows are plain values, each with both a getter and a setter. The two role rows
// have no setter, so those collections change only through the RVMetaToRels and RVRelToSrcTgt link
// classes. valueSize follows the member type: relCard is an INT2, so its size is 2, and the others
// are 4.
ADAttributeEntry _RVRelationship::_RVRelationship_attributeTable[] = {
    {"relRetClass", nullptr, "string", 4, "", getter(&_RVRelationship::_get_relRetClass),
     setter(&_RVRelationship::_set_relRetClass), RM_INVERSE},
    {"relInvRel", nullptr, "string", 4, "", getter(&_RVRelationship::_get_relInvRel),
     setter(&_RVRelationship::_set_relInvRel), RM_INVERSE},
    {"relClass", nullptr, "string", 4, "", getter(&_RVRelationship::_get_relClass),
     setter(&_RVRelationship::_set_relClass), RM_INVERSE},
    {"minValue", nullptr, "long", 4, "", getter(&_RVRelationship::_get_minValue),
     setter(&_RVRelationship::_set_minValue), RM_INVERSE},
    {"maxValue", nullptr, "long", 4, "", getter(&_RVRelationship::_get_maxValue),
     setter(&_RVRelationship::_set_maxValue), RM_INVERSE},
    {"relCard", nullptr, "short", 2, "", getter(&_RVRelationship::_get_relCard),
     setter(&_RVRelationship::_set_relCard), RM_INVERSE},
    {"pRelsMClass", "pRels", "RVMetaClass", 4, "RVMetaToRels",
     getter(&_RVRelationship::_get_pRelsMClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {"pRelSrcTgt", "pSrcTgtRel", "RVSrcTgtAttr", 4, "RVRelToSrcTgt",
     getter(&_RVRelationship::_get_pRelSrcTgt), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_11},
    {}};

// Only the base is initialised here. The numbers start at 0 from their in-class initialisers, and
// the texts start as default TextValues.
_RVRelationship::_RVRelationship(const char* vstr, const DSUserObjectName& id) : _RVAttribute(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVRelationship, _RVRelationship, _RVAttribute, "RVRelationship")
ZC_DEFINE_CHANGE_OPERATIONS(_RVRelationship, _RVAttribute)
ZC_DEFINE_HANDLE(RVRelationship, "RVRelationship", velm::kSource)

void _RVRelationship::_set_relRetClass(char* value, omSetProcessing setFunc) {
  // The bit indexes 0 to 5 used by these setters follow the order of the table rows. All six fit
  // in the one changeBits byte. The store is passed as a lambda, so setMember applies it under the
  // control of setFunc.
  zalcache::setMember(this, changeBits, 0, "relRetClass", setFunc, [&] { relRetClass.assign(value); });
}

void _RVRelationship::_set_relInvRel(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 1, "relInvRel", setFunc, [&] { relInvRel.assign(value); });
}

void _RVRelationship::_set_relClass(char* value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 2, "relClass", setFunc, [&] { relClass.assign(value); });
}

// The numeric setters copy the value directly inside the lambda. Bit 3 marks minValue.
void _RVRelationship::_set_minValue(INT4 value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 3, "minValue", setFunc, [&] { minValue = value; });
}

void _RVRelationship::_set_maxValue(INT4 value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 4, "maxValue", setFunc, [&] { maxValue = value; });
}

// Bit 5 is the highest bit used, which leaves two free bits in this class's byte.
void _RVRelationship::_set_relCard(INT2 value, omSetProcessing setFunc) {
  zalcache::setMember(this, changeBits, 5, "relCard", setFunc, [&] { relCard = value; });
}

// The false argument is used because this object is the target (inverse) end of RVMetaToRels, so
// the walk yields the RVMetaClass at each link's source.
RVMetaClass* _RVRelationship::_getFirst_pRelsMClass() {
  return velm::firstFarEnd<RVMetaClass>(pRelsMClass, false);
}

RVMetaClass* _RVRelationship::_getNext_pRelsMClass() {
  return velm::nextFarEnd<RVMetaClass>(pRelsMClass, false);
}

// This object is the target end of RVRelToSrcTgt, so false makes the walk yield the RVSrcTgtAttr
// at each link's source. The table marks this side RM_CARD_11, so one link is expected.
RVSrcTgtAttr* _RVRelationship::_getFirst_pRelSrcTgt() {
  return velm::firstFarEnd<RVSrcTgtAttr>(pRelSrcTgt, false);
}

RVSrcTgtAttr* _RVRelationship::_getNext_pRelSrcTgt() {
  return velm::nextFarEnd<RVSrcTgtAttr>(pRelSrcTgt, false);
}
