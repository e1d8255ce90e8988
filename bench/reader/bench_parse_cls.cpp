// Reading synthetic class files of 1,000 and 10,000 classes through the
// class-file reader plug-in: classes per second, peak memory, and how the
// time grows from the small file to the large one.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "exchange_model.h"
#include "model_records.h"
#include "plugin_library.h"
#include "synthetic_class_file.h"

int main() {
  char folder[] = "/tmp/velmbench-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  double seconds[2] = {0, 0};
  const int sizes[2] = {1000, 10000};
  for (int s = 0; s < 2; ++s) {
    std::string path = std::string(folder) + "/synth" + std::to_string(sizes[s]) + "_.cls";
    std::string text = makeSyntheticClassFile("synth", sizes[s], 42);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return 1;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    Measurement m = measureInChild(3, [&] {
      std::string error;
      auto reader = win32::PluginLibrary::load("tabreader", error);
      if (!reader) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
      }
      auto parse = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile");
      ModuleNode* module = parse(path.c_str());
      bool ok = module != nullptr;
      freeOwnedModule(module);
      return ok;
    });
    printMeasurement("ParseClsFile " + std::to_string(text.size() / 1024) + " KiB,", sizes[s], "classes", m);
    seconds[s] = m.seconds;
    std::remove(path.c_str());
  }
  ::rmdir(folder);
  if (seconds[0] > 0) std::printf("time ratio 10000/1000: %.2f (linear: 10)\n", seconds[1] / seconds[0]);
  return 0;
}
