// Running the built forgedrv with arguments in a folder, its output captured.
#pragma once
#include <string>
#include <vector>

#include "testing/test_files.h"

inline testing_support::RunResult runForgedrv(const std::string& folder, const std::vector<std::string>& args) {
  std::vector<std::string> argv{testing_support::buildProgram("forgedrv")};
  argv.insert(argv.end(), args.begin(), args.end());
  testing_support::RunOptions options;
  options.workDir = folder;
  return testing_support::runProgram(argv, options);
}
