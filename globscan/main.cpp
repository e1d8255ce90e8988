// globscan: reads an object file's symbol listing on standard input, lists its
// external symbols on standard output and warns about global variables on
// standard error. It takes no arguments but -h and --help; any other is
// refused with the usage, before standard input is read.
#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "file_size_signal.h"
#include "globscan_run.h"
#include "help_option.h"
#include "standard_descriptors.h"

namespace {

const char kArguments[] = "< listing";

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, kArguments,
                 "Reads a symbol listing from standard input, one symbol a line, such as\n"
                 "\"009 00000004 SECT2  notype  External  | _counter\": a first field, the\n"
                 "symbol's value in hexadecimal, \"UNDEF\" for an undefined symbol, \"External\",\n"
                 "then \"|\" and the name, optionally followed by a readable form. Writes the\n"
                 "name of every external symbol to standard output and a warning for each\n"
                 "global variable (non-zero value, no \"()\") to standard error. No file is read\n"
                 "by name: a file name given is refused (exit 2).\n"))
    return finishStandardOutput("globscan", 0);
  // A file name is easily given in place of "<": refuse it rather than wait
  // silently on standard input and report success. The command advised is
  // one that works: only a file that can be read is advised as the input.
  if (argc > 1) {
    std::error_code error;
    if (argv[1][0] != '-' && std::filesystem::is_regular_file(argv[1], error))
      std::fprintf(stderr, "globscan: %s: the listing comes from standard input, not from an argument: %s < %s\n",
                   argv[1], argv[0], argv[1]);
    else if (argv[1][0] == '-')
      std::fprintf(stderr, "globscan: unknown option %s: it takes none, the listing comes from standard input\n",
                   argv[1]);
    else
      std::fprintf(stderr, "globscan: %s: it takes no argument, the listing comes from standard input\n", argv[1]);
    return refuseCommandLine(argc, argv, kArguments);
  }
  ignoreFileSizeSignal();
  // A listing may warn about every other line, and unbuffered each warning
  // would cost a system call: unless it is a terminal, standard error is
  // buffered like standard output.
  if (!::isatty(STDERR_FILENO)) std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
  // A failed write is told as it fails; the rest (closing) is checked here.
  int status = runGlobscan(stdin, stdout, stderr);
  return status == 0 ? finishStandardOutput("globscan", 0) : status;
}
