// schemout: turns one preprocessed object-model IDL file into the C++ of the
// classes it describes. Usage: schemout <file>; it reads <stem>.i.
#include <iostream>

#include "file_size_signal.h"
#include "help_option.h"
#include "schemout_driver.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, "ABC_.idl",
                 "Reads ABC_.i, the server IDL that vxc preprocessed, and writes abc.hpp, abc.cpp\n"
                 "and abc.lcp into the current folder; abc.cpp also includes <word>.hpp for each\n"
                 "word of ABC.INC when that file exists. Errors go to standard error, exit 1.\n"))
    return 0;
  ignoreFileSizeSignal();
  std::vector<std::string> args(argv, argv + argc);
  schemout::EmitterList emitters = schemout::standardEmitters();
  return schemout::runSchemout(args, {"", &std::cout, &std::cerr}, emitters);
}
