// Method signatures as the cache C++ writes them: the declared name, the
// types of the parameters and of the return, and what tells two declarations
// of one name in a class apart.
#pragma once
#include <string>
#include <string_view>

#include "exchange_model.h"

// True when type begins with word as a whole: "string" begins "string*" and
// "string<20>", not "stringTable". Bytes of UTF-8 sequences count as letters.
bool beginsWithTypeWord(std::string_view type, std::string_view word);

// A signature's type: the words "string" and "boolean" at its start, or after
// "const" or "volatile", become "char *" and "int"; a longer name that begins
// with them stays as it is.
std::string cacheSignatureType(std::string_view type);

// The parameter's type in the signature: a parameter passed by reference
// carries the mark that its type text may lack.
std::string cacheParameterType(const MethodParamNode& param);

// The method's name in code: without its last character when it is trimmed.
std::string cacheMethodName(const MethodNode& method);

// What C++ tells two declarations of the method's name apart by: the types of
// its parameters as the signature writes them, blanks aside, or with request
// those of its request twin, which takes a DSRequest* first.
std::string cacheParameterKey(const MethodNode& method, bool request);

// The return type as the declaration writes it, blanks aside.
std::string cacheReturnKey(const MethodNode& method);
