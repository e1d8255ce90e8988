// RVRelMetaClass: a relationship class: a class whose objects link two others, with its source and target ends.
#pragma once
#include "rv_meta_class.hpp"

class RVRelMetaClass;
class RVSrcTgtAttr;

class _RVRelMetaClass : public _RVMetaClass {
public:
  _RVRelMetaClass(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVRelMetaClass);
  ZC_DECLARE_CHANGE_OPERATIONS();

  DSModelCollection* _get_pSrcTgt() { return &pSrcTgt; }
  RVSrcTgtAttr* _getFirst_pSrcTgt();
  RVSrcTgtAttr* _getNext_pSrcTgt();

protected:
  unsigned char changeBits[1] = {0};

private:
  DSModelCollection pSrcTgt;
};

ZC_DECLARE_HANDLE(RVRelMetaClass, RVMetaClass);
