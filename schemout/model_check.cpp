// The model checks, one function per fault, run over every class.
#include "model_check.h"

#include <unordered_map>
#include <unordered_set>

#include "cpp_keywords.h"
#include "kernel_members.h"
#include "method_names.h"
#include "name_rules.h"
#include "reserved_names.h"
#include "emit_support.h"
#include "emitter_state.h"
#include "member_descriptor.h"
#include "model_shape_check.h"
#include "modifier_vocabulary.h"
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
  const std::string* source = modifierValue(cls.modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(cls.modifiers, modifier::kAdTarget);
  if (!source && !target) return;
  if (!source || !target) {
    faults.push_back({cls.line, formatText("Link class %s needs both adSource and adTarget.", cls.name.c_str())});
    return;
  }
  // The ends are read through the members ADLink gives a link.
  if (!inheritsFrom(cls, "ADLink"))
    faults.push_back({cls.line, formatText("Link class %s names its ends (adSource, adTarget) but does not derive "
                                           "from ADLink; derive it from ADLink.",
                                           cls.name.c_str())});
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
  const std::string* collectorName = modifierValue(cls.modifiers, modifier::kCollector);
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
  if (!isDeclaredInHeader(cls, names) || !modifierValue(cls.modifiers, modifier::kCollector)) return;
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
    if (!m.inherited && !hasModifierIgnoringCase(m.modifiers, modifier::kVersioned))
      faults.push_back({m.line, formatText("Method %s of version class %s would be lost: a version class declared "
                                         "apart from its collector keeps only versioned methods; mark it versioned.",
                                         m.name.value_or(std::string()).c_str(), cls.name.c_str())});
}

// A version class declared apart has no constructor without arguments: a
// class derived from it is built as it is, from the same collector and a
// predecessor, so it names the same collector.
void checkVersionClassDerivation(const SchemaModel& model, const ClassRecord& cls, const OutputNames& names,
                                 Faults& faults) {
  if (!isDeclaredInHeader(cls, names) || !cls.parent) return;
  const ClassRecord* versionParent = findVersionClassAncestor(*cls.parent);
  if (!versionParent) return;
  const std::string& parentCollector = *modifierValue(versionParent->modifiers, modifier::kCollector);
  const std::string* collector = modifierValue(cls.modifiers, modifier::kCollector);
  const ClassRecord* collectorClass = collector ? model.findClass(*collector) : nullptr;
  if (collector && (*collector == parentCollector || (collectorClass && inheritsFrom(*collectorClass, parentCollector))))
    return;
  faults.push_back({cls.line, formatText("Class %s derives from version class %s, which is built from its collector "
                                         "%s: mark %s collector = %s.",
                                         cls.name.c_str(), versionParent->name.c_str(), parentCollector.c_str(),
                                         cls.name.c_str(), parentCollector.c_str())});
}

// Names the generated C++ writes as identifiers; a string literal in the IDL
// can hold blanks and punctuation that no C++ name can.
void checkNames(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  // reserved: why the generated code keeps the name for itself, if it does.
  auto check = [&](const std::string& name, const char* what, int line, const std::string& reserved = {}) {
    if (!isServerIdentifier(name))
      faults.push_back({line, formatText("%s \"%s\" of class %s is no C++ name.", what, name.c_str(), cls.name.c_str())});
    else if (!reserved.empty())
      faults.push_back({line, formatText("%s \"%s\" of class %s: the name %s.", what, name.c_str(), cls.name.c_str(),
                                         reserved.c_str())});
  };
  check(cls.name, "Class name", cls.line, reservedClassNameProblem(cls.name, {}, CodeRoad::Server));
  for (const AttributeRecord& a : cls.attributes) {
    if (a.inherited) continue;
    std::string reserved = reservedMemberNameProblem(a.name, CodeRoad::Server);
    if (reserved.empty()) reserved = formedKernelMemberNameProblem(a.name, cls.name, CodeRoad::Server);
    check(a.name, "Attribute", a.line, reserved);
  }
  for (const MethodRecord& m : cls.methods) {
    if (m.inherited) continue;
    check(m.name.value_or(std::string()), "Method", m.line, reservedMemberNameProblem(m.name.value_or(std::string()), CodeRoad::Server));
    // The server code declares an overloaded method without its name's last character.
    if (m.name && hasModifierIgnoringCase(m.modifiers, modifier::kOverload) &&
        !modifierValue(m.modifiers, modifier::kMethodName) && methodCodeNameIsEmpty(*m.name, MM_OVERLOAD))
      faults.push_back({m.line, formatText("Method %s of class %s: an overloaded method is declared without its "
                                           "name's last character, which leaves it no name.",
                                           m.name->c_str(), cls.name.c_str())});
    else if (const std::string* declared = modifierValue(m.modifiers, modifier::kMethodName))
      check(*declared, "Method name", m.line);
    else if (m.name && hasModifierIgnoringCase(m.modifiers, modifier::kOverload)) {
      const std::string declaredName = declaredMethodName(m);
      std::string why = isServerIdentifier(declaredName) ? reservedMemberNameProblem(declaredName, CodeRoad::Server)
                                                         : "is no C++ name";
      if (!why.empty())
        faults.push_back({m.line, formatText("Method %s of class %s: an overloaded method is declared without its "
                                             "name's last character, as %s, and that name %s; name it otherwise.",
                                             m.name->c_str(), cls.name.c_str(), declaredName.c_str(), why.c_str())});
    }
    for (size_t at = 0; at < m.parameters.size(); ++at) {
      const ParameterRecord& p = m.parameters[at];
      std::string reserved = reservedParameterNameProblem(p.name, CodeRoad::Server);
      if (reserved.empty()) {
        std::vector<std::string_view> later;
        for (size_t next = at + 1; next < m.parameters.size(); ++next) later.push_back(m.parameters[next].typeText);
        reserved = parameterHidesTypeProblem(p.name, later);
      }
      check(p.name, "Parameter", m.line, reserved);
    }
  }
  if (const std::string* tool = modifierValue(cls.modifiers, modifier::kAdToolInterface)) check(*tool, "Tool interface", cls.line);
}

// Whether a method of the class or of an ancestor declares the name in code
// under another name of its own ("overload", "methodName").
bool isDeclaredMethodName(const std::string& name, const ClassRecord& cls) {
  std::unordered_set<const ClassRecord*> seen;
  for (const ClassRecord* c = &cls; c && seen.insert(c).second; c = c->parent)
    for (const MethodRecord& m : c->methods)
      if (m.name && *m.name != name && declaredMethodName(m) == name) return true;
  return false;
}

// A member's name is its own: not that of another member of the class, of a
// method beside it, of the class or of a member of the kernel.
void checkMemberNames(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  const char* c = cls.name.c_str();
  std::unordered_set<std::string> attributes;
  for (const AttributeRecord& a : cls.attributes) {
    if (a.inherited) continue;
    const char* n = a.name.c_str();
    if (!attributes.insert(a.name).second)
      faults.push_back({a.line, formatText("Attribute %s of class %s is declared twice.", n, c)});
    else if (isServerKernelMemberName(a.name))
      faults.push_back({a.line, formatText("Attribute %s of class %s is named like a member of the kernel's classes.", n, c)});
    else if (a.name == cls.name)
      faults.push_back({a.line, formatText("Attribute %s of class %s is named like its class.", n, c)});
    else if (findMethod(a.name, cls, true) || isDeclaredMethodName(a.name, cls))
      faults.push_back({a.line, formatText("Attribute %s of class %s is named like a method of the class.", n, c)});
  }
  for (const MethodRecord& m : cls.methods) {
    if (m.inherited || !m.name) continue;
    if (isServerKernelMemberName(*m.name))
      faults.push_back({m.line, formatText("Method %s of class %s is named like a member of the kernel's classes.",
                                           m.name->c_str(), c)});
  }
}

// A static method has no object to be const for. The body writes an init
// function as the constructor's body and a term function as the
// destructor's: each is a plain "void name()".
// What tells two declarations of one name apart in C++: the parameters and const.
std::string overloadKey(const MethodRecord& m) {
  std::string key = declaredMethodName(m) + "(";
  for (const ParameterRecord& p : m.parameters) key += std::to_string(static_cast<int>(p.direction)) + p.typeText + ",";
  return key + (hasModifierIgnoringCase(m.modifiers, modifier::kConst) ? ") const" : ")");
}

void checkMethodMarks(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  // Each declaration, with the method that made it first.
  std::unordered_map<std::string, std::string> declarations;
  for (const MethodRecord& m : cls.methods) {
    if (m.inherited) continue;
    if (m.name) {
      auto [first, isNew] = declarations.emplace(overloadKey(m), *m.name);
      const std::string declared = declaredMethodName(m);
      if (!isNew && first->second != *m.name) {
        faults.push_back({m.line, formatText("Method %s of class %s is declared as %s, like method %s of the class "
                                             "with the same parameters; name it otherwise.",
                                             m.name->c_str(), cls.name.c_str(), declared.c_str(),
                                             first->second.c_str())});
      } else if (!isNew) {
        faults.push_back({m.line, formatText("Method %s of class %s is declared twice with the same parameters.",
                                             m.name->c_str(), cls.name.c_str())});
      }
    }
    if (hasModifierIgnoringCase(m.modifiers, modifier::kStatic) &&
        hasModifierIgnoringCase(m.modifiers, modifier::kConst))
      faults.push_back({m.line, formatText("Method %s of class %s cannot be both static and const.",
                                           m.name.value_or(std::string()).c_str(), cls.name.c_str())});
    const char* n = m.name ? m.name->c_str() : "";
    // A constructor is neither virtual, static nor const.
    if (m.name && *m.name == cls.name &&
        (hasModifierIgnoringCase(m.modifiers, modifier::kVirtual) ||
         hasModifierIgnoringCase(m.modifiers, modifier::kStatic) ||
         hasModifierIgnoringCase(m.modifiers, modifier::kConst)))
      faults.push_back({m.line, formatText("Method %s of class %s is named like its class: a constructor is neither "
                                           "virtual, static nor const.",
                                           n, cls.name.c_str())});
    // A method named like its class with parameters is declared as a
    // constructor; versioned would declare it in the version class, where it
    // would be a method named like another class.
    if (m.name && declaredMethodName(m) == cls.name && !m.parameters.empty() &&
        !carries(m.modifiers, modifier::kConstructor) && hasModifierIgnoringCase(m.modifiers, modifier::kVersioned) &&
        versionStateOf(cls).collectorClassMode)
      faults.push_back({m.line, formatText("Method %s of class %s is named like its class, a constructor, which "
                                           "versioned would move into the version class %s, where it is no "
                                           "constructor; drop versioned.",
                                           n, cls.name.c_str(), versionStateOf(cls).versionClassName.c_str())});
    // The constructor calls the init function and the destructor the term
    // function: neither can be the constructor itself.
    if (m.name && *m.name == cls.name &&
        (hasModifierIgnoringCase(m.modifiers, modifier::kInitFunc) ||
         hasModifierIgnoringCase(m.modifiers, modifier::kTermFunc)))
      faults.push_back({m.line, formatText("Method %s of class %s is named like its class: a constructor is neither "
                                           "the init nor the term function.",
                                           n, cls.name.c_str())});
    std::unordered_set<std::string> parameterNames;
    for (const ParameterRecord& p : m.parameters)
      if (!parameterNames.insert(p.name).second)
        faults.push_back({m.line, formatText("Parameter %s of method %s of class %s is declared twice.", p.name.c_str(),
                                             n, cls.name.c_str())});
    // "return" in the reference list returns by reference, which void cannot,
    // nor a constructor, which returns nothing.
    const bool constructor = m.name && declaredMethodName(m) == cls.name;
    if (m.returnType == "void" || constructor)
      if (const ModifierRecord* refs = findModifierIgnoringCase(m.modifiers, modifier::kRef); refs && refs->value)
        for (std::string r : commaPieces(*refs->value)) {
          std::erase(r, ' ');
          if (r != "return") continue;
          if (constructor)
            faults.push_back({m.line, formatText("Method %s of class %s is named like its class: a constructor "
                                                 "returns nothing by reference; drop return from ref.",
                                                 n, cls.name.c_str())});
          else
            faults.push_back({m.line, formatText("Method %s of class %s returns void, which it cannot return by "
                                                 "reference.",
                                                 n, cls.name.c_str())});
        }
    if (!isDefinedInBody(cls, names)) continue;
    for (std::string_view role : {modifier::kInitFunc, modifier::kTermFunc}) {
      if (!hasModifierIgnoringCase(m.modifiers, role)) continue;
      if (hasModifierIgnoringCase(m.modifiers, modifier::kInitFunc) &&
          hasModifierIgnoringCase(m.modifiers, modifier::kTermFunc)) {
        if (role[0] == 'i')
          faults.push_back({m.line, formatText("Method %s of class %s cannot be both the init and the term function.",
                                               m.name.value_or(std::string()).c_str(), cls.name.c_str())});
        continue;
      }
      // The body defines it and calls it from the constructor or destructor.
      if (!headerDeclaresMethod(m))
        faults.push_back({m.line, formatText("Method %s of class %s: %s is defined by the code, but the header "
                                             "declares no method whose name begins with _get_, _set_ or qobD; "
                                             "name it otherwise.",
                                             m.name.value_or(std::string()).c_str(), cls.name.c_str(),
                                             role[0] == 'i' ? "an init function" : "a term function")});
      if (!m.parameters.empty() || m.returnType != "void" || hasModifierIgnoringCase(m.modifiers, modifier::kStatic) ||
          hasModifierIgnoringCase(m.modifiers, modifier::kConst))
        faults.push_back({m.line, formatText("Method %s of class %s: %s takes no parameters, returns void and is "
                                             "neither static nor const.",
                                             m.name.value_or(std::string()).c_str(), cls.name.c_str(),
                                             role[0] == 'i' ? "an init function" : "a term function")});
    }
  }
}

// The source end of a link class is the end marked adPrimary: the end
// classes declare the link's end readers with the ends the member's mark
// gives, and the link class with the ends it names.
void checkLinkEndMarks(const SchemaModel& model, const ClassRecord& cls, const MemberDescriptor& member,
                       Faults& faults) {
  if (!member.has(REL) || !member.has(RELOBJ) || member.inherited) return;
  const ClassRecord* link = model.findClass(member.linkClass);
  if (!link) return;
  const std::string* source = modifierValue(link->modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(link->modifiers, modifier::kAdTarget);
  if (!source || !target) return;
  auto isEnd = [&](const std::string& value) {
    ScopedValue end = splitScopedValue(value);
    return end.className == cls.name && end.member == member.memberName;
  };
  const bool isSource = isEnd(*source), isTarget = isEnd(*target);
  const char* n = member.memberName.c_str();
  const char* l = member.linkClass.c_str();
  if (member.has(PRIM) && isTarget && !isSource)
    faults.push_back({member.attribute->line,
                      formatText("Relationship %s of class %s is the target end of link class %s: adPrimary belongs "
                                 "on its source end %s, not here.",
                                 n, cls.name.c_str(), l, source->c_str())});
  else if (!member.has(PRIM) && isSource && !isTarget)
    faults.push_back({member.attribute->line,
                      formatText("Relationship %s of class %s is the source end of link class %s: mark it adPrimary.",
                                 n, cls.name.c_str(), l)});
}

// A relationship through a link class declares the link's end readers with
// its own class and the class its far end names; the link class declares
// them with the classes of its ends. Two declarations that differ in their
// classes cannot stand side by side.
void checkLinkEndClasses(const SchemaModel& model, const ClassRecord& cls, const MemberDescriptor& member,
                         const VersionState& version, Faults& faults) {
  if (!member.has(REL) || !member.has(RELOBJ) || member.has(NODATA) || member.inherited) return;
  // A versioned member of a collector is written into the version class the
  // collector writes, whose end readers name the collector as their own class.
  if (version.versionClassMode && !member.has(VERSIONED)) return;
  const ClassRecord* link = model.findClass(member.linkClass);
  if (!link) return;
  const std::string* source = modifierValue(link->modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(link->modifiers, modifier::kAdTarget);
  if (!source || !target) return;
  const std::string sourceClass = splitScopedValue(*source).className;
  const std::string targetClass = splitScopedValue(*target).className;
  const std::string& own = version.versionClassMode ? version.collectorClassName : cls.name;
  const std::string& mine = member.has(PRIM) ? own : member.typeName;
  const std::string& far = member.has(PRIM) ? member.typeName : own;
  if (mine == sourceClass && far == targetClass) return;
  faults.push_back({member.attribute->line,
                    formatText("Relationship %s of class %s: through link class %s it joins %s to %s, but link class "
                               "%s joins %s to %s (adSource, adTarget); name the far end with "
                               "adTarget=\"Class::member\" and mark adPrimary on the source end.",
                               member.memberName.c_str(), cls.name.c_str(), member.linkClass.c_str(), mine.c_str(),
                               far.c_str(), member.linkClass.c_str(), sourceClass.c_str(), targetClass.c_str())});
}

// The two ends of a direct relationship write their own relationship
// functions by their own cardinality, and each calls the other's by the
// cardinality it reads from its own: the far end's "N-1" mirrors a "1-N".
void checkMirroredCards(const MemberDescriptor& member, const ClassRecord& cls, const ClassRecord& far,
                        const AttributeRecord& farEnd, Faults& faults) {
  const ModifierRecord* own = findModifierIgnoringCase(member.attribute->modifiers, modifier::kCard);
  const ModifierRecord* other = findModifierIgnoringCase(farEnd.modifiers, modifier::kCard);
  if (!own || !other) return;
  const std::string mine = own->value.value_or(std::string());
  const std::string theirs = other->value.value_or(std::string());
  auto one = [](const std::string& card, size_t at) { return card.size() > at && card[at] == '1'; };
  if (one(mine, 0) == one(theirs, 2) && one(mine, 2) == one(theirs, 0)) return;
  const std::string mirrored = std::string(one(mine, 2) ? "1" : "N") + "-" + (one(mine, 0) ? "1" : "N");
  faults.push_back({member.attribute->line,
                    formatText("Relationship %s of class %s has card=\"%s\", but its far end %s::%s has card=\"%s\"; "
                               "the far end's cardinality mirrors this one's: card=\"%s\".",
                               member.memberName.c_str(), cls.name.c_str(), mine.c_str(), far.name.c_str(),
                               farEnd.name.c_str(), theirs.c_str(), mirrored.c_str())});
}

// True when the class's code declares the functions of the link class: it
// holds, as its own, a member through that link whose data it keeps itself.
bool declaresLinkFunctions(const ClassRecord& cls, const std::string& link, std::string_view modulePrefix) {
  const VersionState version = versionStateOf(cls);
  for (const MemberDescriptor& member : buildMemberDescriptors(cls, modulePrefix, cls.name))
    if (member.has(REL) && member.has(RELOBJ) && !member.has(NODATA) && !member.inherited &&
        member.linkClass == link && !(version.collectorClassMode && member.has(VERSIONED)) &&
        !(version.versionClassMode && !member.has(VERSIONED)))
      return true;
  return false;
}

// True when an imbedded member's class is or derives from a version class
// declared apart.
bool imbeddedVersionClass(const SchemaModel& model, const MemberDescriptor& member) {
  const ClassRecord* held = model.findClass(member.typeName);
  return held && findVersionClassAncestor(*held);
}

// A relationship needs a cardinality: without one its member is a set but
// its accessors take a single object.
void checkRelationships(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                        const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  EmitterState state;
  state.modulePrefix = names.modulePrefix;
  state.currentClassName = cls.name;
  const VersionState version = versionStateOf(cls);
  for (const MemberDescriptor& member : buildMemberDescriptors(cls, state)) {
    // A member that names itself an end of its link wrongly is told so once.
    const size_t before = faults.size();
    checkLinkEndMarks(model, cls, member, faults);
    if (faults.size() == before) checkLinkEndClasses(model, cls, member, version, faults);
    // The code hands the link class to functions that take an ADLink.
    if (member.has(REL) && member.has(RELOBJ) && !member.inherited)
      if (const ClassRecord* link = model.findClass(member.linkClass); link && !inheritsFrom(*link, "ADLink"))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: adLink names class %s, which does not derive from "
                                     "ADLink; derive %s from ADLink.",
                                     member.memberName.c_str(), cls.name.c_str(), link->name.c_str(),
                                     link->name.c_str())});
    // The setters make a link with the functions the link class writes for
    // its ends, which one that names neither end does not write.
    if (member.has(REL) && member.has(RELOBJ) && !member.inherited)
      if (const ClassRecord* link = model.findClass(member.linkClass);
          link && inheritsFrom(*link, "ADLink") && !modifierValue(link->modifiers, modifier::kAdSource) &&
          !modifierValue(link->modifiers, modifier::kAdTarget))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: link class %s names none of its ends; name them "
                                     "there (adSource=\"Class::member\", adTarget=\"Class::member\").",
                                     member.memberName.c_str(), cls.name.c_str(), link->name.c_str())});
    // An imbedded member is an object held by value, which the destructor
    // marks destructed with the class. An object identity held by value is
    // held so already: imbed changes nothing there.
    if (isImbedded(member) && !member.inherited && member.has(STAR | STDTYPE | SEQUENCE | REL | EMBSET) &&
        !(typeIs(member, "OIDstruct") && !member.has(STAR | SEQUENCE | REL | EMBSET)))
      faults.push_back({member.attribute->line,
                        formatText("Attribute %s of class %s: only an object held by value can be imbedded, not %s.",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str())});
    // Held by value, its class is complete before the class that holds it.
    else if (isImbedded(member) && !member.inherited && index.isDefinedAtOrAfter(member.typeName, cls))
      faults.push_back({member.attribute->line,
                        formatText("Attribute %s of class %s: an imbedded %s must be a class defined before %s.",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str(),
                                   cls.name.c_str())});
    // Held by value, it is built with the class, without arguments.
    else if (isImbedded(member) && !member.inherited && imbeddedVersionClass(model, member))
      faults.push_back({member.attribute->line,
                        formatText("Attribute %s of class %s: %s is a version class, built from its collector, and "
                                   "cannot be imbedded; hold it by reference instead.",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str())});
    // The far end of a relationship is a member of the class it names; that
    // of a direct one is a relationship.
    if (member.has(REL) && !member.targetMember.empty() && !member.inherited) {
      const ClassRecord* far = model.findClass(member.typeName);
      const AttributeRecord* farEnd = far ? findAttribute(member.targetMember, *far, true) : nullptr;
      if (far && isDeclaredInHeader(*far, names) && !farEnd)
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: its far end %s has no member %s.",
                                     member.memberName.c_str(), cls.name.c_str(), far->name.c_str(),
                                     member.targetMember.c_str())});
      else if (far && isDeclaredInHeader(*far, names) && !member.has(RELOBJ) &&
               !findModifierIgnoringCase(farEnd->modifiers, modifier::kCard) &&
               !findModifierIgnoringCase(farEnd->modifiers, modifier::kAdRel))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: its far end %s::%s is no relationship (card).",
                                     member.memberName.c_str(), cls.name.c_str(), far->name.c_str(),
                                     member.targetMember.c_str())});
      else if (far && isDeclaredInHeader(*far, names) && !member.has(RELOBJ))
        checkMirroredCards(member, cls, *far, *farEnd, faults);
    }
    if (member.has(REL) && !member.has(CARD_11 | CARD_1N | CARD_N1 | CARD_MN))
      faults.push_back({member.attribute->line, formatText("Relationship %s of class %s needs a cardinality (card).",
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
      else if (modifierValue(*member.modifiers, modifier::kVirtual))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: a versioned link cannot be virtual; "
                                     "mark it nonVersioned.",
                                     member.memberName.c_str(), cls.name.c_str())});
    }
    // A collector leaves a versioned link's functions to its version class,
    // whose code finds them through the class at the far end: that class
    // holds its own end of the link.
    if (member.has(REL) && member.has(RELOBJ) && member.has(VERSIONED) && !member.has(NODATA) && !member.inherited &&
        version.collectorClassMode) {
      const ClassRecord* far = model.findClass(member.typeName);
      if (far && model.findClass(member.linkClass) && !inheritsFrom(*far, "RVCollectorClass") &&
          !declaresLinkFunctions(*far, member.linkClass, names.modulePrefix))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s: a versioned link of a collector needs its far end "
                                     "%s to hold a relationship through link class %s; give %s one or mark %s "
                                     "nonVersioned.",
                                     member.memberName.c_str(), cls.name.c_str(), far->name.c_str(),
                                     member.linkClass.c_str(), far->name.c_str(), member.memberName.c_str())});
    }
    // The same holds for the far end's forwarders of a versioned direct
    // relationship: they would hand the version to functions that take the collector.
    if (member.has(REL) && !member.has(RELOBJ) && member.has(VERSIONED) && !member.targetMember.empty() &&
        !member.inherited && version.collectorClassMode && modifierValue(*member.modifiers, modifier::kVirtual))
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s: a versioned relationship with a far end cannot be "
                                   "virtual; mark it nonVersioned.",
                                   member.memberName.c_str(), cls.name.c_str())});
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
    if (const std::string* value = modifierValue(a.modifiers, modifier::kSetIndex))
      if (commaFields(*value).size() < 3)
        faults.push_back({cls.line, formatText("setIndex of %s::%s needs a path, an element class and kinds.",
                                               cls.name.c_str(), a.name.c_str())});
  if (const std::string* value = modifierValue(cls.modifiers, modifier::kAdUpdateConstraint)) {
    std::vector<std::string> items = commaPieces(*value);
    if (!items.empty() && items[0].find('=') == std::string::npos)
      faults.push_back({cls.line, formatText("adUpdateConstraint of class %s must begin with attribute=method.",
                                             cls.name.c_str())});
  }
}

}  // namespace

std::vector<ModelFault> modelWarnings(const SchemaModel& model, const OutputNames& names) {
  Faults warnings;
  for (const ClassRecord& cls : model.classes) {
    if (!isDefinedInBody(cls, names) || !modifierValue(cls.modifiers, modifier::kAdDeleteConstraint)) continue;
    if (!modifierValue(cls.modifiers, modifier::kAdSource) && !modifierValue(cls.modifiers, modifier::kAdTarget))
      warnings.push_back({cls.line, formatText("The delete constraint %s of class %s will never run: only link classes "
                                               "run delete constraints.",
                                               modifierValue(cls.modifiers, modifier::kAdDeleteConstraint)->c_str(),
                                               cls.name.c_str())});
  }
  return warnings;
}

std::vector<ModelFault> checkModel(const SchemaModel& model, const OutputNames& names) {
  Faults faults;
  std::unordered_set<std::string> definedInBody;
  const ModelIndex index(model);
  for (const ClassRecord& cls : model.classes) {
    checkAncestry(cls, faults);
    checkLinkEnds(cls, names, faults);
    checkVersionClassPairing(model, cls, names, faults);
    checkVersionClassMembers(cls, names, faults);
    checkVersionClassDerivation(model, cls, names, faults);
    checkNames(cls, names, faults);
    checkMemberNames(cls, names, faults);
    checkMethodMarks(cls, names, faults);
    checkRelationships(model, index, cls, names, faults);
    checkBodyModifiers(cls, names, faults);
    checkModelShapes(model, index, cls, names, faults);
    // The body would define the class twice: code that cannot compile.
    if (isDefinedInBody(cls, names) && !definedInBody.insert(cls.name).second)
      faults.push_back({cls.line, formatText("Class %s is defined twice.", cls.name.c_str())});
  }
  checkVersionClassNames(model, names, faults);
  checkRelationshipData(model, names, faults);
  return faults;
}

}  // namespace schemout
