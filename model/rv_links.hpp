// The eleven link classes of the meta model. Each relates a source object to
// a target object; a link is made by constructing its handle on the two ends
// (with bCreate 1) and the ends' role collections keep it.
#pragma once
#include "rv_attr_constraint.hpp"
#include "rv_class_constraint.hpp"
#include "rv_meta_class.hpp"
#include "rv_method.hpp"
#include "rv_rel_meta_class.hpp"
#include "rv_src_tgt_attr.hpp"
#include "rv_subsystem.hpp"

// The implementation and handle classes of one link class from Src to Tgt.
#define VELM_LINK_CLASS(Link, Src, Tgt)                                                        \
  class _##Link : public _ADLink {                                                             \
  public:                                                                                      \
    _##Link(const char* vstr, const DSUserObjectName& id) : _ADLink(vstr, id) {}               \
    ZC_DECLARE_CLASS_OPERATIONS(_##Link);                                                      \
    Src* _get_source() { return static_cast<Src*>(&source); }                                  \
    Tgt* _get_target() { return static_cast<Tgt*>(&target); }                                  \
    void _set_source(Src* value, omSetProcessing setFunc);                                     \
    void _set_target(Tgt* value, omSetProcessing setFunc);                                     \
  };                                                                                           \
  class Link : public ADLink {                                                                 \
  public:                                                                                      \
    Link() = default;                                                                          \
    Link(const char* vstr, const DSUserObjectName& id, int bCreate);                           \
    Link(Src* src, Tgt* tgt, int bCreate);                                                     \
    explicit Link(_##Link* obj) { share(obj); }                                                \
    _##Link* operator->() const { return static_cast<_##Link*>(p); }                           \
    _##Link* operator*() const { return static_cast<_##Link*>(p); }                            \
  }

// Each use declares the implementation class, whose _get_source and _get_target cast the _ADLink
// members source and target to the end types, and the handle class. The handle's constructors and
// the end setters are defined by VELM_DEFINE_LINK in rv_links.cpp, so each class added here needs
// a table and a macro use there. operator-> and operator* both return the implementation pointer
// held in p. The macro's last brace has no semicolon, so every use supplies one.
VELM_LINK_CLASS(RVSubsysToSubsys, RVSubsystem, RVSubsystem);
// The order of the ends follows the macro arguments, not the name: the source is RVMetaClass and
// the target is RVSubsystem.
VELM_LINK_CLASS(RVSubsysToMeta, RVMetaClass, RVSubsystem);
VELM_LINK_CLASS(RVMetaToMeta, RVMetaClass, RVMetaClass);
VELM_LINK_CLASS(RVMetaToAttribs, RVMetaClass, RVAttribute);
VELM_LINK_CLASS(RVMetaToRels, RVMetaClass, RVRelationship);
VELM_LINK_CLASS(RVMetaToMethods, RVMetaClass, RVMethod);
VELM_LINK_CLASS(RVRelMetaToSrcTgt, RVRelMetaClass, RVSrcTgtAttr);
// The source is RVSrcTgtAttr and the target is RVRelationship.
VELM_LINK_CLASS(RVRelToSrcTgt, RVSrcTgtAttr, RVRelationship);
VELM_LINK_CLASS(RVMetaToClassConstraints, RVMetaClass, RVClassConstraint);
VELM_LINK_CLASS(RVMetaToAttrConstraints, RVMetaClass, RVAttrConstraint);
// The source is the constraint and the target is the attribute, matching the RM_PRIM side of the
// table in rv_links.cpp.
VELM_LINK_CLASS(RVConstraintToAttr, RVAttrConstraint, RVAttribute);
