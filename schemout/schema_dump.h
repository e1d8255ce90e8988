// A text dump of a schema model, one line per record, for tests: texts are
// quoted and escaped, and an absent text reads none.
#pragma once
#include <string>

#include "schema_model.h"

namespace schemout {

std::string dumpModel(const SchemaModel& model);

// A text in double quotes, with \" \\ \t \n and \xNN for what is not printable.
std::string quotedText(const std::string& text);

}  // namespace schemout
