// Writing one module's cache C++ files into the current directory.
#pragma once
#include "exchange_model.h"

namespace cachegen {

// Whether generateModule asks findCacheRecordProblem, or its caller has
// asked it already and refused what it found.
enum class RecordChecks { ask, askedByCaller };

// Writes "<m>_.hpp", "<m>_.cpo" and, when no file of that name exists,
// "<m>.cpp", after refusing a model whose code would not compile. Each file
// appears whole or not at all. True when all were written.
bool generateModule(const ModuleNode& module, RecordChecks recordChecks = RecordChecks::ask);

}  // namespace cachegen
