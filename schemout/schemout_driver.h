// schemout's driver: the command line, the input, the parse, the model check
// and the emitters, one run per call, so that many runs fit in one process.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "idl_scanner.h"
#include "output_emitter.h"
#include "schema_model.h"

namespace schemout {

// What the command line takes, as the usage names it.
inline constexpr char kSchemoutArguments[] = "ABC_.idl";

struct RunSettings {
  std::string workDir;  // the run's current folder; empty: the process's own
  std::ostream* out;    // progress texts
  std::ostream* err;    // error messages
};

// args as main receives them: the program name, then the file argument.
// Returns the exit status: 0 when every file was written, 1 after any error,
// 2 without a file argument or with a second one (with the usage).
int runSchemout(const std::vector<std::string>& args, const RunSettings& settings, EmitterList& emitters);

// The argument up to the first "." of its last path component.
std::string inputStem(const std::string& argument);

// Reads, scans and parses the text into a fresh model; throws SchemoutError.
// With origins, the line markers read so far are left there, also when the
// parse fails.
void parseIdl(std::string_view text, SchemaModel& model, std::vector<LineOrigin>* origins = nullptr);

}  // namespace schemout
