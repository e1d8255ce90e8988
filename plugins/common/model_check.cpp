// The rules a model keeps so that every generator can carry it.
#include "model_check.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <set>

#include "class_file_format.h"
#include "code_names.h"
#include "cpp_identifier.h"
#include "meta_flags.h"
#include "model_shape_check.h"
#include "reserved_names.h"

namespace {

// What a class takes from the kernel: its members, as taken names.
std::vector<TakenMemberName> takenKernelMembers(const std::vector<KernelMember>& members) {
  std::vector<TakenMemberName> taken;
  for (const KernelMember& member : members)
    taken.push_back({std::string(member.name), member.kind, std::string(member.owner), true});
  return taken;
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
    std::vector<std::string> inOrder;
    eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) {
      byName_.emplace(fieldText(cls.name), &cls);
      inOrder.emplace_back(fieldText(cls.name));
    });
    for (const auto& [name, cls] : byName_) names_.insert(name);
    inOrder_ = std::move(inOrder);
    eachRecord<TextNode>(module.forwards, [&](const TextNode& forward) {
      if (forward.text) forwards_.insert(forwardedClassName(forward.text));
    });
  }

  // Whether code may name the class: one of the module's, one a forward
  // record declares, or one of the kernel's.
  bool declares(const std::string& name) const {
    return find(name) || forwards_.count(name) || isKernelClassName(name);
  }

  const ClassNode* find(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }

  // The names of the class's ancestors, nearest first, as far as the module
  // knows them: the chain ends at the first parent the module does not hold.
  std::vector<std::string> ancestorNames(const ClassNode& cls) const {
    std::vector<std::string> names;
    std::set<std::string> seen{std::string(fieldText(cls.name))};
    for (std::string parent(fieldText(cls.parentName)); !parent.empty() && seen.insert(parent).second;) {
      names.push_back(parent);
      const ClassNode* next = find(parent);
      if (!next) break;
      parent = fieldText(next->parentName);
    }
    return names;
  }

  ModuleClasses(const ModuleClasses&) = delete;
  ModuleClasses& operator=(const ModuleClasses&) = delete;

  // Whether a class of the module has a relationship of the name: its
  // relationships' names are gathered once.
  bool hasRelationship(const ClassNode& cls, const std::string& name) const {
    auto [at, fresh] = relationshipNames_.try_emplace(&cls);
    if (fresh)
      eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) { at->second.emplace(fieldText(rel.name)); });
    return at->second.count(name) > 0;
  }

  // The names of the module's classes.
  const ClassNameSet& names() const { return names_; }
  // The names that the generated code forms from them, gathered when first asked.
  const ClassFormedNames& formedNames() const {
    if (!formedNames_)
      formedNames_ = std::make_unique<ClassFormedNames>(std::vector<std::string_view>(inOrder_.begin(), inOrder_.end()));
    return *formedNames_;
  }

private:
  std::map<std::string, const ClassNode*> byName_;
  ClassNameSet names_;  // the keys of byName_
  std::vector<std::string> inOrder_;  // every class's name, in the module's order
  mutable std::unique_ptr<ClassFormedNames> formedNames_;
  std::set<std::string> forwards_;
  mutable std::unordered_map<const ClassNode*, std::unordered_set<std::string>> relationshipNames_;
};

void addMembersOf(std::vector<TakenMemberName>& taken, const ClassNode& cls) {
  const std::string owner(fieldText(cls.name));
  eachRecord<AttrNode>(cls.attributes, [&](const AttrNode& attr) {
    taken.push_back({std::string(fieldText(attr.name)), MemberKind::Attribute, owner});
  });
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
    taken.push_back({std::string(fieldText(rel.name)), MemberKind::Relationship, owner});
  });
  eachRecord<MethodNode>(cls.methods, [&](const MethodNode& method) {
    taken.push_back({std::string(fieldText(method.name)), MemberKind::Method, owner, false,
                     methodCodeName(fieldText(method.name), method.mask)});
  });
}

// A run of taken names in their order, indexed by name and by code name.
class TakenLayer {
public:
  TakenLayer() = default;
  explicit TakenLayer(std::vector<TakenMemberName> taken) {
    for (TakenMemberName& name : taken) add(std::move(name));
  }

  void add(TakenMemberName name) {
    taken_.push_back(std::move(name));
    const size_t at = taken_.size() - 1;
    byName_[taken_[at].name].push_back(at);
    // Only a method's code name counts, even an empty one.
    if (taken_[at].kind == MemberKind::Method) byCodeName_[taken_[at].codeName].push_back(at);
  }

  const TakenMemberName& at(size_t place) const { return taken_[place]; }

  // The places of the names equal to key, by name or by code name.
  const std::vector<size_t>* byName(const std::string& key) const { return placesOf(byName_, key); }
  const std::vector<size_t>* byCodeName(const std::string& key) const { return placesOf(byCodeName_, key); }

private:
  using Index = std::unordered_map<std::string, std::vector<size_t>>;
  static const std::vector<size_t>* placesOf(const Index& index, const std::string& key) {
    auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second;
  }

  std::vector<TakenMemberName> taken_;
  Index byName_, byCodeName_;
};

// The layers a class inherits, each built once for the module: the kernel's
// members (one layer for each set of kernel classes among the ancestors) and
// the own members of each class of the module.
class InheritedLayers {
public:
  explicit InheritedLayers(const ModuleClasses& classes) : classes_(classes) {}

  // What a class inherits, in the order memberNameProblem compares it: the
  // kernel's members, then those of its ancestors in the module, nearest first.
  std::vector<const TakenLayer*> of(const ClassNode& cls) {
    const std::vector<std::string> ancestors = classes_.ancestorNames(cls);
    const std::vector<KernelMember> kernel = kernelMembersOf(std::vector<std::string_view>(ancestors.begin(), ancestors.end()));
    std::vector<std::string_view> kernelKey;  // the kernel's own texts, which outlive the layers
    for (const KernelMember& member : kernel) kernelKey.insert(kernelKey.end(), {member.owner, member.name});
    auto [kernelLayer, fresh] = kernelLayers_.try_emplace(std::move(kernelKey));
    if (fresh) kernelLayer->second = TakenLayer(takenKernelMembers(kernel));
    std::vector<const TakenLayer*> layers{&kernelLayer->second};
    for (const std::string& ancestor : ancestors)
      if (const ClassNode* known = classes_.find(ancestor)) {
        auto [own, made] = ownLayers_.try_emplace(known);
        if (made) {
          std::vector<TakenMemberName> members;
          addMembersOf(members, *known);
          own->second = TakenLayer(std::move(members));
        }
        layers.push_back(&own->second);
      }
    return layers;
  }

private:
  const ModuleClasses& classes_;
  std::map<std::vector<std::string_view>, TakenLayer> kernelLayers_;
  std::unordered_map<const ClassNode*, TakenLayer> ownLayers_;
};

// The names a class has taken, in the order memberNameProblem compares them:
// the inherited layers, then its own members as they are added. A member is
// compared only with those that memberNameProblem could find against it, the
// first of them first.
class TakenNames {
public:
  explicit TakenNames(std::vector<const TakenLayer*> inherited) : layers_(std::move(inherited)) {
    layers_.push_back(&own_);
  }

  void add(TakenMemberName name) { own_.add(std::move(name)); }

  // Those of the taken names that memberNameProblem could find the name or
  // its code name against, in their order: those named like either, or like
  // a name formed from either or forming either, and the methods whose code
  // name is the name or so. memberNameProblem answers the same with them as
  // with all the taken names.
  std::vector<TakenMemberName> against(std::string_view name, std::string_view codeName,
                                       std::string_view className) const {
    std::vector<std::pair<size_t, size_t>> places;  // layer, place in it
    auto collect = [&](bool byCode, const std::string& key) {
      for (size_t layer = 0; layer < layers_.size(); ++layer)
        if (const std::vector<size_t>* found = byCode ? layers_[layer]->byCodeName(key) : layers_[layer]->byName(key))
          for (size_t at : *found) places.emplace_back(layer, at);
    };
    const std::string nameText(name);
    const std::vector<std::string> aroundName = namesFormedAround(name, className);
    for (bool byCode : {false, true}) {
      collect(byCode, nameText);
      for (const std::string& around : aroundName) collect(byCode, around);
    }
    if (!codeName.empty()) {
      collect(false, std::string(codeName));
      for (const std::string& around : namesFormedAround(codeName, className)) collect(false, around);
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    std::vector<TakenMemberName> found;
    for (const auto& [layer, at] : places) found.push_back(layers_[layer]->at(at));
    return found;
  }

private:
  std::vector<const TakenLayer*> layers_;
  TakenLayer own_;
};

std::string classPlace(const ClassNode& cls) { return "class " + quoted(fieldText(cls.name)); }

std::string memberPlace(const ClassNode& cls, MemberKind kind, std::string_view name) {
  return classPlace(cls) + ", " + memberKindName(kind) + " " + quoted(name);
}

// Each member against what the class inherits and the members before it.
ModelProblem memberNamesProblem(const ModuleClasses& classes, InheritedLayers& inherited, const ClassNode& cls) {
  TakenNames taken(inherited.of(cls));
  const std::string owner(fieldText(cls.name));
  ModelProblem problem;
  auto check = [&](const void* record, const std::string& name, MemberKind kind, uint32_t mask,
                   const std::string& codeName) {
    if (!problem.text.empty()) return;
    const bool overrides = kind == MemberKind::Method && (mask & MM_OVERRIDE);
    const bool constructs = kind == MemberKind::Method && (mask & MM_CONSTRUCTOR);
    if (std::string why = memberNameProblem(name, kind, overrides, owner, taken.against(name, codeName, owner), codeName,
                                            constructs);
        !why.empty()) {
      // A name the generated code keeps for itself is no other member's.
      const bool reserved = !reservedMemberNameProblem(name).empty() && name != owner;
      problem = {memberPlace(cls, kind, name) + ": the name " + why + (reserved ? "" : "; " + std::string(kMemberNameRule)),
                 record};
    } else if (std::string why = memberNamedLikeClassProblem(name, owner, classes.names()); !why.empty()) {
      problem = {memberPlace(cls, kind, name) + ": the name " + why, record};
    } else if (std::string why = methodCodeNameClassProblem(codeName, owner, classes.names()); !why.empty()) {
      problem = {memberPlace(cls, kind, name) + ": the name " + why, record};
    }
    taken.add({name, kind, owner, false, codeName});
  };
  eachRecord<AttrNode>(cls.attributes, [&](const AttrNode& attr) {
    check(&attr, std::string(fieldText(attr.name)), MemberKind::Attribute, 0, {});
  });
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
    check(&rel, std::string(fieldText(rel.name)), MemberKind::Relationship, 0, {});
  });
  eachRecord<MethodNode>(cls.methods, [&](const MethodNode& method) {
    const std::string name(fieldText(method.name));
    if (std::string why = methodCodeNameProblem(name, method.mask); problem.text.empty() && !why.empty())
      problem = {memberPlace(cls, MemberKind::Method, name) + ": the name " + why, &method};
    check(&method, name, MemberKind::Method, method.mask, methodCodeName(name, method.mask));
  });
  return problem;
}

// The far class and the relationship class, where the module holds them.
ModelProblem relationshipsProblem(const ModuleClasses& classes, const ClassNode& cls) {
  ModelProblem problem;
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
    if (!problem.text.empty()) return;
    const std::string place = memberPlace(cls, MemberKind::Relationship, fieldText(rel.name));
    const std::string far(fieldText(rel.typeName)), inverse(fieldText(rel.inverseName));
    if (const ClassNode* farClass = classes.find(far)) {
      // inverseNameProblem, the far class's relationships looked up rather than read through.
      const bool named = classes.hasRelationship(*farClass, inverse);
      if (std::string why = named ? std::string() : inverseNameProblem(inverse, far, {}); !why.empty()) {
        problem = {place + ": " + why, &rel};
        return;
      }
    }
    const std::string link(fieldText(rel.relClassName));
    if (const ClassNode* linkClass = classes.find(link); linkClass && !linkClass->isRelClass)
      problem = {place + ": the relationship class " + quoted(link) + " is not a relationship class", &rel};
  });
  return problem;
}

ModelProblem endsProblem(const ClassNode& cls) {
  if (!cls.isRelClass || (cls.sourceEnd && cls.targetEnd)) return {};
  return {classPlace(cls) + ": a relationship class needs both a source and a target end", &cls};
}

// A relationship class is a link: the code reads its ends through the
// members ADLink gives it. Where its ancestors end at a kernel class, that
// class must be ADLink; another module's class the module cannot see into.
ModelProblem linkParentProblem(const ModuleClasses& classes, const ClassNode& cls) {
  if (!cls.isRelClass || fieldText(cls.name) == "ADLink") return {};
  const std::vector<std::string> ancestors = classes.ancestorNames(cls);
  if (ancestors.empty() || std::find(ancestors.begin(), ancestors.end(), "ADLink") != ancestors.end()) return {};
  const std::string& last = ancestors.back();
  if (classes.find(last) || !isKernelClassName(last)) return {};
  return {classPlace(cls) + ": a relationship class derives from \"ADLink\", but its ancestors end at " + quoted(last),
          &cls};
}

bool hasMember(const ClassNode& cls, const std::string& name) {
  bool found = false;
  eachRecord<AttrNode>(cls.attributes, [&](const AttrNode& attr) { found = found || fieldText(attr.name) == name; });
  eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) { found = found || fieldText(rel.name) == name; });
  return found;
}

// The class's name against the names that the headers and the generated code
// keep, and each parameter's.
ModelProblem reservedNamesProblem(const ModuleClasses& classes, const ClassNode& cls, std::optional<CodeRoad> road) {
  if (std::string why = reservedClassNameProblem(fieldText(cls.name), classes.formedNames(), road); !why.empty())
    return {classPlace(cls) + ": the name " + why, &cls};
  ModelProblem problem;
  eachRecord<MethodNode>(cls.methods, [&](const MethodNode& method) {
    std::vector<std::string> types;  // of the parameters after the one at hand
    eachRecord<MethodParamNode>(method.params,
                                [&](const MethodParamNode& param) { types.emplace_back(fieldText(param.typeName)); });
    size_t at = 0;
    eachRecord<MethodParamNode>(method.params, [&](const MethodParamNode& param) {
      const std::string name(fieldText(param.name));
      const std::vector<std::string_view> later(types.begin() + static_cast<std::ptrdiff_t>(++at), types.end());
      if (!problem.text.empty() || name.empty()) return;
      std::string why = reservedParameterNameProblem(name, road);
      if (why.empty()) why = parameterHidesTypeProblem(name, later);
      // In the constructor's body a parameter named like a member would hide it.
      if (why.empty() && isConstructorMethod(fieldText(method.name), fieldText(cls.name), method.mask) &&
          hasMember(cls, name))
        why = "is the name of a member of the class, which it would hide in the constructor's body";
      if (!why.empty())
        problem = {memberPlace(cls, MemberKind::Method, fieldText(method.name)) + ", parameter " + quoted(name) +
                       ": the name " + why,
                   &param};
    });
  });
  return problem;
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

std::string modelNameProblem(std::string_view name) { return identifierProblem(name, CodeRoad::Cache); }

std::vector<TakenMemberName> kernelMembers(const std::vector<std::string>& ancestorNames) {
  return takenKernelMembers(kernelMembersOf(std::vector<std::string_view>(ancestorNames.begin(), ancestorNames.end())));
}

std::string memberNameProblem(std::string_view name, MemberKind kind, bool overrides, std::string_view className,
                              const std::vector<TakenMemberName>& taken, std::string_view codeName, bool constructs) {
  if (name == className && !(kind == MemberKind::Method && constructs))
    return kind == MemberKind::Method ? "is the name of its class, which only its constructor (a method marked "
                                        "Constructor) may take"
                                      : "is the name of its class";
  if (std::string why = reservedMemberNameProblem(name); !why.empty()) return why;
  if (kind != MemberKind::Method)
    if (std::string why = formedKernelMemberNameProblem(name, className); !why.empty()) return why;
  if (!codeName.empty() && codeName == className) return "is, without its last character, the name of its class";
  for (const TakenMemberName& other : taken) {
    // A trimmed or overloaded method's shorter name against an attribute, a
    // relationship or a kernel's method, whose signature is fixed.
    const bool codeNamesClash = kind == MemberKind::Method ? !codeName.empty() &&
                                                                 (other.kind != MemberKind::Method || other.kernel) &&
                                                                 other.name == codeName
                                                           : other.kind == MemberKind::Method && other.codeName == name;
    if (!other.kernel) {
      if (std::string why = formedMemberNameProblem(name, other.name, className); !why.empty()) return why;
      // The shorter name a trimmed or overloaded method has in code, against the names the code forms.
      if (kind == MemberKind::Method && !codeName.empty())
        if (std::string why = formedMemberNameProblem(codeName, other.name, className); !why.empty())
          return "is declared in code without its last character, as " + quoted(codeName) + ", and that name " + why;
      if (other.kind == MemberKind::Method && !other.codeName.empty())
        if (std::string why = formedMemberNameProblem(name, other.codeName, className); !why.empty())
          return why + ", which the method " + quoted(other.name) + " has in code without its last character";
    }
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
    // A method may take the name of an ancestor's method, marked Override or
    // not: C++ redefines or hides it (the shape checks judge its signature);
    // the kernel's methods have fixed signatures.
    if (inherited && !other.kernel && kind == MemberKind::Method && other.kind == MemberKind::Method) continue;
    std::string text = "is the name of the ";
    text += other.kernel ? "member" : memberKindName(other.kind);
    text += " " + quoted(other.name) + " of ";
    text += other.kernel ? "the kernel's class " : "class ";
    text += quoted(other.owner) + " already";
    // The kernel's methods have fixed signatures: not even Override takes their names.
    if (other.kernel && overrides) text += ", which no member may take, not even a method marked Override";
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

ModelProblem findUndeclaredClassProblem(const ModuleNode& module) {
  ModuleClasses classes(module);
  ModelProblem problem;
  eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) {
    eachRecord<RelNode>(cls.relationships, [&](const RelNode& rel) {
      const std::string far(fieldText(rel.typeName));
      if (problem.text.empty() && !classes.declares(far))
        problem = {memberPlace(cls, MemberKind::Relationship, fieldText(rel.name)) + ": the class " + quoted(far) +
                       " to which it leads is neither a class of the module nor declared by a forward record",
                   &rel};
    });
  });
  return problem;
}

std::string undeclaredClassProblem(const ModuleNode& module) { return findUndeclaredClassProblem(module).text; }

namespace {

ModelProblem findProblem(const ModuleNode& module, const CodeRoad* road) {
  ModelProblem problem;
  problem.text = codeNameProblem(module, road ? *road : CodeRoad::Cache, &problem.record);
  if (!problem.text.empty()) return problem;
  ModuleClasses classes(module);
  InheritedLayers inherited(classes);
  eachRecord<ClassNode>(module.classes, [&](const ClassNode& cls) {
    if (problem.text.empty())
      problem = reservedNamesProblem(classes, cls, road ? std::optional<CodeRoad>(*road) : std::nullopt);
    if (problem.text.empty()) problem = endsProblem(cls);
    if (problem.text.empty()) problem = linkParentProblem(classes, cls);
    if (problem.text.empty()) problem = memberNamesProblem(classes, inherited, cls);
    if (problem.text.empty()) problem = relationshipsProblem(classes, cls);
  });
  return problem;
}

}  // namespace

ModelProblem findModelProblem(const ModuleNode& module, CodeRoad road) { return findProblem(module, &road); }

ModelProblem findModelProblem(const ModuleNode& module) { return findProblem(module, nullptr); }

std::string modelProblem(const ModuleNode& module, CodeRoad road) { return findModelProblem(module, road).text; }

std::string modelProblem(const ModuleNode& module) { return findModelProblem(module).text; }
