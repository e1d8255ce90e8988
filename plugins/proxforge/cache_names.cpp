// C++ identifiers in UTF-8, and the names of a module that the cache C++ names by them.
#include "cache_names.h"

#include "code_names.h"
#include "cpp_identifier.h"

namespace cachegen {

// The guard's suffix keeps a keyword from being one, so only the characters count.
bool formsHeaderGuard(std::string_view moduleName) { return isIdentifierText(moduleName); }

std::string cacheNameProblem(const ModuleNode& module) { return codeNameProblem(module); }

}  // namespace cachegen
