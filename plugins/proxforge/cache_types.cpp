// Type lookups, the class-name hash and the mask names.
#include "cache_types.h"

#include "cache_signatures.h"

#include <iterator>

#include "meta_flags.h"

namespace cachegen {

namespace {

// findTypeRow takes the first plain row whose type begins the text, so a row must come before any
// shorter row that begins the same text, as "boolean*" before "boolean" and "DSModelCollection**"
// before "DSModelCollection*". The first three rows are reached only by index.
constexpr CacheTypeRow kTypeTable[] = {
    {"_IDL_SEQUENCE_octet", "DSBulkData", "DSBulkData", CACHE_SET_BULKDATA, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_BULKDATA},
    {"_IDL_SEQUENCE_string", "RSCollection", "char *", CACHE_SET_NONE, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NONE},
    {"_IDL_SEQUENCE_", "RSCollection", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NONE},
    {"string", "char*", nullptr, CACHE_SET_CHARSTAR, CACHE_GET_LITERAL, CACHE_INIT_CHARSTAR},
    {"boolean*", "int*", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL, CACHE_INIT_NONE},
    {"boolean", "int", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_BOOLEAN},
    {"short", "INT2", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER},
    {"unsigned short", "uINT2", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER},
    {"int", "int", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER},
    {"long", "INT4", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER},
    {"unsigned long", "uINT4", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER},
    {"float", "float", nullptr, CACHE_SET_FLOAT, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NUMBER},
    {"double", "double", nullptr, CACHE_SET_FLOAT, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NUMBER},
    {"char *", "char*", nullptr, CACHE_SET_CHARSTAR, CACHE_GET_LITERAL, CACHE_INIT_CHARSTAR},
    {"char*", "char*", nullptr, CACHE_SET_CHARSTAR, CACHE_GET_LITERAL, CACHE_INIT_CHARSTAR},
    {"char", "char", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_CHARACTER},
    {"DSModelCollection**", "DSModelCollection**", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL, CACHE_INIT_NONE},
    {"DSModelCollection **", "DSModelCollection**", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL, CACHE_INIT_NONE},
    {"DSModelCollection *", "DSModelCollection*", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL, CACHE_INIT_NONE},
    {"DSModelCollection*", "DSModelCollection*", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL, CACHE_INIT_NONE},
    // Held by value: a reference member has nothing to refer to, and its getter
    // would return a pointer to a reference.
    {"DSModelCollection&", "DSModelCollection", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NONE},
    {"DSModelCollection", "DSModelCollection", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NONE},
    {"RSCollection", "RSCollection", nullptr, CACHE_SET_NONE, CACHE_GET_LITERAL_ADDRESS, CACHE_INIT_NONE},
};
// These indexes must follow the order of the table's first rows; moving one of those rows changes
// what every sequence type maps to.
constexpr int kOctetSequenceRow = 0, kStringSequenceRow = 1, kSequenceRow = 2, kFirstPlainRow = 3;
// The editor offers "enum" as an attribute type. It is a keyword of C++ and
// the IDL, and a type only of the whole text: the value is a DSEnum, as on
// the server side.
constexpr CacheTypeRow kEnumRow = {"enum", "DSEnum", nullptr, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NUMBER};

// Each name carries its leading "|" so writeMask can append names one after another.
struct MaskName {
  uint32_t bit;
  const char* name;
};
// The order in which attribute tables name the bits.
constexpr MaskName kMaskNames[] = {
    {RM_RVINTERNAL, "|RM_RVINTERNAL"}, {RM_SEQUENCE, "|RM_SEQUENCE"},
    {RM_REL, "|RM_REL"}, {RM_RELOBJ, "|RM_RELOBJ"},
    {RM_ATTRIB, "|RM_ATTRIB"}, {RM_READONLY, "|RM_READONLY"},
    {RM_RUNTIME, "|RM_RUNTIME"}, {RM_STAR, "|RM_STAR"},
    {RM_REFERENCE, "|RM_REFERENCE"}, {RM_STDTYPE, "|RM_STDTYPE"},
    {RM_CONT, "|RM_CONT"}, {RM_SOURCEORDERED, "|RM_SOURCEORDERED"},
    {RM_TARGETORDERED, "|RM_TARGETORDERED"}, {RM_MAND, "|RM_MAND"},
    {RM_CARD_11, "|RM_CARD_11"}, {RM_CARD_1N, "|RM_CARD_1N"},
    {RM_CARD_N1, "|RM_CARD_N1"}, {RM_CARD_MN, "|RM_CARD_MN"},
};

}  // namespace

// Three checks in order. First, any text containing "_IDL_SEQUENCE_" takes a sequence row, tested
// for "octet" and then "string" anywhere in it, so "_IDL_SEQUENCE_octet" gives row 0 and
// "_IDL_SEQUENCE_long" gives row 2. Then comes the enum row, then the plain rows.
const CacheTypeRow* findTypeRow(std::string_view type) {
  if (type.find("_IDL_SEQUENCE_") != std::string_view::npos) {
    if (type.find("octet") != std::string_view::npos) return &kTypeTable[kOctetSequenceRow];
    if (type.find("string") != std::string_view::npos) return &kTypeTable[kStringSequenceRow];
    return &kTypeTable[kSequenceRow];
  }
  // "enum" is a type only as the whole text, or with pointer and reference marks after it.
  std::string_view enumType = kEnumRow.idlType;
  // For example "enum", "enum *" and "enum&" match, while "enumeration" and "enum Color" do not,
  // since their fifth character is not a blank, star or ampersand.
  if (type.starts_with(enumType) && type.find_first_not_of(" *&", enumType.size()) == std::string_view::npos)
    return &kEnumRow;
  for (auto row = std::begin(kTypeTable) + kFirstPlainRow; row != std::end(kTypeTable); ++row)
    if (beginsWithTypeWord(type, row->idlType)) return row;
  // A type no row begins, such as "unsigned char", gives null.
  return nullptr;
}

std::string convertedType(std::string_view type) { return cacheSignatureType(type); }

// At most one star is removed: "char *" becomes "char", "char**" becomes "char*", and "int" stays
// as it is.
std::string withoutStar(std::string_view type) {
  if (type.ends_with('*')) type.remove_suffix(1);
  if (type.ends_with(' ')) type.remove_suffix(1);
  return std::string(type);
}

// The first byte starts the key, and each later byte gives key = (byte + 32 * key) % 1000003, with
// bytes read as unsigned; "AB" gives 66 + 32 * 65 = 2146. The key is at most 1000002 before each
// step, so 32 * key + 255 fits in uint32_t and the result fits in int. An empty name gives 0.
// Distinct names can share a key, as the colliding names test shows.
int classKey(std::string_view className) {
  if (className.empty()) return 0;
  uint32_t key = static_cast<unsigned char>(className[0]);
  for (char c : className.substr(1)) key = (static_cast<unsigned char>(c) + 32 * key) % 1000003;
  return static_cast<int>(key);
}

// Each set bit that has a name is written in kMaskNames order; set bits with no entry write
// nothing. The RM_PRIM bit only chooses the last name, so a mask of 0 writes "|RM_INVERSE" alone.
void writeMask(const CacheText& out, uint32_t mask) {
  for (const MaskName& name : kMaskNames)
    if (mask & name.bit) out.add(name.name);
  out.add(mask & RM_PRIM ? "|RM_PRIM" : "|RM_INVERSE");
}

}  // namespace cachegen
