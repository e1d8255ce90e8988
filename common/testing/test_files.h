// What tests in every folder share: a temporary folder per test, whole-file
// reads and writes, and running one of our programs with captured streams.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder under parent, or when none is given under $TMPDIR (or
// /tmp), removed with everything in it.
class TempDir {
public:
  explicit TempDir(const std::string& parent = "");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

std::string readFile(const std::string& path);  // throws std::runtime_error when unreadable
std::optional<std::string> tryReadFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);
std::vector<std::string> listFolder(const std::string& path);  // names, sorted

struct RunResult {
  int exitCode = -1;    // exit status, or 128 + signal number
  std::string out;      // standard output
  std::string err;      // standard error
};

struct RunOptions {
  std::string workDir;                         // empty: the current folder
  std::string input;                           // standard input
  std::map<std::string, std::string> setEnv;   // added to (or replacing in) the environment
  std::vector<std::string> unsetEnv;
  std::optional<unsigned long long> fileSizeLimit = std::nullopt;  // bytes: the program's RLIMIT_FSIZE
  bool closedOutput = false;                   // standard output closed (out stays empty)
  std::string outputPath = "";                 // standard output goes there, such as /dev/full (out stays empty)
};

// Runs a program with an argument vector (argv[0] is a path) and waits for it.
RunResult runProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

// Path of a program or library of this build: bin/<name> or lib/<name>.
std::string buildProgram(const std::string& name);
std::string buildLibrary(const std::string& fileName);

}  // namespace testing_support
