// Whether a module name can form the header guard of the cache C++.
#pragma once
#include <string_view>

namespace cachegen {

// True when the module name followed by "__HPP" is a macro name.
bool formsHeaderGuard(std::string_view moduleName);

}  // namespace cachegen
