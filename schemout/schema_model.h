// The schema model: schemout's picture of one parsed IDL file. The parser
// builds it; the emitters only read it. Lists keep declaration order, and a
// text that is absent (std::nullopt) differs from an empty one.
#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace schemout {

using OptionalText = std::optional<std::string>;

// A modifier (name, value) of a class, attribute or method. A constraint
// keyword written without items has no value, like an absent modifier.
struct ModifierRecord {
  std::string name;
  OptionalText value;
};
using ModifierList = std::vector<ModifierRecord>;

// A typedef or enum: the type text that the name stands for.
struct TypedefRecord {
  std::string typeText;
  std::string name;
};
using TypedefList = std::vector<TypedefRecord>;

enum class Direction : int { In = 0, Out = 1, InOut = 2 };

struct ParameterRecord {
  std::string typeText;
  std::string name;
  Direction direction = Direction::In;
};

struct AttributeRecord {
  std::string typeText;
  std::string name;
  ModifierList modifiers;
  bool readOnly = false;
  bool inherited = false;  // a copy made because a modifier statement named an inherited member
  int line = 0;            // line of the attribute statement, for the model check's messages
};

struct MethodRecord {
  std::string returnType;
  OptionalText name;  // none while the method statement is still being read
  std::vector<ParameterRecord> parameters;
  ModifierList modifiers;
  bool inherited = false;
  int line = 0;  // line of the method's name, for the model check's messages
};

// One text line of a passthru statement, with the statement's name split at
// its first "_" (odihpp_before: section odihpp, position before).
struct PassthruRecord {
  std::string section;
  std::string position;
  OptionalText text;
};

struct ClassRecord {
  std::string name;
  int line = 0;  // line of the definition that created the record
  // Deques, so that references to records stay valid while more are appended.
  std::deque<AttributeRecord> attributes;
  std::deque<MethodRecord> methods;
  ModifierList modifiers;  // class modifiers and constraint statements
  std::deque<PassthruRecord> passthrus;
  TypedefList typedefs;
  ClassRecord* parent = nullptr;
};

class SchemaModel {
public:
  SchemaModel() = default;
  SchemaModel(const SchemaModel&) = delete;
  SchemaModel& operator=(const SchemaModel&) = delete;

  OptionalText moduleName;           // none without a module statement
  std::deque<ClassRecord> classes;   // in creation order
  TypedefList moduleTypedefs;        // typedefs before the first class; nothing reads them
  std::unordered_set<std::string> forwardDeclared;  // the names of "interface X;" statements

  // Building.
  ClassRecord& addClass(std::string_view name, int line);

  // Reading. Every comparison is exact.
  const ClassRecord* findClass(std::string_view name) const;
  ClassRecord* findClass(std::string_view name);

private:
  std::unordered_map<std::string, ClassRecord*> firstClassByName_;
};

AttributeRecord& addAttribute(std::string_view type, std::string_view name, std::deque<AttributeRecord>& list);
MethodRecord& addMethod(std::string_view returnType, OptionalText name, std::deque<MethodRecord>& list);
ParameterRecord& addParameter(std::string_view type, std::string_view name, Direction direction,
                              std::vector<ParameterRecord>& list);
ModifierRecord& addModifier(std::string_view name, OptionalText value, ModifierList& list);
TypedefRecord& addTypedef(std::string_view type, std::string_view name, TypedefList& list);
// Splits the passthru name at its first "_"; a name without "_" is all
// section and has an empty position.
PassthruRecord& addPassthru(std::string_view fullName, OptionalText text, std::deque<PassthruRecord>& list);

// The first modifier of that name (exact), or null.
const ModifierRecord* findModifier(const ModifierList& list, std::string_view name);
// Its value; null when the modifier is absent or has no value. "The class
// carries m" in the emitters means this is not null.
const std::string* modifierValue(const ModifierList& list, std::string_view name);
// For the readers that walk all modifiers comparing names ignoring case: the
// first modifier whose name matches so, or null.
const ModifierRecord* findModifierIgnoringCase(const ModifierList& list, std::string_view name);
bool hasModifierIgnoringCase(const ModifierList& list, std::string_view name);

const TypedefRecord* findTypedef(const TypedefList& list, std::string_view name);

// The first member of that name (members without a name are passed over);
// with recurse, the search goes on up the parents, each class visited once.
const MethodRecord* findMethod(std::string_view name, const ClassRecord& cls, bool recurse);
const AttributeRecord* findAttribute(std::string_view name, const ClassRecord& cls, bool recurse);

// True when the class or one of its ancestors has exactly that name.
bool inheritsFrom(const ClassRecord& cls, std::string_view name);
// True when following the parents from cls comes back to cls.
bool isOwnAncestor(const ClassRecord& cls);
// The class itself or its nearest ancestor that names a collector: a version
// class declared apart, built from its collector and its predecessor. Null
// when there is none.
const ClassRecord* findVersionClassAncestor(const ClassRecord& cls);

}  // namespace schemout
