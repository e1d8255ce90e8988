// RVMethod: a method of a class: name, return type, parameter text and method mask.
#pragma once
#include "qorwglo_.hpp"

class RVMetaClass;
class RVMethod;

// Each get accessor returns the pointer held by the member's TextValue, so the text belongs to
// this object. pMethodsMClass is this method's end of the RVMetaToMethods link class, where the
// method is the target and the owning RVMetaClass is the source.
class _RVMethod : public _ADAnnotatedObject {
public:
  _RVMethod(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVMethod);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_adName() { return adName.get(); }
  void _set_adName(char* value, omSetProcessing setFunc);
  char* _get_methodRetType() { return methodRetType.get(); }
  void _set_methodRetType(char* value, omSetProcessing setFunc);
  char* _get_methodParms() { return methodParms.get(); }
  void _set_methodParms(char* value, omSetProcessing setFunc);
  uINT4 _get_attrMask() { return attrMask; }
  void _set_attrMask(uINT4 value, omSetProcessing setFunc);
  // Returns the collection itself rather than a copy, so changes made through the pointer change
  // this object's links.
  DSModelCollection* _get_pMethodsMClass() { return &pMethodsMClass; }
  RVMetaClass* _getFirst_pMethodsMClass();
  RVMetaClass* _getNext_pMethodsMClass();

protected:
  // This class keeps its own single byte of change bits, which allows at most eight member bits.
  // Because it has the same name, it hides _ADAnnotatedObject's changeBits, so each class level
  // marks its members in its own array.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue adName;
  zalcache::TextValue methodRetType;
  zalcache::TextValue methodParms;
  uINT4 attrMask = 0;
  DSModelCollection pMethodsMClass;
};

ZC_DECLARE_HANDLE(RVMethod, ADAnnotatedObject);
