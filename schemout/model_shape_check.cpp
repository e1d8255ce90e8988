// One function per shape the emitters rely on.
#include "model_shape_check.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "declarations.h"
#include "emit_support.h"
#include "emitter_state.h"
#include "kernel_members.h"
#include "member_descriptor.h"
#include "modifier_vocabulary.h"
#include "reserved_names.h"
#include "text_case.h"
#include "text_printer.h"

namespace schemout {

namespace {

using Faults = std::vector<ModelFault>;

std::vector<MemberDescriptor> membersOf(const ClassRecord& cls, const OutputNames& names) {
  EmitterState state;
  state.modulePrefix = names.modulePrefix;
  state.currentClassName = cls.name;
  return buildMemberDescriptors(cls, state);
}

// Held by value, an imbedded member's class is complete before the class
// that holds it: a class the file defines.
void checkImbeddedClasses(const SchemaModel& model, const ClassRecord& cls,
                          const std::vector<MemberDescriptor>& members, Faults& faults) {
  for (const MemberDescriptor& member : members)
    if (isImbedded(member) && !member.inherited && !member.has(STAR | STDTYPE | SEQUENCE | REL | EMBSET) &&
        !typeIs(member, "OIDstruct") && !model.findClass(member.typeName))
      faults.push_back({member.attribute->line,
                        formatText("Attribute %s of class %s: an imbedded %s must be a class this file defines; "
                                   "define interface %s before %s or hold it by pointer (%s*).",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str(),
                                   member.typeName.c_str(), cls.name.c_str(), member.typeName.c_str())});
}

// The link class hooks each of its ends in through the relationship
// functions that the end's class writes for that member: the member is a
// relationship the class declares itself.
void checkLinkEndMember(const ClassRecord& link, const char* end, const ClassRecord& endClass,
                        const std::string& member, Faults& faults) {
  const AttributeRecord* held = findAttribute(member, endClass, false);
  if (!held || held->inherited)
    faults.push_back({link.line, formatText("Link class %s: %s names %s::%s, but class %s declares no member %s of "
                                            "its own.",
                                            link.name.c_str(), end, endClass.name.c_str(), member.c_str(),
                                            endClass.name.c_str(), member.c_str())});
  else if (!findModifierIgnoringCase(held->modifiers, modifier::kCard) &&
           !findModifierIgnoringCase(held->modifiers, modifier::kAdRel))
    faults.push_back({link.line, formatText("Link class %s: %s names %s::%s, which is no relationship (card).",
                                            link.name.c_str(), end, endClass.name.c_str(), member.c_str())});
}

// A class of the file by its name or its tool interface, which the header
// defines to stand for it.
bool isClassOfFile(const SchemaModel& model, const ModelIndex& index, const std::string& name) {
  return model.findClass(name) || index.toolInterfaces.count(name);
}

// The classes a relationship names are written into its accessors: its far
// end's class and its link class are classes of the file.
void checkRelationshipClasses(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                              const std::vector<MemberDescriptor>& members, Faults& faults) {
  for (const MemberDescriptor& member : members) {
    if (!member.has(REL) || member.inherited) continue;
    if (findModifierIgnoringCase(*member.modifiers, modifier::kAdTarget) && !isClassOfFile(model, index, member.typeName))
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s: adTarget names class %s, which this file does not "
                                   "define; define interface %s or name a class it defines.",
                                   member.memberName.c_str(), cls.name.c_str(), member.typeName.c_str(),
                                   member.typeName.c_str())});
    for (const std::string& named : {member.typeName, member.linkClass})
      if (const ClassRecord* left = model.findClass(named); left && hasModifierIgnoringCase(left->modifiers, modifier::kAdcp))
        faults.push_back({member.attribute->line,
                          formatText("Relationship %s of class %s names class %s, which adcp leaves out of the "
                                     "written files; drop adcp from %s.",
                                     member.memberName.c_str(), cls.name.c_str(), named.c_str(), named.c_str())});
    if (member.has(RELOBJ) && !isClassOfFile(model, index, member.linkClass))
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s: adLink names class %s, which this file does not "
                                   "define; define the link class %s.",
                                   member.memberName.c_str(), cls.name.c_str(), member.linkClass.c_str(),
                                   member.linkClass.c_str())});
  }
  // A link class's ends, once both are there as Class::member.
  const std::string* source = modifierValue(cls.modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(cls.modifiers, modifier::kAdTarget);
  if (!source || !target) return;
  for (const char* end : {"adSource", "adTarget"})
    if (ScopedValue scoped = splitScopedValue(*modifierValue(cls.modifiers, end)); !scoped.member.empty()) {
      const std::string& endClass = scoped.className;
      if (!endClass.empty() && !isClassOfFile(model, index, endClass))
        faults.push_back({cls.line, formatText("Link class %s: %s names class %s, which this file does not define.",
                                               cls.name.c_str(), end, endClass.c_str())});
      else if (const ClassRecord* left = model.findClass(endClass);
               left && hasModifierIgnoringCase(left->modifiers, modifier::kAdcp))
        faults.push_back({cls.line, formatText("Link class %s: %s names class %s, which adcp leaves out of the "
                                               "written files; drop adcp from %s.",
                                               cls.name.c_str(), end, endClass.c_str(), endClass.c_str())});
      else if (left)
        checkLinkEndMember(cls, end, *left, scoped.member, faults);
    }
}

// A set index is made on the member's own set, which a member that keeps
// no data does not have.
void checkSetIndexData(const ClassRecord& cls, const std::vector<MemberDescriptor>& members, Faults& faults) {
  for (const MemberDescriptor& member : members)
    if (member.has(EMBSET) && member.has(NODATA) && !member.inherited &&
        modifierValue(*member.modifiers, modifier::kSetIndex)) {
      const std::string word(findModifier(*member.modifiers, modifier::kUserData) ? modifier::kUserData : modifier::kNoData);
      faults.push_back({member.attribute->line,
                        formatText("Attribute %s of class %s keeps no data (%s), but setIndex indexes its set; "
                                   "drop %s or setIndex.",
                                   member.memberName.c_str(), cls.name.c_str(), word.c_str(), word.c_str())});
    }
}

// The code names the classes of the file and the accessors and other
// functions it forms from each attribute's name: a member of such a name
// changes what they mean in the class.
void checkMembersNamedLikeWritten(const ModelIndex& index, const ClassRecord& cls, Faults& faults) {
  auto clash = [&](const std::string& name) -> std::string {
    if (!memberNamedLikeClassProblem(name, cls.name, index.classNames).empty()) return "class " + name + " of the file";
    for (const FormedName& formed : membersFormingName(name, cls.name, CodeRoad::Server))
      // The link functions are free functions, called by their qualified names.
      if (formed.what != "link function" && findAttribute(formed.member, cls, true))
        return "the " + std::string(formed.what) + " the code writes for attribute " + formed.member;
    return std::string();
  };
  for (const AttributeRecord& a : cls.attributes)
    if (std::string what = a.inherited ? std::string() : clash(a.name); !what.empty())
      faults.push_back({a.line, formatText("Attribute %s of class %s is named like %s; name it otherwise.",
                                           a.name.c_str(), cls.name.c_str(), what.c_str())});
  for (const MethodRecord& m : cls.methods) {
    // Marks on an ancestor's constructor would declare it here as a method
    // named like that class, which hides the class in this one.
    if (m.inherited && m.name && !memberNamedLikeClassProblem(*m.name, cls.name, index.classNames).empty())
      faults.push_back({m.line, formatText("Method %s of class %s is the constructor of class %s, which %s does not "
                                           "inherit; drop its marks here.",
                                           m.name->c_str(), cls.name.c_str(), m.name->c_str(), cls.name.c_str())});
    if (m.inherited) continue;
    if (std::string what = clash(m.name.value_or(std::string())); !what.empty()) {
      faults.push_back({m.line, formatText("Method %s of class %s is named like %s; name it otherwise.",
                                           m.name->c_str(), cls.name.c_str(), what.c_str())});
      continue;
    }
    // An overloaded method, or one given a methodName, is declared under
    // another name, which the same holds for.
    const std::string declared = declaredMethodName(m);
    if (declared == m.name.value_or(std::string()) || declared.empty()) continue;
    if (std::string what = clash(declared); !what.empty())
      faults.push_back({m.line, formatText("Method %s of class %s is declared as %s, which is named like %s; name it "
                                           "otherwise.",
                                           m.name->c_str(), cls.name.c_str(), declared.c_str(), what.c_str())});
  }
}

// Whether the class is written as a collector, with a version class of its
// own before it.
bool writesVersionClass(const ClassRecord& cls) {
  EmitterState state;
  state.currentClassName = cls.name;
  setupVersionState(cls, state);
  return state.version.collectorClassMode;
}

// Whether name is a version class that the code declares before it writes
// cls's: one of the kernel's, built from any collector and a predecessor;
// that of an ancestor collector; or one declared apart, for a collector cls
// derives from, that comes before cls or from another header.
bool isVersionClassBefore(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                          const OutputNames& names, const std::string& name) {
  if (isKernelVersionClassName(name)) return true;
  EmitterState state;
  std::unordered_set<const ClassRecord*> seen{&cls};  // a chain that comes round ends
  for (const ClassRecord* a = cls.parent; a && seen.insert(a).second; a = a->parent) {
    if (modifierValue(a->modifiers, modifier::kCollector) || !writesVersionClass(*a)) continue;
    state.currentClassName = a->name;
    if (versionClassNameOf(a, state) == name) return true;
  }
  const ClassRecord* apart = model.findClass(name);
  const std::string* collector = apart ? modifierValue(apart->modifiers, modifier::kCollector) : nullptr;
  if (!collector || !inheritsFrom(cls, *collector)) return false;
  if (!isDeclaredInHeader(*apart, names)) return true;
  return apart == &cls || index.comesBefore(*apart, cls);
}

// A version class derives from the version class of its collector's
// parent, or from one of the kernel's: not from the version class that
// another collector of the file writes, which is built from that one, nor
// from a name that no version class declared before it has.
void checkVersionParent(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                        const OutputNames& names, Faults& faults) {
  const std::string* versionParent = modifierValue(cls.modifiers, modifier::kVersionParent);
  if (!versionParent || !inheritsFrom(cls, "RVCollectorClass") || modifierValue(cls.modifiers, modifier::kCollector)) return;
  EmitterState state;
  state.currentClassName = cls.name;
  const std::string expected = versionClassNameOf(cls.parent, state);
  if (*versionParent == expected) return;
  for (const ClassRecord& other : model.classes) {
    if (&other == &cls || !isDeclaredInHeader(other, names) || !inheritsFrom(other, "RVCollectorClass") ||
        inheritsFrom(cls, other.name))
      continue;
    state.currentClassName = other.name;
    if (versionClassNameOf(&other, state) == *versionParent) {
      faults.push_back({cls.line, formatText("Class %s: versionParent %s is the version class of collector %s, which "
                                             "%s does not derive from; write versionParent = %s or leave it out.",
                                             cls.name.c_str(), versionParent->c_str(), other.name.c_str(),
                                             cls.name.c_str(), expected.c_str())});
      return;
    }
  }
  if (!isVersionClassBefore(model, index, cls, names, *versionParent))
    faults.push_back({cls.line, formatText("Class %s: versionParent %s is no version class declared before %s; write "
                                           "versionParent = %s or leave it out.",
                                           cls.name.c_str(), versionParent->c_str(), cls.name.c_str(),
                                           expected.c_str())});
}

// Only a collector has a version class: a class derived from
// RVCollectorClass.
void checkVersionClassOwner(const ClassRecord& cls, Faults& faults) {
  const std::string* versionClass = modifierValue(cls.modifiers, modifier::kVersionClass);
  if (!versionClass || inheritsFrom(cls, "RVCollectorClass")) return;
  faults.push_back({cls.line, formatText("Class %s names versionClass %s, but only a collector has a version class: "
                                         "derive %s from RVCollectorClass or drop versionClass.",
                                         cls.name.c_str(), versionClass->c_str(), cls.name.c_str())});
}

// C++ gives default values to the last parameters only, and to those a
// value can be copied into: in parameters.
void checkParameterDefaults(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  const char* n = m.name ? m.name->c_str() : "";
  const ParameterRecord* defaulted = nullptr;
  for (const ParameterRecord& p : m.parameters) {
    const std::string* value = modifierValue(m.modifiers, p.name);
    if (value && p.direction != Direction::In)
      faults.push_back({m.line, formatText("Parameter %s of method %s of class %s is %s and takes no default value; "
                                           "drop %s=%s.",
                                           p.name.c_str(), n, cls.name.c_str(),
                                           p.direction == Direction::Out ? "out" : "inout", p.name.c_str(),
                                           value->c_str())});
    else if (value && !defaulted)
      defaulted = &p;
    else if (!value && defaulted) {
      faults.push_back({m.line, formatText("Parameter %s of method %s of class %s has a default value, but %s after "
                                           "it has none; give %s one too or drop %s's.",
                                           defaulted->name.c_str(), n, cls.name.c_str(), p.name.c_str(),
                                           p.name.c_str(), defaulted->name.c_str())});
      defaulted = nullptr;
    }
  }
}

// What an API's request stub makes of its method: the stub copies each
// parameter by value into a structure it names params, beside the request
// req, and its body casts to the parameters' types and the return type.
void checkApiWords(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  const char* n = m.name ? m.name->c_str() : "";
  for (const ParameterRecord& p : m.parameters)
    if (p.direction != Direction::In) {
      faults.push_back({m.line, formatText("Method %s of class %s: an API takes in parameters only, and %s is %s.", n,
                                           cls.name.c_str(), p.name.c_str(),
                                           p.direction == Direction::Out ? "out" : "inout")});
      break;
    }
  for (const ParameterRecord& p : m.parameters)
    if (isApiStubName(p.name)) {
      faults.push_back({m.line, formatText("Method %s of class %s: an API's request stub takes the request as req "
                                           "and fills the structure params with the parameters, and parameter %s "
                                           "takes one of those names; name it otherwise.",
                                           n, cls.name.c_str(), p.name.c_str())});
      break;
    }
  // A parameter named like a word of one of those types would hide it there.
  std::vector<std::string_view> types{m.returnType};
  for (const ParameterRecord& p : m.parameters) types.push_back(p.typeText);
  for (const ParameterRecord& p : m.parameters)
    if (!parameterHidesTypeProblem(p.name, types).empty()) {
      faults.push_back({m.line, formatText("Method %s of class %s: an API's request stub names the types of its "
                                           "parameters and its return type after the parameters, and parameter %s "
                                           "is named like a word of one of them; name it otherwise.",
                                           n, cls.name.c_str(), p.name.c_str())});
      break;
    }
  if (m.name && *m.name == cls.name)
    faults.push_back({m.line, formatText("Method %s of class %s is named like its class: a constructor is no API; "
                                         "drop api.",
                                         n, cls.name.c_str())});
}

// An API's request stub is declared inside its class, and holds its
// parameters by value there: a class held so must be complete at that point,
// which the class itself and any class the header declares after it are not.
void checkApiValueClasses(const SchemaModel& model, const ClassRecord& cls, const OutputNames& names,
                          const MethodRecord& m, Faults& faults) {
  if (!hasModifierIgnoringCase(m.modifiers, modifier::kApi)) return;
  for (const ParameterRecord& p : m.parameters) {
    const std::string type(withoutConst(p.typeText));
    const ClassRecord* held = model.findClass(type);
    if (!held) continue;
    // Whether the header declares it before the class (rare: walked only for such a parameter).
    bool before = false;
    for (const ClassRecord& c : model.classes) {
      if (&c == &cls) break;
      if (&c == held) {
        before = isDeclaredInHeader(c, names);
        break;
      }
    }
    if (before) continue;
    const std::string why = held == &cls ? std::string("yet complete")
                                          : formatText("complete: the header does not declare it before %s",
                                                       cls.name.c_str());
    faults.push_back({m.line, formatText("Method %s of class %s: an API's request stub holds parameter %s by value "
                                         "inside its class, where class %s is not %s; pass it by pointer (in %s* %s).",
                                         m.name.value_or(std::string()).c_str(), cls.name.c_str(), p.name.c_str(),
                                         held->name.c_str(), why.c_str(), held->name.c_str(), p.name.c_str())});
    return;
  }
}

// What the words of a method make of its declaration: an init or term
// function stays "void name()", a constructor stays a constructor.
void checkMethodWords(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  const char* n = m.name ? m.name->c_str() : "";
  if ((hasModifierIgnoringCase(m.modifiers, modifier::kInitFunc) ||
       hasModifierIgnoringCase(m.modifiers, modifier::kTermFunc)) &&
      hasModifierIgnoringCase(m.modifiers, modifier::kStar))
    faults.push_back({m.line, formatText("Method %s of class %s: an init or term function returns void; drop star.",
                                         n, cls.name.c_str())});
  if (hasModifierIgnoringCase(m.modifiers, modifier::kApi)) checkApiWords(cls, m, faults);
}

// A method a class inherits and marks again keeps the marks of the class it
// comes from: together they must still make one declaration.
void checkInheritedMarks(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  if (!m.inherited) return;
  const char* n = m.name ? m.name->c_str() : "";
  if (hasModifierIgnoringCase(m.modifiers, modifier::kStatic) &&
      hasModifierIgnoringCase(m.modifiers, modifier::kConst))
    faults.push_back({m.line, formatText("Method %s of class %s is static where it is inherited from and const "
                                         "here: a static method cannot be const; drop const.",
                                         n, cls.name.c_str())});
  else if ((hasModifierIgnoringCase(m.modifiers, modifier::kInitFunc) ||
            hasModifierIgnoringCase(m.modifiers, modifier::kTermFunc)) &&
           (hasModifierIgnoringCase(m.modifiers, modifier::kStatic) ||
            hasModifierIgnoringCase(m.modifiers, modifier::kConst)))
    faults.push_back({m.line, formatText("Method %s of class %s: an init or term function is neither static nor "
                                         "const, with the marks it inherits; drop static and const here.",
                                         n, cls.name.c_str())});
}

// A static member function cannot stand where a base class declares one
// of the same name and parameters virtual. The header declares a method
// static when it is marked static and virtual when it is marked virtual
// only; a versioned method lives in the version classes, the others in the
// classes themselves.
// The ancestor, and its method, that declares virtual, in the same classes
// (the versioned ones or the others), the method that m declares again.
struct VirtualBase {
  const ClassRecord* cls = nullptr;
  const MethodRecord* method = nullptr;
};

VirtualBase virtualBaseOf(const ClassRecord& cls, const MethodRecord& m) {
  const std::string name = declaredMethodName(m);
  const bool versioned = hasModifierIgnoringCase(m.modifiers, modifier::kVersioned);
  auto sameParameters = [&](const MethodRecord& base) {
    return std::equal(m.parameters.begin(), m.parameters.end(), base.parameters.begin(), base.parameters.end(),
                      [](const ParameterRecord& a, const ParameterRecord& b) {
                        return a.direction == b.direction && a.typeText == b.typeText;
                      });
  };
  std::unordered_set<const ClassRecord*> seen = {&cls};
  for (const ClassRecord* c = cls.parent; c && seen.insert(c).second; c = c->parent)
    for (const MethodRecord& base : c->methods)
      if (declaredMethodName(base) == name && hasModifierIgnoringCase(base.modifiers, modifier::kVirtual) &&
          !hasModifierIgnoringCase(base.modifiers, modifier::kStatic) &&
          hasModifierIgnoringCase(base.modifiers, modifier::kVersioned) == versioned && sameParameters(base))
        return {c, &base};
  return {};
}

void checkStaticOverVirtual(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  if (!hasModifierIgnoringCase(m.modifiers, modifier::kStatic)) return;
  if (const ClassRecord* c = virtualBaseOf(cls, m).cls) {
    faults.push_back({m.line, formatText("Method %s of class %s is static, but class %s declares it virtual: a "
                                         "static method cannot take the place of a virtual one; drop static%s.",
                                         m.name.value_or(std::string()).c_str(), cls.name.c_str(), c->name.c_str(),
                                         m.inherited ? " here" : "")});
  }
}

// An inherited copy marked star returns a pointer where the base returns a
// value: where a base class declares the method virtual, the two return
// types conflict.
void checkStarOverVirtual(const ClassRecord& cls, const MethodRecord& m, Faults& faults) {
  if (!m.inherited || !hasModifierIgnoringCase(m.modifiers, modifier::kStar) ||
      hasModifierIgnoringCase(m.modifiers, modifier::kStatic))
    return;
  const VirtualBase base = virtualBaseOf(cls, m);
  if (!base.cls || hasModifierIgnoringCase(base.method->modifiers, modifier::kStar)) return;
  faults.push_back({m.line, formatText("Method %s of class %s: star makes it return a pointer, but class %s declares "
                                       "it virtual, returning a value; drop star here.",
                                       m.name.value_or(std::string()).c_str(), cls.name.c_str(), base.cls->name.c_str())});
}

// A method declared again over a virtual one of the same parameters
// overrides it, and must return what it returns: the same type, written the
// same way (star, or a reference through ref), or a pointer (not returned
// by reference) to a class derived from the class the virtual one points to,
// which the code has defined by then (the class itself, or one written
// before it).
bool returnsAsItsVirtualBase(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                             const MethodRecord& m, const MethodRecord& base) {
  const bool star = hasModifierIgnoringCase(m.modifiers, modifier::kStar);
  if (star != hasModifierIgnoringCase(base.modifiers, modifier::kStar)) return false;
  if (m.returnType == base.returnType) return true;
  // Returned by reference ("return" in ref, the same in both), a pointer is
  // no covariant type.
  if (const std::string* refs = modifierValue(m.modifiers, modifier::kRef))
    for (std::string piece : commaPieces(*refs)) {
      std::erase(piece, ' ');
      if (piece == "return") return false;
    }
  // One pointer, by star or by a "*" of the type, to a class.
  std::string mine = m.returnType, theirs = base.returnType;
  if (!star) {
    if (!mine.ends_with('*') || !theirs.ends_with('*')) return false;
    mine.pop_back(), theirs.pop_back();
    while (mine.ends_with(' ')) mine.pop_back();
    while (theirs.ends_with(' ')) theirs.pop_back();
  }
  // Every class of the code derives from ADObject.
  const ClassRecord* returned = model.findClass(mine);
  if (!returned || (theirs != "ADObject" && !inheritsFrom(*returned, theirs))) return false;
  return returned == &cls || index.comesBefore(*returned, cls);
}

void checkReturnOverVirtual(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                            const MethodRecord& m, Faults& faults) {
  // An API is declared as it is beside its request stub: the declarations conflict all the same.
  if (m.inherited || hasModifierIgnoringCase(m.modifiers, modifier::kStatic)) return;
  const VirtualBase base = virtualBaseOf(cls, m);
  if (!base.cls) return;
  // Const, or a parameter by reference, makes another function, which hides the virtual one.
  const std::string* refs = modifierValue(m.modifiers, modifier::kRef);
  const std::string* baseRefs = modifierValue(base.method->modifiers, modifier::kRef);
  if (hasModifierIgnoringCase(m.modifiers, modifier::kConst) !=
          hasModifierIgnoringCase(base.method->modifiers, modifier::kConst) ||
      (refs ? *refs : std::string()) != (baseRefs ? *baseRefs : std::string()))
    return;
  if (returnsAsItsVirtualBase(model, index, cls, m, *base.method)) return;
  faults.push_back({m.line, formatText("Method %s of class %s returns %s, but class %s declares it virtual with the "
                                       "same parameters, returning %s: return what it returns, or give it other "
                                       "parameters or another name.",
                                       m.name.value_or(std::string()).c_str(), cls.name.c_str(), m.returnType.c_str(),
                                       base.cls->name.c_str(), base.method->returnType.c_str())});
}

// Whether the class names the DLL whose body the run writes.
bool isOfOwnDll(const ClassRecord& cls, const OutputNames& names) {
  const std::string* dll = modifierValue(cls.modifiers, modifier::kDllname);
  return dll && (names.bodyStem.empty() || equalsIgnoringCase(*dll, names.bodyStem));
}

}  // namespace

ModelIndex::ModelIndex(const SchemaModel& model) {
  for (const ClassRecord& c : model.classes) {
    classNames.insert(c.name);
    if (const std::string* tool = modifierValue(c.modifiers, modifier::kAdToolInterface)) toolInterfaces.insert(*tool);
    lastPlaceOf[c.name] = placeOf.size();
    placeOf.emplace(&c, placeOf.size());
  }
}

bool ModelIndex::isDefinedAtOrAfter(const std::string& name, const ClassRecord& cls) const {
  auto last = lastPlaceOf.find(name);
  return last != lastPlaceOf.end() && last->second >= placeOf.at(&cls);
}

void checkModelShapes(const SchemaModel& model, const ModelIndex& index, const ClassRecord& cls,
                      const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  const std::vector<MemberDescriptor> members = membersOf(cls, names);
  checkImbeddedClasses(model, cls, members, faults);
  checkRelationshipClasses(model, index, cls, members, faults);
  checkVersionClassOwner(cls, faults);
  checkVersionParent(model, index, cls, names, faults);
  // The parent and the collector are declared with the class, in the same
  // header. A parent of another DLL comes from that DLL's header (the
  // kernel's, or one the user includes), whatever adcp says.
  if (cls.parent && hasModifierIgnoringCase(cls.parent->modifiers, modifier::kAdcp) && isOfOwnDll(*cls.parent, names))
    faults.push_back({cls.line, formatText("Class %s derives from %s, which adcp leaves out of the written files; "
                                           "drop adcp from %s.",
                                           cls.name.c_str(), cls.parent->name.c_str(), cls.parent->name.c_str())});
  if (const std::string* collector = modifierValue(cls.modifiers, modifier::kCollector))
    if (const ClassRecord* c = model.findClass(*collector); c && hasModifierIgnoringCase(c->modifiers, modifier::kAdcp))
      faults.push_back({cls.line, formatText("Class %s names collector %s, which adcp leaves out of the written "
                                             "files; drop adcp from %s.",
                                             cls.name.c_str(), c->name.c_str(), c->name.c_str())});
  // A static member has one cardinality of its own, which a relationship's would undo.
  for (const MemberDescriptor& member : members)
    if (member.has(REL) && !member.inherited && hasModifierIgnoringCase(*member.modifiers, modifier::kStatic))
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s cannot be static; drop static.",
                                   member.memberName.c_str(), cls.name.c_str())});
  if (isDefinedInBody(cls, names)) checkSetIndexData(cls, members, faults);
  checkMembersNamedLikeWritten(index, cls, faults);
  for (const MethodRecord& m : cls.methods) {
    checkParameterDefaults(cls, m, faults);
    checkInheritedMarks(cls, m, faults);
    checkMethodWords(cls, m, faults);
    checkApiValueClasses(model, cls, names, m, faults);
    checkStaticOverVirtual(cls, m, faults);
    checkStarOverVirtual(cls, m, faults);
    checkReturnOverVirtual(model, index, cls, m, faults);
  }
}

// The version classes that the collectors of the file write are classes of
// the code: no other class of the file may take the name of one, nor a
// member, which would change what the name means in its class.
void checkVersionClassNames(const SchemaModel& model, const OutputNames& names, Faults& faults) {
  std::map<std::string, const ClassRecord*> collectorOf;  // version class -> its collector
  for (const ClassRecord& c : model.classes) {
    if (!isDeclaredInHeader(c, names) || !writesVersionClass(c)) continue;
    EmitterState state;
    state.currentClassName = c.name;
    const std::string versionClass = versionClassNameOf(&c, state);
    if (auto [at, fresh] = collectorOf.emplace(versionClass, &c); !fresh)
      faults.push_back({c.line, formatText("Class %s writes the version class %s, which collector %s writes too; give "
                                           "%s a versionClass of its own.",
                                           c.name.c_str(), versionClass.c_str(), at->second->name.c_str(),
                                           c.name.c_str())});
  }
  if (collectorOf.empty()) return;
  auto refuse = [&](const ClassRecord& cls, const char* what, const std::string& name, const std::string& declared,
                    int line) {
    if (auto found = collectorOf.find(declared); found != collectorOf.end())
      faults.push_back({line, formatText("%s %s of class %s is named like the version class %s that the code writes "
                                         "for collector %s; name it otherwise.",
                                         what, name.c_str(), cls.name.c_str(), declared.c_str(),
                                         found->second->name.c_str())});
  };
  for (const ClassRecord& cls : model.classes) {
    if (!isDeclaredInHeader(cls, names)) continue;
    // A version class declared apart that names the collector writing it
    // is refused as defined twice.
    if (auto found = collectorOf.find(cls.name); found != collectorOf.end() && found->second != &cls) {
      const std::string* collector = modifierValue(cls.modifiers, modifier::kCollector);
      if (!collector || *collector != found->second->name)
        faults.push_back({cls.line, formatText("Class %s is named like the version class that the code writes for "
                                               "collector %s; name it otherwise.",
                                               cls.name.c_str(), found->second->name.c_str())});
    }
    for (const AttributeRecord& a : cls.attributes)
      if (!a.inherited) refuse(cls, "Attribute", a.name, a.name, a.line);
    for (const MethodRecord& m : cls.methods)
      if (!m.inherited && m.name) refuse(cls, "Method", *m.name, declaredMethodName(m), m.line);
  }
}

// A relationship that keeps no data (userData) has no member that a link
// class or another relationship's far-end functions could write to: the far
// end each relationship names, and the ends a link class names, each found
// as the member record its class holds or inherits.
void checkRelationshipData(const SchemaModel& model, const OutputNames& names, Faults& faults) {
  std::unordered_set<const AttributeRecord*> written;
  auto write = [&](const std::string& className, const std::string& memberName) {
    if (const ClassRecord* far = model.findClass(className))
      if (const AttributeRecord* end = findAttribute(memberName, *far, true)) written.insert(end);
  };
  std::vector<std::pair<const ClassRecord*, MemberDescriptor>> keepNoData;
  for (const ClassRecord& cls : model.classes) {
    if (!isDeclaredInHeader(cls, names)) continue;
    for (MemberDescriptor& member : membersOf(cls, names)) {
      if (!member.has(REL)) continue;
      if (!member.targetMember.empty()) write(member.typeName, member.targetMember);
      if (member.has(NODATA)) keepNoData.emplace_back(&cls, std::move(member));
    }
    for (std::string_view end : {modifier::kAdSource, modifier::kAdTarget})
      if (const std::string* value = modifierValue(cls.modifiers, end)) {
        const ScopedValue scoped = splitScopedValue(*value);
        write(scoped.className, scoped.member);
      }
  }
  for (const auto& [cls, member] : keepNoData)
    if (member.has(RELOBJ) ? !member.inherited : written.count(member.attribute) != 0)
      faults.push_back({member.attribute->line,
                        formatText("Relationship %s of class %s keeps no data (userData), but its far end or link "
                                   "class writes to it; drop userData.",
                                   member.memberName.c_str(), cls->name.c_str())});
}

}  // namespace schemout
