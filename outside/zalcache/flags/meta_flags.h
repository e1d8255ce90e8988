// The flag words of the meta model (attribute, method, class and constraint
// masks, cardinality codes) and the processing modes and change states of its
// setters, shared by the model library, the cache layer, the plug-ins and the editor.
#pragma once
#include <cstdint>

// Attribute mask: RVAttribute, RVRelationship and RVSrcTgtAttr attrMask, the
// flags of attribute-table rows, AttrNode::mask and RelNode::mask.
inline constexpr std::uint32_t RM_REL = 0x00000001;
inline constexpr std::uint32_t RM_RELOBJ = 0x00000002;
inline constexpr std::uint32_t RM_INVERSE = 0x00000004;
inline constexpr std::uint32_t RM_ATTRIB = 0x00000008;
inline constexpr std::uint32_t RM_READONLY = 0x00000010;
inline constexpr std::uint32_t RM_RUNTIME = 0x00000020;
inline constexpr std::uint32_t RM_STAR = 0x00000040;
inline constexpr std::uint32_t RM_REFERENCE = 0x00000080;
inline constexpr std::uint32_t RM_STDTYPE = 0x00000100;
inline constexpr std::uint32_t RM_CONT = 0x00000200;
inline constexpr std::uint32_t RM_MAND = 0x00000400;
inline constexpr std::uint32_t RM_PRIM = 0x00000800;
inline constexpr std::uint32_t RM_CARD_11 = 0x00001000;
inline constexpr std::uint32_t RM_CARD_1N = 0x00002000;
inline constexpr std::uint32_t RM_CARD_N1 = 0x00004000;
inline constexpr std::uint32_t RM_CARD_MN = 0x00008000;
inline constexpr std::uint32_t RM_SOURCEORDERED = 0x00020000;
inline constexpr std::uint32_t RM_TARGETORDERED = 0x00040000;
inline constexpr std::uint32_t RM_ALLOWDUPS = 0x00080000;
inline constexpr std::uint32_t RM_SEQUENCE = 0x00100000;
inline constexpr std::uint32_t RM_NODATA = 0x00200000;
inline constexpr std::uint32_t RM_STATIC = 0x00400000;
inline constexpr std::uint32_t RM_RVINTERNAL = 0x00800000;
inline constexpr std::uint32_t RM_NONVERSIONED = 0x01000000;
inline constexpr std::uint32_t RM_INDEXMASK = 0x1C000000;
inline constexpr std::uint32_t RM_NOINHERIT = 0x20000000;
inline constexpr std::uint32_t RM_USERSETTER = 0x40000000;
inline constexpr std::uint32_t RM_NONECHANGETYPE = 0x80000000;

// Index kinds: values of the RM_INDEXMASK field, compared whole.
inline constexpr std::uint32_t RM_INDEX_ORDERED = 0x04000000;
inline constexpr std::uint32_t RM_INDEX_NODUPS = 0x08000000;
inline constexpr std::uint32_t RM_INDEX_COPYKEY = 0x10000000;

// The cardinality field of a relationship end: exactly one of the RM_CARD_ bits.
inline constexpr std::uint32_t RM_CARDMASK = 0x0000F000;

// Method mask: RVMethod attrMask and MethodNode::mask.
inline constexpr std::uint32_t MM_PRIVATE = 0x00000001;
inline constexpr std::uint32_t MM_PROTECTED = 0x00000002;
inline constexpr std::uint32_t MM_PUBLIC = 0x00000004;
inline constexpr std::uint32_t MM_VIRTUAL = 0x00000008;
inline constexpr std::uint32_t MM_STATIC = 0x00000010;
inline constexpr std::uint32_t MM_REQUEST = 0x00000040;
inline constexpr std::uint32_t MM_RETURNREF = 0x00000080;
inline constexpr std::uint32_t MM_TRIMNAME = 0x00000100;
inline constexpr std::uint32_t MM_INITFUNC = 0x00000200;
inline constexpr std::uint32_t MM_OVERRIDE = 0x00000800;
inline constexpr std::uint32_t MM_OVERLOAD = 0x00001000;
inline constexpr std::uint32_t MM_CONSTRUCTOR = 0x00002000;
inline constexpr std::uint32_t MM_CONST = 0x00004000;
inline constexpr std::uint32_t MM_TERMFUNC = 0x00008000;
inline constexpr std::uint32_t MM_CACHE = 0x00010000;
inline constexpr std::uint32_t MM_SERVER = 0x00020000;
inline constexpr std::uint32_t MM_VERSIONED = 0x02000000;

// Class mask: RVMetaClass attrMask and ClassNode::classMask.
inline constexpr std::uint32_t CM_RELCLASS = 0x00000002;
inline constexpr std::uint32_t CM_UNVERSIONED = 0x01000000;
inline constexpr std::uint32_t CM_VERSIONED = 0x02000000;

// Constraint mask: RVClassConstraint constraintMask holds exactly one of these.
inline constexpr std::uint32_t CONSTRAINT_CREATE = 1;
inline constexpr std::uint32_t CONSTRAINT_DELETE = 2;

// Relationship cardinality codes (RVRelationship relCard): the numbers of the
// editor's strings "one to one", "one to many", "many to one", "many to many".
inline constexpr std::int16_t RELCARD_NONE = 0;
inline constexpr std::int16_t RELCARD_ONE_TO_ONE = 4050;
inline constexpr std::int16_t RELCARD_ONE_TO_MANY = 4051;
inline constexpr std::int16_t RELCARD_MANY_TO_ONE = 4052;
inline constexpr std::int16_t RELCARD_MANY_TO_MANY = 4053;

// Processing mode, the last argument of every setter and of setChangeBit.
// It is a plain integer, so that callers may pass the number (5) itself.
typedef int omSetProcessing;
inline constexpr omSetProcessing SET_VALUE = 1;
inline constexpr omSetProcessing SET_IFNOCHANGE = 2;
inline constexpr omSetProcessing SET_SETBIT = 4;
inline constexpr omSetProcessing SET_CLRBIT = 8;
inline constexpr omSetProcessing SET_CHANGE_FLAG = 5;
inline constexpr omSetProcessing SET_NONE = 1;
// A setter notifies when the mode has SET_ALL or SET_NOTIFICATION (mode AND 5).
inline constexpr omSetProcessing SET_ALL = 1;
inline constexpr omSetProcessing SET_NOTIFICATION = 4;

// Change states that getChangeFlag(NULL) returns.
inline constexpr std::uint32_t QORONONE = 0;
inline constexpr std::uint32_t QOROCREATE = 1;
inline constexpr std::uint32_t QOROUPDATE = 4;
inline constexpr std::uint32_t QORODELETE = 8;

// The cardinality bit of an end, or 0 when the field holds none or several.
constexpr std::uint32_t cardinalityBit(std::uint32_t mask) {
  std::uint32_t field = mask & RM_CARDMASK;
  return field == RM_CARD_11 || field == RM_CARD_1N || field == RM_CARD_N1 || field == RM_CARD_MN ? field : 0;
}

// The relCard code that goes with an end's mask (4050 + the bit's position), or 0.
constexpr std::int16_t relCardOf(std::uint32_t mask) {
  switch (cardinalityBit(mask)) {
    case RM_CARD_11: return RELCARD_ONE_TO_ONE;
    case RM_CARD_1N: return RELCARD_ONE_TO_MANY;
    case RM_CARD_N1: return RELCARD_MANY_TO_ONE;
    case RM_CARD_MN: return RELCARD_MANY_TO_MANY;
    default: return RELCARD_NONE;
  }
}

// The index kind of an attribute mask: the whole field (0 is none).
constexpr std::uint32_t indexKind(std::uint32_t mask) { return mask & RM_INDEXMASK; }

// An end is primary when RM_PRIM is set.
constexpr bool isPrimaryEnd(std::uint32_t mask) { return (mask & RM_PRIM) != 0; }
