// schemout: turns one preprocessed object-model IDL file into the C++ of the
// classes it describes. Usage: schemout <file>; it reads <stem>.i.
#include <iostream>

#include "file_size_signal.h"
#include "schemout_driver.h"

int main(int argc, char** argv) {
  ignoreFileSizeSignal();
  std::vector<std::string> args(argv, argv + argc);
  schemout::EmitterList emitters = schemout::standardEmitters();
  return schemout::runSchemout(args, {"", &std::cout, &std::cerr}, emitters);
}
