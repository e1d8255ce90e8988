// schemout: turns one preprocessed object-model IDL file into the C++ of the
// classes it describes. Usage: schemout <file>; it reads <stem>.i.
#include <iostream>

#include "file_size_signal.h"
#include "help_option.h"
#include "schemout_driver.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // When answerHelp reports that it handled a help request, the program ends with status 0 before
  // any file is read or any emitter is built.
  if (answerHelp(argc, argv, schemout::kSchemoutArguments,
                 "Reads ABC_.i, the server IDL that vxc preprocessed (vxc /P+ /Pe+ /D__QOBIDL__\n"
                 "ABC_.idl writes it beside ABC_.idl), and writes abc.hpp, abc.cpp and abc.lcp\n"
                 "into the current folder; abc.cpp also includes <word>.hpp for each word of\n"
                 "ABC.INC, read from the current folder or, when it has none, from the folder of\n"
                 "ABC_.i. Errors go to standard error, exit 1; no file argument, exit 2.\n"))
    return finishStandardOutput("schemout", 0);
  ignoreFileSizeSignal();
  // The vector keeps argv[0], the program name, as its first element, and runSchemout receives
  // every argument unchanged.
  std::vector<std::string> args(argv, argv + argc);
  schemout::EmitterList emitters = schemout::standardEmitters();
  // Both exits, help and run, pass their status through finishStandardOutput; here the status is
  // what runSchemout returns, given standard output and standard error as its streams.
  return finishStandardOutput("schemout", schemout::runSchemout(args, {"", &std::cout, &std::cerr}, emitters));
}
