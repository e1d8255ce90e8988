// The rules a model keeps so that every generator can carry it.
#include "model_check.h"

#include <cctype>
#include <cstring>
#include <map>
#include <set>

#include "class_file_format.h"
#include "code_names.h"
#include "cpp_identifier.h"

namespace {

// Method mask bit: the method overrides one of an ancestor's.
constexpr uint32_t kMethodOverrides = 0x800;
// Method mask bits: the cache code declares the name without its last
// character (trimmed), and so does the server code (overloaded).
constexpr uint32_t kMethodTrimsName = 0x100;
constexpr uint32_t kMethodOverloads = 0x1000;

struct KernelMember {
  const char* name;
  MemberKind kind;
};

// The members of the kernel's base classes that a generated class inherits or
// declares itself; a member of the model with one of these names would hide
// or redeclare it. Every class has those of ADObject, the cache's and the
// server's, and the operations the cache generator declares in each class.
constexpr KernelMember kEveryClass[] = {
    {"whoAmI", MemberKind::Method},         {"getClassName", MemberKind::Method},
    {"createNewHandle", MemberKind::Method}, {"isNamedObject", MemberKind::Method},
    {"isRelationshipObject", MemberKind::Method}, {"isKindOf", MemberKind::Method},
    {"markDeleted", MemberKind::Method},    {"attributeTable", MemberKind::Method},
    {"nextAttributeTable", MemberKind::Method}, {"getChangeFlag", MemberKind::Method},
    {"setChangeBit", MemberKind::Method},   {"clearChangeBits", MemberKind::Method},
    {"getRepositoryKey", MemberKind::Method}, {"getObjectId", MemberKind::Method},
    {"processNotification", MemberKind::Method}, {"processChangeFlag", MemberKind::Method},
    {"isCreated", MemberKind::Method},      {"isDeleted", MemberKind::Method},
    {"newHandle", MemberKind::Method},      {"freeHandle", MemberKind::Method},
    {"changeBits", MemberKind::Attribute},  {"get", MemberKind::Method},
    {"set", MemberKind::Method},            {"isA", MemberKind::Method},
    {"classMetaData", MemberKind::Method},  {"adRunCreateConstraints", MemberKind::Method},
    {"adRunUpdateConstraints", MemberKind::Method}, {"getRelAttributeData", MemberKind::Method},
    {"segmentOf", MemberKind::Method},      {"latestVersion", MemberKind::Method},
    {"materialize", MemberKind::Method},    {"getCollector", MemberKind::Method},
    {"findController", MemberKind::Method}, {"isFrozen", MemberKind::Method},
    {"isVisible", MemberKind::Method},      {"isDestructed", MemberKind::Method},
    {"setDestructed", MemberKind::Method},  {"classSize", MemberKind::Method},
    {"ptrStorage", MemberKind::Method},     {"deleteLinks", MemberKind::Method},
    {"destructRelObjs", MemberKind::Method}, {"deleteString", MemberKind::Method},
    {"deleteSequence", MemberKind::Method}, {"createIdIndex", MemberKind::Method},
    {"assign", MemberKind::Method},         {"osrelPreviousId", MemberKind::Attribute},
    {"adBackptr", MemberKind::Attribute},
};
constexpr KernelMember kAnnotatedObject[] = {{"pAnnotationText", MemberKind::Relationship}};
constexpr KernelMember kPart[] = {
    {"adName", MemberKind::Attribute}, {"component", MemberKind::Attribute}, {"deleteLog", MemberKind::Attribute},
    {"list", MemberKind::Method},      {"retrieve", MemberKind::Method},     {"store", MemberKind::Method},
};
constexpr KernelMember kLink[] = {
    {"source", MemberKind::Relationship},   {"target", MemberKind::Relationship},
    {"getSource", MemberKind::Method},      {"getTarget", MemberKind::Method},
    {"sourceIsControlling", MemberKind::Method}, {"targetIsControlling", MemberKind::Method},
    {"remove_source", MemberKind::Method},  {"remove_target", MemberKind::Method},
    {"adSource", MemberKind::Attribute},    {"adTarget", MemberKind::Attribute},
    {"findMatch", MemberKind::Method},      {"replaceLink", MemberKind::Method},
    {"delete_link", MemberKind::Method},
};
constexpr KernelMember kViewRoot[] = {{"getById", MemberKind::Method}, {"removeFromPlasma", MemberKind::Method}};

struct KernelClass {
  const char* name;
  const KernelMember* first;
  const KernelMember* last;
};

template <size_t N>
constexpr KernelClass kernelClass(const char* name, const KernelMember (&members)[N]) {
  return {name, members, members + N};
}

constexpr KernelClass kKernelClasses[] = {
    kernelClass("ADAnnotatedObject", kAnnotatedObject),
    kernelClass("RVPart", kPart),
    kernelClass("ADLink", kLink),
    kernelClass("ADViewRoot", kViewRoot),
};

void addKernelMembers(std::vector<TakenMemberName>& taken, const char* owner, const KernelMember* first,
                      const KernelMember* last) {
  for (const KernelMember* member = first; member != last; ++member)
    taken.push_back({member->name, member->kind, owner, true});
}

std::string fieldText(const char (&field)[kModelNameSize]) {
  return std::string(field, ::strnlen(field, kModelNameSize));
}

std::string quoted(std::string_view text) { return "\"" + printableName(text) + "\""; }

template <typename Record, typename Visit>
void eachRecord(const NodeList* list, Visit visit) {
  for (const NodeList* node = list ? list->next : nullptr; node; node = node->next)
    if (node->data) visit(*static_cast<const Record*>(node->data));
}

// The classes of a module by name; the first of a name counts.
class ModuleClasses {
public:
  explicit ModuleClasses(const ModuleNode& module) {
    eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) { byName_.emplace(fieldText(cls.name), &cls); });
    eachRecord<TextNode>(module.forwards, [&](const TextNode& forward) {
      if (forward.text) forwards_.insert(forwardName(forward.text));
    });
  }

  // Whether code may name the class: one of the module's, one a forward
  // record declares, or one of the kernel's.
  bool declares(const std::string& name) const {
    if (find(name) || forwards_.count(name) || name == "ADObject") return true;
    for (const KernelClass& kernel : kKernelClasses)
      if (name == kernel.name) return true;
    return false;
  }

  const ClassNode* find(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }

  // The names of the class's ancestors, nearest first, as far as the module
  // knows them: the chain ends at the first parent the module does not hold.
  std::vector<std::string> ancestorNames(const ClassNode& cls) const {
    std::vector<std::string> names;
    std::set<std::string> seen{fieldText(cls.name)};
    for (std::string parent = fieldText(cls.parentName); !parent.empty() && seen.insert(parent).second;) {
      names.push_back(parent);
      const ClassNode* next = find(parent);
      if (!next) break;
      parent = fieldText(next->parentName);
    }
    return names;
  }

private:
  // The class a forward record declares: "class Name;" or the bare name.
  static std::string forwardName(std::string_view text) {
    auto skipBlanks = [&text] { while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1); };
    skipBlanks();
    if (text.substr(0, 6) == "class " ) text.remove_prefix(6), skipBlanks();
    size_t end = 0;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    return std::string(text.substr(0, end));
  }

  std::map<std::string, const ClassNode*> byName_;
  std::set<std::string> forwards_;
};

void addMembersOf(std::vector<TakenMemberName>& taken, const ClassNode& cls) {
  const std::string owner = fieldText(cls.name);
  eachRecord<AttrNode>(cls.attributes,
                       [&](const AttrNode& attr) { taken.push_back({fieldText(attr.name), MemberKind::Attribute, owner}); });
  eachRecord<RelNode>(cls.relationships,
                      [&](const RelNode& rel) { taken.push_back({fieldText(rel.name), MemberKind::Relationship, owner}); });
  eachRecord<MethodNode>(cls.methods, [&](const MethodNode& method) {
    taken.push_back({fieldText(method.name), MemberKind::Method, owner, false,
                     methodCodeName(fieldText(method.name), method.mask)});
  });
}

// What a class inherits: the members of its ancestors in the module and the kernel's.
std::vector<TakenMemberName> inheritedMembers(const ModuleClasses& classes, const ClassNode& cls) {
  std::vector<std::string> ancestors = classes.ancestorNames(cls);
  std::vector<TakenMemberName> taken = kernelMembers(ancestors);
  for (const std::string& ancestor : ancestors)
    if (const ClassNode* known = classes.find(ancestor)) addMembersOf(taken, *known);
  return taken;
}

std::string classPlace(const ClassNode& cls) { return "class " + quoted(fieldText(cls.name)); }

std::string memberPlace(const ClassNode& cls, MemberKind kind, const std::string& name) {
  return classPlace(cls) + ", " + memberKindName(kind) + " " + quoted(name);
}

// Each member against what the class inherits and the members before it.
std::string memberNamesProblem(const ModuleClasses& classes, const ClassNode& cls) {
  std::vector<TakenMemberName> taken = inheritedMembers(classes, cls);
  const std::string owner = fieldText(cls.name);
  std::string problem;
  auto check = [&](const std::string& name, MemberKind kind, bool overrides, const std::string& codeName) {
    if (!problem.empty()) return;
    if (std::string why = memberNameProblem(name, kind, overrides, owner, taken, codeName); !why.empty())
      problem = memberPlace(cls, kind, name) + ": the name " + why + "; " + kMemberNameRule;
    taken.push_back({name, kind, owner, false, codeName});
  };
  eachRecord<AttrNode>(cls.attributes,
                       [&](const AttrNode& attr) { check(fieldText(attr.name), MemberKind::Attribute, false, {}); });
  eachRecord<RelNode>(cls.relationships,
                      [&](const RelNode& rel) { check(fieldText(rel.name), MemberKind::Relationship, false, {}); });
  eachRecord<MethodNode>(cls.methods, [&](const MethodNode& method) {
    const std::string name = fieldText(method.name);
    if (std::string why = methodCodeNameProblem(name, method.mask); problem.empty() && !why.empty())
      problem = memberPlace(cls, MemberKind::Method, name) + ": the name " + why;
    check(name, MemberKind::Method, (method.mask & kMethodOverrides) != 0, methodCodeName(name, method.mask));
  });
  return problem;
}

std::vector<std::string> relationshipNames(const ClassNode& cls) {
  std::vector<std::string> names;
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) { names.push_back(fieldText(rel.name)); });
  return names;
}

// The far class and the relationship class, where the module holds them.
std::string relationshipsProblem(const ModuleClasses& classes, const ClassNode& cls) {
  std::string problem;
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
    if (!problem.empty()) return;
    const std::string place = memberPlace(cls, MemberKind::Relationship, fieldText(rel.name));
    const std::string far = fieldText(rel.typeName), inverse = fieldText(rel.inverseName);
    if (const ClassNode* farClass = classes.find(far)) {
      if (std::string why = inverseNameProblem(inverse, far, relationshipNames(*farClass)); !why.empty()) {
        problem = place + ": " + why;
        return;
      }
    }
    const std::string link = fieldText(rel.relClassName);
    if (const ClassNode* linkClass = classes.find(link); linkClass && !linkClass->isRelClass)
      problem = place + ": the relationship class " + quoted(link) + " is not a relationship class";
  });
  return problem;
}

std::string endsProblem(const ClassNode& cls) {
  if (!cls.isRelClass || (cls.sourceEnd && cls.targetEnd)) return {};
  return classPlace(cls) + ": a relationship class needs both a source and a target end";
}

}  // namespace

static_assert(kModelNameMax == 199, "the rules and messages below name the 199 characters of a model name");

const char* const kModelNameRule =
    "a name must be a C++ identifier (letters, digits and \"_\", not beginning with a digit, not a C++ keyword) "
    "of at most 199 characters";
const char* const kMemberNameRule =
    "each member of a class needs a name of its own, different from the names of the other attributes, "
    "relationships and methods of the class, of its ancestors and of the repository kernel's base classes";

const char* const kModuleNameRule =
    "a module name must be made of letters, digits and \"_\", not begin with a digit, have at most 199 characters "
    "and not be a keyword of the class-file format such as CLASS or ATTR";

std::string generatedModuleNameProblem(std::string_view name) {
  if (name.empty()) return "is missing";
  if (name.size() > static_cast<size_t>(kModelNameMax)) return "is longer than the 199 characters the model holds";
  // The cache C++ header guard is made of it, and the file names.
  if (!isIdentifierText(name)) return "is not made of letters, digits and \"_\" beginning with a letter or \"_\"";
  // The class-file header: a keyword would read back as a record.
  if (findClsRecord(name)) return "is a keyword of the class-file format";
  return {};
}

const char* memberKindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::Attribute:
      return "attribute";
    case MemberKind::Relationship:
      return "relationship";
    case MemberKind::Method:
      return "method";
  }
  return "member";
}

std::string modelNameProblem(std::string_view name) {
  if (name.empty()) return "is missing";
  if (name.size() > static_cast<size_t>(kModelNameMax)) return "is longer than the 199 characters the model holds";
  if (!isCppIdentifier(name)) return "is not a C++ identifier";
  return {};
}

std::vector<TakenMemberName> kernelMembers(const std::vector<std::string>& ancestorNames) {
  std::vector<TakenMemberName> taken;
  addKernelMembers(taken, "ADObject", std::begin(kEveryClass), std::end(kEveryClass));
  for (const KernelClass& kernel : kKernelClasses)
    for (const std::string& ancestor : ancestorNames)
      if (ancestor == kernel.name) addKernelMembers(taken, kernel.name, kernel.first, kernel.last);
  return taken;
}

std::string methodCodeName(std::string_view name, uint32_t mask) {
  if (!(mask & (kMethodTrimsName | kMethodOverloads)) || name.size() < 2) return {};
  return std::string(name.substr(0, name.size() - 1));
}

std::string methodCodeNameProblem(std::string_view name, uint32_t mask) {
  if (!(mask & (kMethodTrimsName | kMethodOverloads)) || name.size() != 1) return {};
  return "has a single character, and an overloaded or trimmed method is declared in code without its name's last "
         "character, which would leave it no name";
}

std::string memberNameProblem(std::string_view name, MemberKind kind, bool overrides, std::string_view className,
                              const std::vector<TakenMemberName>& taken, std::string_view codeName) {
  if (name == className) return "is the name of its class";
  if (!codeName.empty() && codeName == className) return "is, without its last character, the name of its class";
  for (const TakenMemberName& other : taken) {
    // A trimmed or overloaded method's shorter name against an attribute, a
    // relationship or a kernel's method, whose signature is fixed.
    const bool codeNamesClash = kind == MemberKind::Method ? !codeName.empty() &&
                                                                 (other.kind != MemberKind::Method || other.kernel) &&
                                                                 other.name == codeName
                                                           : other.kind == MemberKind::Method && other.codeName == name;
    if (codeNamesClash) {
      return kind == MemberKind::Method
                 ? "is, without its last character as the code declares it, the name of the " +
                       std::string(other.kernel ? "member" : memberKindName(other.kind)) + " " + quoted(other.name) +
                       " of " + (other.kernel ? "the kernel's class " : "class ") + quoted(other.owner) + " already"
                 : "is the name that the method " + quoted(other.name) + " of class " + quoted(other.owner) +
                       " has in code, without its last character, already";
    }
    if (other.name != name) continue;
    bool inherited = other.owner != className;
    // Override reuses the name of an ancestor's method; the kernel's methods have fixed signatures.
    if (overrides && inherited && !other.kernel && kind == MemberKind::Method && other.kind == MemberKind::Method)
      continue;
    std::string text = "is the name of the ";
    text += other.kernel ? "member" : memberKindName(other.kind);
    text += " " + quoted(other.name) + " of ";
    text += other.kernel ? "the kernel's class " : "class ";
    text += quoted(other.owner) + " already";
    return text;
  }
  return {};
}

std::string inverseNameProblem(std::string_view inverse, std::string_view returnClass,
                               const std::vector<std::string>& relationshipNames) {
  for (const std::string& name : relationshipNames)
    if (name == inverse) return {};
  return "the inverse name " + quoted(inverse) + " names no relationship of class " + quoted(returnClass);
}

std::string undeclaredClassProblem(const ModuleNode& module) {
  ModuleClasses classes(module);
  std::string problem;
  eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) {
    eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
      const std::string far = fieldText(rel.typeName);
      if (problem.empty() && !classes.declares(far))
        problem = memberPlace(cls, MemberKind::Relationship, fieldText(rel.name)) + ": the class " + quoted(far) +
                  " to which it leads is neither a class of the module nor declared by a forward record";
    });
  });
  return problem;
}

std::string modelProblem(const ModuleNode& module) {
  if (std::string problem = codeNameProblem(module); !problem.empty()) return problem;
  ModuleClasses classes(module);
  std::string problem;
  eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) {
    if (problem.empty()) problem = endsProblem(cls);
    if (problem.empty()) problem = memberNamesProblem(classes, cls);
    if (problem.empty()) problem = relationshipsProblem(classes, cls);
  });
  return problem;
}
