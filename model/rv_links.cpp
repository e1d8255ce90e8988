// The link classes: attribute tables, end accessors and constructors.
#include "rv_links.hpp"

#include "velm_support.hpp"

using zalcache::getter;
using zalcache::setter;

// The operations of one link class from Src to Tgt.
#define VELM_DEFINE_LINK(Link, Src, Tgt)                                                       \
  ZC_DEFINE_CLASS_OPERATIONS(Link, _##Link, _ADLink, #Link)                                    \
  ZC_DEFINE_HANDLE(Link, #Link, velm::kSource)                                                 \
  ZC_DEFINE_LINK_CONSTRUCTOR(Link, Src, Tgt, velm::kSource)                                    \
  void _##Link::_set_source(Src* value, omSetProcessing setFunc) {                             \
    setEnd(true, value, setFunc, velm::kSource);                                               \
  }                                                                                            \
  void _##Link::_set_target(Tgt* value, omSetProcessing setFunc) {                             \
    setEnd(false, value, setFunc, velm::kSource);                                              \
  }

// In link tables, "source" names the role on the source object and is RM_PRIM, and "target" names
// the role on the target object and is RM_INVERSE. The two carry mirrored cardinalities. Unlike
// the object tables, these entries have setters, which move a link's ends, and they leave the link
// class field empty.
ADAttributeEntry _RVSubsysToSubsys::_RVSubsysToSubsys_attributeTable[] = {
    {"source", "pDependsOnSubs", "RVSubsystem", 4, "",
     getter(&_RVSubsysToSubsys::_get_source), setter(&_RVSubsysToSubsys::_set_source),
     RM_REL | RM_PRIM | RM_CARD_MN},
    {"target", "pDependantSubs", "RVSubsystem", 4, "",
     getter(&_RVSubsysToSubsys::_get_target), setter(&_RVSubsysToSubsys::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_MN},
    {}};
// VELM_DEFINE_LINK expands to the class operations, the handle, the two-end constructor and both
// end setters. _set_source passes true to setEnd and _set_target passes false, so swapping the
// flags would swap which end a setter moves. Both ends are RVSubsystem, and this is the only link
// whose roles are both RM_CARD_MN.
VELM_DEFINE_LINK(RVSubsysToSubsys, RVSubsystem, RVSubsystem)

ADAttributeEntry _RVSubsysToMeta::_RVSubsysToMeta_attributeTable[] = {
    {"source", "pMetaToSys", "RVMetaClass", 4, "",
     getter(&_RVSubsysToMeta::_get_source), setter(&_RVSubsysToMeta::_set_source),
     RM_REL | RM_PRIM | RM_CARD_N1},
    {"target", "pMetaClasses", "RVSubsystem", 4, "",
     getter(&_RVSubsysToMeta::_get_target), setter(&_RVSubsysToMeta::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_1N},
    {}};
// The source here is the meta class (role pMetaToSys) and the target is the subsystem (role
// pMetaClasses), the opposite of the order in the name. RM_CARD_N1 sits on the class side.
VELM_DEFINE_LINK(RVSubsysToMeta, RVMetaClass, RVSubsystem)

ADAttributeEntry _RVMetaToMeta::_RVMetaToMeta_attributeTable[] = {
    {"source", "pChildren", "RVMetaClass", 4, "",
     getter(&_RVMetaToMeta::_get_source), setter(&_RVMetaToMeta::_set_source),
     RM_REL | RM_PRIM | RM_CARD_1N},
    {"target", "pParent", "RVMetaClass", 4, "",
     getter(&_RVMetaToMeta::_get_target), setter(&_RVMetaToMeta::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// The source is the parent: its pChildren role lists the targets, and each target reaches the
// source through pParent. Both roles live in RVMetaClass's table and name each other as inverse.
VELM_DEFINE_LINK(RVMetaToMeta, RVMetaClass, RVMetaClass)

ADAttributeEntry _RVMetaToAttribs::_RVMetaToAttribs_attributeTable[] = {
    {"source", "pAttribs", "RVMetaClass", 4, "",
     getter(&_RVMetaToAttribs::_get_source), setter(&_RVMetaToAttribs::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pAttribsMClass", "RVAttribute", 4, "",
     getter(&_RVMetaToAttribs::_get_target), setter(&_RVMetaToAttribs::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// This is the first of six links whose source entry adds RM_CONT. The others with it are
// RVMetaToRels, RVMetaToMethods, RVRelMetaToSrcTgt, RVMetaToClassConstraints and
// RVMetaToAttrConstraints.
VELM_DEFINE_LINK(RVMetaToAttribs, RVMetaClass, RVAttribute)

ADAttributeEntry _RVMetaToRels::_RVMetaToRels_attributeTable[] = {
    {"source", "pRels", "RVMetaClass", 4, "",
     getter(&_RVMetaToRels::_get_source), setter(&_RVMetaToRels::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pRelsMClass", "RVRelationship", 4, "",
     getter(&_RVMetaToRels::_get_target), setter(&_RVMetaToRels::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// Source role pRels on RVMetaClass, target role pRelsMClass on RVRelationship.
VELM_DEFINE_LINK(RVMetaToRels, RVMetaClass, RVRelationship)

ADAttributeEntry _RVMetaToMethods::_RVMetaToMethods_attributeTable[] = {
    {"source", "pMethods", "RVMetaClass", 4, "",
     getter(&_RVMetaToMethods::_get_source), setter(&_RVMetaToMethods::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pMethodsMClass", "RVMethod", 4, "",
     getter(&_RVMetaToMethods::_get_target), setter(&_RVMetaToMethods::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// Mirrors pMethods in RVMetaClass's table and pMethodsMClass in RVMethod's table.
VELM_DEFINE_LINK(RVMetaToMethods, RVMetaClass, RVMethod)

ADAttributeEntry _RVRelMetaToSrcTgt::_RVRelMetaToSrcTgt_attributeTable[] = {
    {"source", "pSrcTgt", "RVRelMetaClass", 4, "",
     getter(&_RVRelMetaToSrcTgt::_get_source), setter(&_RVRelMetaToSrcTgt::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pRelMetaClass", "RVSrcTgtAttr", 4, "",
     getter(&_RVRelMetaToSrcTgt::_get_target), setter(&_RVRelMetaToSrcTgt::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// The source type is RVRelMetaClass, not RVMetaClass, so the role pSrcTgt lives in that class's
// table.
VELM_DEFINE_LINK(RVRelMetaToSrcTgt, RVRelMetaClass, RVSrcTgtAttr)

ADAttributeEntry _RVRelToSrcTgt::_RVRelToSrcTgt_attributeTable[] = {
    {"source", "pSrcTgtRel", "RVSrcTgtAttr", 4, "",
     getter(&_RVRelToSrcTgt::_get_source), setter(&_RVRelToSrcTgt::_set_source),
     RM_REL | RM_PRIM | RM_CARD_11},
    {"target", "pRelSrcTgt", "RVRelationship", 4, "",
     getter(&_RVRelToSrcTgt::_get_target), setter(&_RVRelToSrcTgt::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_11},
    {}};
// The source is RVSrcTgtAttr and the target is RVRelationship, and both roles are RM_CARD_11, the
// only one-to-one link in this file.
VELM_DEFINE_LINK(RVRelToSrcTgt, RVSrcTgtAttr, RVRelationship)

ADAttributeEntry _RVMetaToClassConstraints::_RVMetaToClassConstraints_attributeTable[] = {
    {"source", "pConstraints", "RVMetaClass", 4, "",
     getter(&_RVMetaToClassConstraints::_get_source), setter(&_RVMetaToClassConstraints::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pConstrainedClass", "RVClassConstraint", 4, "",
     getter(&_RVMetaToClassConstraints::_get_target), setter(&_RVMetaToClassConstraints::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// Pairs pConstraints on the meta class with pConstrainedClass on RVClassConstraint.
VELM_DEFINE_LINK(RVMetaToClassConstraints, RVMetaClass, RVClassConstraint)

ADAttributeEntry _RVMetaToAttrConstraints::_RVMetaToAttrConstraints_attributeTable[] = {
    {"source", "pAttrConstraints", "RVMetaClass", 4, "",
     getter(&_RVMetaToAttrConstraints::_get_source), setter(&_RVMetaToAttrConstraints::_set_source),
     RM_REL | RM_CONT | RM_PRIM | RM_CARD_1N},
    {"target", "pConstrainingClass", "RVAttrConstraint", 4, "",
     getter(&_RVMetaToAttrConstraints::_get_target), setter(&_RVMetaToAttrConstraints::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_N1},
    {}};
// Pairs pAttrConstraints on the meta class with pConstrainingClass on RVAttrConstraint.
VELM_DEFINE_LINK(RVMetaToAttrConstraints, RVMetaClass, RVAttrConstraint)

ADAttributeEntry _RVConstraintToAttr::_RVConstraintToAttr_attributeTable[] = {
    {"source", "pConstraintAttr", "RVAttrConstraint", 4, "",
     getter(&_RVConstraintToAttr::_get_source), setter(&_RVConstraintToAttr::_set_source),
     RM_REL | RM_PRIM | RM_CARD_N1},
    {"target", "pAttrConstraint", "RVAttribute", 4, "",
     getter(&_RVConstraintToAttr::_get_target), setter(&_RVConstraintToAttr::_set_target),
     RM_REL | RM_INVERSE | RM_CARD_1N},
    {}};
// The source is the attribute constraint (RM_CARD_N1) and the target is the attribute
// (RM_CARD_1N). This link has no RM_CONT, unlike RVMetaToAttrConstraints, which links the same
// constraint to its class.
VELM_DEFINE_LINK(RVConstraintToAttr, RVAttrConstraint, RVAttribute)
