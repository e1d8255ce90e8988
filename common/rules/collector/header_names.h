// The names that C++ headers declare at namespace scope, and the macros that
// a preprocessor's "-dM" listing defines: read from the files, never typed.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "implementation_names.h"

// The names of the classes, structs, unions, enumerations, enumerators,
// typedefs, aliases, functions and variables that the header text declares
// in the global namespace (extern "C" blocks and unnamed namespaces are
// looked into, named namespaces and class and function bodies are not).
// Comments, literals and preprocessor lines are skipped.
std::set<std::string> declaredNames(std::string_view text);

// Of those, the classes and structs that the text defines whole, with their
// body: what code that includes the header may derive from or hold by value.
std::set<std::string> definedClassNames(std::string_view text);

// A class or struct that a header text defines: the classes it derives
// from, and the names of its members (its constructors, destructor,
// operators, friends and nested types left out).
struct ClassBody {
  std::set<std::string> bases, members;
};

// The classes and structs that the header text defines, by name.
std::map<std::string, ClassBody> classBodies(std::string_view text);

// The names that "#define NAME" lines of the listing define, but those the
// implementation keeps for itself ("__" anywhere, or "_" and a capital first).
std::set<std::string> macroNames(std::string_view listing);


// The names that the functions declared or defined in a C++ text give their
// parameters.
std::set<std::string> parameterNames(std::string_view text);

// The names of the text that are formed from the word: those that hold it
// whole and more, with the word replaced by "%s" ("_get_%s" of "_get_title").
std::set<std::string> formsOf(std::string_view text, std::string_view word);

// Every word of the text that may be a name (keywords and the words of
// literals and preprocessor lines left out).
std::set<std::string> identifiersOf(std::string_view text);
