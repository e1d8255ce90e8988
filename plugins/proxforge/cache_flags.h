// The bits of the attribute and method masks that the cache C++ generator reads.
#pragma once
#include <cstdint>

namespace cachegen {

// Attribute and relationship mask bits. Each is a distinct single bit, so a mask combines them
// with | and is tested with &.
inline constexpr uint32_t RM_REL = 0x00000001;
inline constexpr uint32_t RM_RELOBJ = 0x00000002;
inline constexpr uint32_t RM_ATTRIB = 0x00000008;
// A read-only attribute gets no setter declared or defined, and its attribute table row gives a
// null setter.
inline constexpr uint32_t RM_READONLY = 0x00000010;
inline constexpr uint32_t RM_RUNTIME = 0x00000020;
inline constexpr uint32_t RM_STAR = 0x00000040;
inline constexpr uint32_t RM_REFERENCE = 0x00000080;
inline constexpr uint32_t RM_STDTYPE = 0x00000100;
inline constexpr uint32_t RM_CONT = 0x00000200;
inline constexpr uint32_t RM_MAND = 0x00000400;
inline constexpr uint32_t RM_PRIM = 0x00000800;
inline constexpr uint32_t RM_CARD_11 = 0x00001000;
inline constexpr uint32_t RM_CARD_1N = 0x00002000;
inline constexpr uint32_t RM_CARD_N1 = 0x00004000;
inline constexpr uint32_t RM_CARD_MN = 0x00008000;
inline constexpr uint32_t RM_SOURCEORDERED = 0x00020000;
inline constexpr uint32_t RM_TARGETORDERED = 0x00040000;
inline constexpr uint32_t RM_ALLOWDUPS = 0x00080000;
inline constexpr uint32_t RM_SEQUENCE = 0x00100000;
// An attribute with this bit gets no data member and no change byte entry in the class body. Its
// accessor bodies go to the user file, and the constructor and destructor leave it alone.
inline constexpr uint32_t RM_NODATA = 0x00200000;
// Declared static in the class and defined once, beside the attribute table, when RM_NODATA is
// clear.
inline constexpr uint32_t RM_STATIC = 0x00400000;
inline constexpr uint32_t RM_RVINTERNAL = 0x00800000;
// The setter is still declared, but its body is not generated.
inline constexpr uint32_t RM_USERSETTER = 0x40000000;

// Method mask bits. A method with both MM_PRIVATE and MM_PROTECTED is written once, among the
// protected ones.
inline constexpr uint32_t MM_PRIVATE = 0x00000001;
inline constexpr uint32_t MM_PROTECTED = 0x00000002;
inline constexpr uint32_t MM_VIRTUAL = 0x00000008;
inline constexpr uint32_t MM_STATIC = 0x00000010;
inline constexpr uint32_t MM_REQUEST = 0x00000040;
inline constexpr uint32_t MM_RETURNREF = 0x00000080;
inline constexpr uint32_t MM_TRIMNAME = 0x00000100;
// Methods with MM_INITFUNC are called at the end of the generated constructor, and those with
// MM_TERMFUNC at the end of the destructor.
inline constexpr uint32_t MM_INITFUNC = 0x00000200;
inline constexpr uint32_t MM_TERMFUNC = 0x00008000;

}  // namespace cachegen
