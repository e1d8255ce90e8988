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
#include "schema_model.h"

namespace schemout {

// The flag word; each bit's name is what the metadata tables write.
enum MemberFlag : uint32_t {
  REL = 0x1,
  RELOBJ = 0x2,
  ATTRIB = 0x8,
  READONLY = 0x10,
  RUNTIME = 0x20,
  STAR = 0x40,
  REFERENCE = 0x80,  // never in a descriptor; only passed to formatTypeColumn
  STDTYPE = 0x100,
  CONT = 0x200,
  MAND = 0x400,
  PRIM = 0x800,
  CARD_11 = 0x1000,
  CARD_1N = 0x2000,
  CARD_N1 = 0x4000,
  CARD_MN = 0x8000,
  DUPS = 0x10000,
  ORDER = 0x20000,
  RELMINMAX = 0x40000,
  SEQUENCE = 0x80000,
  INDEXABLE = 0x100000,
  NODATA = 0x200000,
  NOINHERIT = 0x400000,
  VERSIONED = 0x800000,
  RVINTERNAL = 0x1000000,
  BULKCHNG = 0x2000000,
  NONECHNG = 0x4000000,
  EMBSET = 0x8000000,
  NODELETE = 0x10000000,
};

// "ADObject::REL" for bit 0 up to "ADObject::NODELETE" for bit 28; bit 2 has
// an empty name.
inline constexpr int kFlagBits = 29;
extern const std::array<const char*, kFlagBits> kFlagNames;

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
// or without the current class's name after it.
std::string mapIdlType(std::string_view idlType, const EmitterState& state, uint32_t* flags = nullptr);

// Decodes the items of an "adRel" value into the descriptor.
void parseRelModifier(std::string_view value, MemberDescriptor& descriptor);

// One descriptor per attribute of the class, in order.
std::vector<MemberDescriptor> buildMemberDescriptors(const ClassRecord& cls, const EmitterState& state);

// The type column of a declaration: the type padded with blanks to 30
// characters, "os_collection&" for a to-many cardinality, "os_set" for a role
// collection, with "*" for STAR and "&" for REFERENCE. A type longer than 50
// characters is a fault: it is recorded in state.errors as
// "ERROR: <type> is too long" and the column is empty.
std::string formatTypeColumn(std::string_view type, uint32_t flags, EmitterState& state);

inline bool isVersionedMember(const MemberDescriptor& d) { return d.has(VERSIONED); }
// True when the attribute carries "imbed" with a value.
bool isImbedded(const MemberDescriptor& d);

}  // namespace schemout
