// Starting a program with an argument vector, no command interpreter, and
// waiting for its exit code.
#pragma once
#include <string>
#include <vector>

namespace win32 {

struct ProcessResult {
  bool started = false;  // false: the program could not be started (see error)
  int exitCode = -1;     // exit status, or 128 + signal number when a signal ended it
  std::string error;
};

// Runs argv[0] with the arguments argv[1..] and waits for its end. A program
// name without "/" is looked for in the running program's folder, then along PATH.
ProcessResult runProcess(const std::vector<std::string>& argv);

// Where runProcess would find a program name; empty when nowhere.
std::string findProgram(const std::string& name);

}  // namespace win32
