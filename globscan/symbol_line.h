// What one line of a symbol listing says about an external symbol: its name
// and whether it looks like a global variable.
#pragma once
#include <optional>
#include <string_view>

struct ExternalSymbol {
  // A view into the line; it ends with the line's "\n" when the name ran to
  // the end of a line that had one.
  std::string_view name;
  bool globalVariable = false;
};

// The external symbol that the line names, or nothing for a line that names
// none: not external, undefined with a zero value, or without a name after
// the "|" that follows "External".
std::optional<ExternalSymbol> findExternalSymbol(std::string_view line);
