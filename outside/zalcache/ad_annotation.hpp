// Description texts: annotated objects own their texts through a containing
// link from the object (source, role pAnnotationText) to the text (target, role pAnnotatedObject).
#pragma once
#include "ad_link.hpp"

// Forward declarations, because the object's accessors return text and link handles before those
// are declared.
class ADAnnotationText;
class ADLinkADAnnotObj2AnnotTxt;

// The underscored class is the object itself; the handle below shares it, and its operator-> casts
// the shared p back to this type.
class _ADAnnotatedObject : public _ADObject {
public:
  _ADAnnotatedObject(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_ADAnnotatedObject);
  ZC_DECLARE_CHANGE_OPERATIONS();

  // The collection is the object's end of the containing links; per ad_link.hpp the link, not the
  // text, is what an end's role collection holds.
  DSModelCollection* _get_pAnnotationText() { return &pAnnotationText; }
  ADAnnotationText* _getFirst_pAnnotationText();
  ADAnnotationText* _getNext_pAnnotationText();

protected:
  // One byte of change flags for this class's own members, as _ADAnnotationText and _ADLink also
  // keep.
  unsigned char changeBits[1] = {0};

private:
  DSModelCollection pAnnotationText;
};

class ADAnnotatedObject : public ADObject {
public:
  ADAnnotatedObject() = default;
  ADAnnotatedObject(const char* vstr, const DSUserObjectName& id, int bCreate);
  // This wraps an existing object through share instead of creating one.
  explicit ADAnnotatedObject(_ADAnnotatedObject* obj) { share(obj); }
  // These are unchecked static casts, so p must hold an _ADAnnotatedObject or a class derived from
  // it.
  _ADAnnotatedObject* operator->() const { return static_cast<_ADAnnotatedObject*>(p); }
  _ADAnnotatedObject* operator*() const { return static_cast<_ADAnnotatedObject*>(p); }
};

class _ADAnnotationText : public _ADObject {
public:
  _ADAnnotationText(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_ADAnnotationText);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_contents() { return contents.get(); }
  void _set_contents(char* value, omSetProcessing setFunc);
  // The text's end of the same containing links, which lets a text walk back to the object that
  // owns it.
  DSModelCollection* _get_pAnnotatedObject() { return &pAnnotatedObject; }
  ADAnnotatedObject* _getFirst_pAnnotatedObject();
  ADAnnotatedObject* _getNext_pAnnotatedObject();

protected:
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue contents;
  DSModelCollection pAnnotatedObject;
};

// The text handle comes from the macro, with ADObject as its base, while ADAnnotatedObject is
// written out by hand.
ZC_DECLARE_HANDLE(ADAnnotationText, ADObject);

class _ADLinkADAnnotObj2AnnotTxt : public _ADLink {
public:
  _ADLinkADAnnotObj2AnnotTxt(const char* vstr, const DSUserObjectName& id) : _ADLink(vstr, id) {}
  ZC_DECLARE_CLASS_OPERATIONS(_ADLinkADAnnotObj2AnnotTxt);

  // The stored ends are ADObject handles; the typed handles add no data members, so the cast shows
  // the same handle through its typed operator->.
  ADAnnotatedObject* _get_source() { return static_cast<ADAnnotatedObject*>(&source); }
  ADAnnotationText* _get_target() { return static_cast<ADAnnotationText*>(&target); }
  void _set_source(ADAnnotatedObject* value, omSetProcessing setFunc);
  void _set_target(ADAnnotationText* value, omSetProcessing setFunc);
};

class ADLinkADAnnotObj2AnnotTxt : public ADLink {
public:
  ADLinkADAnnotObj2AnnotTxt() = default;
  ADLinkADAnnotObj2AnnotTxt(const char* vstr, const DSUserObjectName& id, int bCreate);
  // This has the shape ZC_DEFINE_LINK_CONSTRUCTOR defines: a zero bCreate leaves the handle empty,
  // and any other value goes through createLink's checks.
  ADLinkADAnnotObj2AnnotTxt(ADAnnotatedObject* src, ADAnnotationText* tgt, int bCreate);
  explicit ADLinkADAnnotObj2AnnotTxt(_ADLinkADAnnotObj2AnnotTxt* obj) { share(obj); }
  _ADLinkADAnnotObj2AnnotTxt* operator->() const { return static_cast<_ADLinkADAnnotObj2AnnotTxt*>(p); }
  _ADLinkADAnnotObj2AnnotTxt* operator*() const { return static_cast<_ADLinkADAnnotObj2AnnotTxt*>(p); }
};
