// globscan: reads an object file's symbol listing on standard input, lists its
// external symbols on standard output and warns about global variables on
// standard error. It takes no arguments.
#include <cstdio>
#include <unistd.h>

#include "file_size_signal.h"
#include "globscan_run.h"

int main() {
  ignoreFileSizeSignal();
  // A listing may warn about every other line, and unbuffered each warning
  // would cost a system call: unless it is a terminal, standard error is
  // buffered like standard output.
  if (!::isatty(STDERR_FILENO)) std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
  return runGlobscan(stdin, stdout, stderr);
}
