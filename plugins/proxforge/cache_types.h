// The type table of the cache C++ generator, the type conversions of method
// signatures, the class-name hash of the object factory and the mask printer.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "cache_text.h"
#include "proxforge.h"

namespace cachegen {

// The row of an attribute's IDL type, or null when the table has none. A row's
// type matches the start of the text as whole words.
const CacheTypeRow* findTypeRow(std::string_view type);
// A method signature's type: the words "string" and "boolean" at its start,
// or after "const" or "volatile", become "char *" and "int"; a longer name
// that begins with them stays as it is.
std::string convertedType(std::string_view type);
// The type without a trailing "*" and then without a trailing blank.
std::string withoutStar(std::string_view type);
// The class-name hash that the generated factory switches on.
int classKey(std::string_view className);
// The mask's names, each after "|", ending with "|RM_PRIM" or "|RM_INVERSE".
void writeMask(const CacheText& out, uint32_t mask);

}  // namespace cachegen
