// RVClassConstraint: a create or delete constraint of a class: its method names and constraint mask.
#pragma once
#include "qorwglo_.hpp"

class RVClassConstraint;
class RVMetaClass;

// An annotated object with a text value, an integer mask and one role back to its meta class.
class _RVClassConstraint : public _ADAnnotatedObject {
public:
  _RVClassConstraint(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVClassConstraint);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_methodNames() { return methodNames.get(); }
  void _set_methodNames(char* value, omSetProcessing setFunc);
  uINT4 _get_constraintMask() { return constraintMask; }
  void _set_constraintMask(uINT4 value, omSetProcessing setFunc);
  DSModelCollection* _get_pConstrainedClass() { return &pConstrainedClass; }
  RVMetaClass* _getFirst_pConstrainedClass();
  RVMetaClass* _getNext_pConstrainedClass();

protected:
  // Bits 0 and 1 are used; the six others in the byte are free.
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue methodNames;
  // Starts at 0 until _set_constraintMask stores a value.
  uINT4 constraintMask = 0;
  DSModelCollection pConstrainedClass;
};

ZC_DECLARE_HANDLE(RVClassConstraint, ADAnnotatedObject);
