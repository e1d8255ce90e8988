// What the benchmarks share: running a measurement in a child process, so that
// each size reports its own peak memory, and printing the results.
#pragma once
#include <functional>
#include <string>

struct Measurement {
  double seconds = 0;   // best of the runs
  long peakKb = 0;      // peak resident memory of the child that measured
  bool ok = false;
};

// Runs body in a forked child, repeat times, and returns the fastest time and
// the child's peak memory. body returns false on failure.
Measurement measureInChild(int repeat, const std::function<bool()>& body);

// Writes the text as the whole file; false when it cannot be written.
bool writeText(const std::string& path, const std::string& text);

// "<label> <n> classes: <s> s, <n/s> classes/s, peak <kb> KiB"
void printMeasurement(const std::string& label, long count, const char* unit, const Measurement& m);
