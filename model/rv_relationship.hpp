// RVRelationship: a relationship of a class: return class, inverse, relationship class, bounds and cardinality code.
#pragma once
#include "rv_attribute.hpp"

class RVMetaClass;
class RVRelationship;
class RVSrcTgtAttr;

// RVSrcTgtAttr derives from this class, so every source or target end also carries these
// relationship values and both role collections.
class _RVRelationship : public _RVAttribute {
public:
  _RVRelationship(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVRelationship);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_relRetClass() { return relRetClass.get(); }
  void _set_relRetClass(char* value, omSetProcessing setFunc);
  char* _get_relInvRel() { return relInvRel.get(); }
  void _set_relInvRel(char* value, omSetProcessing setFunc);
  char* _get_relClass() { return relClass.get(); }
  void _set_relClass(char* value, omSetProcessing setFunc);
  INT4 _get_minValue() { return minValue; }
  void _set_minValue(INT4 value, omSetProcessing setFunc);
  INT4 _get_maxValue() { return maxValue; }
  void _set_maxValue(INT4 value, omSetProcessing setFunc);
  // The value is an INT2 and matches the table row's "short" type with size 2.
  INT2 _get_relCard() { return relCard; }
  void _set_relCard(INT2 value, omSetProcessing setFunc);
  DSModelCollection* _get_pRelsMClass() { return &pRelsMClass; }
  RVMetaClass* _getFirst_pRelsMClass();
  RVMetaClass* _getNext_pRelsMClass();
  DSModelCollection* _get_pRelSrcTgt() { return &pRelSrcTgt; }
  RVSrcTgtAttr* _getFirst_pRelSrcTgt();
  RVSrcTgtAttr* _getNext_pRelSrcTgt();

protected:
  // Bits 0 to 5 of this byte belong to the setters in rv_relationship.cpp. The array hides
  // _RVAttribute's changeBits, so a subclass can reuse bit numbers without clashing.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue relRetClass;
  zalcache::TextValue relInvRel;
  zalcache::TextValue relClass;
  INT4 minValue = 0;
  INT4 maxValue = 0;
  INT2 relCard = 0;
  // Both collections hold link objects, not the far ends. Use the getFirst/getNext walks to reach
  // the RVMetaClass or RVSrcTgtAttr at the other end.
  DSModelCollection pRelsMClass;
  DSModelCollection pRelSrcTgt;
};

ZC_DECLARE_HANDLE(RVRelationship, RVAttribute);
