// Synthetic class files of 1,000 and 10,000 classes through forgedrv: classes
// per second, forgedrv's peak memory, the bytes it wrote, and how the time
// grows from the small module to the large one. Beside it, when protoc is on
// the PATH, protoc writing C++ for an equivalent model (a message of ten fields
// for each class), with the bytes it wrote, and, when flatc is on the PATH,
// flatc writing C++ for an equivalent FlatBuffers schema. All write into the
// same temporary folder, whose files are removed after each size.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_support.h"
#include "protoc_baseline.h"
#include "synthetic_class_file.h"
#include "testing/test_files.h"

namespace {

// One run of forgedrv in folder on classFile: its time and peak memory. Its
// messages about types without a table row (standard output) go to
// /dev/null; its errors to the file errors, to tell why it failed.
Measurement runForgedrv(const std::string& folder, const std::string& classFile, const std::string& errors) {
  Measurement m;
  m.peakOf = "forgedrv itself";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = FORGEDRV_PROGRAM;
  std::string argument = classFile;
  char* argv[] = {program.data(), argument.data(), nullptr};
  char* envp[] = {nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return m;
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.peakKb = usage.ru_maxrss;
  m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return m;
}

// Why forgedrv failed: the first line of its errors, or that it wrote none.
std::string firstErrorLine(const std::string& errors) {
  std::FILE* in = std::fopen(errors.c_str(), "rb");
  char line[1024] = "";
  bool read = in && std::fgets(line, sizeof line, in);
  if (in) std::fclose(in);
  if (!read) return "it wrote no message (not started, or ended by a signal)";
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// What the files of module with the suffixes hold, in bytes.
long bytesOf(const std::string& folder, const std::string& module, const std::vector<const char*>& suffixes) {
  long bytes = 0;
  for (const char* suffix : suffixes) bytes += fileSize(folder + "/" + module + suffix);
  return bytes;
}

double mebibytes(long bytes) { return bytes / (1024.0 * 1024.0); }

// The fastest of three runs, each into an empty folder so that the user file is written every time.
Measurement bestOfThree(const std::string& folder, const std::string& module, const std::string& classFile,
                        const std::string& errors) {
  Measurement best;
  for (int run = 0; run < 3; ++run) {
    for (const char* suffix : {"_.hpp", "_.cpo", ".cpp"}) std::remove((folder + "/" + module + suffix).c_str());
    Measurement m = runForgedrv(folder, classFile, errors);
    if (!m.ok) return m;
    if (!best.ok || m.seconds < best.seconds) best = m;
  }
  return best;
}

// A peer generator of C++ from an equivalent model, and the files it writes.
struct Peer {
  const char* run;      // how it is called, as the report names it
  const char* name;     // its program
  const char* input;    // the suffix of its model file
  const char* records;  // what its model holds, one for each class
  std::vector<const char*> outputs;  // the suffixes of the files it writes
};

// Runs the peer (time) on its model text, written into folder as module and
// its input suffix, and prints its time and what it wrote beside forgedrv's
// seconds, or why there is no comparison. Its files are removed after. Its
// time; -1 when it did not run.
double comparePeer(const Peer& peer, const std::string& folder, const std::string& module, const std::string& text,
                   int classes, double forgedrvSeconds, const std::function<ProtocTime(const std::string&)>& time) {
  const std::string file = module + peer.input;
  ProtocTime run;
  if (writeText(folder + "/" + file, text))
    run = time(file);
  else
    run.problem = std::string("cannot write its ") + peer.input + " file";
  long generated = bytesOf(folder, module, peer.outputs);
  if (run.ok())
    std::printf("%s, %zu KiB %s, %d %s, its start included, best of 3: %.4f s, wrote %.1f MiB (%ld bytes) into %s; "
                "%s\n",
                peer.run, text.size() / 1024, peer.input, classes, peer.records, run.seconds, mebibytes(generated),
                generated, folder.c_str(), longerSide("forgedrv", forgedrvSeconds, peer.name, run.seconds).c_str());
  else
    std::printf("%s: %s; no comparison\n", peer.name, run.problem.c_str());
  std::remove((folder + "/" + file).c_str());
  for (const char* suffix : peer.outputs) std::remove((folder + "/" + module + suffix).c_str());
  return run.seconds;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times forgedrv (best of 3 runs, its start included) on synthetic class files\n"
                            "of 1,000 and 10,000 classes: classes per second, forgedrv's own peak memory\n"
                            "and the MiB it wrote; then, when protoc is on the PATH, protoc --cpp_out on an\n"
                            "equivalent .proto model (best of 3), with the MiB it wrote. Both write into\n"
                            "one temporary folder (TMPDIR), emptied after each size: at 10,000 classes\n"
                            "forgedrv writes some 115 MiB there and each peer tens of MiB. Then, when\n"
                            "flatc is on the PATH, flatc --cpp on an equivalent FlatBuffers schema (best\n"
                            "of 3). Each peer's line ends with which side took longer and how many times\n"
                            "as long. When forgedrv fails, its first message says why and neither peer\n"
                            "runs.\n",
                            small);
      code >= 0)
    return code;
  testing_support::TempDir scratch;  // removed with what the runs left in it
  const std::string folder = scratch.path();
  const int sizes[2] = {small ? 50 : 1000, small ? 200 : 10000};
  double seconds[2] = {0, 0}, protoc[2] = {-1, -1}, flatc[2] = {-1, -1};
  bool ok = true;
  for (int s = 0; s < 2 && ok; ++s) {
    std::string module = "synth" + std::to_string(sizes[s]);
    std::string classFile = std::string(folder) + "/" + module + "_.cls";
    std::string errors = std::string(folder) + "/forgedrv-errors.txt";
    std::string text = makeSyntheticClassFile(module, sizes[s], 42);
    if (!writeText(classFile, text)) {
      std::printf("cannot write the class file %s\n", classFile.c_str());
      return 1;
    }
    Measurement m = bestOfThree(folder, module, classFile, errors);
    long forged = bytesOf(folder, module, {"_.hpp", "_.cpo", ".cpp"});
    printMeasurement("forgedrv " + std::to_string(text.size() / 1024) + " KiB class file, its start included,", sizes[s],
                     "classes", m, m.ok ? "" : firstErrorLine(errors));
    seconds[s] = m.seconds;
    ok = m.ok;
    for (const char* suffix : {"_.cls", "_.hpp", "_.cpo", ".cpp"}) std::remove((std::string(folder) + "/" + module + suffix).c_str());
    std::remove(errors.c_str());
    if (!ok) {
      std::printf("protoc: not run, as forgedrv failed\n");
      break;
    }
    std::printf("  forgedrv wrote %.1f MiB (%ld bytes) into %s\n", mebibytes(forged), forged, folder.c_str());

    protoc[s] = comparePeer({"protoc --cpp_out", "protoc", ".proto", "messages", {".pb.h", ".pb.cc"}}, folder, module,
                            equivalentProto(sizes[s]), sizes[s], m.seconds,
                            [&](const std::string& file) { return timeProtoc(folder, file, "--cpp_out=" + folder); });
    flatc[s] = comparePeer({"flatc --cpp", "flatc", ".fbs", "tables", {"_generated.h"}}, folder, module,
                           equivalentFlatbuffersSchema(sizes[s]), sizes[s], m.seconds,
                           [&](const std::string& file) { return timeFlatc(folder, file); });
  }
  if (ok && seconds[0] > 0) {
    printGrowth("forgedrv's time", sizes[0], sizes[1], "classes", seconds[1] / seconds[0]);
    if (protoc[0] > 0 && protoc[1] > 0) printGrowth("protoc's time", sizes[0], sizes[1], "classes", protoc[1] / protoc[0]);
    if (flatc[0] > 0 && flatc[1] > 0) printGrowth("flatc's time", sizes[0], sizes[1], "classes", flatc[1] / flatc[0]);
  }
  return ok ? 0 : 1;
}
