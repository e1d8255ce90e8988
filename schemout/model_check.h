// The check of the whole model before any output file is opened: faults that
// the emitters would otherwise write silently into code that cannot work.
#pragma once
#include <string>
#include <vector>

#include "model_fault.h"
#include "output_names.h"
#include "schema_model.h"

namespace schemout {

// Every fault of the model, in class order; empty when the model can be written.
std::vector<ModelFault> checkModel(const SchemaModel& model, const OutputNames& names);

// What the model says that the written code will not do, for standard error;
// the run goes on.
std::vector<ModelFault> modelWarnings(const SchemaModel& model, const OutputNames& names);

}  // namespace schemout
