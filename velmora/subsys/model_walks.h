// Walks of the meta model's roles as copies: each walk takes the far ends'
// handles first, so walks may nest (a class and its own relationships) and the
// model may change while one runs, which the collections' one cursor cannot bear.
#pragma once
#include <string>
#include <vector>

#include "velmodel.hpp"

namespace velmora {

template <class Far>
std::vector<Far> farEnds(DSModelCollection* links, bool objectIsSource) {
  std::vector<Far> ends;
  for (int i = 0; i < links->size(); ++i) {
    auto* far = static_cast<Far*>(zalcache::farEnd(&links->at(i), objectIsSource));
    if (far && **far) ends.push_back(*far);
  }
  return ends;
}

inline std::vector<RVMetaClass> classesOf(const RVSubsystem& s) { return farEnds<RVMetaClass>(s->_get_pMetaClasses(), false); }
inline std::vector<RVSubsystem> dependsOnOf(const RVSubsystem& s) {
  return farEnds<RVSubsystem>(s->_get_pDependsOnSubs(), true);
}
inline std::vector<RVSubsystem> dependantsOf(const RVSubsystem& s) {
  return farEnds<RVSubsystem>(s->_get_pDependantSubs(), false);
}
inline std::vector<RVMetaClass> childrenOf(const RVMetaClass& c) { return farEnds<RVMetaClass>(c->_get_pChildren(), true); }
inline std::vector<RVAttribute> attributesOf(const RVMetaClass& c) { return farEnds<RVAttribute>(c->_get_pAttribs(), true); }
inline std::vector<RVRelationship> relationshipsOf(const RVMetaClass& c) {
  return farEnds<RVRelationship>(c->_get_pRels(), true);
}
inline std::vector<RVMethod> methodsOf(const RVMetaClass& c) { return farEnds<RVMethod>(c->_get_pMethods(), true); }
inline std::vector<RVClassConstraint> classConstraintsOf(const RVMetaClass& c) {
  return farEnds<RVClassConstraint>(c->_get_pConstraints(), true);
}
inline std::vector<RVAttrConstraint> attributeConstraintsOf(const RVMetaClass& c) {
  return farEnds<RVAttrConstraint>(c->_get_pAttrConstraints(), true);
}

// The first parent, subsystem or constrained attribute; an empty handle when there is none.
inline RVMetaClass parentOf(const RVMetaClass& c) {
  auto parents = farEnds<RVMetaClass>(c->_get_pParent(), false);
  return parents.empty() ? RVMetaClass() : parents.front();
}
inline RVSubsystem subsystemOf(const RVMetaClass& c) {
  auto owners = farEnds<RVSubsystem>(c->_get_pMetaToSys(), true);
  return owners.empty() ? RVSubsystem() : owners.front();
}
inline RVAttribute constrainedAttributeOf(const RVAttrConstraint& c) {
  auto attributes = farEnds<RVAttribute>(c->_get_pConstraintAttr(), true);
  return attributes.empty() ? RVAttribute() : attributes.front();
}

// The source and target ends of a relationship class, in role order; none for another class.
inline std::vector<RVSrcTgtAttr> endsOf(const RVMetaClass& c) {
  auto* relationshipClass = dynamic_cast<_RVRelMetaClass*>(*c);
  if (!relationshipClass) return {};
  return farEnds<RVSrcTgtAttr>(relationshipClass->_get_pSrcTgt(), true);
}

inline bool isRelationshipClass(const RVMetaClass& c) { return (c->_get_attrMask() & CM_RELCLASS) != 0; }

// The contents of the object's first description text, or null.
inline char* descriptionOf(_ADAnnotatedObject* object) {
  auto texts = farEnds<ADAnnotationText>(object->_get_pAnnotationText(), true);
  return texts.empty() ? nullptr : texts.front()->_get_contents();
}

inline std::string nameOf(const RVSubsystem& s) { return s ? s->accessName() : std::string(); }
inline std::string nameOf(const RVMetaClass& c) { return c ? c->accessName() : std::string(); }
inline std::string textOf(const char* text) { return text ? text : ""; }

}  // namespace velmora
