// Command line and preprocessor arguments of the compiler command.
#include "vxc_command.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vxc {

namespace {

// The code-generation, optimisation, warning and debugging options of the
// editor's command line: accepted, and meaningless for preprocessing.
constexpr std::array<std::string_view, 18> kIgnoredOptions = {
    "C+", "Gd+", "Gm+", "G5", "Mp", "Q+", "Re", "Se", "Su4",
    "Gh+", "Ti+", "Tx+", "Tm+", "O-", "Oi-", "W3", "Ft-", "Tdp",
};

// Only exact spellings match: "W3" is accepted, while "W4" is an unknown option.
bool isIgnored(std::string_view option) {
  return std::find(kIgnoredOptions.begin(), kIgnoredOptions.end(), option) != kIgnoredOptions.end();
}

}  // namespace

// Arguments are read left to right, so a later /P- or /Pe- undoes an earlier /P+ or /Pe+.
bool parseCommandLine(const std::vector<std::string>& args, Request& request, std::string& error) {
  for (const std::string& arg : args) {
    // The source is any argument shorter than two characters, any argument not starting with '-'
    // or '/', or a '/'-started argument holding a second '/', such as "/tmp/x/a_.idl". So "-"
    // alone is a source, while "/Iinc" is an option.
    if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/') || (arg[0] == '/' && arg.find('/', 1) != std::string::npos)) {
      if (!request.source.empty()) {
        error = "only one source file may be given: " + arg;
        return false;
      }
      request.source = arg;
      continue;
    }
    std::string_view option(arg);
    // Dropping the lead character makes "-P+" and "/P+" the same option.
    option.remove_prefix(1);
    if (option == "P+") request.preprocessOnly = true;
    else if (option == "P-") request.preprocessOnly = false;
    else if (option == "Pe+") request.noLineDirectives = true;
    else if (option == "Pe-") request.noLineDirectives = false;
    else if (option.size() > 1 && option[0] == 'D') request.defines.emplace_back(option.substr(1));
    else if (option.size() > 1 && option[0] == 'I') request.includeDirs.emplace_back(option.substr(1));
    else if (!isIgnored(option)) {
      error = "unknown option " + arg;
      return false;
    }
  }
  // Every argument might be an option, so a missing source is known only after the loop.
  if (request.source.empty()) {
    error = "no source file given";
    return false;
  }
  return true;
}

std::string preprocessedName(const std::string& source) {
  size_t slash = source.rfind('/');
  size_t dot = source.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return source + ".i";
  return source.substr(0, dot) + ".i";
}

std::vector<std::string> preprocessorCommand(const Request& request, const std::string& baseIdlDir,
                                             const std::string& outputPath) {
  // "cpp" holds no '/', so runProcess looks for it in the program's own folder first, then along
  // PATH.
  std::vector<std::string> argv = {"cpp"};
  if (request.noLineDirectives) argv.push_back("-P");
  // IDL is no C: no system headers and no predefined macros such as "linux"
  // or "unix" that would rewrite the names in it.
  argv.insert(argv.end(), {"-undef", "-nostdinc", "-x", "c"});
  for (const std::string& d : request.defines) argv.push_back("-D" + d);
  for (const std::string& dir : request.includeDirs) argv.insert(argv.end(), {"-I", dir});
  // The base folder comes after the request's -I folders, so those are searched before it.
  argv.insert(argv.end(), {"-I", baseIdlDir});
  argv.insert(argv.end(), {"-o", outputPath, request.source});
  return argv;
}

std::string baseIdlFolder(const std::string& programFolder) { return programFolder + "/../share/vxc/idl"; }

}  // namespace vxc
