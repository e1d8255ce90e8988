// protoc as a baseline.
#include "protoc_baseline.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

extern char** environ;

std::string equivalentProto(int messages) {
  // Field types rotate by (i + f) % 7, so each message starts one type further on; for example,
  // message 3, field 2 takes index 5, "repeated int64".
  static const char* types[] = {"int64", "string", "bool", "double", "bytes", "repeated int64", "string"};
  std::string text = "syntax = \"proto3\";\npackage synth;\n";
  for (int i = 0; i < messages; ++i) {
    text += "// The class Class" + std::to_string(i) + ".\nmessage Class" + std::to_string(i) + " {\n";
    for (int f = 0; f < 9; ++f)
      text += "  " + std::string(types[(i + f) % 7]) + " attr" + std::to_string(f) + " = " + std::to_string(f + 1) + ";\n";
    // Field 10 refers to the message i / 2, which is always earlier for i ≥ 1 (Class5 refers to
    // Class2); Class0 has no earlier message, so it gets int64.
    text += "  " + (i == 0 ? std::string("int64") : "Class" + std::to_string(i / 2)) + " rel0 = 10;\n}\n";
  }
  return text;
}

namespace {

// The program of args[0], searched on the PATH, run three times: the fastest.
ProtocTime timeRuns(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers point into args, which is held by value until the function returns, so they stay
  // valid across all three spawns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  ProtocTime best;
  for (int run = 0; run < 3; ++run) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawnp returns its error rather than setting errno; ENOENT means that no program of
    // that name was found on the PATH.
    if (int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); error != 0)
      return {-1, error == ENOENT ? "not on the PATH" : std::string("cannot start: ") + std::strerror(error)};
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return {-1, "lost while running"};
    if (WIFSIGNALED(status)) return {-1, "ended by signal " + std::to_string(WTERMSIG(status))};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, "exit status " + std::to_string(WEXITSTATUS(status))};
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // best.seconds starts at -1, so the first run always sets it; any failed run returns at once
    // and drops the earlier times.
    if (best.seconds < 0 || seconds < best.seconds) best.seconds = seconds;
  }
  return best;
}

}  // namespace

ProtocTime timeProtoc(const std::string& folder, const std::string& file, const std::string& output) {
  return timeRuns({"protoc", "--proto_path=" + folder, output, file});
}

std::string equivalentFlatbuffersSchema(int tables) {
  static const char* types[] = {"long", "string", "bool", "double", "[ubyte]", "[long]", "string"};
  std::string text = "namespace synth;\n";
  for (int i = 0; i < tables; ++i) {
    text += "/// The class Class" + std::to_string(i) + ".\ntable Class" + std::to_string(i) + " {\n";
    // These are the same rotation and field positions as equivalentProto; bytes becomes [ubyte]
    // and repeated int64 becomes [long].
    for (int f = 0; f < 9; ++f) text += "  attr" + std::to_string(f) + ":" + types[(i + f) % 7] + ";\n";
    text += "  rel0:" + (i == 0 ? std::string("long") : "Class" + std::to_string(i / 2)) + ";\n}\n";
  }
  return text;
}

ProtocTime timeFlatc(const std::string& folder, const std::string& file) {
  return timeRuns({"flatc", "--cpp", "-o", folder, folder + "/" + file});
}

ProtocTime timeProtocStart(const std::string& folder, const std::string& output) {
  const std::string path = folder + "/empty.proto";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return {-1, "cannot write " + path};
  // A failed write or close gives the same problem; the model file is removed after the run
  // whether it succeeded or not.
  bool written = std::fputs("syntax = \"proto3\";\npackage synth;\n", file) >= 0;
  if (std::fclose(file) != 0 || !written) return {-1, "cannot write " + path};
  ProtocTime time = timeProtoc(folder, "empty.proto", output);
  std::remove(path.c_str());
  return time;
}
