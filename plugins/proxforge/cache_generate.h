// Writing one module's cache C++ files into the current directory.
#pragma once
#include "exchange_model.h"

namespace cachegen {

// Writes "<m>_.hpp", "<m>_.cpo" and, when no file of that name exists,
// "<m>.cpp". Each file appears whole or not at all. True when all were written.
bool generateModule(const ModuleNode& module);

}  // namespace cachegen
