// globscan: reads an object file's symbol listing on standard input, lists its
// external symbols on standard output and warns about global variables on
// standard error. It takes no arguments but -h and --help; others it names as
// not read.
#include <cstdio>
#include <unistd.h>

#include "file_size_signal.h"
#include "globscan_run.h"
#include "help_option.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, "< listing",
                 "Reads a symbol listing in the form of a COFF symbol table dump, one symbol a\n"
                 "line, such as \"009 00000004 SECT2  notype  External  | _counter\", and writes\n"
                 "the name of every external symbol to standard output and a warning for each\n"
                 "global variable (non-zero hexadecimal value, no \"()\") to standard error.\n"))
    return 0;
  // A file name is easily given in place of "<": say where the listing comes
  // from, rather than wait silently on standard input.
  if (argc > 1) {
    std::fprintf(stderr, "globscan: arguments are not read; the listing comes from standard input: %s < %s\n",
                 argv[0], argv[1]);
  }
  ignoreFileSizeSignal();
  // A listing may warn about every other line, and unbuffered each warning
  // would cost a system call: unless it is a terminal, standard error is
  // buffered like standard output.
  if (!::isatty(STDERR_FILENO)) std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
  return runGlobscan(stdin, stdout, stderr);
}
