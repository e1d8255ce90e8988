// Which names the cache C++ generator can write: the names it declares and
// calls must be C++ identifiers, and the module name must form the header guard.
#pragma once
#include <string>
#include <string_view>

#include "cpp_identifier.h"
#include "exchange_model.h"

namespace cachegen {

// True when the module name followed by "__HPP" is a macro name.
bool formsHeaderGuard(std::string_view moduleName);

// Empty when every name and type of the module can be written into C++; else
// a message naming the class, the member and the name.
std::string cacheNameProblem(const ModuleNode& module);

}  // namespace cachegen
