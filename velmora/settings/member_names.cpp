// The member names a class and its family hold already.
#include "member_names.h"

#include <set>

#include "model_walks.h"
#include "reserved_names.h"

namespace velmora {

namespace {

// Appends the name of each attribute, relationship and method of metaClass except the object
// `except`, each tagged with its kind and with the class's name as owner, so a clash can be
// reported with the class that holds the name.
void addMembers(std::vector<TakenMemberName>& taken, const RVMetaClass& metaClass, const ADObject& except) {
  const std::string owner = nameOf(metaClass);
  // One generic loop serves both attributes and relationships, since their entries need only name,
  // kind and owner.
  auto add = [&](const auto& members, MemberKind kind) {
    for (const auto& member : members)
      if (!(member == except)) taken.push_back({textOf(member->_get_adName()), kind, owner});
  };
  add(attributesOf(metaClass), MemberKind::Attribute);
  add(relationshipsOf(metaClass), MemberKind::Relationship);
  // Methods are walked apart from the other members because their entries also carry the shorter
  // name the method has in code.
  for (const RVMethod& method : methodsOf(metaClass))
    if (!(method == except)) {
      std::string name = textOf(method->_get_adName());
      // The entry's flag after the owner is left false, and its last field is what methodCodeName
      // makes of the name and the attribute mask.
      taken.push_back({name, MemberKind::Method, owner, false, methodCodeName(name, method->_get_attrMask())});
    }
}

// A generated descendant carries its own members beside the class's, so a new
// member of the class must not take one of their names either.
void addDescendants(std::vector<TakenMemberName>& taken, const RVMetaClass& metaClass, const ADObject& except,
                    std::set<_ADObject*>& seen) {
  // Depth first: each child's own members go in before those of its descendants.
  for (const RVMetaClass& child : childrenOf(metaClass)) {
    // A class met a second time, whether reached through two paths or through a loop in the model,
    // is skipped, which also ends the recursion.
    if (!seen.insert(*child).second) continue;
    addMembers(taken, child, except);
    addDescendants(taken, child, except, seen);
  }
}

}  // namespace

// Gathers the class's own names first, then those of each ancestor up to the root, then those of
// every descendant, and finally the kernel's names chosen by the ancestor names. One `seen` set is
// shared by the ancestor walk and the descendant walk, so no class is counted twice.
std::vector<TakenMemberName> takenMemberNames(const RVMetaClass& metaClass, const ADObject& member) {
  // The class is seeded into `seen`, so a parent chain that loops back to it stops there, and the
  // descendant walk never adds it again.
  std::set<_ADObject*> seen{*metaClass};
  // Ancestor names in order from the direct parent upward; kernelMembers picks the kernel's names
  // from them.
  std::vector<std::string> ancestors;
  std::vector<TakenMemberName> taken;
  addMembers(taken, metaClass, member);
  for (RVMetaClass ancestor = parentOf(metaClass); ancestor && seen.insert(*ancestor).second;
       ancestor = parentOf(ancestor)) {
    ancestors.push_back(nameOf(ancestor));
    addMembers(taken, ancestor, member);
  }
  addDescendants(taken, metaClass, member, seen);
  for (TakenMemberName& kernel : kernelMembers(ancestors)) taken.push_back(std::move(kernel));
  return taken;
}

// Weighs each member's name against newName taken as the class name, attributes first, then
// relationships, then methods, and returns the first problem found.
std::string classNameProblemIn(const RVMetaClass& metaClass, const std::string& newName) {
  // No taken names are passed, so no clash with other members can come up here.
  auto problemOf = [&newName](const std::string& name, MemberKind kind, bool overrides, const std::string& codeName) {
    std::string why = memberNameProblem(name, kind, overrides, newName, {}, codeName);
    // A problem gets the member's kind and quoted name in front, e.g. `attribute "email" `
    // followed by the reason; no problem stays empty.
    return why.empty() ? why : std::string(memberKindName(kind)) + " \"" + name + "\" " + why;
  };
  for (const RVAttribute& attribute : attributesOf(metaClass))
    if (std::string why = problemOf(textOf(attribute->_get_adName()), MemberKind::Attribute, false, {}); !why.empty())
      return why;
  for (const RVRelationship& relationship : relationshipsOf(metaClass))
    if (std::string why = problemOf(textOf(relationship->_get_adName()), MemberKind::Relationship, false, {});
        !why.empty())
      return why;
  for (const RVMethod& method : methodsOf(metaClass)) {
    std::string name = textOf(method->_get_adName());
    std::uint32_t mask = method->_get_attrMask();
    // The override bit of the mask tells memberNameProblem whether the method overrides.
    if (std::string why = problemOf(name, MemberKind::Method, (mask & MM_OVERRIDE) != 0, methodCodeName(name, mask));
        !why.empty())
      return why;
  }
  return {};
}

// The class itself is among the names, as it belongs to its own subsystem.
std::vector<std::string> subsystemClassNames(const RVMetaClass& metaClass) {
  std::vector<std::string> names;
  if (RVSubsystem subsystem = subsystemOf(metaClass))
    for (const RVMetaClass& cls : classesOf(subsystem)) names.push_back(nameOf(cls));
  return names;
}

// For each class of the subsystem but `except`, looks first for a member whose own name conflicts
// with className, then for a method whose shorter name in code conflicts with it. The first hit is
// returned.
std::string memberHoldingClassName(const RVSubsystem& subsystem, const std::string& className,
                                   const RVMetaClass& except) {
  if (!subsystem) return {};
  // A single view on className, which outlives the loop because className is a parameter.
  const std::vector<std::string_view> classNames{className};
  for (const RVMetaClass& cls : classesOf(subsystem)) {
    if (cls == except) continue;
    const std::string owner = nameOf(cls);
    auto holder = [&](const auto& members, MemberKind kind) -> std::string {
      for (const auto& member : members)
        if (std::string name = textOf(member->_get_adName());
            !memberNamedLikeClassProblem(name, owner, classNames).empty())
          return std::string(memberKindName(kind)) + " \"" + name + "\" of the class \"" + owner + "\"";
      return {};
    };
    // All three lookups run before the loop looks at them; the order of the list decides which hit
    // wins when there are several: attribute, then relationship, then method.
    for (std::string found : {holder(attributesOf(cls), MemberKind::Attribute),
                              holder(relationshipsOf(cls), MemberKind::Relationship),
                              holder(methodsOf(cls), MemberKind::Method)})
      if (!found.empty()) return found;
    // A trimmed or overloaded method has a shorter name in code.
    for (const RVMethod& method : methodsOf(cls))
      if (std::string name = textOf(method->_get_adName());
          !methodCodeNameClassProblem(methodCodeName(name, method->_get_attrMask()), owner, classNames).empty())
        return std::string(memberKindName(MemberKind::Method)) + " \"" + name + "\" of the class \"" + owner +
               "\" (in code, without its last character)";
  }
  return {};
}

// Runs three checks in turn and returns the first non-empty answer: the name against every taken
// name of the family and kernel, then against the names of the subsystem's classes, then the
// method's code name against those classes.
std::string memberNameProblemIn(const RVMetaClass& metaClass, const ADObject& member, const std::string& name,
                                MemberKind kind, bool overrides, const std::string& codeName, bool constructs) {
  const std::string className = nameOf(metaClass);
  if (std::string why = memberNameProblem(name, kind, overrides, className, takenMemberNames(metaClass, member),
                                          codeName, constructs);
      !why.empty())
    return why;
  const std::vector<std::string> classes = subsystemClassNames(metaClass);
  // Views into `classes`, which lives until the function returns.
  const std::vector<std::string_view> classNames(classes.begin(), classes.end());
  if (std::string why = memberNamedLikeClassProblem(name, className, classNames); !why.empty()) return why;
  return methodCodeNameClassProblem(codeName, className, classNames);
}

}  // namespace velmora
