// Filtering symbol listings of 100,000 and 1,000,000 lines: lines per second
// of a plain line-by-line read of the listing, of the filter in this process
// and of the globscan program, all over the same file in the same run; their
// ratios to the plain read, and how each grows from the small listing to the
// large one. The peak memory of the first two is the measuring child's; that
// of the program is globscan's own.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "bench_support.h"
#include "globscan_run.h"
#include "testing/test_files.h"

namespace {

// A listing in the shape of a COFF symbol table: sections, statics, C and C++
// functions, undefined references and global variables, one in five warned.
bool writeListing(const std::string& path, long lines) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  unsigned seed = 12345;
  for (long i = 0; i < lines; ++i) {
    seed = seed * 1103515245u + 12345u;
    unsigned kind = (seed >> 16) % 10, value = (seed >> 4) & 0xFFFF, section = 1 + (seed >> 24) % 9;
    unsigned index = static_cast<unsigned>(i) & 0xFFF;
    switch (kind) {
      case 0: case 1: case 2:
        std::fprintf(out, "%03X 00000000 SECT%X  notype       Static       | .text$mn\n", index, section);
        break;
      case 3: case 4:
        std::fprintf(out, "%03X %08X SECT%X  notype ()    External     | _func%ld\n", index, value, section, i);
        break;
      case 5:
        std::fprintf(out, "%03X 00000000 UNDEF  notype ()    External     | _extern%ld\n", index, i);
        break;
      case 6:
        std::fprintf(out, "%03X %08X SECT%X  notype       External     | _var%ld\n", index, value | 1, section, i);
        break;
      case 7:
        std::fprintf(out, "%03X %08X SECT%X  notype ()    External     | ?f%ld@C@@QAEXXZ (public: void __thiscall C::f%ld(void))\n",
                     index, value, section, i, i);
        break;
      case 8:
        std::fprintf(out, "%03X %08X SECT%X  notype       External     | ?g%ld@@3HA (int g%ld)\n", index, value | 1, section,
                     i, i);
        break;
      default:
        std::fprintf(out, "%03X 00000000 SECT%X  notype       Static       | $SG%ld\n", index, section, i);
        break;
    }
  }
  return std::fclose(out) == 0;
}

bool plainRead(const std::string& path, long expected) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  char line[4096];
  long lines = 0;
  while (std::fgets(line, 4095, in)) ++lines;
  std::fclose(in);
  return lines == expected;
}

bool filterInProcess(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  std::FILE* out = std::fopen("/dev/null", "wb");
  std::FILE* err = std::fopen("/dev/null", "wb");
  bool ok = in && out && err && runGlobscan(in, out, err) == 0;
  for (std::FILE* f : {in, out, err})
    if (f) std::fclose(f);
  return ok;
}

// One run of globscan on the listing; peakKb: its own peak memory.
bool runProgram(const std::string& path, long& peakKb) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string program = GLOBSCAN_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  char* envp[] = {nullptr};
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  struct rusage usage {};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The fastest of repeat runs of the program, start included, and the highest
// peak memory of globscan itself in them.
Measurement measureProgram(int repeat, const std::string& path) {
  Measurement m;
  m.ok = true;
  m.seconds = 1e300;
  m.peakOf = "globscan itself";
  for (int i = 0; i < repeat && m.ok; ++i) {
    long peakKb = 0;
    auto start = std::chrono::steady_clock::now();
    m.ok = runProgram(path, peakKb);
    m.seconds = std::min(m.seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    m.peakKb = std::max(m.peakKb, peakKb);
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times globscan on synthetic symbol listings of 100,000 and 1,000,000 lines\n"
                            "(written into a temporary folder and removed): a plain fgets read of the\n"
                            "listing, the filter called in a child process (peak memory: that child's),\n"
                            "and the globscan program with its output to /dev/null (peak memory:\n"
                            "globscan's own); the best of 5 runs each, how many times as long the filter\n"
                            "and the program took as the plain read, and the growth from the small\n"
                            "listing to the large.\n",
                            small);
      code >= 0)
    return code;
  testing_support::TempDir scratch;  // removed with the listing in it
  const std::string path = scratch.file("listing.txt");
  const long sizes[2] = {small ? 2000 : 100000, small ? 20000 : 1000000};
  double seconds[3][2] = {};
  bool ok = true;
  for (int s = 0; s < 2 && ok; ++s) {
    if (!writeListing(path, sizes[s])) {
      std::printf("cannot write the listing %s\n", path.c_str());
      return 1;
    }
    Measurement read = measureInChild(5, [&] { return plainRead(path, sizes[s]); });
    Measurement filter = measureInChild(5, [&] { return filterInProcess(path); });
    Measurement program = measureProgram(5, path);
    const std::string size = ", " + std::to_string(fileSize(path) / 1024) + " KiB listing,";
    printMeasurement("plain read (fgets) in a child" + size, sizes[s], "lines", read);
    printMeasurement("globscan filter called in a child" + size, sizes[s], "lines", filter);
    printMeasurement("globscan program, its start included, output to /dev/null" + size, sizes[s], "lines", program);
    ok = read.ok && filter.ok && program.ok && read.seconds > 0;
    if (ok)
      std::printf("  %s; %s\n", longerSide("the filter", filter.seconds, "the plain read", read.seconds).c_str(),
                  longerSide("the program", program.seconds, "the plain read", read.seconds).c_str());
    seconds[0][s] = read.seconds;
    seconds[1][s] = filter.seconds;
    seconds[2][s] = program.seconds;
  }
  if (ok && seconds[0][0] > 0 && seconds[1][0] > 0 && seconds[2][0] > 0)
    for (int i = 0; i < 3; ++i)
      printGrowth(std::string(i == 0 ? "plain read" : i == 1 ? "filter" : "program") + " time", sizes[0], sizes[1], "lines",
                  seconds[i][1] / seconds[i][0]);
  return ok ? 0 : 1;
}
