// Reporting a schemout error.
#include "schemout_error.h"

#include "text_printer.h"

namespace schemout {

std::string SchemoutError::report() const {
  if (kind_ == Kind::Internal) return formatText("\n%s\n", what());
  return formatText("Error on line %d.\nyyerror reports:%s\n", line_, what());
}

// Never returns; the throw ends the run.
void reportError(int line, const std::string& message) {
  throw SchemoutError(SchemoutError::Kind::Reported, line, message);
}

void scannerFailure(const std::string& message) {
  throw SchemoutError(SchemoutError::Kind::Internal, 0, message);
}

}  // namespace schemout
