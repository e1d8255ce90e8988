// Temporary folders, file helpers and program runs for tests.
#include "testing/test_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& parent) {
  const char* base = std::getenv("TMPDIR");
  // A non-empty parent wins, then a non-empty TMPDIR, then /tmp.
  std::string folder = !parent.empty() ? parent : base && *base ? base : "/tmp";
  std::string pattern = folder + "/velmtest-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, null-terminated copy of the
  // pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
  path_ = buffer.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Errors are swallowed so the destructor never throws, even when the folder is already gone.
  fs::remove_all(path_, ignored);
}

std::optional<std::string> tryReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Opened in binary mode so the bytes come back unchanged; an unopenable file gives nullopt
  // rather than an empty string.
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string readFile(const std::string& path) {
  auto content = tryReadFile(path);
  if (!content) throw std::runtime_error("cannot read " + path);
  return *content;
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool fileExists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  // The iteration order is unspecified, hence the sort; an unlistable path makes
  // directory_iterator throw.
  for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

RunResult runProgram(const std::vector<std::string>& argv, const RunOptions& options) {
  // The child's three streams go through files in a private folder, which is removed after they
  // are read back.
  TempDir streams;
  std::string inPath = streams.file("in"), outPath = streams.file("out"), errPath = streams.file("err");
  writeFile(inPath, options.input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  // With output closed or redirected, an empty out file is still written so that the readFile
  // below succeeds and out stays empty.
  if (options.closedOutput) {
    writeFile(outPath, "");
    posix_spawn_file_actions_addclose(&actions, 1);
  } else if (!options.outputPath.empty()) {
    writeFile(outPath, "");
    // Opened without O_CREAT, so outputPath must already exist.
    posix_spawn_file_actions_addopen(&actions, 1, options.outputPath.c_str(), O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!options.workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workDir.c_str());

  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string key = entry.substr(0, entry.find('='));
    // Inherited entries whose key is in setEnv or unsetEnv are dropped; setEnv values are appended
    // after, so a set PATH replaces the inherited one rather than doubling it.
    if (options.setEnv.count(key)) continue;
    if (std::find(options.unsetEnv.begin(), options.unsetEnv.end(), key) != options.unsetEnv.end()) continue;
    environment.push_back(entry);
  }
  for (const auto& [key, value] : options.setEnv) environment.push_back(key + "=" + value);

  std::vector<char*> args, env;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : environment) env.push_back(e.data());
  env.push_back(nullptr);

  // The child takes the limit over at its start; this process keeps its own.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  if (options.fileSizeLimit) {
    rlimit lowered = saved;
    // The soft limit is capped at the hard maximum, which setrlimit would otherwise refuse.
    lowered.rlim_cur = std::min<rlim_t>(*options.fileSizeLimit, saved.rlim_max);
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv.at(0).c_str(), &actions, nullptr, args.data(), env.data());
  // The saved limit is restored at once, whether or not the spawn succeeded.
  if (options.fileSizeLimit) ::setrlimit(RLIMIT_FSIZE, &saved);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));

  int status = 0;
  // waitpid is retried when a signal interrupts it.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  RunResult result;
  // A child killed by signal 9 reports 137, keeping signal deaths apart from small exit codes.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

std::string buildProgram(const std::string& name) { return std::string(VELM_BINARY_DIR) + "/bin/" + name; }
std::string buildLibrary(const std::string& fileName) { return std::string(VELM_BINARY_DIR) + "/lib/" + fileName; }

}  // namespace testing_support
