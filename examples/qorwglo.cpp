// The metadata tables of the repository's global part classes, as the schema
// emitter writes them into the body file of the global DLL qorwglo. panelseed
// reads them through RV_METADATA beside the tables of a model's own body file
// (zacshop.cpp): every part class descends from RVPart.
#include "qorwglo.hpp"

static ADObject_memberData _attr_ADAnnotatedObject[] = {
  {0,0,0,0,0}
};

static ADObject_metaData _meta_ADAnnotatedObject(
  (cFn *) &ADAnnotatedObject::_create,
  (vFn *) 0,
  (extFn *) 0,
  "ADAnnotatedObject",
  0,
  "ADObject",
  sizeof(ADAnnotatedObject),
  _attr_ADAnnotatedObject
);

static ADObject_memberData _attr_RVPart[] = {
  {"adName", "char *", "", "", ADObject::STAR | ADObject::STDTYPE},
  {"rvFlags", "long", "", "", ADObject::STDTYPE | ADObject::RVINTERNAL},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_RVPart(
  (cFn *) &RVPart::_create,
  (vFn *) 0,
  (extFn *) &RVPart::get_classExtent,
  "RVPart",
  0,
  "ADAnnotatedObject",
  sizeof(RVPart),
  _attr_RVPart
);
