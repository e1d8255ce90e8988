// Shared readings of the model for the emitters, and the banner texts.
#include "emit_support.h"

#include "cpp_identifier.h"
#include "method_names.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

// modifierValue yields a pointer to the value or null; null becomes the empty text, so a missing
// modifier and an empty value read alike here, and carries is the test for presence.
std::string modifierText(const ModifierList& list, std::string_view name) {
  const std::string* value = modifierValue(list, name);
  return value ? *value : std::string();
}

// Example: "Part::owner" gives className "Part" and member "owner"; "Part" alone gives className
// "Part" and an empty member, since substr with an npos length takes the whole text.
ScopedValue splitScopedValue(std::string_view value) {
  ScopedValue result;
  size_t colon = value.find(':');
  result.className = std::string(value.substr(0, colon));
  if (colon == std::string_view::npos) return result;
  while (colon < value.size() && value[colon] == ':') ++colon;
  result.member = std::string(value.substr(colon));
  return result;
}

// Example: "a,,b" gives "a", "", "b"; "a," gives "a", ""; the empty value gives one empty field.
std::vector<std::string> commaFields(std::string_view value) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t comma = value.find(',', start);
    // With no comma left, the npos length takes the rest of the value as the last field.
    fields.emplace_back(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return fields;
}

std::vector<std::string> commaPieces(std::string_view value) {
  std::vector<std::string> pieces = commaFields(value);
  // Only one trailing piece is dropped: "a,," gives "a" and "", and "," alone gives one empty
  // piece.
  if (!value.empty() && value.back() == ',') pieces.pop_back();
  return pieces;
}

// Only spaces are dropped; tabs and other blanks stay.
std::string withoutBlanks(std::string_view text) {
  std::string result;
  for (char c : text)
    if (c != ' ') result.push_back(c);
  return result;
}

std::string classLabel(std::string_view name) {
  if (name.find("_imp") != std::string_view::npos) return std::string(name.substr(0, name.size() - 4));
  return std::string(name);
}

bool typeIs(const MemberDescriptor& member, std::string_view word) {
  return startsWithWordIgnoringCase(member.typeName, word);
}

bool isWideValue(const MemberDescriptor& member) {
  return typeIs(member, "float") || typeIs(member, "double") || typeIs(member, "OIDstruct");
}

std::string listElementType(const MemberDescriptor& member) {
  // An empty type name stands for a sequence declared without an element type.
  return member.typeName.empty() ? std::string("unsigned long") : member.typeName;
}

bool isRealElement(const MemberDescriptor& member) { return typeIs(member, "float") || typeIs(member, "double"); }

bool isNumberElement(const MemberDescriptor& member) {
  // An empty type counts as a number list, matching listElementType's unsigned long default.
  return member.typeName.empty() || (member.has(STDTYPE) && !typeIs(member, "OIDstruct") && !typeIs(member, "char *"));
}

// Either cardinality bit makes the member static, unless it is a relationship.
bool isStaticMember(const MemberDescriptor& member) { return !member.has(REL) && member.has(CARD_11 | CARD_MN); }

bool isIdentifier(std::string_view name) { return isAsciiIdentifier(name); }

// The first and last lines are 74 asterisks after "/" and before "/", so the banner is one C
// comment block.
void printBanner(TextPrinter& out, const char* description, const std::string& stem) {
  out.print("/%s\n", std::string(74, '*').c_str());
  out.print("*\n");
  out.print("*  Velmora schema emitter schemout: generated ObjectStore classes.\n");
  out.print("*  Owned by the Velmora repository team; changes go through the model.\n");
  out.print("*\n");
  out.print("*  Classification: internal.\n");
  out.print("*  Distribution: with the repository server only.\n");
  out.print("*  Export control: none.\n");
  out.print("*\n");
  out.print("*  Description:\n");
  out.print("*  ------------\n");
  out.print("*    %s\n", description);
  out.print("*\n");
  out.print("*  NOTE: This is a GENERATED file!  Do NOT modify direct.\n");
  out.print("*  See source file %s.idl\n", stem.c_str());
  out.print("*\n");
  out.print("%s/\n\n", std::string(74, '*').c_str());
}

// The "methodName" value wins over the overload trimming; the "x_" rule applies after either.
// Example: overloaded "drawA" gives "draw", and "x_open" gives "_open".
std::string declaredMethodName(const MethodRecord& method) {
  std::string name = method.name.value_or(std::string());
  if (const std::string* declared = modifierValue(method.modifiers, modifier::kMethodName)) name = *declared;
  else if (hasModifierIgnoringCase(method.modifiers, modifier::kOverload)) name = withoutLastCharacter(name);
  // A name beginning with "x_" is declared without its "x".
  if (name.compare(0, 2, "x_") == 0) name.erase(0, 1);
  return name;
}

// Example: "  check" gives "  ::check"; an empty or all-blank name comes back unchanged.
std::string globalCall(std::string_view name) {
  const size_t text = name.find_first_not_of(' ');
  if (text == std::string_view::npos) return std::string(name);
  return std::string(name.substr(0, text)) + "::" + std::string(name.substr(text));
}

// A method without a name reads as the empty name, which matches no prefix and is declared.
bool headerDeclaresMethod(const MethodRecord& method) {
  const std::string name = method.name.value_or(std::string());
  return !startsWithIgnoringCase(name, "_get_") && !startsWithIgnoringCase(name, "_set_") &&
         !startsWithIgnoringCase(name, "qobD");
}

}  // namespace schemout
