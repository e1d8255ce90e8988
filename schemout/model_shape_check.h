// The checks of how a model's pieces fit together that the emitters rely on
// without looking: what an imbedded member, a relationship's ends, a
// version class, a parameter's default value and a merged inherited method
// must be for the written code to compile.
#pragma once
#include <vector>

#include "model_fault.h"
#include "output_names.h"
#include "schema_model.h"

namespace schemout {

// Every such fault of the class, appended to faults.
void checkModelShapes(const SchemaModel& model, const ClassRecord& cls, const OutputNames& names,
                      std::vector<ModelFault>& faults);

// Every class and member of the file named like a version class that a
// collector of the file writes, and every two collectors that write one,
// appended to faults. Once per model: it gathers the version classes of
// every class.
void checkVersionClassNames(const SchemaModel& model, const OutputNames& names, std::vector<ModelFault>& faults);

// Every relationship of the file that keeps no data (userData) but that a
// link class or another relationship's far end writes to, appended to
// faults. Once per model: it gathers what every relationship writes to.
void checkRelationshipData(const SchemaModel& model, const OutputNames& names, std::vector<ModelFault>& faults);

}  // namespace schemout
