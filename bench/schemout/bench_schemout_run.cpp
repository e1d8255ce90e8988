// schemout's driver called in this process (no process start) over synthetic
// server IDL of 1,000 and 10,000 classes: reading, parsing, checking and
// writing the header, body and schema-marking file, beside reading, parsing
// and checking the same file alone. Prints
// classes per second, peak memory, the size of what was written, the run's
// ratio to reading and checking (time and peak memory) and how each grows
// from the small file to the large one.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "model_check.h"
#include "schemout_driver.h"
#include "schemout_error.h"
#include "synthetic_server_idl.h"
#include "text_input.h"
#include "testing/test_files.h"

namespace {

// What a run does before it writes anything: read the file, parse it, check the model.
bool readAndCheck(const std::string& path) {
  std::string text;
  if (schemout::readTextModeFile(path, text) != schemout::ReadStatus::Ok) return false;
  schemout::SchemaModel model;
  try {
    schemout::parseIdl(text, model);
  } catch (const schemout::SchemoutError&) {
    return false;  // the run beside it reports the fault
  }
  schemout::OutputNames names = schemout::outputNamesFor(model.moduleName ? *model.moduleName : "SYN_");
  return checkModel(model, names).empty();
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times schemout's driver called in a child of this benchmark, no process\n"
                            "started (read, parse, check, write the three files into a temporary folder),\n"
                            "on synthetic server IDL of 1,000 and 10,000 classes, beside reading, parsing\n"
                            "and checking alone: classes per second, peak memory of the measuring child,\n"
                            "the KiB written, which took longer, the run's peak over read+check's, and the\n"
                            "growth of both.\n",
                            small);
      code >= 0)
    return code;
  const int sizes[2] = {small ? 50 : 1000, small ? 200 : 10000};
  bool ok = true;
  Measurement runs[2], reads[2];
  testing_support::TempDir scratch;  // removed with what the runs wrote in it
  const std::string dir = scratch.path();
  for (int s = 0; s < 2; ++s) {
    {
      std::ofstream input(dir + "/SYN_.i", std::ios::binary);
      input << makeSyntheticServerIdl(sizes[s], 42);
    }
    reads[s] = measureInChild(3, [&] { return readAndCheck(dir + "/SYN_.i"); });
    runs[s] = measureInChild(3, [&] {
      std::ostringstream out, err;
      schemout::EmitterList emitters = schemout::standardEmitters();
      int status = schemout::runSchemout({"schemout", "SYN_.idl"}, {dir, &out, &err}, emitters);
      if (status != 0) std::fputs(err.str().c_str(), stderr);
      return status == 0;
    });
    long written = 0;
    for (const char* name : {"syn.hpp", "syn.cpp", "syn.lcp"}) written += fileSize(dir + "/" + name);
    printMeasurement("schemout read+check,", sizes[s], "classes", reads[s], reads[s].ok ? "" : "the file or its model was refused");
    printMeasurement("schemout driver call in-process, " + std::to_string(written / 1024) + " KiB written,", sizes[s],
                     "classes", runs[s], runs[s].ok ? "" : "its error is on standard error");
    ok = ok && reads[s].ok && runs[s].ok;
    if (reads[s].ok && runs[s].ok)
      std::printf("  %s; peak memory of the run over that of read+check: %.2f\n",
                  longerSide("the run", runs[s].seconds, "read+check", reads[s].seconds).c_str(),
                  double(runs[s].peakKb) / double(reads[s].peakKb));
  }
  if (ok && runs[0].seconds > 0 && reads[0].seconds > 0) {
    printGrowth("run time", sizes[0], sizes[1], "classes", runs[1].seconds / runs[0].seconds);
    printGrowth("run peak", sizes[0], sizes[1], "classes", double(runs[1].peakKb) / double(runs[0].peakKb));
    printGrowth("read+check time", sizes[0], sizes[1], "classes", reads[1].seconds / reads[0].seconds);
    printGrowth("read+check peak", sizes[0], sizes[1], "classes", double(reads[1].peakKb) / double(reads[0].peakKb));
  }
  return ok ? 0 : 1;
}
