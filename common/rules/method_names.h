// The names that methods take in code, from their marks (the method flag bits
// of meta_flags.h): the shorter name of a trimmed or overloaded method, and
// the constructor, a method named like its class.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meta_flags.h"
#include "name_rules.h"
#include "reserved_names.h"

// A trimmed or overloaded method's name as its code declares it: its own
// without the last character (none is left of a name of a single character).
std::string withoutLastCharacter(std::string_view name);

// True when the mask trims or overloads the name and dropping its last
// character leaves no name: a name of a single character.
bool methodCodeNameIsEmpty(std::string_view name, uint32_t mask);

// The name a method of the mask declares in code where it differs from its
// own: without its last character when the mask trims the name (MM_TRIMNAME,
// in the cache code) or overloads it (MM_OVERLOAD, in the server code); else empty.
std::string methodCodeName(std::string_view name, uint32_t mask);

// Empty unless the mask trims or overloads the name and the shorter name it
// leaves in code is none: empty (a name of a single character), a broken
// character (the last byte of one beyond ASCII dropped), a keyword, or a name
// that the generated code or its headers keep (reservedMemberNameProblem);
// then why, as it follows "the name".
std::string methodCodeNameProblem(std::string_view name, uint32_t mask);

// Empty unless the shorter name a method of the class className has in code
// (codeName, from methodCodeName) is another class's of its module, which
// the method would hide in the code of its class; then why, as it follows
// "the name".
std::string methodCodeNameClassProblem(std::string_view codeName, std::string_view className,
                                       const std::vector<std::string_view>& moduleClasses);
std::string methodCodeNameClassProblem(std::string_view codeName, std::string_view className,
                                       const ClassNameSet& moduleClasses);

// True when the method is its class's user default constructor: named like
// the class and marked MM_CONSTRUCTOR. The server code declares it as the
// constructor, and the cache code leaves it out (the cache classes have
// constructors of their own); no other member may be named like its class.
bool isConstructorMethod(std::string_view name, std::string_view className, uint32_t mask);
