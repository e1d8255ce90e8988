// What the benchmarks share: running a measurement in a child process, so that
// each size reports its own peak memory, and printing the results.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

struct Measurement {
  double seconds = 0;   // best of the runs
  long peakKb = 0;      // peak resident memory of peakOf
  // Of peakKb, what the measuring child held when it began: the pages of the
  // benchmark it was forked from. 0 for a program's own peak.
  long startKb = 0;
  bool ok = false;
  // Whose peak it is: the forked child that ran the measured code in itself,
  // or the program it started (its own, from wait4).
  const char* peakOf = "the measuring child process";
};

// The command line of a benchmark: -h or --help prints "Usage: <program>
// [--small] <arguments>" and what it measures on standard output and gives 0;
// --small alone sets small: the same measurements at small sizes, a run of
// seconds that shows the benchmark still works (the tests run every benchmark
// so). Another argument to a benchmark that takes none (arguments empty) gives
// the usage on standard error and 2, as every program refuses misuse. -1: go
// on and measure.
int benchUsage(int argc, char** argv, const char* arguments, const char* measures, bool& small);

// Runs body in a forked child, on a heap that nothing the parent does later
// has touched, and copies the size bytes it leaves at result back into the
// parent's result. False when the child failed to hand them back.
bool runInChildRaw(void* result, std::size_t size, const std::function<void(void*)>& body);

// What body returns in a forked child, handed back; T is a plain record.
template <class T>
std::optional<T> runInChild(const std::function<T()>& body) {
  static_assert(std::is_trivially_copyable_v<T>);
  T result{};
  if (!runInChildRaw(&result, sizeof result, [&](void* into) { *static_cast<T*>(into) = body(); })) return std::nullopt;
  return result;
}

// Runs body in a forked child, repeat times, and returns the fastest time and
// the child's peak memory. body returns false on failure.
Measurement measureInChild(int repeat, const std::function<bool()>& body);

// The size of the file in bytes; 0 when there is none.
long fileSize(const std::string& path);

// Writes the text as the whole file; false when it cannot be written.
bool writeText(const std::string& path, const std::string& text);

// "<label> <n> classes: <s> s, <n/s> classes/s, peak <kb> KiB of <whose>",
// with the KiB the child held at its start when it held any; when m failed,
// "<label> <n> classes: FAILED" and why, when known.
void printMeasurement(const std::string& label, long count, const char* unit, const Measurement& m,
                      const std::string& why = "");

// A growth figure (a time or a peak at the large size over the same at the
// small size) beside the growth it is held to, expected, and whether it
// keeps to it: "measured 14.20 against 10 for linear: linear (within 1.5
// times)" when it is at most 1.5 times expected, else "measured 81.00
// against 10 for linear: NOT linear (8.1 times)".
// kind names what expected is: "linear" (the ratio of the sizes) or "flat" (1).
std::string growthVerdict(double measured, double expected, const char* kind = "linear");

// Which of two measured sides took longer, in plain words: "<b> took 4.8
// times as long as <a>" (or the reverse), "<a> and <b> took about as long"
// within 5 per cent; "" when a time is not above 0.
std::string longerSide(const std::string& a, double aSeconds, const std::string& b, double bSeconds);

// Prints "<what> growth <from> -> <to> <unit>: " and growthVerdict against
// linear growth (to / from) on a line of its own.
void printGrowth(const std::string& what, long from, long to, const char* unit, double measured);

// The resident memory of this process now, in KiB; 0 when unknown.
long residentKb();
