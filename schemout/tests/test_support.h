// What the schemout tests share: fixture files, parsing a text into a model,
// and the error report a text gives.
#pragma once
#include <string>

#include "schema_model.h"

namespace schemout::testing {

std::string fixturePath(const std::string& name);
std::string readFixture(const std::string& name);

// Parses the text; fails the test when it does not parse.
void parseOrFail(const std::string& text, SchemaModel& model);
// The two lines an input's error writes, or "" when the input parses.
std::string parseError(const std::string& text);
// "Error on line <line>.\nyyerror reports:<message>\n".
std::string errorReport(int line, const std::string& message);
// The same as a run writes it: after the name of the file whose lines count.
std::string errorReportIn(const std::string& file, int line, const std::string& message);

}  // namespace schemout::testing
