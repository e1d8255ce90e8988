// The names the generators give method parameters in code. A class file may
// leave a parameter unnamed (only its type is known), but a call that passes
// it on, and the server IDL, need a name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "exchange_model.h"

// The parameter's own name, or for one the model leaves unnamed "arg<N>", N
// its position in the method from 1, with "_" added for as long as another
// parameter of the method holds that name.
std::string parameterCodeName(const MethodNode& method, const MethodParamNode& param);

// True for a word that only ever makes up part of a built-in type ("unsigned",
// "long", "char", "boolean", "octet", ...): a parameter text whose last word is
// one names a type and no parameter.
bool isBuiltInTypeWord(std::string_view word);

// True when the words, "const" and "volatile" aside, are a type that C++ or
// IDL spells with built-in words only: one word, or a mix of a sign, "short"
// or one or two "long", and "int", "char" or "double" that C++ takes
// ("unsigned long", "long double"; not "short long" or "long long long").
bool isBuiltInTypeName(const std::vector<std::string_view>& words);

// The method's parameter list as code declares it: none for a list that is a
// lone unnamed "void", which says the method takes no parameters (what the
// editor keeps for a method written "m(void)"); else the method's own list.
const NodeList* parametersOf(const MethodNode& method);
