// RVMetaClass: a class of the model, with its members, first parent, children and subsystem.
#pragma once
#include <string>

#include "qorwglo_.hpp"

class RVAttrConstraint;
class RVAttribute;
class RVClassConstraint;
class RVMetaClass;
class RVMethod;
class RVRelationship;
class RVSubsystem;

// A model part with one integer mask, four text values and eight role collections. Each role is
// read through its own first/next pair.
class _RVMetaClass : public _RVPart {
public:
  _RVMetaClass(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVMetaClass);
  ZC_DECLARE_CHANGE_OPERATIONS();

  uINT4 _get_attrMask() { return attrMask; }
  void _set_attrMask(uINT4 value, omSetProcessing setFunc);
  char* _get_cHppPassText() { return cHppPassText.get(); }
  void _set_cHppPassText(char* value, omSetProcessing setFunc);
  char* _get_cCppPassText() { return cCppPassText.get(); }
  void _set_cCppPassText(char* value, omSetProcessing setFunc);
  char* _get_sHppPassText() { return sHppPassText.get(); }
  void _set_sHppPassText(char* value, omSetProcessing setFunc);
  char* _get_sCppPassText() { return sCppPassText.get(); }
  void _set_sCppPassText(char* value, omSetProcessing setFunc);
  // Each role getter returns the collection itself, and the table gives roles no setter, so links
  // are added through the link classes in rv_links.hpp.
  DSModelCollection* _get_pMetaToSys() { return &pMetaToSys; }
  RVSubsystem* _getFirst_pMetaToSys();
  RVSubsystem* _getNext_pMetaToSys();
  DSModelCollection* _get_pChildren() { return &pChildren; }
  RVMetaClass* _getFirst_pChildren();
  RVMetaClass* _getNext_pChildren();
  // pParent is RM_CARD_N1 in the attribute table, and it is the only role this class holds as a
  // link target.
  DSModelCollection* _get_pParent() { return &pParent; }
  RVMetaClass* _getFirst_pParent();
  RVMetaClass* _getNext_pParent();
  DSModelCollection* _get_pAttribs() { return &pAttribs; }
  RVAttribute* _getFirst_pAttribs();
  RVAttribute* _getNext_pAttribs();
  DSModelCollection* _get_pRels() { return &pRels; }
  RVRelationship* _getFirst_pRels();
  RVRelationship* _getNext_pRels();
  DSModelCollection* _get_pMethods() { return &pMethods; }
  RVMethod* _getFirst_pMethods();
  RVMethod* _getNext_pMethods();
  DSModelCollection* _get_pConstraints() { return &pConstraints; }
  RVClassConstraint* _getFirst_pConstraints();
  RVClassConstraint* _getNext_pConstraints();
  DSModelCollection* _get_pAttrConstraints() { return &pAttrConstraints; }
  RVAttrConstraint* _getFirst_pAttrConstraints();
  RVAttrConstraint* _getNext_pAttrConstraints();

  char* getAccessName(char* buffer);
  std::string accessName();
  // 1 when `other` is an ancestor of this class through first parents.
  short hasParent(RVMetaClass* other);

protected:
  // Two bytes give 16 change bits; the setters in rv_meta_class.cpp use bits 0 to 4.
  unsigned char changeBits[2] = {0};

private:
  // Starts at 0 until _set_attrMask stores a value.
  uINT4 attrMask = 0;
  zalcache::TextValue cHppPassText;
  zalcache::TextValue cCppPassText;
  zalcache::TextValue sHppPassText;
  zalcache::TextValue sCppPassText;
  DSModelCollection pMetaToSys;
  DSModelCollection pChildren;
  DSModelCollection pParent;
  DSModelCollection pAttribs;
  DSModelCollection pRels;
  DSModelCollection pMethods;
  DSModelCollection pConstraints;
  // Each collection holds links of the class named for that role in the attribute table, from
  // RVSubsysToMeta for pMetaToSys through RVMetaToAttrConstraints for pAttrConstraints.
  DSModelCollection pAttrConstraints;
};

ZC_DECLARE_HANDLE(RVMetaClass, RVPart);
