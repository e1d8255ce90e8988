// Small models for the tests.
#include "model_builder.hpp"

namespace model_testing {

// Builds a subsystem the way the editor does. The DLL name is "zac" plus at most the first four
// characters of the name, so "shop" gives "zacshop" and "S" gives "zacS".
RVSubsystem makeSubsystem(const char* version, const char* name) {
  RVSubsystem subsystem(version, partName(name).c_str(), 1);
  subsystem->_set_component(text("tests"), SET_CHANGE_FLAG);
  subsystem->_set_subsystemDll(text(("zac" + std::string(name).substr(0, 4)).c_str()), SET_CHANGE_FLAG);
  return subsystem;
}

namespace {

// Shared by makeClass and makeRelationshipClass. It sets the given mask, sets all four pass texts
// to empty text, and links the class to its subsystem. Only when a parent is passed is the class
// linked under that parent; otherwise it stays a root with no pParent link.
template <class Class>
Class makeAnyClass(const char* version, const char* name, RVSubsystem& subsystem, RVMetaClass* parent, uINT4 mask) {
  Class cls(version, partName(name).c_str(), 1);
  cls->_set_attrMask(mask, SET_CHANGE_FLAG);
  // Each entry is a pointer to a setter of _RVMetaClass. The setter is called on the object the
  // handle points at.
  for (auto set : {&_RVMetaClass::_set_cHppPassText, &_RVMetaClass::_set_cCppPassText,
                   &_RVMetaClass::_set_sHppPassText, &_RVMetaClass::_set_sCppPassText})
    ((*cls)->*set)(text(""), SET_CHANGE_FLAG);
  RVSubsysToMeta(&cls, &subsystem, 1);
  if (parent) RVMetaToMeta(parent, &cls, 1);
  return cls;
}

}  // namespace

RVMetaClass makeClass(const char* version, const char* name, RVSubsystem& subsystem, RVMetaClass* parent) {
  return makeAnyClass<RVMetaClass>(version, name, subsystem, parent, CM_UNVERSIONED);
}

RVRelMetaClass makeRelationshipClass(const char* version, const char* name, RVSubsystem& subsystem,
                                     RVMetaClass* parent) {
  // Ends are added source first, then target. The role keeps that order, so _getFirst_pSrcTgt
  // reaches "source" and _getNext_pSrcTgt reaches "target".
  auto cls = makeAnyClass<RVRelMetaClass>(version, name, subsystem, parent, CM_RELCLASS);
  for (const char* endName : {"source", "target"}) {
    // The default id makes a new object on every pass. Two ends with one id would share a single
    // object.
    RVSrcTgtAttr end(version, ADObject::defaultObjID(), 1);
    end->_set_adName(text(endName), SET_CHANGE_FLAG);
    end->_set_attrMask(0, SET_CHANGE_FLAG);
    RVRelMetaToSrcTgt(&cls, &end, 1);
  }
  return cls;
}

RVAttribute addAttribute(RVMetaClass& owner, const char* name, const char* type, uINT4 mask) {
  // The version comes from the owner's repository key, so the member is made in the same version
  // as its class.
  RVAttribute attribute(owner->getRepositoryKey()->getVersionString(), ADObject::defaultObjID(), 1);
  attribute->_set_adName(text(name), SET_CHANGE_FLAG);
  attribute->_set_attribType(text(type), SET_CHANGE_FLAG);
  attribute->_set_attrMask(mask, SET_CHANGE_FLAG);
  RVMetaToAttribs(&owner, &attribute, 1);
  return attribute;
}

RVRelationship addRelationship(RVMetaClass& owner, const char* name, const char* returnClass, uINT4 mask) {
  RVRelationship relationship(owner->getRepositoryKey()->getVersionString(), ADObject::defaultObjID(), 1);
  relationship->_set_adName(text(name), SET_CHANGE_FLAG);
  relationship->_set_relRetClass(text(returnClass), SET_CHANGE_FLAG);
  relationship->_set_attrMask(mask, SET_CHANGE_FLAG);
  // The cardinality is not passed separately; relCardOf derives it from the same mask.
  relationship->_set_relCard(relCardOf(mask), SET_CHANGE_FLAG);
  RVMetaToRels(&owner, &relationship, 1);
  return relationship;
}

RVMethod addMethod(RVMetaClass& owner, const char* name, const char* returnType, const char* parameters) {
  RVMethod method(owner->getRepositoryKey()->getVersionString(), ADObject::defaultObjID(), 1);
  method->_set_adName(text(name), SET_CHANGE_FLAG);
  method->_set_methodRetType(text(returnType), SET_CHANGE_FLAG);
  method->_set_methodParms(text(parameters), SET_CHANGE_FLAG);
  // Methods always get these two flags. A caller that wants others sets attrMask again afterwards.
  method->_set_attrMask(MM_PUBLIC | MM_CACHE, SET_CHANGE_FLAG);
  RVMetaToMethods(&owner, &method, 1);
  return method;
}

void describe(ADAnnotatedObject& object, const char* words) {
  ADAnnotationText description(object->getRepositoryKey()->getVersionString(), ADObject::defaultObjID(), 1);
  ADLinkADAnnotObj2AnnotTxt(&object, &description, 1);
  // The words are set through the object's first annotation text as reached over the link, not
  // through the description handle.
  object->_getFirst_pAnnotationText()->operator->()->_set_contents(text(words), SET_CHANGE_FLAG);
}

}  // namespace model_testing
