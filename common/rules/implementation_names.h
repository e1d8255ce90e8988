// The names that C++ keeps for its implementation, which no name of a model
// and no name read from a header for the rule book may be: those with "__"
// anywhere, and those of "_" and a capital first.
#pragma once
#include <string_view>

inline bool isImplementationName(std::string_view name) {
  return name.find("__") != std::string_view::npos ||
         (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z');
}
