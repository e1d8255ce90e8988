// Synthetic class files of 1,000 and 10,000 classes through forgedrv: classes
// per second, forgedrv's peak memory, the bytes it wrote, and how the time
// grows from the small module to the large one. Beside it, when protoc is on
// the PATH, protoc writing C++ for an equivalent model (a message of ten fields
// for each class), with the bytes it wrote. Both write into the same temporary
// folder, whose files are removed after each size.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <initializer_list>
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

// One run of forgedrv in folder on classFile: its time and peak memory. The
// messages about types without a table row go to /dev/null.
Measurement runForgedrv(const std::string& folder, const std::string& classFile) {
  Measurement m;
  m.peakOf = "forgedrv itself";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

// What the files of module with the suffixes hold, in bytes.
long bytesOf(const std::string& folder, const std::string& module, std::initializer_list<const char*> suffixes) {
  long bytes = 0;
  for (const char* suffix : suffixes) bytes += fileSize(folder + "/" + module + suffix);
  return bytes;
}

double mebibytes(long bytes) { return bytes / (1024.0 * 1024.0); }

// The fastest of three runs, each into an empty folder so that the user file is written every time.
Measurement bestOfThree(const std::string& folder, const std::string& module, const std::string& classFile) {
  Measurement best;
  for (int run = 0; run < 3; ++run) {
    for (const char* suffix : {"_.hpp", "_.cpo", ".cpp"}) std::remove((folder + "/" + module + suffix).c_str());
    Measurement m = runForgedrv(folder, classFile);
    if (!m.ok) return m;
    if (!best.ok || m.seconds < best.seconds) best = m;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (int code = benchUsage(argc, argv, "",
                            "Times forgedrv (best of 3 runs, its start included) on synthetic class files\n"
                            "of 1,000 and 10,000 classes: classes per second, forgedrv's own peak memory\n"
                            "and the MiB it wrote; then, when protoc is on the PATH, protoc --cpp_out on an\n"
                            "equivalent .proto model (best of 3), with the MiB it wrote. Both write into\n"
                            "one temporary folder (TMPDIR), emptied after each size: at 10,000 classes\n"
                            "protoc writes over 400 MiB there and may run for minutes.\n");
      code >= 0)
    return code;
  testing_support::TempDir scratch;  // removed with what the runs left in it
  const std::string folder = scratch.path();
  const int sizes[2] = {1000, 10000};
  double seconds[2] = {0, 0}, protoc[2] = {-1, -1};
  bool ok = true;
  for (int s = 0; s < 2; ++s) {
    std::string module = "synth" + std::to_string(sizes[s]);
    std::string classFile = std::string(folder) + "/" + module + "_.cls";
    std::string text = makeSyntheticClassFile(module, sizes[s], 42);
    if (!writeText(classFile, text)) return 1;
    Measurement m = bestOfThree(folder, module, classFile);
    long forged = bytesOf(folder, module, {"_.hpp", "_.cpo", ".cpp"});
    printMeasurement("forgedrv " + std::to_string(text.size() / 1024) + " KiB class file, its start included,", sizes[s],
                     "classes", m);
    std::printf("  forgedrv wrote %.1f MiB (%ld bytes) into %s\n", mebibytes(forged), forged, folder.c_str());
    seconds[s] = m.seconds;
    ok = ok && m.ok;
    for (const char* suffix : {"_.cls", "_.hpp", "_.cpo", ".cpp"}) std::remove((std::string(folder) + "/" + module + suffix).c_str());

    std::string proto = equivalentProto(sizes[s]);
    if (writeText(std::string(folder) + "/" + module + ".proto", proto))
      protoc[s] = timeProtoc(folder, module + ".proto", "--cpp_out=" + std::string(folder));
    long generated = bytesOf(folder, module, {".pb.h", ".pb.cc"});
    if (protoc[s] > 0 && m.ok)
      std::printf("protoc --cpp_out, %zu KiB .proto, %d messages, its start included, best of 3: %.4f s, wrote %.1f MiB "
                  "(%ld bytes) into %s; forgedrv is %.1f times as fast\n",
                  proto.size() / 1024, sizes[s], protoc[s], mebibytes(generated), generated, folder.c_str(),
                  protoc[s] / m.seconds);
    else
      std::printf("protoc: not on the PATH or failed; no comparison\n");
    for (const char* suffix : {".proto", ".pb.h", ".pb.cc"}) std::remove((std::string(folder) + "/" + module + suffix).c_str());
  }
  if (ok && seconds[0] > 0) {
    std::printf("forgedrv's time growth 1000 -> 10000 classes: %.2f (linear: 10)", seconds[1] / seconds[0]);
    if (protoc[0] > 0 && protoc[1] > 0) std::printf(", protoc %.2f", protoc[1] / protoc[0]);
    std::printf("\n");
  }
  return ok ? 0 : 1;
}
