// The member flags of the class metadata, by bit, with the names under which
// the metadata tables of the body files write them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace zalcore {

// One mask per flag; bit n is the value 1 << n. No mask uses 0x4, which is why entry 2 of
// memberFlagNames is empty.
struct ADObject {
  static constexpr uint32_t REL = 0x1;
  static constexpr uint32_t RELOBJ = 0x2;
  // ATTRIB is 0x8, bit 3, so its name sits at index 3 of memberFlagNames.
  static constexpr uint32_t ATTRIB = 0x8;
  static constexpr uint32_t READONLY = 0x10;
  static constexpr uint32_t RUNTIME = 0x20;
  static constexpr uint32_t STAR = 0x40;
  static constexpr uint32_t REFERENCE = 0x80;
  static constexpr uint32_t STDTYPE = 0x100;
  static constexpr uint32_t CONT = 0x200;
  static constexpr uint32_t MAND = 0x400;
  static constexpr uint32_t PRIM = 0x800;
  // Four masks, one for each of the cardinalities 1:1, 1:N, N:1 and M:N, at bits 12 to 15.
  static constexpr uint32_t CARD_11 = 0x1000;
  static constexpr uint32_t CARD_1N = 0x2000;
  static constexpr uint32_t CARD_N1 = 0x4000;
  static constexpr uint32_t CARD_MN = 0x8000;
  static constexpr uint32_t DUPS = 0x10000;
  static constexpr uint32_t ORDER = 0x20000;
  static constexpr uint32_t RELMINMAX = 0x40000;
  static constexpr uint32_t SEQUENCE = 0x80000;
  static constexpr uint32_t INDEXABLE = 0x100000;
  static constexpr uint32_t NODATA = 0x200000;
  static constexpr uint32_t NOINHERIT = 0x400000;
  static constexpr uint32_t VERSIONED = 0x800000;
  static constexpr uint32_t RVINTERNAL = 0x1000000;
  static constexpr uint32_t BULKCHNG = 0x2000000;
  static constexpr uint32_t NONECHNG = 0x4000000;
  static constexpr uint32_t EMBSET = 0x8000000;
  // NODELETE is 0x10000000, bit 28, the highest bit, so memberFlagNames holds 29 entries, indexed
  // 0 to 28.
  static constexpr uint32_t NODELETE = 0x10000000;
};

// Names of bits 0 to 28; bit 2 has none.
inline constexpr std::array<std::string_view, 29> memberFlagNames = {
    "ADObject::REL",        "ADObject::RELOBJ",    "",                    "ADObject::ATTRIB",
    "ADObject::READONLY",   "ADObject::RUNTIME",   "ADObject::STAR",      "ADObject::REFERENCE",
    "ADObject::STDTYPE",    "ADObject::CONT",      "ADObject::MAND",      "ADObject::PRIM",
    "ADObject::CARD_11",    "ADObject::CARD_1N",   "ADObject::CARD_N1",   "ADObject::CARD_MN",
    "ADObject::DUPS",       "ADObject::ORDER",     "ADObject::RELMINMAX", "ADObject::SEQUENCE",
    "ADObject::INDEXABLE",  "ADObject::NODATA",    "ADObject::NOINHERIT", "ADObject::VERSIONED",
    "ADObject::RVINTERNAL", "ADObject::BULKCHNG",  "ADObject::NONECHNG",  "ADObject::EMBSET",
    "ADObject::NODELETE"};

}  // namespace zalcore
