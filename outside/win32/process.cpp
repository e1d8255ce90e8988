// posix_spawn and waitpid.
#include "process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program_folder.h"
#include "search_path.h"

extern char** environ;

namespace win32 {

namespace {

// Only execute permission is tested, through access.
bool isExecutableFile(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

}  // namespace

std::string findProgram(const std::string& name) {
  if (name.empty()) return {};
  // A name holding '/' is used as given, relative to the working folder when it does not start
  // with '/'.
  if (name.find('/') != std::string::npos) return isExecutableFile(name) ? name : std::string();
  std::string own = programFolder();
  if (!own.empty() && isExecutableFile(own + "/" + name)) return own + "/" + name;
  const char* path = std::getenv("PATH");
  // Without PATH, only the program's own folder is searched.
  if (!path) return {};
  std::string found = searchPathList(path, name, /*executable=*/true);
  return found;
}

ProcessResult runProcess(const std::vector<std::string>& argv) {
  ProcessResult result;
  if (argv.empty()) {
    result.error = "no program given";
    return result;
  }
  std::string program = findProgram(argv[0]);
  if (program.empty()) {
    result.error = argv[0] + ": program not found";
    return result;
  }
  std::vector<char*> args;
  // posix_spawn takes non-const char pointers. The strings stay alive in argv until the spawn
  // returns.
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The resolved path is started, but the child's argv[0] stays as given. The child inherits this
  // process's environment.
  int rc = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    result.error = program + ": " + std::strerror(rc);
    return result;
  }
  result.started = true;
  int status = 0;
  // A wait interrupted by a signal is retried. Any other failure reports an error with started
  // left true.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      result.error = program + ": " + std::strerror(errno);
      return result;
    }
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.exitCode = 128 + WTERMSIG(status);
  return result;
}

}  // namespace win32
