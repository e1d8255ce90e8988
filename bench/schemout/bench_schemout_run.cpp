// Whole schemout runs over synthetic server IDL of 1,000 and 10,000 classes:
// reading, parsing, checking and writing the header, body and schema-marking
// file. Prints classes per second, peak memory, the size of what was written
// and how the time grows from the small file to the large one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "schemout_driver.h"
#include "synthetic_server_idl.h"

int main() {
  const int sizes[2] = {1000, 10000};
  double seconds[2] = {0, 0};
  char pattern[] = "/tmp/bench_schemout_XXXXXX";
  if (!::mkdtemp(pattern)) return 1;
  const std::string dir = pattern;
  for (int s = 0; s < 2; ++s) {
    {
      std::ofstream input(dir + "/SYN_.i", std::ios::binary);
      input << makeSyntheticServerIdl(sizes[s], 42);
    }
    Measurement m = measureInChild(3, [&] {
      std::ostringstream out, err;
      schemout::EmitterList emitters = schemout::standardEmitters();
      int status = schemout::runSchemout({"schemout", "SYN_.idl"}, {dir, &out, &err}, emitters);
      if (status != 0) std::fputs(err.str().c_str(), stderr);
      return status == 0;
    });
    uintmax_t written = 0;
    for (const char* name : {"syn.hpp", "syn.cpp", "syn.lcp"}) written += std::filesystem::file_size(dir + "/" + name);
    printMeasurement("schemout run, " + std::to_string(written / 1024) + " KiB written,", sizes[s], "classes", m);
    seconds[s] = m.seconds;
  }
  std::filesystem::remove_all(dir);
  if (seconds[0] > 0) std::printf("time ratio 10000/1000: %.2f (linear: 10)\n", seconds[1] / seconds[0]);
  return 0;
}
