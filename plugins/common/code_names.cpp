// The fields of a model that become code, and the checks on them.
#include "code_names.h"

#include <cstring>
#include <initializer_list>

#include "cpp_identifier.h"
#include "name_rules.h"

namespace {

using Check = std::function<std::string(const CodeName&)>;

// Only bytes below 0x20 and DEL count; bytes from 0x80 up pass, so UTF-8 text holds no control
// character.
bool hasControlCharacter(std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

// Quotes the escaped form of the text, so that messages stay on one printable line.
std::string quoted(std::string_view text) { return "\"" + printableName(text) + "\""; }

// The records of a list; a null list has none.
template <typename Record, typename Visit>
std::string firstProblemOf(const NodeList* list, Visit visit) {
  // The list's head node is skipped, as are nodes without data; the walk stops at the first record
  // that yields a problem.
  for (const NodeList* node = list ? list->next : nullptr; node; node = node->next) {
    if (!node->data) continue;
    if (std::string problem = visit(*static_cast<const Record*>(node->data)); !problem.empty()) return problem;
  }
  return {};
}

// Visits every field of the module that becomes code, in a fixed order, and returns the first
// problem the check reports. For each class that order is its own fields, its source and target
// ends, attributes, relationships and methods, with each method's parameters. The order decides
// which problem is reported when there are several.
class CodeNameWalk {
public:
  explicit CodeNameWalk(const Check& check) : check_(check) {}

  std::string module(const ModuleNode& module) {
    return firstProblemOf<ClassNode>(module.classes, [&](const ClassNode& cls) { return classNode(cls); });
  }

private:
  std::string firstOf(const void* record, std::initializer_list<CodeName> names) {
    // Each name is taken by copy, so setting its record leaves the list untouched; the check
    // learns which record the name belongs to.
    for (CodeName name : names) {
      name.record = record;
      if (std::string problem = check_(name); !problem.empty()) return problem;
    }
    return {};
  }

  std::string classNode(const ClassNode& cls) {
    // The place labels every message about this class and its members, for example class "Foo".
    const std::string place = "class " + quoted(fieldText(cls.name));
    // The DLL name is a Type, so the plain checks look only for control characters in it.
    std::string problem = firstOf(&cls, {{place, "name", fieldText(cls.name), CodeNameKind::Name},
                                   {place, "parent name", fieldText(cls.parentName), CodeNameKind::OptionalName},
                                   {place, "DLL name", fieldText(cls.dllName), CodeNameKind::Type},
                                   {place, "end function name", fieldText(cls.termFuncName),
                                    CodeNameKind::OptionalName}});
    // Each later group is checked only while no problem has been found.
    if (problem.empty()) problem = endNode(place, "source end", cls.sourceEnd);
    if (problem.empty()) problem = endNode(place, "target end", cls.targetEnd);
    if (problem.empty())
      problem = firstProblemOf<AttrNode>(cls.attributes, [&](const AttrNode& attr) {
        const std::string at = place + ", attribute " + quoted(fieldText(attr.name));
        return firstOf(&attr, {{at, "name", fieldText(attr.name), CodeNameKind::Name},
                        {at, "type", fieldText(attr.typeName), CodeNameKind::Type}});
      });
    if (problem.empty())
      problem = firstProblemOf<RelNode>(cls.relationships,
                                        [&](const RelNode& rel) { return relNode(place, "relationship", &rel); });
    if (problem.empty())
      problem = firstProblemOf<MethodNode>(cls.methods,
                                           [&](const MethodNode& method) { return methodNode(place, method); });
    return problem;
  }

  // A relationship names the class it leads to (its type), its inverse there
  // and its relationship class, all of which the code declares or calls.
  std::string relNode(const std::string& owner, const char* what, const RelNode* rel) {
    // For example: class "Foo", relationship "owner".
    const std::string place = owner + ", " + what + " " + quoted(fieldText(rel->name));
    return firstOf(rel, {{place, "name", fieldText(rel->name), CodeNameKind::Name},
                    {place, "end attribute", fieldText(rel->endAttrName), CodeNameKind::Type},
                    {place, "inverse name", fieldText(rel->inverseName), CodeNameKind::Name},
                    {place, "return class", fieldText(rel->typeName), CodeNameKind::Name},
                    {place, "relationship class", fieldText(rel->relClassName), CodeNameKind::Name}});
  }

  // An end names the class at that end (its relationship class field) and
  // that class's relationship (its end attribute, empty in the kernel's link).
  std::string endNode(const std::string& owner, const char* what, const RelNode* end) {
    // A class without this end has nothing to check.
    if (!end) return {};
    const std::string place = owner + ", " + what + " " + quoted(fieldText(end->name));
    return firstOf(end, {{place, "name", fieldText(end->name), CodeNameKind::Name},
                    {place, "end attribute", fieldText(end->endAttrName), CodeNameKind::OptionalName},
                    {place, "inverse name", fieldText(end->inverseName), CodeNameKind::Type},
                    {place, "type", fieldText(end->typeName), CodeNameKind::Type},
                    {place, "relationship class", fieldText(end->relClassName), CodeNameKind::Name}});
  }

  std::string methodNode(const std::string& owner, const MethodNode& method) {
    const std::string place = owner + ", method " + quoted(fieldText(method.name));
    std::string problem = firstOf(&method, {{place, "name", fieldText(method.name), CodeNameKind::Name},
                                   {place, "return type", fieldText(method.returnType), CodeNameKind::Type}});
    if (!problem.empty()) return problem;
    // Parameters are checked only after the method's name and return type pass; a parameter's name
    // may be empty.
    return firstProblemOf<MethodParamNode>(method.params, [&](const MethodParamNode& param) {
      const std::string at = place + ", parameter " + quoted(fieldText(param.name));
      return firstOf(&param, {{at, "name", fieldText(param.name), CodeNameKind::OptionalName},
                      {at, "type", fieldText(param.typeName), CodeNameKind::Type}});
    });
  }

  // A reference to the caller's check, which must outlive the walk; findCodeNameProblem keeps it
  // alive by using the walk only within one call.
  const Check& check_;
};

}  // namespace

// For a field other than the member's own name, the value is quoted as well, for example: class
// "Foo", attribute "n": the type "in\x09t" holds a control character. The place already quotes the
// member's own name, so that field leaves its value out.
std::string CodeName::describe(std::string_view problem) const {
  std::string text = place + ": the " + field;
  if (std::strcmp(field, "name") != 0) text += " " + quoted(value);
  text += " ";
  text += problem;
  return text;
}

std::string findCodeNameProblem(const ModuleNode& module, const Check& check) {
  return CodeNameWalk(check).module(module);
}

// An empty result means no problem.
std::string controlCharacterProblem(const CodeName& name) {
  return hasControlCharacter(name.value) ? name.describe("holds a control character") : std::string();
}

std::string controlCharacterProblem(const ModuleNode& module) {
  return findCodeNameProblem(module, [](const CodeName& name) { return controlCharacterProblem(name); });
}

// The checks run in order: control characters first, then a missing name, then whether it is a C++
// identifier. A Name is always tested, an OptionalName only when it is not empty, and a Type never
// past the control characters. An empty own "name" is not reported as missing and goes on to the
// identifier test.
std::string codeNameProblem(const CodeName& name) {
  if (std::string problem = controlCharacterProblem(name); !problem.empty()) return problem;
  bool identifier =
      name.kind == CodeNameKind::Name || (name.kind == CodeNameKind::OptionalName && !name.value.empty());
  // An empty name that the code needs, other than the member's own, is missing rather than wrong.
  if (identifier && name.value.empty() && std::strcmp(name.field, "name") != 0)
    return name.place + ": the " + name.field + " is missing";
  if (identifier && !isCppIdentifier(name.value)) return name.describe("is not a C++ identifier");
  return {};
}

std::string codeNameProblem(const CodeName& name, CodeRoad road) {
  // The Cache road stops after the plain checks; the other roads add the road's identifier rules
  // and, for the type column, the server's type rules.
  if (std::string problem = codeNameProblem(name); !problem.empty() || road == CodeRoad::Cache) return problem;
  bool identifier = name.kind != CodeNameKind::Type && !name.value.empty();
  if (identifier) {
    if (std::string why = identifierProblem(name.value, road); !why.empty()) return name.describe(why);
  }
  // What the server code writes into its type column: a member's type and the
  // class a relationship leads to, not a parameter's type.
  const bool ofParameter = name.place.find(", parameter ") != std::string::npos;
  bool typeColumn = (std::strcmp(name.field, "type") == 0 && !ofParameter) || std::strcmp(name.field, "return class") == 0;
  if (typeColumn) {
    if (std::string why = serverTypeProblem(name.value); !why.empty()) return name.describe(why);
  }
  return {};
}

std::string codeNameProblem(const ModuleNode& module) {
  return findCodeNameProblem(module, [](const CodeName& name) { return codeNameProblem(name); });
}

// record is written only when a problem is found and is left as it was otherwise; a null record
// pointer is allowed.
std::string codeNameProblem(const ModuleNode& module, CodeRoad road, const void** record) {
  return findCodeNameProblem(module, [&](const CodeName& name) {
    std::string why = codeNameProblem(name, road);
    if (!why.empty() && record) *record = name.record;
    return why;
  });
}

// Bytes below 0x20 and from 0x7F up become \x and two uppercase hex digits, the high nibble first:
// byte 0x09 gives "\x09". Each byte of a UTF-8 sequence is escaped on its own.
std::string printableName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}
