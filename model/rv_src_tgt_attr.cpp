// RVSrcTgtAttr: attribute table, accessors and role walks.
#include "rv_src_tgt_attr.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// pRelMetaClass is the inverse side of RVRelMetaClass's pSrcTgt, many ends to one relationship
// class. pSrcTgtRel is the primary, one-to-one side of RVRelToSrcTgt, so this object is that
// link's source. A second link at either end is traced as a cardinality breach.
ADAttributeEntry _RVSrcTgtAttr::_RVSrcTgtAttr_attributeTable[] = {
    {"attribSrcTgt", nullptr, "string", 4, "", getter(&_RVSrcTgtAttr::_get_attribSrcTgt),
     setter(&_RVSrcTgtAttr::_set_attribSrcTgt), RM_INVERSE},
    {"pRelMetaClass", "pSrcTgt", "RVRelMetaClass", 4, "RVRelMetaToSrcTgt",
     getter(&_RVSrcTgtAttr::_get_pRelMetaClass), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {"pSrcTgtRel", "pRelSrcTgt", "RVRelationship", 4, "RVRelToSrcTgt",
     getter(&_RVSrcTgtAttr::_get_pSrcTgtRel), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_11},
    {}};

// Because the base is _RVRelationship, an end also has every relationship field and both of its
// role collections.
_RVSrcTgtAttr::_RVSrcTgtAttr(const char* vstr, const DSUserObjectName& id) : _RVRelationship(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVSrcTgtAttr, _RVSrcTgtAttr, _RVRelationship, "RVSrcTgtAttr")
ZC_DEFINE_CHANGE_OPERATIONS(_RVSrcTgtAttr, _RVRelationship)
ZC_DEFINE_HANDLE(RVSrcTgtAttr, "RVSrcTgtAttr", velm::kSource)

void _RVSrcTgtAttr::_set_attribSrcTgt(char* value, omSetProcessing setFunc) {
  // Bit 0 here lives in this class's own changeBits. It does not clash with the bit 0 that
  // _RVRelationship uses for relRetClass.
  zalcache::setMember(this, changeBits, 0, "attribSrcTgt", setFunc, [&] { attribSrcTgt.assign(value); });
}

RVRelMetaClass* _RVSrcTgtAttr::_getFirst_pRelMetaClass() {
  // This object is the target of RVRelMetaToSrcTgt, so false makes the walk yield the
  // RVRelMetaClass at each link's source.
  return velm::firstFarEnd<RVRelMetaClass>(pRelMetaClass, false);
}

RVRelMetaClass* _RVSrcTgtAttr::_getNext_pRelMetaClass() {
  return velm::nextFarEnd<RVRelMetaClass>(pRelMetaClass, false);
}

RVRelationship* _RVSrcTgtAttr::_getFirst_pSrcTgtRel() {
  // Here this object is the source of RVRelToSrcTgt, so true makes the walk yield the
  // RVRelationship at each link's target.
  return velm::firstFarEnd<RVRelationship>(pSrcTgtRel, true);
}

RVRelationship* _RVSrcTgtAttr::_getNext_pSrcTgtRel() {
  return velm::nextFarEnd<RVRelationship>(pSrcTgtRel, true);
}
