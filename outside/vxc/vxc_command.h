// The compiler command stand-in: which options it accepts, and the C
// preprocessor run it turns a preprocessing request into.
#pragma once
#include <string>
#include <vector>

namespace vxc {

struct Request {
  bool preprocessOnly = false;    // /P+
  bool noLineDirectives = false;  // /Pe+
  std::vector<std::string> defines;       // /Dname or /Dname=value
  std::vector<std::string> includeDirs;   // /Idir
  std::string source;
};

// Reads the command line (without the program name). Options start with "-"
// or "/"; the compile options the editor passes are accepted and have no
// effect here. False, with the reason in error, for an unknown option or not
// exactly one source file.
bool parseCommandLine(const std::vector<std::string>& args, Request& request, std::string& error);

// The preprocessed file: the source with its extension replaced by ".i", in
// the source's folder.
std::string preprocessedName(const std::string& source);

// The argument vector of the system C preprocessor for the request: no line
// markers when asked, no predefined system macros, the request's defines and
// include folders, then baseIdlDir for the base IDL files; the output goes to
// outputPath.
std::vector<std::string> preprocessorCommand(const Request& request, const std::string& baseIdlDir,
                                             const std::string& outputPath);

// Where the base IDL files are installed beside the program: <bin>/../share/vxc/idl.
std::string baseIdlFolder(const std::string& programFolder);

}  // namespace vxc
