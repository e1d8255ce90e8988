// A fault of the model at a line of the input, which the driver reports as
// "Error on line n." with the file the line came from.
#pragma once
#include <string>

namespace schemout {

struct ModelFault {
  int line;             // line of the definition the fault is in
  std::string message;
};

}  // namespace schemout
