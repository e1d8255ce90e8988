// What an emitter offers the driver: the name of its file and the file's
// text, printed in order into a printer that the driver hands on to a
// temporary file as it grows. No target is replaced until every emitter has
// printed its text without a fault.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "emitter_state.h"
#include "output_names.h"
#include "schema_model.h"
#include "text_printer.h"

namespace schemout {

struct EmitContext {
  const SchemaModel& model;
  const OutputNames& names;
  std::string workDir;  // the current folder of the run: outputs and the include list
  EmitterState& state;  // shared by the emitters, in their order
  // The folder of the input as the command line names it ("" for the current
  // one): where the include list is looked for when the current folder has none.
  std::string inputFolder;
};

// name in folder; a name that is a whole path, or an empty folder, leaves the name.
inline std::string inFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || (!name.empty() && name[0] == '/')) return name;
  return folder + "/" + name;
}

class OutputEmitter {
public:
  virtual ~OutputEmitter() = default;
  virtual std::string fileName(const EmitContext& context) const = 0;
  // Prints the file's text into out. Faults go to context.state.errors.
  virtual void compose(EmitContext& context, TextPrinter& out) = 0;
};

using EmitterList = std::vector<std::unique_ptr<OutputEmitter>>;

// The program's emitters in the order their files are written: header, body,
// schema-marking file.
EmitterList standardEmitters();

}  // namespace schemout
