// RVSrcTgtAttr: the source or target end of a relationship class (named "source" or "target").
#pragma once
#include "rv_relationship.hpp"

class RVRelMetaClass;
class RVRelationship;
class RVSrcTgtAttr;

// The class adds one text value and two roles on top of everything _RVRelationship has. Its role
// walks pass true or false to match the RM_PRIM or RM_INVERSE side of each table row.
class _RVSrcTgtAttr : public _RVRelationship {
public:
  _RVSrcTgtAttr(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVSrcTgtAttr);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_attribSrcTgt() { return attribSrcTgt.get(); }
  void _set_attribSrcTgt(char* value, omSetProcessing setFunc);
  DSModelCollection* _get_pRelMetaClass() { return &pRelMetaClass; }
  RVRelMetaClass* _getFirst_pRelMetaClass();
  RVRelMetaClass* _getNext_pRelMetaClass();
  DSModelCollection* _get_pSrcTgtRel() { return &pSrcTgtRel; }
  RVRelationship* _getFirst_pSrcTgtRel();
  RVRelationship* _getNext_pSrcTgtRel();

protected:
  // This is a separate byte from _RVRelationship::changeBits. Only bit 0, for attribSrcTgt, is
  // used.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue attribSrcTgt;
  // This is the inverse end of RVRelMetaToSrcTgt. pSrcTgtRel, below, is the source end of
  // RVRelToSrcTgt.
  DSModelCollection pRelMetaClass;
  DSModelCollection pSrcTgtRel;
};

ZC_DECLARE_HANDLE(RVSrcTgtAttr, RVRelationship);
