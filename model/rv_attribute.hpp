// RVAttribute: an attribute of a class: name, type text and attribute mask.
#pragma once
#include "qorwglo_.hpp"

class RVAttrConstraint;
class RVAttribute;
class RVMetaClass;

// An annotated object with two text values, one integer mask and two roles. Each role is held as a
// collection of links and walked with first/next.
class _RVAttribute : public _ADAnnotatedObject {
public:
  _RVAttribute(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVAttribute);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_adName() { return adName.get(); }
  void _set_adName(char* value, omSetProcessing setFunc);
  char* _get_attribType() { return attribType.get(); }
  void _set_attribType(char* value, omSetProcessing setFunc);
  uINT4 _get_attrMask() { return attrMask; }
  void _set_attrMask(uINT4 value, omSetProcessing setFunc);
  DSModelCollection* _get_pAttribsMClass() { return &pAttribsMClass; }
  RVMetaClass* _getFirst_pAttribsMClass();
  RVMetaClass* _getNext_pAttribsMClass();
  DSModelCollection* _get_pAttrConstraint() { return &pAttrConstraint; }
  RVAttrConstraint* _getFirst_pAttrConstraint();
  RVAttrConstraint* _getNext_pAttrConstraint();

protected:
  // Bits 0 to 2 are used by the three setters.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue adName;
  zalcache::TextValue attribType;
  // Starts at 0 until _set_attrMask stores a value.
  uINT4 attrMask = 0;
  // Holds the RVMetaToAttribs link from the owning meta class; RVMetaClass's pAttribs holds the
  // same link from the other end.
  DSModelCollection pAttribsMClass;
  DSModelCollection pAttrConstraint;
};

ZC_DECLARE_HANDLE(RVAttribute, ADAnnotatedObject);
