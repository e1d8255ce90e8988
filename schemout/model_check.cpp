// The model checks, one function per fault, run over every class.
#include "model_check.h"

#include <unordered_set>

#include "emit_support.h"
#include "emitter_state.h"
#include "member_descriptor.h"
#include "schemout_error.h"
#include "text_printer.h"

namespace schemout {

namespace {

using Faults = std::vector<ModelFault>;

// How the emitters write the class: as a collector with a version class of
// its own, as the version class of a collector, or as neither.
VersionState versionStateOf(const ClassRecord& cls) {
  EmitterState state;
  state.currentClassName = cls.name;
  setupVersionState(cls, state);
  return state.version;
}

// A parent chain that comes back to the class never ends for the emitters.
void checkAncestry(const ClassRecord& cls, Faults& faults) {
  if (isOwnAncestor(cls)) faults.push_back({cls.line, msg::ownAncestor});
}

// A link class names both of its ends, each as Class::member: the friend,
// end-reader and clean-up code needs the class and the member of each end.
void checkLinkEnds(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  const std::string* source = modifierValue(cls.modifiers, "adSource");
  const std::string* target = modifierValue(cls.modifiers, "adTarget");
  if (!source && !target) return;
  if (!source || !target) {
    faults.push_back({cls.line, formatText("Link class %s needs both adSource and adTarget.", cls.name.c_str())});
    return;
  }
  // Written as a collector, a link class would be written twice: its version
  // would define the link's functions again and hand itself to the ends,
  // which hold the link.
  if (versionStateOf(cls).collectorClassMode)
    faults.push_back({cls.line, formatText("Link class %s cannot be a collector class.", cls.name.c_str())});
  for (const char* end : {"adSource", "adTarget"}) {
    const std::string& value = *modifierValue(cls.modifiers, end);
    size_t colon = value.find(':');
    size_t member = value.find_first_not_of(':', colon);
    if (colon == 0 || colon == std::string::npos || member == std::string::npos)
      faults.push_back({cls.line, formatText("Link class %s: %s must name a class and a member (Class::member).",
                                             cls.name.c_str(), end)});
  }
}

// A collector writes its version class itself, from its versioned members.
// A class of that name that names the collector as its own would be written
// a second time, and the header would keep only the first of the two.
void checkVersionClassPairing(const SchemaModel& model, const ClassRecord& cls, const OutputNames& names,
                              Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  const std::string* collectorName = modifierValue(cls.modifiers, "collector");
  if (!collectorName) return;
  const ClassRecord* collector = model.findClass(*collectorName);
  if (!collector || collector == &cls || !isDeclaredInHeader(*collector, names)) return;
  const VersionState written = versionStateOf(*collector);
  if (written.collectorClassMode && written.versionClassName == cls.name)
    faults.push_back({cls.line, formatText("Class %s is defined twice: its collector %s writes it as its version "
                                           "class; declare its members in %s instead.",
                                           cls.name.c_str(), collector->name.c_str(), collector->name.c_str())});
}

// A version class declared apart from its collector is written as a version
// class only, which keeps its versioned members and methods alone: any other
// would be declared nowhere.
void checkVersionClassMembers(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names) || !modifierValue(cls.modifiers, "collector")) return;
  EmitterState state;
  state.modulePrefix = names.modulePrefix;
  state.currentClassName = cls.name;
  for (const MemberDescriptor& member : buildMemberDescriptors(cls, state))
    if (!member.has(VERSIONED) && !member.inherited)
      faults.push_back(
          {member.attribute->line, formatText("Attribute %s of version class %s would be lost: a version class "
                                              "declared apart from its collector keeps only versioned members; "
                                              "mark it versioned.",
                                              member.memberName.c_str(), cls.name.c_str())});
  for (const MethodRecord& m : cls.methods)
    if (!m.inherited && !hasModifierIgnoringCase(m.modifiers, "versioned"))
      faults.push_back({cls.line, formatText("Method %s of version class %s would be lost: a version class declared "
                                           "apart from its collector keeps only versioned methods; mark it versioned.",
                                           m.name.value_or(std::string()).c_str(), cls.name.c_str())});
}

// Names the generated C++ writes as identifiers; a string literal in the IDL
// can hold blanks and punctuation that no C++ name can.
void checkNames(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  auto check = [&](const std::string& name, const char* what) {
    if (!isIdentifier(name))
      faults.push_back({cls.line, formatText("%s \"%s\" of class %s is no C++ name.", what, name.c_str(), cls.name.c_str())});
  };
  check(cls.name, "Class name");
  for (const AttributeRecord& a : cls.attributes) check(a.name, "Attribute");
  for (const MethodRecord& m : cls.methods) {
    check(m.name.value_or(std::string()), "Method");
    for (const ParameterRecord& p : m.parameters) check(p.name, "Parameter");
  }
  if (const std::string* tool = modifierValue(cls.modifiers, "adToolInterface")) check(*tool, "Tool interface");
}

// A relationship needs a cardinality: without one its member is a set but
// its accessors take a single object.
void checkRelationships(const SchemaModel& model, const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  EmitterState state;
  state.modulePrefix = names.modulePrefix;
  state.currentClassName = cls.name;
  const VersionState version = versionStateOf(cls);
  for (const MemberDescriptor& member : buildMemberDescriptors(cls, state)) {
    if (member.has(REL) && !member.has(CARD_11 | CARD_1N | CARD_N1 | CARD_MN))
      faults.push_back({cls.line, formatText("Relationship %s of class %s needs a cardinality (card).",
                                             member.memberName.c_str(), cls.name.c_str())});
    // An owned object that others may share is deleted with its last owner:
    // the destructor counts the owners through the far-end member.
    if (member.has(REL) && member.has(CONT) && member.has(CARD_N1 | CARD_MN) && !member.has(RELOBJ) &&
        member.targetMember.empty() && !member.inherited)
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s: an owned relationship to a shared object needs its "
                                   "far end (adTarget=\"Class::member\").",
                                   member.memberName.c_str(), cls.name.c_str())});
    // A version class declared apart from its collector ("collector") keeps
    // its relationships, but the far end and the link class know only the
    // collector, which has no such member.
    if (member.has(REL) && member.has(VERSIONED) && (member.has(RELOBJ) || !member.targetMember.empty()) &&
        !member.inherited && version.versionClassMode)
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s: a version class declared apart from its collector "
                                   "cannot hold a relationship with a far end or a link class.",
                                   member.memberName.c_str(), cls.name.c_str())});
    // A versioned link lives in the version class, whose link functions a
    // far end that is itself a collector does not reach.
    if (member.has(REL) && member.has(RELOBJ) && member.has(VERSIONED) && !member.inherited &&
        (version.collectorClassMode || version.versionClassMode)) {
      const ClassRecord* far = model.findClass(member.typeName);
      if (far && inheritsFrom(*far, "RVCollectorClass"))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: a versioned link cannot reach another "
                                     "collector; mark it nonVersioned.",
                                     member.memberName.c_str(), cls.name.c_str())});
      // The version's forwarders would call link functions that the
      // collector does not declare before the version class.
      else if (modifierValue(*member.modifiers, "virtual"))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: a versioned link cannot be virtual; "
                                     "mark it nonVersioned.",
                                     member.memberName.c_str(), cls.name.c_str())});
    }
    // A list keeps octets, texts or numbers; its setter has no copy for
    // anything else. Objects are held by a relationship.
    if (!member.has(REL) && member.has(SEQUENCE) && !typeIs(member, "octet") && !typeIs(member, "char *") &&
        !isNumberElement(member))
      faults.push_back({member.attribute->line,
                        formatText("Sequence %s of class %s: a sequence holds octets, strings or numbers, not %s; "
                                   "hold objects in a relationship instead (attribute ADRoleCollection %s; "
                                   "%s: card=\"1-N\").",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str(),
                                   member.memberName.c_str(), member.memberName.c_str())});
  }
}

// What the body writes from class and member modifiers: a set index names a
// path, an element class and kinds; update constraints begin with the
// attribute that their methods guard.
void checkBodyModifiers(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDefinedInBody(cls, names)) return;
  for (const AttributeRecord& a : cls.attributes)
    if (const std::string* value = modifierValue(a.modifiers, "setIndex"))
      if (commaFields(*value).size() < 3)
        faults.push_back({cls.line, formatText("setIndex of %s::%s needs a path, an element class and kinds.",
                                               cls.name.c_str(), a.name.c_str())});
  if (const std::string* value = modifierValue(cls.modifiers, "adUpdateConstraint")) {
    std::vector<std::string> items = commaPieces(*value);
    if (!items.empty() && items[0].find('=') == std::string::npos)
      faults.push_back({cls.line, formatText("adUpdateConstraint of class %s must begin with attribute=method.",
                                             cls.name.c_str())});
  }
}

}  // namespace

std::vector<ModelFault> checkModel(const SchemaModel& model, const OutputNames& names) {
  Faults faults;
  std::unordered_set<std::string> definedInBody;
  for (const ClassRecord& cls : model.classes) {
    checkAncestry(cls, faults);
    checkLinkEnds(cls, names, faults);
    checkVersionClassPairing(model, cls, names, faults);
    checkVersionClassMembers(cls, names, faults);
    checkNames(cls, names, faults);
    checkRelationships(model, cls, names, faults);
    checkBodyModifiers(cls, names, faults);
    // The body would define the class twice: code that cannot compile.
    if (isDefinedInBody(cls, names) && !definedInBody.insert(cls.name).second)
      faults.push_back({cls.line, formatText("Class %s is defined twice.", cls.name.c_str())});
  }
  return faults;
}

}  // namespace schemout
