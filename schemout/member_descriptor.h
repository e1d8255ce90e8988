// Member descriptors: one per attribute of a class, with the IDL type mapped
// to C++ and the modifiers decoded into schemout's flag word, as the three
// emitters read them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emitter_state.h"
#include "member_flags.h"
#include "schema_model.h"

namespace schemout {

// The flag word: the kernel's member flags, whose names the metadata tables write.
enum MemberFlag : uint32_t {
  REL = zalcore::ADObject::REL,
  RELOBJ = zalcore::ADObject::RELOBJ,
  ATTRIB = zalcore::ADObject::ATTRIB,
  READONLY = zalcore::ADObject::READONLY,
  RUNTIME = zalcore::ADObject::RUNTIME,
  STAR = zalcore::ADObject::STAR,
  REFERENCE = zalcore::ADObject::REFERENCE,  // never in a descriptor; only passed to formatTypeColumn
  STDTYPE = zalcore::ADObject::STDTYPE,
  CONT = zalcore::ADObject::CONT,
  MAND = zalcore::ADObject::MAND,
  PRIM = zalcore::ADObject::PRIM,
  CARD_11 = zalcore::ADObject::CARD_11,
  CARD_1N = zalcore::ADObject::CARD_1N,
  CARD_N1 = zalcore::ADObject::CARD_N1,
  CARD_MN = zalcore::ADObject::CARD_MN,
  DUPS = zalcore::ADObject::DUPS,
  ORDER = zalcore::ADObject::ORDER,
  RELMINMAX = zalcore::ADObject::RELMINMAX,
  SEQUENCE = zalcore::ADObject::SEQUENCE,
  INDEXABLE = zalcore::ADObject::INDEXABLE,
  NODATA = zalcore::ADObject::NODATA,
  NOINHERIT = zalcore::ADObject::NOINHERIT,
  VERSIONED = zalcore::ADObject::VERSIONED,
  RVINTERNAL = zalcore::ADObject::RVINTERNAL,
  BULKCHNG = zalcore::ADObject::BULKCHNG,
  NONECHNG = zalcore::ADObject::NONECHNG,
  EMBSET = zalcore::ADObject::EMBSET,
  NODELETE = zalcore::ADObject::NODELETE,
};

// The names of bits 0 to 28, as the kernel reads them back.
using zalcore::memberFlagNames;

struct MemberDescriptor {
  std::string typeName;      // the C++ type; for a relationship end, the target class
  std::string memberName;
  std::string targetMember;  // the member at the other end of a relationship
  std::string linkClass;
  std::string minText = "0";
  std::string maxText = "n";
  std::string indexKind;
  std::optional<std::string> indexPath;
  int bodyMark = 0;          // set and read by the body emitter
  bool inherited = false;
  uint32_t flags = ATTRIB;
  const ModifierList* modifiers = nullptr;   // the attribute's own list, borrowed
  const AttributeRecord* attribute = nullptr;

  bool has(uint32_t flag) const { return (flags & flag) != 0; }
};

// The C++ type of an IDL type. Adds SEQUENCE and STDTYPE to flags when given.
// Type words ("long", "string", ...) match only as whole words, so a class
// named Longitude stays Longitude. Other types lose the module prefix, with
// or without the current class's name after it. A type that begins with
// "const" keeps one "const" before the mapped rest.
std::string mapIdlType(std::string_view idlType, const EmitterState& state, uint32_t* flags = nullptr);
// The same for the module prefix and class name given.
std::string mapIdlType(std::string_view idlType, std::string_view modulePrefix, std::string_view className,
                       uint32_t* flags = nullptr);
// A type without its leading "const ": a member or a parameter field is
// assigned, and an "in" parameter gets its own "const".
std::string_view withoutConst(std::string_view type);

// Decodes the items of an "adRel" value into the descriptor.
void parseRelModifier(std::string_view value, MemberDescriptor& descriptor);

// One descriptor per attribute of the class, in order.
std::vector<MemberDescriptor> buildMemberDescriptors(const ClassRecord& cls, const EmitterState& state);
std::vector<MemberDescriptor> buildMemberDescriptors(const ClassRecord& cls, std::string_view modulePrefix,
                                                     std::string_view className);

// The type column of a declaration: the type padded with blanks to 30
// characters, "os_collection&" for a to-many cardinality, "os_set" for a role
// collection, with "*" for STAR and "&" for REFERENCE. A type longer than 50
// characters is a fault: it is recorded in faults as
// "ERROR: <type> is too long" and the column is empty.
std::string formatTypeColumn(std::string_view type, uint32_t flags, int line, std::vector<ModelFault>& faults);
// The line of the member's attribute statement.
int lineOf(const MemberDescriptor& member);

// True when the attribute carries "imbed" with a value.
bool isImbedded(const MemberDescriptor& member);

}  // namespace schemout
