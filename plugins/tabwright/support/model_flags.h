// The bits of the flag words a model carries: attribute masks of attributes and
// relationship ends, method masks and class masks.
#pragma once
#include <cstdint>

// Attribute mask (AttrNode::mask, RelNode::mask).
inline constexpr uint32_t RM_REL = 0x00000001;
inline constexpr uint32_t RM_RELOBJ = 0x00000002;
inline constexpr uint32_t RM_READONLY = 0x00000010;
// Also set in parameter masks: a METHOD_PARAM with only RM_STAR writes 64, and one with only
// RM_REFERENCE below writes 128.
inline constexpr uint32_t RM_STAR = 0x00000040;
inline constexpr uint32_t RM_REFERENCE = 0x00000080;
inline constexpr uint32_t RM_CONT = 0x00000200;
inline constexpr uint32_t RM_MAND = 0x00000400;
inline constexpr uint32_t RM_PRIM = 0x00000800;
inline constexpr uint32_t RM_CARD_11 = 0x00001000;
inline constexpr uint32_t RM_CARD_1N = 0x00002000;
inline constexpr uint32_t RM_CARD_N1 = 0x00004000;
inline constexpr uint32_t RM_CARD_MN = 0x00008000;
// Spans exactly the four cardinality bits, RM_CARD_11 (0x1000) through RM_CARD_MN (0x8000);
// and-ing a mask with it leaves only those.
inline constexpr uint32_t RM_CARD_MASK = 0x0000F000;
inline constexpr uint32_t RM_SOURCEORDERED = 0x00020000;
inline constexpr uint32_t RM_TARGETORDERED = 0x00040000;
inline constexpr uint32_t RM_ALLOWDUPS = 0x00080000;
inline constexpr uint32_t RM_NODATA = 0x00200000;
inline constexpr uint32_t RM_STATIC = 0x00400000;
inline constexpr uint32_t RM_NONVERSIONED = 0x01000000;
// The union of the three index bits below: 0x04000000 | 0x08000000 | 0x10000000 = 0x1C000000.
inline constexpr uint32_t RM_INDEXMASK = 0x1C000000;
inline constexpr uint32_t RM_INDEX_ORDERED = 0x04000000;
inline constexpr uint32_t RM_INDEX_NODUPS = 0x08000000;
inline constexpr uint32_t RM_INDEX_COPYKEY = 0x10000000;
inline constexpr uint32_t RM_NOINHERIT = 0x20000000;
inline constexpr uint32_t RM_USERSETTER = 0x40000000;
// Bit 31: a mask holding only this bit reads as -2147483648 as a signed 32-bit number, which is
// how the ATTR line of such an attribute gives it.
inline constexpr uint32_t RM_NONECHANGETYPE = 0x80000000;

// Method mask (MethodNode::mask).
inline constexpr uint32_t MM_PRIVATE = 0x00000001;
inline constexpr uint32_t MM_PROTECTED = 0x00000002;
inline constexpr uint32_t MM_PUBLIC = 0x00000004;
inline constexpr uint32_t MM_VIRTUAL = 0x00000008;
inline constexpr uint32_t MM_STATIC = 0x00000010;
inline constexpr uint32_t MM_INITFUNC = 0x00000200;
inline constexpr uint32_t MM_OVERRIDE = 0x00000800;
inline constexpr uint32_t MM_OVERLOAD = 0x00001000;
inline constexpr uint32_t MM_CONSTRUCTOR = 0x00002000;
inline constexpr uint32_t MM_CONST = 0x00004000;
inline constexpr uint32_t MM_TERMFUNC = 0x00008000;
// A method mask of MM_PUBLIC | MM_CACHE is 4 + 65536 = 65540, the value a METHOD line then
// carries.
inline constexpr uint32_t MM_CACHE = 0x00010000;
inline constexpr uint32_t MM_SERVER = 0x00020000;
// Same bit as CM_VERSIONED in the class mask; RM_NONVERSIONED and CM_UNVERSIONED likewise share
// 0x01000000.
inline constexpr uint32_t MM_VERSIONED = 0x02000000;

// Class mask (ClassNode::classMask).
inline constexpr uint32_t CM_RELCLASS = 0x00000002;
inline constexpr uint32_t CM_UNVERSIONED = 0x01000000;
inline constexpr uint32_t CM_VERSIONED = 0x02000000;
