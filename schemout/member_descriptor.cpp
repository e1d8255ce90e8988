// Type mapping, modifier decoding and the type column.
#include "member_descriptor.h"

#include "modifier_vocabulary.h"
#include "name_rules.h"
#include "text_case.h"
#include "text_printer.h"

namespace schemout {

namespace {

// In a sequence type only the text after this mark is mapped: "_IDL_SEQUENCE_long" maps as "long"
// and adds SEQUENCE.
constexpr std::string_view kSequenceMark = "_IDL_SEQUENCE_";
// Width of the padded type column in formatTypeColumn; longer types are left unpadded.
constexpr size_t kColumnWidth = 30;

struct TypeRow {
  std::string_view idl;
  std::string_view cpp;
};

// Rows are tried in order and match only at the start of the text as whole words, so "unsigned
// long" never matches the "long" row. Only the "string" row adds STDTYPE.
constexpr TypeRow kTypeRows[] = {
    {"string", "char *"}, {"boolean", "int"},   {"short", "short"},   {"long", "long"},
    {"OIDstruct", "OIDstruct"}, {"unsigned short", "unsigned short"}, {"float", "float"},
    {"double", "double"}, {"unsigned long", "unsigned long"},
};

// C++ types of a standard kind.
constexpr std::string_view kStandardTypes[] = {
    "int", "short", "long", "OIDstruct", "unsigned short", "unsigned long", "char", "double", "float", "DSEnum",
};

// True when the type begins with one of the words as a whole word, ignoring case, so "Long" counts
// and "Longitude" does not.
bool isStandardType(std::string_view type) {
  for (std::string_view word : kStandardTypes)
    if (startsWithWordIgnoringCase(type, word)) return true;
  return false;
}

bool endsWith(std::string_view text, char c) { return !text.empty() && text.back() == c; }

// "Class::member": the class up to the first ":", the member after the run of ":".
void splitScoped(std::string_view value, std::string& className, std::string& member) {
  // Examples: "A::b" gives class "A" and member "b"; "A" gives "A" and an empty member; "A:::b"
  // still gives "b"; "::b" gives an empty class.
  size_t colon = value.find(':');
  if (colon == std::string_view::npos) {
    className = std::string(value);
    member.clear();
    return;
  }
  className = std::string(value.substr(0, colon));
  while (colon < value.size() && value[colon] == ':') ++colon;
  member = std::string(value.substr(colon));
}

// The first and third characters of a "card" value; a character the value
// does not have counts as "other".
void decodeCardinality(std::string_view value, MemberDescriptor& member) {
  // Examples: "1-1" gives CARD_11; "1-N" gives CARD_1N and EMBSET; "N-1" gives CARD_N1; "" or
  // "N-N" gives CARD_MN and EMBSET. REL is always added.
  bool fromOne = value.size() > 0 && value[0] == '1';
  bool toOne = value.size() > 2 && value[2] == '1';
  member.flags |= REL;
  if (fromOne && toOne) member.flags |= CARD_11;
  else if (fromOne) member.flags |= CARD_1N | EMBSET;
  else if (toOne) member.flags |= CARD_N1;
  else member.flags |= CARD_MN | EMBSET;
}

bool isAnyOf(std::string_view name, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (equalsIgnoringCase(name, w)) return true;
  return false;
}

// One modifier of an attribute, by the first row its name matches.
void decodeModifier(const ModifierRecord& modifier, MemberDescriptor& member) {
  // Only the first matching branch runs. A modifier without a value acts as if its value were
  // empty, so "ordered" without a value still sets ORDER, and only "no" in any case skips it.
  // adTarget and adSource replace typeName with the class part of their value.
  const std::string& n = modifier.name;
  const std::string value = modifier.value.value_or(std::string());
  if (isAnyOf(n, {modifier::kRuntime})) member.flags |= RUNTIME;
  else if (isAnyOf(n, {modifier::kCard})) decodeCardinality(value, member);
  else if (isAnyOf(n, {modifier::kAdMin})) member.flags |= RELMINMAX, member.minText = value;
  else if (isAnyOf(n, {modifier::kAdMax})) member.flags |= RELMINMAX, member.maxText = value;
  else if (isAnyOf(n, {modifier::kControlling, modifier::kAdControlling})) member.flags |= CONT;
  else if (isAnyOf(n, {modifier::kMandatory})) member.flags |= MAND;
  else if (isAnyOf(n, {modifier::kPrimary, modifier::kAdPrimary})) member.flags |= PRIM;
  else if (isAnyOf(n, {modifier::kRelObj, modifier::kAdLink})) member.flags |= RELOBJ, member.linkClass = value;
  else if (isAnyOf(n, {modifier::kOrdered, modifier::kAdOrdered})) member.flags |= equalsIgnoringCase(value, "no") ? 0u : uint32_t{ORDER};
  else if (isAnyOf(n, {modifier::kAdTarget, modifier::kAdSource})) splitScoped(value, member.typeName, member.targetMember);
  else if (isAnyOf(n, {modifier::kAdRel})) member.flags |= REL, parseRelModifier(value, member);
  else if (isAnyOf(n, {modifier::kIndex, modifier::kAdIndex})) member.flags |= INDEXABLE, member.indexKind = value;
  else if (isAnyOf(n, {modifier::kIndexPath, modifier::kAdIndexPath}))
    member.flags |= INDEXABLE, member.indexPath = value;
  else if (isAnyOf(n, {modifier::kIndexable, modifier::kAdIndexable, modifier::kSetIndex})) member.flags |= INDEXABLE;
  // "noData" is the word the editor writes for a member without data.
  else if (isAnyOf(n, {modifier::kUserData, modifier::kNoData})) member.flags |= NODATA;
  else if (isAnyOf(n, {modifier::kNoInherit})) member.flags |= NOINHERIT;
  else if (isAnyOf(n, {modifier::kStatic})) member.flags |= CARD_11 | CARD_MN;
  else if (isAnyOf(n, {modifier::kVersioned})) member.flags |= VERSIONED;
  else if (isAnyOf(n, {modifier::kBulkChangeType})) member.flags |= BULKCHNG;
  else if (isAnyOf(n, {modifier::kNoneChangeType})) member.flags |= NONECHNG;
  else if (isAnyOf(n, {modifier::kRvinternal})) member.flags |= RVINTERNAL;
  else if (isAnyOf(n, {modifier::kNoDelete})) member.flags |= NODELETE;
}

}  // namespace

// Strips repeated leading "const " prefixes: "const const int" becomes "int". The match is
// case-sensitive, so "Const int" stays as it is.
std::string_view withoutConst(std::string_view type) {
  while (type.compare(0, 6, "const ") == 0) type.remove_prefix(6);
  return type;
}

std::string mapIdlType(std::string_view idlType, const EmitterState& state, uint32_t* flags) {
  return mapIdlType(idlType, state.modulePrefix, state.currentClassName, flags);
}

// The recursive call gets a type with no leading const, so it recurses only one level and the
// result carries exactly one "const ".
std::string mapIdlType(std::string_view idlType, std::string_view prefix, std::string_view className,
                       uint32_t* flags) {
  // A const type, such as a return type, keeps one "const" before its mapped type.
  if (withoutConst(idlType).size() != idlType.size())
    return "const " + mapIdlType(withoutConst(idlType), prefix, className, flags);
  std::string_view text = idlType;
  size_t mark = text.find(kSequenceMark);
  if (mark != std::string_view::npos) {
    text = text.substr(mark + kSequenceMark.size());
    if (flags) *flags |= SEQUENCE;
  }
  for (const TypeRow& row : kTypeRows) {
    if (!startsWithWordIgnoringCase(text, row.idl)) continue;
    if (flags && row.idl == "string") *flags |= STDTYPE;
    return std::string(row.cpp);
  }
  // Example with prefix "ABC_" and class "Foo": "ABC_Foo_Bar" becomes "Bar", "ABC_Baz" becomes
  // "Baz", and any other type is returned unchanged. With an empty class name, both tests use the
  // prefix alone.
  std::string classPrefix(prefix);
  if (!className.empty()) classPrefix.append(className).append("_");
  if (startsWithIgnoringCase(text, classPrefix)) return std::string(text.substr(classPrefix.size()));
  if (startsWithIgnoringCase(text, prefix)) return std::string(text.substr(prefix.size()));
  return std::string(text);
}

// Items are separated by blanks, and each item is a word with an optional "(argument)" that ends
// at a blank or ")". Example: "controlling(always) link(L) target(B::e)" sets CONT, RELOBJ with
// linkClass "L", typeName "B" and targetMember "e". Unknown words are skipped, and "controlling"
// without "always" or "onlast" adds nothing.
void parseRelModifier(std::string_view value, MemberDescriptor& member) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < value.size() && value[i] == ' ') ++i;
  };
  skipBlanks();
  while (i < value.size()) {
    size_t start = i;
    while (i < value.size() && value[i] != ' ' && value[i] != '(') ++i;
    std::string_view word = value.substr(start, i - start);
    std::string_view argument;
    if (i < value.size() && value[i] == '(') {
      start = ++i;
      while (i < value.size() && value[i] != ' ' && value[i] != ')') ++i;
      argument = value.substr(start, i - start);
      if (i < value.size() && value[i] == ')') ++i;
    }
    skipBlanks();
    if (isAnyOf(word, {"controlling", "adControlling"})) {
      if (isAnyOf(argument, {"always", "onlast"})) member.flags |= CONT;
    } else if (isAnyOf(word, {"allowDups", "adAllowDups"})) {
      member.flags |= DUPS;
    } else if (isAnyOf(word, {"ordered", "adOrdered"})) {
      member.flags |= ORDER;
    } else if (isAnyOf(word, {"primary", "adPrimary"})) {
      member.flags |= PRIM;
    } else if (isAnyOf(word, {"link", "adLink"})) {
      member.flags |= RELOBJ;
      member.linkClass = std::string(argument);
    } else if (isAnyOf(word, {"target"})) {
      splitScoped(argument, member.typeName, member.targetMember);
    }
  }
}

std::vector<MemberDescriptor> buildMemberDescriptors(const ClassRecord& cls, const EmitterState& state) {
  return buildMemberDescriptors(cls, state.modulePrefix, state.currentClassName);
}

std::vector<MemberDescriptor> buildMemberDescriptors(const ClassRecord& cls, std::string_view modulePrefix,
                                                     std::string_view className) {
  // In a class derived from RVCollectorClass, every member becomes VERSIONED unless one of its
  // modifiers is nonVersioned.
  bool collectorMember = inheritsFrom(cls, "RVCollectorClass");
  std::vector<MemberDescriptor> list;
  list.reserve(cls.attributes.size());
  for (const AttributeRecord& attribute : cls.attributes) {
    MemberDescriptor& member = list.emplace_back();
    // These pointers borrow from cls.attributes, so the descriptors are valid only while the class
    // record lives.
    member.modifiers = &attribute.modifiers;
    member.attribute = &attribute;
    // A member is stored, never referred to: a cache type such as
    // "DSModelCollection&" becomes a member of that class.
    std::string_view type = withoutConst(attribute.typeText);
    // Removes one trailing "&" only; the stripped type is mapped without it.
    if (endsWith(type, '&')) type.remove_suffix(1);
    member.typeName = mapIdlType(type, modulePrefix, className, &member.flags);
    // A char pointer member is a text, as a string is: its setter copies it.
    if (member.typeName == "char*") {
      member.typeName = "char *";
      member.flags |= STDTYPE;
    }
    member.memberName = attribute.name;
    member.inherited = attribute.inherited;
    // STAR is decided from the mapped type before the modifiers run. A "string" member therefore
    // carries both STAR and STDTYPE, while "long" carries only STDTYPE.
    if (endsWith(member.typeName, '*')) member.flags |= STAR;
    else if (isStandardType(member.typeName)) member.flags |= STDTYPE;
    if (attribute.readOnly) member.flags |= READONLY;
    bool nonVersioned = false;
    // Modifiers are applied in declaration order, so a later adTarget or adRel target overwrites
    // typeName set by an earlier one.
    for (const ModifierRecord& modifier : attribute.modifiers) {
      decodeModifier(modifier, member);
      nonVersioned = nonVersioned || equalsIgnoringCase(modifier.name, modifier::kNonVersioned);
    }
    if (collectorMember && !nonVersioned) member.flags |= VERSIONED;
    // A non-relationship ADRoleCollection member is an embedded set, as a to-many cardinality
    // would make it.
    if (!member.has(REL) && equalsIgnoringCase(member.typeName, "ADRoleCollection")) member.flags |= EMBSET;
  }
  return list;
}

// Returns 0 for a descriptor without an attribute.
int lineOf(const MemberDescriptor& member) { return member.attribute ? member.attribute->line : 0; }

std::string formatTypeColumn(std::string_view type, uint32_t flags, int line, std::vector<ModelFault>& faults) {
  // Any problem that serverTypeProblem reports becomes a fault carrying the line, and the caller
  // gets an empty column.
  if (!serverTypeProblem(type).empty()) {
    faults.push_back({line, formatText("ERROR: %.*s is too long", static_cast<int>(type.size()), type.data())});
    return std::string();
  }
  std::string column;
  // A to-many cardinality takes precedence over the type name, and ADRoleCollection is matched as
  // a whole word at the start.
  if (flags & (CARD_1N | CARD_MN)) column = "os_collection&";
  else if (startsWithWordIgnoringCase(type, "ADRoleCollection")) column = "os_set";
  else column = std::string(type);
  if (flags & STAR) column += '*';
  if (flags & REFERENCE) column += '&';
  // Example: "long" is 4 characters, so 26 blanks are appended; a 35-character column gets none.
  if (column.size() < kColumnWidth) column.append(kColumnWidth - column.size(), ' ');
  return column;
}

bool isImbedded(const MemberDescriptor& member) {
  // False when the descriptor has no modifier list or when imbed is present without a value.
  return member.modifiers && modifierValue(*member.modifiers, modifier::kImbed);
}

}  // namespace schemout
