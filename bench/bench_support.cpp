// Child-process measurements for the benchmarks.
#include "bench_support.h"

#include "help_option.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The child runs body on its own copy of result and writes the size bytes into a pipe; the parent
// reads exactly that many bytes back into its own result, so whatever body allocated dies with the
// child.
bool runInChildRaw(void* result, std::size_t size, const std::function<void(void*)>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  // Flushing before fork keeps pending stdio output from being printed twice, once by each
  // process.
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    // _exit skips exit handlers and stdio flushing in the child; status 0 only when all size bytes
    // went into the pipe.
    body(result);
    ssize_t written = ::write(pipeFds[1], result, size);
    ::_exit(written == static_cast<ssize_t>(size) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  // When fork fails (pid -1), ok stays false and result keeps what the parent put there.
  bool ok = false;
  if (pid > 0) {
    // A short read, as when the child dies before writing, leaves ok false; waitpid then reaps the
    // child.
    ok = ::read(pipeFds[0], result, size) == static_cast<ssize_t>(size);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  ::close(pipeFds[0]);
  return ok;
}

Measurement measureInChild(int repeat, const std::function<bool()>& body) {
  std::optional<Measurement> result = runInChild<Measurement>([&] {
    Measurement m;
    m.startKb = residentKb();
    m.ok = true;
    // Starts far above any real time, so the first run always becomes the best.
    m.seconds = 1e300;
    // Stops at the first failing run; the fastest time may then include that failed run.
    for (int i = 0; i < repeat && m.ok; ++i) {
      auto start = std::chrono::steady_clock::now();
      m.ok = body();
      std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      if (took.count() < m.seconds) m.seconds = took.count();
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // The child's peak resident memory includes the pages inherited from the parent, which startKb
    // reports apart.
    m.peakKb = usage.ru_maxrss;
    return m;
  });
  // A child that did not hand its record back gives a default Measurement, whose ok is false.
  return result.value_or(Measurement{});
}

long fileSize(const std::string& path) {
  struct stat info {};
  // A missing or unreadable file reads as 0, like an empty one.
  return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

bool writeText(const std::string& path, const std::string& text) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fclose runs even after a short fwrite; both must succeed.
  return std::fclose(out) == 0 && ok;
}

long residentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  long kb = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) break;
  std::fclose(status);
  return kb;
}

void printMeasurement(const std::string& label, long count, const char* unit, const Measurement& m,
                      const std::string& why) {
  if (!m.ok) {
    std::printf("%s %ld %s: FAILED%s%s\n", label.c_str(), count, unit, why.empty() ? "" : ": ", why.c_str());
    return;
  }
  std::printf("%s %ld %s: %.4f s, %.0f %s/s, peak %ld KiB of %s", label.c_str(), count, unit, m.seconds,
              m.seconds > 0 ? count / m.seconds : 0.0, unit, m.peakKb, m.peakOf);
  if (m.startKb > 0) std::printf(" (%ld KiB of it held at its start)", m.startKb);
  std::printf("\n");
}

std::string growthVerdict(double measured, double expected, const char* kind) {
  char text[200];
  // Example: measured 14.2 against 10 gives 1.42, within 1.5; expected 0 gives times 0 and falls
  // to the NOT branch.
  const double times = expected > 0 ? measured / expected : 0;
  if (expected > 0 && times <= 1.5)
    std::snprintf(text, sizeof text, "measured %.2f against %.3g for %s: %s (within 1.5 times)", measured, expected, kind,
                  kind);
  else
    std::snprintf(text, sizeof text, "measured %.2f against %.3g for %s: NOT %s (%.1f times)", measured, expected, kind,
                  kind, times);
  return text;
}

std::string longerSide(const std::string& a, double aSeconds, const std::string& b, double bSeconds) {
  if (aSeconds <= 0 || bSeconds <= 0) return "";
  const bool aLonger = aSeconds >= bSeconds;
  // Example: 4.8 s against 1 s gives "a took 4.8 times as long as b"; 1.03 s against 1 s is below
  // 1.05 and so "about as long".
  const double times = aLonger ? aSeconds / bSeconds : bSeconds / aSeconds;
  char text[40];
  std::snprintf(text, sizeof text, "%.1f", times);
  if (times < 1.05) return a + " and " + b + " took about as long";
  return (aLonger ? a : b) + " took " + text + " times as long as " + (aLonger ? b : a);
}

void printGrowth(const std::string& what, long from, long to, const char* unit, double measured) {
  std::printf("%s growth %ld -> %ld %s: %s\n", what.c_str(), from, to, unit,
              growthVerdict(measured, from > 0 ? double(to) / double(from) : 0).c_str());
}

int benchUsage(int argc, char** argv, const char* arguments, const char* measures, bool& small) {
  const std::string usage = *arguments ? std::string("[--small] ") + arguments : "[--small]";
  const std::string details = std::string(measures) +
                              "--small: the same at small sizes, a run of seconds that shows the benchmark\n"
                              "still works.\n";
  if (answerHelp(argc, argv, usage.c_str(), details.c_str())) return 0;
  // --small counts only as the sole argument; "--small x" leaves small false.
  small = argc == 2 && std::strcmp(argv[1], "--small") == 0;
  // Benchmarks that take arguments get any others back through -1 and check them themselves.
  if (argc > 1 && !small && !*arguments) {
    std::fprintf(stderr, "Usage: %s %s\n%s(-h: this text)\n", argv[0], usage.c_str(), details.c_str());
    return kMisuseExitStatus;
  }
  return -1;
}
