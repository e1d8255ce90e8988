// Annotated objects, description texts and the link between them.
#include "ad_annotation.hpp"

#include "zalcache_internal.hpp"

namespace {
// The library's name that the handle constructors and the link setters of this file pass as the
// source of the exceptions they throw and the traces they write.
const char kSource[] = "zalcache_";
}

using zalcache::getter;
using zalcache::setter;

// One role row and no setter: the collection changes only when links of ADLinkADAnnotObj2AnnotTxt
// are set or removed. RM_PRIM marks this object as the source end of those links.
ADAttributeEntry _ADAnnotatedObject::_ADAnnotatedObject_attributeTable[] = {
    {"pAnnotationText", "pAnnotatedObject", "ADAnnotationText", 4, "ADLinkADAnnotObj2AnnotTxt",
     getter(&_ADAnnotatedObject::_get_pAnnotationText), nullptr, RM_REL | RM_RELOBJ | RM_PRIM | RM_CARD_1N},
    {}};

// "contents" must stay row 0, because _set_contents sets bit 0 of changeBits while
// getChangeFlag("contents") finds the bit by the row's position.
ADAttributeEntry _ADAnnotationText::_ADAnnotationText_attributeTable[] = {
    {"contents", nullptr, "string", 4, "", getter(&_ADAnnotationText::_get_contents),
     setter(&_ADAnnotationText::_set_contents), RM_INVERSE},
    {"pAnnotatedObject", "pAnnotationText", "ADAnnotatedObject", 4, "ADLinkADAnnotObj2AnnotTxt",
     getter(&_ADAnnotationText::_get_pAnnotatedObject), nullptr, RM_REL | RM_RELOBJ | RM_INVERSE | RM_CARD_N1},
    {}};

// The second field of each row names the role collection at that end that setEnd fills and
// detachEnd empties. RM_CONT makes sourceIsControlling answer 1. The N1 target row makes setEnd
// trace a cardinality violation once a text holds two links.
ADAttributeEntry _ADLinkADAnnotObj2AnnotTxt::_ADLinkADAnnotObj2AnnotTxt_attributeTable[] = {
    {"source", "pAnnotationText", "ADAnnotatedObject", 4, "", getter(&_ADLinkADAnnotObj2AnnotTxt::_get_source),
     setter(&_ADLinkADAnnotObj2AnnotTxt::_set_source), RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pAnnotatedObject", "ADAnnotationText", 4, "", getter(&_ADLinkADAnnotObj2AnnotTxt::_get_target),
     setter(&_ADLinkADAnnotObj2AnnotTxt::_set_target), RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};

_ADAnnotatedObject::_ADAnnotatedObject(const char* vstr, const DSUserObjectName& id) : _ADObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(ADAnnotatedObject, _ADAnnotatedObject, _ADObject, "ADAnnotatedObject")
ZC_DEFINE_CHANGE_OPERATIONS(_ADAnnotatedObject, _ADObject)
ZC_DEFINE_HANDLE(ADAnnotatedObject, "ADAnnotatedObject", kSource)

ADAnnotationText* _ADAnnotatedObject::_getFirst_pAnnotationText() {
  // first() resets the collection's one cursor, so each walk must start here before _getNext.
  // `true` because this object is the source of its links.
  return static_cast<ADAnnotationText*>(zalcache::farEnd(pAnnotationText.first(), true));
}

ADAnnotationText* _ADAnnotatedObject::_getNext_pAnnotationText() {
  return static_cast<ADAnnotationText*>(zalcache::farEnd(pAnnotationText.next(), true));
}

_ADAnnotationText::_ADAnnotationText(const char* vstr, const DSUserObjectName& id) : _ADObject(vstr, id) {}
ZC_DEFINE_CLASS_OPERATIONS(ADAnnotationText, _ADAnnotationText, _ADObject, "ADAnnotationText")
ZC_DEFINE_CHANGE_OPERATIONS(_ADAnnotationText, _ADObject)
ZC_DEFINE_HANDLE(ADAnnotationText, "ADAnnotationText", kSource)

void _ADAnnotationText::_set_contents(char* value, omSetProcessing setFunc) {
  // Example: mode 5 stores the copy, sets bit 0x01 and notifies with "contents". Mode 3 returns
  // untouched once that bit is set.
  zalcache::setMember(this, changeBits, 0, "contents", setFunc, [&] { contents.assign(value); });
}

ADAnnotatedObject* _ADAnnotationText::_getFirst_pAnnotatedObject() {
  // `false`: the text is the target end, so the far end is the link's source.
  return static_cast<ADAnnotatedObject*>(zalcache::farEnd(pAnnotatedObject.first(), false));
}

ADAnnotatedObject* _ADAnnotationText::_getNext_pAnnotatedObject() {
  return static_cast<ADAnnotatedObject*>(zalcache::farEnd(pAnnotatedObject.next(), false));
}

// No change operations are defined here: the bits of "source" and "target" are the fixed ones of
// _ADLink.
ZC_DEFINE_CLASS_OPERATIONS(ADLinkADAnnotObj2AnnotTxt, _ADLinkADAnnotObj2AnnotTxt, _ADLink, "ADLinkADAnnotObj2AnnotTxt")
ZC_DEFINE_HANDLE(ADLinkADAnnotObj2AnnotTxt, "ADLinkADAnnotObj2AnnotTxt", kSource)
ZC_DEFINE_LINK_CONSTRUCTOR(ADLinkADAnnotObj2AnnotTxt, ADAnnotatedObject, ADAnnotationText, kSource)

void _ADLinkADAnnotObj2AnnotTxt::_set_source(ADAnnotatedObject* value, omSetProcessing setFunc) {
  // setEnd checks the value against the row's type ("ADAnnotatedObject") before storing it.
  setEnd(true, value, setFunc, kSource);
}

void _ADLinkADAnnotObj2AnnotTxt::_set_target(ADAnnotationText* value, omSetProcessing setFunc) {
  setEnd(false, value, setFunc, kSource);
}
