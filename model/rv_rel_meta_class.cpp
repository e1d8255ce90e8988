// RVRelMetaClass: attribute table, accessors and role walks.
#include "rv_rel_meta_class.hpp"

#include "velm_support.hpp"
#include "velmodel.hpp"

using zalcache::getter;
using zalcache::setter;

// The table has one role row, followed by the empty {} row that ends it. The row has a getter but
// no setter, so pSrcTgt changes only when RVRelMetaToSrcTgt links are made or removed. RM_PRIM
// with RM_CARD_1N marks this as the primary side: one relationship class to many ends.
ADAttributeEntry _RVRelMetaClass::_RVRelMetaClass_attributeTable[] = {
    {"pSrcTgt", "pRelMetaClass", "RVSrcTgtAttr", 4, "RVRelMetaToSrcTgt",
     getter(&_RVRelMetaClass::_get_pSrcTgt), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {}};

_RVRelMetaClass::_RVRelMetaClass(const char* vstr, const DSUserObjectName& id) : _RVMetaClass(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(RVRelMetaClass, _RVRelMetaClass, _RVMetaClass, "RVRelMetaClass")
ZC_DEFINE_CHANGE_OPERATIONS(_RVRelMetaClass, _RVMetaClass)
ZC_DEFINE_HANDLE(RVRelMetaClass, "RVRelMetaClass", velm::kSource)

RVSrcTgtAttr* _RVRelMetaClass::_getFirst_pSrcTgt() {
  // The true argument means this object is the source end of each link, so the walk yields the
  // RVSrcTgtAttr at each link's target. The next method continues from the cursor this call sets.
  return velm::firstFarEnd<RVSrcTgtAttr>(pSrcTgt, true);
}

RVSrcTgtAttr* _RVRelMetaClass::_getNext_pSrcTgt() {
  return velm::nextFarEnd<RVSrcTgtAttr>(pSrcTgt, true);
}
