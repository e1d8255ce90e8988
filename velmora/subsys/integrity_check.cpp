// The integrity check and the completion of cardinalities.
#include "integrity_check.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "message_numbers.h"
#include "model_shape_check.h"
#include "model_walks.h"
#include "name_policy.h"
#include "subsystem_repository.h"

namespace velmora {

namespace {

constexpr omSetProcessing kMode = SET_CHANGE_FLAG;

// A finding: its message number and inserts.
struct Finding {
  int number;
  std::vector<std::string> inserts;
};

RVMetaClass* loadedClass(SubsystemContext& context, const std::string& name) {
  return context.window.loadedClasses ? context.window.loadedClasses->findByName(name) : nullptr;
}

template <class Member>
std::optional<Member> memberNamed(const std::vector<Member>& members, const std::string& name) {
  for (const Member& member : members)
    if (textOf(member->_get_adName()) == name) return member;
  return std::nullopt;
}

// True when neither the model nor the version holds a class of the name: it
// was deleted, and the deletion stored with its own subsystem. A repository
// that cannot be asked (message 48 shown) holds it, for all the check knows.
bool classDeleted(SubsystemContext& context, const std::string& name) {
  std::string partName = partNameOf(name);
  if (DSRegistrar::findObj("RVMetaClass", partName.c_str(), context.version().c_str())) return false;
  std::unique_ptr<DSModelCollection> parts;
  return listSubsystemParts(context, partName, kClassPartTypes, parts) == PartListing::none;
}

std::optional<RVRelationship> relationshipNamed(const RVMetaClass& owner, const std::string& name) {
  return memberNamed(relationshipsOf(owner), name);
}

// The checks of one end of a relationship class C: its class is loaded, has the
// relationship the end describes, and that relationship names C.
std::optional<Finding> checkEnd(SubsystemContext& context, const RVSrcTgtAttr& end, const std::string& c,
                                int notLoaded, int noRelationship, int wrongClass) {
  std::string endClass = textOf(end->_get_relClass());
  std::string described = textOf(end->_get_attribSrcTgt());
  // An end not filled in yet (a class made under a relationship class starts so) is said as such.
  if (!hasVisibleByte(endClass) || !hasVisibleByte(described))
    return Finding{kRelationshipClassEndEmptyMessage, {textOf(end->_get_adName()), c}};
  RVMetaClass* target = loadedClass(context, endClass);
  if (!target) return Finding{notLoaded, {endClass, c}};
  std::optional<RVRelationship> relationship = relationshipNamed(*target, described);
  if (!relationship) return Finding{noRelationship, {described, endClass, c}};
  if (textOf((*relationship)->_get_relClass()) != c) return Finding{wrongClass, {described, endClass, c}};
  return std::nullopt;
}

// The class's super classes, nearest first, up to the first that has none.
std::vector<std::string> superClassNames(const RVMetaClass& metaClass) {
  std::vector<std::string> names;
  std::set<std::string> seen{nameOf(metaClass)};
  for (RVMetaClass parent = parentOf(metaClass); parent && seen.insert(nameOf(parent)).second; parent = parentOf(parent))
    names.push_back(nameOf(parent));
  return names;
}

std::optional<Finding> checkRelationshipClass(SubsystemContext& context, const RVMetaClass& metaClass) {
  std::string c = nameOf(metaClass);
  // Its code reads the ends through the members of ADLink.
  const std::vector<std::string> supers = superClassNames(metaClass);
  if (c != "ADLink" && std::find(supers.begin(), supers.end(), "ADLink") == supers.end())
    return Finding{kRelationshipClassNotALinkMessage, {c, supers.empty() ? c : supers.back()}};
  std::vector<RVSrcTgtAttr> ends = endsOf(metaClass);
  // A relationship class must have both ends to be checked at all.
  if (ends.size() < 2) return Finding{kRelationshipClassEndsMissingMessage, {c}};
  const RVSrcTgtAttr& source = ends[0];
  const RVSrcTgtAttr& target = ends[1];
  if (auto finding = checkEnd(context, source, c, kSourceEndClassNotLoadedMessage, kSourceEndRelationshipMissingMessage,
                              kSourceEndRelationshipElsewhereMessage))
    return finding;
  if (auto finding = checkEnd(context, target, c, kTargetEndClassNotLoadedMessage, kTargetEndRelationshipMissingMessage,
                              kTargetEndRelationshipElsewhereMessage))
    return finding;
  bool sourcePrimary = isPrimaryEnd(source->_get_attrMask());
  bool targetPrimary = isPrimaryEnd(target->_get_attrMask());
  if (sourcePrimary && targetPrimary) return Finding{kBothEndsPrimaryMessage, {c}};
  if (!sourcePrimary && !targetPrimary) return Finding{kNeitherEndPrimaryMessage, {c}};
  std::uint32_t sourceCard = source->_get_attrMask() & RM_CARDMASK;
  std::uint32_t targetCard = target->_get_attrMask() & RM_CARDMASK;
  struct Pairing {
    std::uint32_t source, target;
    int message;
  };
  for (Pairing pairing : {Pairing{RM_CARD_11, RM_CARD_11, kOneToOneMismatchMessage},
                          Pairing{RM_CARD_1N, RM_CARD_N1, kOneToManyMismatchMessage},
                          Pairing{RM_CARD_N1, RM_CARD_1N, kManyToOneMismatchMessage},
                          Pairing{RM_CARD_MN, RM_CARD_MN, kManyToManyMismatchMessage}})
    if (sourceCard == pairing.source && targetCard != pairing.target) return Finding{pairing.message, {c}};
  return std::nullopt;
}

std::optional<Finding> checkOrdinaryClass(SubsystemContext& context, const RVMetaClass& metaClass) {
  std::string c = nameOf(metaClass);
  for (RVRelationship& r : relationshipsOf(metaClass)) {
    std::string name = textOf(r->_get_adName());
    std::string returnClass = textOf(r->_get_relRetClass());
    std::string inverseName = textOf(r->_get_relInvRel());
    std::string relClass = textOf(r->_get_relClass());
    // A missing name is said as missing, not as a blank in the messages below.
    if (!hasVisibleByte(returnClass)) return Finding{kRelationshipWithoutReturnClassMessage, {name, c}};
    RVMetaClass* returned = loadedClass(context, returnClass);
    // A relationship whose relationship class was deleted (with the class it
    // leads to, in another subsystem) says so, naming that class.
    if (!returned && hasVisibleByte(relClass) && !loadedClass(context, relClass) && classDeleted(context, relClass))
      return Finding{kRelationshipClassDeletedMessage, {relClass, name, c, context.version()}};
    if (!returned) return Finding{kReturnClassNotLoadedMessage, {returnClass, name, c}};
    // Each class holds a relationship to the other: two subsystems would depend on each other.
    if (RVSubsystem own = subsystemOf(metaClass), far = subsystemOf(*returned); own && far && nameOf(own) != nameOf(far))
      return Finding{kRelationshipAcrossSubsystemsMessage, {c, nameOf(own), returnClass, nameOf(far)}};
    if (!hasVisibleByte(inverseName)) return Finding{kRelationshipWithoutInverseMessage, {name, c}};
    std::optional<RVRelationship> inverse = relationshipNamed(*returned, inverseName);
    if (!inverse) return Finding{kInverseMissingMessage, {inverseName, returnClass, name, c}};
    if (textOf((*inverse)->_get_relRetClass()) != c)
      return Finding{kInverseLeadsElsewhereMessage, {inverseName, returnClass, name, c}};
    if (textOf((*inverse)->_get_relInvRel()) != name)
      return Finding{kInverseNotMutualMessage, {inverseName, returnClass, name, c}};
    if (!hasVisibleByte(relClass)) return Finding{kRelationshipWithoutClassMessage, {name, c}};
    RVMetaClass* linking = loadedClass(context, relClass);
    if (!linking) return Finding{kRelationshipClassNotLoadedMessage, {relClass, name, c}};
    if (!isRelationshipClass(*linking)) return Finding{kNotARelationshipClassMessage, {relClass, name, c}};
    std::optional<RVSrcTgtAttr> end;
    for (const RVSrcTgtAttr& candidate : endsOf(*linking))
      if (textOf(candidate->_get_attribSrcTgt()) == name) {
        end = candidate;
        break;
      }
    if (!end) return Finding{kNoEndDescribesRelationshipMessage, {name, c, relClass}};
    r->_set_attrMask((*end)->_get_attrMask() | RM_RELOBJ, kMode);
  }
  return std::nullopt;
}

// The types of the class's attributes and the return types of its methods,
// by the rules the dialogs apply to them: a class file may bring in what no
// dialog takes.
std::optional<Finding> checkMemberTypes(const RVMetaClass& metaClass) {
  for (const RVAttribute& attribute : attributesOf(metaClass))
    if (std::string why = attributeTypeProblem(textOf(attribute->_get_attribType())); !why.empty())
      return Finding{kMemberTypeNotWritableMessage, {memberKindName(MemberKind::Attribute),
                                                     textOf(attribute->_get_adName()), nameOf(metaClass), "type", why}};
  for (const RVMethod& method : methodsOf(metaClass))
    if (std::string why = returnTypeProblem(textOf(method->_get_methodRetType())); !why.empty())
      return Finding{kMemberTypeNotWritableMessage, {memberKindName(MemberKind::Method), textOf(method->_get_adName()),
                                                     nameOf(metaClass), "return type", why}};
  return std::nullopt;
}

void setCardinality(RVRelationship& into, std::uint32_t bits) {
  into->_set_attrMask((into->_get_attrMask() & ~RM_CARDMASK) | bits, kMode);
}

}  // namespace

bool verifySubsystem(SubsystemContext& context, RVSubsystem& subsystem) {
  if (!hasVisibleByte(textOf(subsystem->_get_subsystemDll()))) {
    context.message(kSubsystemWithoutDllMessage, {nameOf(subsystem)});
    return false;
  }
  for (const RVMetaClass& metaClass : classesOf(subsystem)) {
    std::optional<Finding> finding =
        isRelationshipClass(metaClass) ? checkRelationshipClass(context, metaClass) : checkOrdinaryClass(context, metaClass);
    if (!finding) finding = checkMemberTypes(metaClass);
    if (finding) {
      context.message(finding->number, finding->inserts);
      return false;
    }
  }
  return true;
}

bool setRelationshipCardinality(SubsystemContext& context, RVRelationship& relationship, RVSrcTgtAttr& end) {
  std::uint32_t endBits = end->_get_attrMask() & RM_CARDMASK;
  std::uint32_t relationshipBits = relationship->_get_attrMask() & RM_CARDMASK;
  if (endBits) {
    std::int16_t card = relCardOf(endBits);
    setCardinality(relationship, card ? endBits : 0);
    relationship->_set_relCard(card, kMode);
    return true;
  }
  if (relationshipBits) {
    std::int16_t card = relCardOf(relationshipBits);
    RVRelationship& endAsRelationship = end;
    setCardinality(endAsRelationship, card ? relationshipBits : 0);
    end->_set_relCard(card, kMode);
    return true;
  }
  context.message(kNoCardinalityMessage, {textOf(relationship->_get_adName()), textOf(end->_get_adName()),
                       textOf(relationship->_get_relClass())});
  return false;
}

bool completeRelationshipClasses(SubsystemContext& context, RVSubsystem& subsystem) {
  if (!context.window.loadedClasses) return true;
  std::string own = nameOf(subsystem);
  std::vector<RVMetaClass> ownClasses = classesOf(subsystem);
  // Each name once, for the first of the subsystem's classes that bears it.
  std::unordered_map<std::string, const RVMetaClass*> ownByName;
  for (const RVMetaClass& candidate : ownClasses) ownByName.emplace(nameOf(candidate), &candidate);
  auto ownRelationship = [&](const RVSrcTgtAttr& end) -> std::optional<RVRelationship> {
    auto found = ownByName.find(textOf(end->_get_relClass()));
    if (found == ownByName.end()) return std::nullopt;
    return relationshipNamed(*found->second, textOf(end->_get_attribSrcTgt()));
  };
  for (RVMetaClass* metaClass : *context.window.loadedClasses) {
    if (!isRelationshipClass(*metaClass) || nameOf(subsystemOf(*metaClass)) != own) continue;
    std::vector<RVSrcTgtAttr> ends = endsOf(*metaClass);
    if (ends.size() < 2) continue;
    std::optional<RVRelationship> source = ownRelationship(ends[0]);
    std::optional<RVRelationship> target = ownRelationship(ends[1]);
    // An end in another subsystem leaves this class as it is; the classes after it are still completed.
    if (!source || !target) continue;
    if (!setRelationshipCardinality(context, *source, ends[0])) return false;
    if (!setRelationshipCardinality(context, *target, ends[1])) return false;
  }
  return true;
}

}  // namespace velmora
