// Compiling the cache C++ that forgedrv wrote, as a user would, against the
// cache services headers.
#pragma once
#include <string>
#include <vector>

#include "testing/test_files.h"

// The compiler with the language and the include folders of the code
// written in folder.
inline std::vector<std::string> cacheCompilerCommand(const std::string& folder) {
  std::vector<std::string> argv{VELM_CXX_COMPILER, "-std=c++20", "-I" + folder};
  std::string includes = VELM_CACHE_INCLUDES;
  for (size_t start = 0; start <= includes.size();) {
    size_t bar = includes.find('|', start);
    if (bar == std::string::npos) bar = includes.size();
    if (bar > start) argv.push_back("-I" + includes.substr(start, bar - start));
    start = bar + 1;
  }
  return argv;
}

// Empty when file of folder compiles with the extra flags; else what the
// compiler said about it.
inline std::string compileProblems(const std::string& folder, const std::string& file,
                                   const std::vector<std::string>& flags) {
  std::vector<std::string> argv = cacheCompilerCommand(folder);
  argv.push_back("-fsyntax-only");
  argv.insert(argv.end(), flags.begin(), flags.end());
  argv.insert(argv.end(), {"-x", "c++", folder + "/" + file});
  testing_support::RunResult run = testing_support::runProgram(argv);
  return run.exitCode == 0 ? "" : file + " does not compile:\n" + run.err;
}
