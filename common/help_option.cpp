// -h and --help: the usage text of a console program.
#include "help_option.h"

#include <cstdio>
#include <cstring>

bool asksForHelp(int argc, char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
  }
  return false;
}

bool answerHelp(int argc, char* const argv[], const char* arguments, const char* details) {
  if (!asksForHelp(argc, argv)) return false;
  std::printf("Usage: %s %s\n%s", argc > 0 ? argv[0] : "", arguments, details);
  std::fflush(stdout);
  return true;
}
