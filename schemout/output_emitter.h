// What an emitter offers the driver: the name of its file and the file's
// whole text, composed in memory. The driver opens no file until every
// emitter has composed its text without a fault.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "emitter_state.h"
#include "output_names.h"
#include "schema_model.h"

namespace schemout {

struct EmitContext {
  // Not const: the body emitter drops the blanks of update-constraint values
  // in the model while it writes, and what it writes later reads them so.
  SchemaModel& model;
  const OutputNames& names;
  std::string workDir;  // the current folder of the run: outputs and the include list
  EmitterState& state;  // shared by the emitters, in their order
};

class OutputEmitter {
public:
  virtual ~OutputEmitter() = default;
  virtual std::string fileName(const EmitContext& context) const = 0;
  // The file's text. Faults go to context.state.errors.
  virtual std::string compose(EmitContext& context) = 0;
};

using EmitterList = std::vector<std::unique_ptr<OutputEmitter>>;

// The program's emitters in the order their files are written: header, body,
// schema-marking file.
EmitterList standardEmitters();

}  // namespace schemout
