// Building and reading the schema model.
#include "schema_model.h"

#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

ClassRecord& SchemaModel::addClass(std::string_view name, int line) {
  // Appending to a deque keeps earlier elements in place, so the pointer kept in firstClassByName_
  // stays valid as more classes are added.
  ClassRecord& cls = classes.emplace_back();
  cls.name = std::string(name);
  cls.line = line;
  // try_emplace leaves an existing entry untouched, so with duplicate names findClass always
  // returns the first record created.
  firstClassByName_.try_emplace(cls.name, &cls);  // a later record of the same name is not found
  return cls;
}

const ClassRecord* SchemaModel::findClass(std::string_view name) const {
  // The map is keyed by std::string, so each lookup builds a string from the view.
  auto it = firstClassByName_.find(std::string(name));
  return it == firstClassByName_.end() ? nullptr : it->second;
}

ClassRecord* SchemaModel::findClass(std::string_view name) {
  auto it = firstClassByName_.find(std::string(name));
  return it == firstClassByName_.end() ? nullptr : it->second;
}

AttributeRecord& addAttribute(std::string_view type, std::string_view name, std::deque<AttributeRecord>& list) {
  AttributeRecord& a = list.emplace_back();
  a.typeText = std::string(type);
  a.name = std::string(name);
  return a;
}

MethodRecord& addMethod(std::string_view returnType, OptionalText name, std::deque<MethodRecord>& list) {
  MethodRecord& m = list.emplace_back();
  m.returnType = std::string(returnType);
  m.name = std::move(name);
  return m;
}

ParameterRecord& addParameter(std::string_view type, std::string_view name, Direction direction,
                              std::vector<ParameterRecord>& list) {
  return list.emplace_back(ParameterRecord{std::string(type), std::string(name), direction});
}

ModifierRecord& addModifier(std::string_view name, OptionalText value, ModifierList& list) {
  return list.emplace_back(ModifierRecord{std::string(name), std::move(value)});
}

TypedefRecord& addTypedef(std::string_view type, std::string_view name, TypedefList& list) {
  return list.emplace_back(TypedefRecord{std::string(type), std::string(name)});
}

PassthruRecord& addPassthru(std::string_view fullName, OptionalText text, std::deque<PassthruRecord>& list) {
  PassthruRecord& p = list.emplace_back();
  // Trace: "odihpp_before_x" gives section "odihpp" and position "before_x", because only the
  // first '_' splits. "_abc" gives an empty section and position "abc".
  size_t cut = fullName.find('_');
  if (cut == std::string_view::npos) {
    p.section = std::string(fullName);
  } else {
    p.section = std::string(fullName.substr(0, cut));
    p.position = std::string(fullName.substr(cut + 1));
  }
  p.text = std::move(text);
  return p;
}

const ModifierRecord* findModifier(const ModifierList& list, std::string_view name) {
  for (const ModifierRecord& m : list)
    if (m.name == name) return &m;
  return nullptr;
}

const std::string* modifierValue(const ModifierList& list, std::string_view name) {
  const ModifierRecord* m = findModifier(list, name);
  // The returned pointer points into list, so appending to that vector may invalidate it.
  return m && m->value ? &*m->value : nullptr;
}

const ModifierRecord* findModifierIgnoringCase(const ModifierList& list, std::string_view name) {
  for (const ModifierRecord& m : list)
    if (equalsIgnoringCase(m.name, name)) return &m;
  return nullptr;
}

bool hasModifierIgnoringCase(const ModifierList& list, std::string_view name) {
  return findModifierIgnoringCase(list, name) != nullptr;
}

const TypedefRecord* findTypedef(const TypedefList& list, std::string_view name) {
  for (const TypedefRecord& t : list)
    if (t.name == name) return &t;
  return nullptr;
}

namespace {

// The first ancestor of cls that matches, nearest first. A chain that loops
// is left once the loop is detected (Brent's method, without allocating), so
// an ancestor may be tested twice but the walk always ends.
template <typename Match>
const ClassRecord* findAncestor(const ClassRecord& cls, Match matches) {
  // The tortoise starts at cls and the hare at its parent. Each time the hare's step count reaches
  // power, the tortoise jumps to the hare and power doubles. A loop of length L is therefore
  // caught once power reaches L.
  const ClassRecord* tortoise = &cls;
  size_t power = 1;
  size_t steps = 1;
  for (const ClassRecord* hare = cls.parent; hare; hare = hare->parent, ++steps) {
    // The match test comes before the loop test, so isOwnAncestor sees cls when the hare comes
    // back to it. Trace for A→B→A from A: B is tested, the tortoise moves to B, A is tested and
    // matches &cls.
    if (matches(*hare)) return hare;
    // Trace when nothing matches in A→B→A: B is tested, then A, then B again; the hare then meets
    // the tortoise at B and the walk returns null.
    if (hare == tortoise) return nullptr;
    if (steps == power) {
      tortoise = hare;
      power *= 2;
      steps = 0;
    }
  }
  return nullptr;
}

// The first record of the class, then of its ancestors, that matches.
template <typename Record, typename Match>
const Record* searchChain(const ClassRecord& cls, bool recurse, std::deque<Record> ClassRecord::*members,
                          Match matches) {
  const Record* found = nullptr;
  auto holds = [&](const ClassRecord& candidate) {
    for (const Record& r : candidate.*members)
      if (matches(r)) return found = &r, true;
    return false;
  };
  // The class's own records are searched first; without recurse the search stops there, even when
  // nothing is found.
  if (holds(cls) || !recurse) return found;
  // findAncestor's return value is not used: the result arrives through found, which holds sets.
  findAncestor(cls, holds);
  return found;
}

}  // namespace

const MethodRecord* findMethod(std::string_view name, const ClassRecord& cls, bool recurse) {
  return searchChain(cls, recurse, &ClassRecord::methods,
                     [&](const MethodRecord& method) { return method.name && *method.name == name; });
}

const AttributeRecord* findAttribute(std::string_view name, const ClassRecord& cls, bool recurse) {
  return searchChain(cls, recurse, &ClassRecord::attributes,
                     [&](const AttributeRecord& attribute) { return attribute.name == name; });
}

bool inheritsFrom(const ClassRecord& cls, std::string_view name) {
  // The class itself is compared before any ancestor, so a class named name gives true without
  // walking its parents.
  return cls.name == name || findAncestor(cls, [&](const ClassRecord& ancestor) { return ancestor.name == name; });
}

bool isOwnAncestor(const ClassRecord& cls) {
  return findAncestor(cls, [&](const ClassRecord& ancestor) { return &ancestor == &cls; }) != nullptr;
}

const ClassRecord* findVersionClassAncestor(const ClassRecord& cls) {
  auto namesCollector = [](const ClassRecord& c) { return modifierValue(c.modifiers, modifier::kCollector) != nullptr; };
  // Only a collector modifier that has a value counts; a bare collector keyword is passed over.
  return namesCollector(cls) ? &cls : findAncestor(cls, namesCollector);
}

}  // namespace schemout
