// -h and --help: the usage text of a console program.
#include "help_option.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

// Scans every argument after argv[0], so "-h" or "--help" anywhere on the line counts, even after
// file names; "-hx" does not.
bool asksForHelp(int argc, char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
  }
  return false;
}

namespace {

std::string usageLine(const std::string& program, const char* arguments) {
  // The blank goes in only for non-empty arguments: program "tool" with "" gives "Usage: tool\n",
  // with "file..." gives "Usage: tool file...\n".
  return "Usage: " + program + (*arguments ? " " : "") + arguments + "\n";
}

std::string programName(int argc, char* const argv[]) { return argc > 0 && argv[0] ? argv[0] : ""; }

}  // namespace

const char* unknownOption(int argc, char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    std::error_code error;
    // "-" alone is not taken for an option, and a dash-led argument naming an existing path counts
    // as a file; with the error_code overload a failed check returns false instead of throwing.
    if (argv[i][0] == '-' && argv[i][1] != '\0' && !std::filesystem::exists(argv[i], error)) return argv[i];
  }
  return nullptr;
}

bool answerHelp(int argc, char* const argv[], const char* arguments, const char* details) {
  if (!asksForHelp(argc, argv)) return false;
  std::fputs(usageLine(programName(argc, argv), arguments).c_str(), stdout);
  std::fputs(details, stdout);
  std::fflush(stdout);
  return true;
}

std::string misuseText(const std::string& program, const char* arguments) {
  return usageLine(program, arguments) + "(-h: what it does)\n";
}

int refuseCommandLine(int argc, char* const argv[], const char* arguments) {
  std::fputs(misuseText(programName(argc, argv), arguments).c_str(), stderr);
  return kMisuseExitStatus;
}
