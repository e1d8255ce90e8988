// Small readings of the model that the header, body and schema-marking
// emitters share: modifier tests, scoped values, comma lists, the banner.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "member_descriptor.h"
#include "schema_model.h"
#include "text_printer.h"

namespace schemout {

// "Carries m": the modifier is there with a value (exact name).
inline bool carries(const ModifierList& list, std::string_view name) { return modifierValue(list, name) != nullptr; }
// Its value, or the empty text.
std::string modifierText(const ModifierList& list, std::string_view name);

// A value "Class::member": the class part before the first ":", the member
// part after the run of ":" that follows it.
struct ScopedValue {
  std::string className;
  std::string member;
};
ScopedValue splitScopedValue(std::string_view value);

// The pieces of a value cut at every ","; an empty piece counts, a final ","
// adds none.
std::vector<std::string> commaPieces(std::string_view value);
// The pieces of a value cut at every ","; the last piece counts even when empty.
std::vector<std::string> commaFields(std::string_view value);
std::string withoutBlanks(std::string_view text);

// A class name as constraint messages show it: without its last four
// characters when it holds "_imp".
std::string classLabel(std::string_view name);

// Whether a type begins with a word, ignoring case (whole words only).
bool typeIs(const MemberDescriptor& member, std::string_view word);
// float, double and OIDstruct values are passed and returned by address.
bool isWideValue(const MemberDescriptor& member);
// The element type of a list of numbers: a sequence without an element type
// holds unsigned longs.
std::string listElementType(const MemberDescriptor& member);
// float and double elements are kept as such, every other number as an
// unsigned long.
bool isRealElement(const MemberDescriptor& member);
// Whether a list of numbers can hold the member's elements: OIDstruct and
// object elements have no number to keep.
bool isNumberElement(const MemberDescriptor& member);
// A "static" member: a cardinality bit without REL.
bool isStaticMember(const MemberDescriptor& member);

bool isIdentifier(std::string_view name);

// The name a method is declared under in C++: its "methodName", or its own
// without the last character when it is overloaded; either without the "x"
// of a leading "x_".
std::string declaredMethodName(const MethodRecord& method);

// The header leaves out a method whose name begins with "_get_", "_set_" or
// "qobD" in any case: the names of accessors and of the kernel's hooks.
bool headerDeclaresMethod(const MethodRecord& method);

// A call of a function the user declares beside the generated code (a
// constraint): "::" before its name, after the blanks the name was written
// with, so that no member of the class named alike takes the call.
std::string globalCall(std::string_view name);

// The banner at the top of each generated file, with its description line
// and the stem of the IDL file named in it.
void printBanner(TextPrinter& out, const char* description, const std::string& stem);

}  // namespace schemout
