// vxc: the compiler command, here only its preprocessing: with /P+ it runs
// the system C preprocessor on the source and writes <stem>.i beside it.
// The base IDL files installed with vxc are on the include path. The
// preprocessor writes into a new file of ours that replaces <stem>.i only when
// it succeeded, so whatever already stands at that name is never written through.
#include <cstdio>
#include <filesystem>

#include "checked_file.h"
#include "help_option.h"
#include "process.h"
#include "program_folder.h"
#include "standard_descriptors.h"
#include "vxc_command.h"

namespace {

const char kArguments[] = "/P+ [/Pe+] [/Dname[=value]]... [/Idir]... file.idl";

}  // namespace

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, kArguments,
                 "Preprocesses file.idl into file.i beside it with the system C preprocessor;\n"
                 "/Pe+ leaves out the line markers. The base IDL files in share/vxc/idl beside\n"
                 "the program are on the include path.\n"))
    return finishStandardOutput("vxc", 0);
  std::vector<std::string> args(argv + 1, argv + argc);
  vxc::Request request;
  std::string refusal;
  // A command line it cannot take is refused with the usage, as every program here refuses one.
  if (!vxc::parseCommandLine(args, request, refusal)) {
    std::fprintf(stderr, "vxc: %s\n", refusal.c_str());
    return refuseCommandLine(argc, argv, kArguments);
  }
  if (!request.preprocessOnly) {
    std::fprintf(stderr, "vxc: %s: only preprocessing (/P+) is available\n", request.source.c_str());
    return 1;
  }
  // The preprocessed file goes beside the source: a device or a folder has no such place.
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(request.source, error);
  if (error) {
    std::fprintf(stderr, "vxc: %s: %s\n", request.source.c_str(), error.message().c_str());
    return 1;
  }
  if (!std::filesystem::is_regular_file(status)) {
    std::fprintf(stderr, "vxc: %s is not a regular file\n", request.source.c_str());
    return 1;
  }
  CheckedFile output;
  if (!output.open(vxc::preprocessedName(request.source))) {
    std::fprintf(stderr, "vxc: %s\n", output.error().c_str());
    return 1;
  }
  win32::ProcessResult result = win32::runProcess(
      vxc::preprocessorCommand(request, vxc::baseIdlFolder(win32::programFolder()), output.tempPath()));
  if (!result.started) {
    std::fprintf(stderr, "vxc: %s\n", result.error.c_str());
    return 1;
  }
  if (result.exitCode != 0) {
    std::fprintf(stderr, "vxc: preprocessing %s failed\n", request.source.c_str());
    return 1;
  }
  if (!output.commit()) {
    std::fprintf(stderr, "vxc: %s\n", output.error().c_str());
    return 1;
  }
  return 0;
}
