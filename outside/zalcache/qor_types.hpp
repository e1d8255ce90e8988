// The basic types, truth values and flag words that the cache classes and the
// generated cache code are written in.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "meta_flags.h"

typedef std::int16_t INT2;
typedef std::uint16_t uINT2;
typedef std::int32_t INT4;
typedef std::uint32_t uINT4;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
inline constexpr int True = 1;
inline constexpr int False = 0;

class ADObject;
class _ADObject;
class DSModelCollection;
