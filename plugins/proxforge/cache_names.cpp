// The header guard the cache C++ forms from the module name.
#include "cache_names.h"

#include "cpp_identifier.h"

namespace cachegen {

// The guard's suffix keeps a keyword from being one, so only the characters count.
bool formsHeaderGuard(std::string_view moduleName) { return isIdentifierText(moduleName); }

}  // namespace cachegen
