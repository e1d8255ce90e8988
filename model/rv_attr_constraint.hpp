// RVAttrConstraint: an update constraint of a class on one of its attributes: the method names.
#pragma once
#include "qorwglo_.hpp"

class RVAttrConstraint;
class RVAttribute;
class RVMetaClass;

// An annotated object with one text value and two roles. Each role is a DSModelCollection of
// links, read through a first/next pair rather than as a single pointer.
class _RVAttrConstraint : public _ADAnnotatedObject {
public:
  _RVAttrConstraint(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVAttrConstraint);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_methodNames() { return methodNames.get(); }
  void _set_methodNames(char* value, omSetProcessing setFunc);
  // The attribute table gives roles a getter but no setter, so their contents change through link
  // objects, not through the table.
  DSModelCollection* _get_pConstrainingClass() { return &pConstrainingClass; }
  RVMetaClass* _getFirst_pConstrainingClass();
  RVMetaClass* _getNext_pConstrainingClass();
  DSModelCollection* _get_pConstraintAttr() { return &pConstraintAttr; }
  RVAttribute* _getFirst_pConstraintAttr();
  RVAttribute* _getNext_pConstraintAttr();

protected:
  // One change bit per settable attribute, indexed by the setters; only bit 0 is used here.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue methodNames;
  DSModelCollection pConstrainingClass;
  DSModelCollection pConstraintAttr;
};

ZC_DECLARE_HANDLE(RVAttrConstraint, ADAnnotatedObject);
