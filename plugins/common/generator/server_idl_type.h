// Which type texts server IDL can carry: the schema emitter reads a type as
// "const" words, then "unsigned" and a word with at most one "*", or a word
// with "*", "**", "&" or "::" and a word after it. An attribute may also be
// "sequence<type>" or a type with a bound ("string<20>"). A type of several
// words ("long long"), more marks ("char*&", "T***") or a keyword of the IDL
// as its word is none of these.
#pragma once
#include <string>
#include <string_view>

// True when server IDL can carry the type text: of an attribute when
// attribute is true, else of a parameter or a return value.
bool serverIdlCarriesType(std::string_view type, bool attribute);

// A member or parameter name as server IDL writes it: a keyword of the IDL
// ("in", "attribute", ...) as a string literal, which the schema emitter
// reads as the name, any other name as it is.
std::string serverIdlName(std::string_view name);
