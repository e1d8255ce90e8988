// The names the three output files and the include list take from the
// module name, and which classes each emitter writes.
#pragma once
#include <string>

#include "schema_model.h"

namespace schemout {

struct OutputNames {
  std::string modulePrefix;     // the module name and "_"
  std::string headerStem;       // the prefix without a leading "adcp_int" and one more character, cut at its first "_"
  std::string bodyStem;         // the prefix cut at its first "_"
  std::string headerFile;       // headerStem in lower case and ".hpp"
  std::string bodyFile;         // bodyStem in lower case and ".cpp"
  std::string markingFile;      // headerStem in lower case and ".lcp"
  std::string includeListFile;  // bodyStem in upper case and ".INC"
};

OutputNames outputNamesFor(const std::string& moduleName);

// The header declares every class with a "dllname" except those carrying
// "adcp" (any case), kernel classes (dllname zalcore) outside the kernel's own
// header, and classes whose name begins with "QOB".
bool isDeclaredInHeader(const ClassRecord& cls, const OutputNames& names);
// The body defines the header's classes of the module's own DLL (any DLL
// when the stem is empty).
bool isDefinedInBody(const ClassRecord& cls, const OutputNames& names);

}  // namespace schemout
