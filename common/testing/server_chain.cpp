// Running the server road in a folder.
#include "testing/server_chain.h"

namespace testing_support {

namespace {

// Each step runs with the folder as its working directory, so a relative idlFile and whatever the
// tools write resolve there; input and environment keep their defaults.
RunOptions inFolder(const std::string& folder) {
  RunOptions options;
  options.workDir = folder;
  return options;
}

}  // namespace

RunResult preprocessServerIdl(const std::string& folder, const std::string& idlFile) {
  return runProgram({buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", idlFile}, inFolder(folder));
}

RunResult emitServerCode(const std::string& folder, const std::string& idlFile) {
  return runProgram({buildProgram("schemout"), idlFile}, inFolder(folder));
}

RunResult runServerChain(const std::string& folder, const std::string& idlFile) {
  RunResult vxc = preprocessServerIdl(folder, idlFile);
  // A preprocessor run that exits nonzero is returned as is and schemout is never started;
  // otherwise schemout's result is returned and vxc's output is dropped.
  return vxc.exitCode != 0 ? vxc : emitServerCode(folder, idlFile);
}

RunResult compileServerCode(const std::string& folder, const std::string& file) {
  const std::string source(VELM_SOURCE_DIR);
  return runProgram({VELM_CXX, "-std=c++20", "-fsyntax-only", "-Wno-write-strings", "-x", "c++",
                     "-I" + source + "/outside/zalcore/standin", "-I" + source + "/outside/objstore/standin", "-I.",
                     file},
                    inFolder(folder));
}

}  // namespace testing_support
