// The three generators tabwright, ifacespec and servspec on synthetic models
// of 1,000 and 10,000 classes, each loaded as the editor loads it: classes per
// second, peak memory, the ratio to plainly writing as many bytes into a file,
// and how the time grows from the small model to the large.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_support.h"
#include "exchange_model.h"
#include "model_records.h"
#include "plugin_library.h"
#include "synthetic_class_file.h"
#include "testing/test_files.h"

namespace {

ModuleNode* readSynthetic(const std::string& folder, int classes) {
  std::string path = folder + "/synth" + std::to_string(classes) + "_.cls";
  std::string text = makeSyntheticClassFile("synth", classes, 42);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::printf("cannot write the class file %s\n", path.c_str());
    return nullptr;
  }
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  std::string error;
  auto reader = win32::PluginLibrary::load("tabreader", error);
  if (!reader) {
    std::printf("the class-file reader cannot be loaded: %s\n", error.c_str());
    return nullptr;
  }
  ModuleNode* module = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile")(path.c_str());
  std::remove(path.c_str());
  if (!module) std::printf("the class-file reader refused the synthetic file of %d classes (its message above)\n", classes);
  return module;
}

// Runs Generate of the plug-in in folder; reports the size of what it wrote.
bool generate(const char* plugin, ModuleNode* module, const std::string& folder, uintmax_t& written) {
  std::string error;
  auto library = win32::PluginLibrary::load(plugin, error);
  if (!library) {
    std::fprintf(stderr, "%s cannot be loaded: %s\n", plugin, error.c_str());
    return false;
  }
  auto generateFile = library->lookupFunction<GenerateFunction>("Generate");
  if (!generateFile || ::chdir(folder.c_str()) != 0) return false;
  bool ok = generateFile(module) == 1;
  written = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    written += entry.file_size();
    std::filesystem::remove(entry.path());
  }
  return ok && written > 0;
}

// The least any generator does: write that many bytes into a new file and, as
// every output of ours is, sync it before it counts as written.
bool plainWrite(const std::string& folder, uintmax_t bytes) {
  const std::string path = folder + "/plain.out";
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const std::string line(79, 'x');
  bool ok = true;
  for (uintmax_t left = bytes; left > 0 && ok;) {
    size_t n = left < 80 ? static_cast<size_t>(left) : 80;
    ok = std::fwrite(line.data(), 1, n - 1, out) == n - 1 && std::fputc('\n', out) != EOF;
    left -= n;
  }
  ok = ok && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  ok = std::fclose(out) == 0 && ok;
  std::remove(path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times the generators tabwright, ifacespec and servspec on synthetic models of\n"
                            "1,000 and 10,000 classes loaded as the editor loads them: classes per second,\n"
                            "the KiB written (into a temporary folder), peak memory of the measuring child,\n"
                            "a plain write of as many bytes beside each (and which took longer), and the\n"
                            "time growth. A generator that fails has its messages on standard error and\n"
                            "no plain write beside it.\n",
                            small);
      code >= 0)
    return code;
  testing_support::TempDir scratch;  // removed with what the runs left in it
  const std::string folder = scratch.path();
  const int sizes[2] = {small ? 50 : 1000, small ? 200 : 10000};
  bool ok = true;
  const char* plugins[3] = {"tabwright", "ifacespec", "servspec"};
  double seconds[3][2] = {};

  for (int s = 0; s < 2; ++s) {
    // One model at a time, so that the peak of each child is that model and its generator.
    ModuleNode* model = readSynthetic(folder, sizes[s]);
    if (!model) return 1;
    Measurement held = measureInChild(1, [] { return true; });
    std::printf("model of %d classes held: peak %ld KiB\n", sizes[s], held.peakKb);
    for (int p = 0; p < 3; ++p) {
      uintmax_t written = 0;
      std::string output = folder + "/" + plugins[p];
      std::filesystem::create_directory(output);
      Measurement m = measureInChild(3, [&] { return generate(plugins[p], model, output, written); });
      // The child measured; one more run here tells the size of the file.
      generate(plugins[p], model, output, written);
      printMeasurement(std::string(plugins[p]) + " Generate, " + std::to_string(written / 1024) + " KiB written,",
                       sizes[s], "classes", m, m.ok ? "" : "its messages are on standard error");
      seconds[p][s] = m.seconds;
      ok = ok && m.ok;
      if (!m.ok) {
        std::filesystem::remove_all(output);
        continue;
      }
      Measurement plain = measureInChild(3, [&] { return plainWrite(folder, written); });
      if (plain.ok && plain.seconds > 0)
        std::printf("  plain write of as many bytes: %.4f s; %s\n", plain.seconds,
                    longerSide("the generator", m.seconds, "the plain write", plain.seconds).c_str());
      std::filesystem::remove(output);
    }
    freeOwnedModule(model);
  }
  for (int p = 0; p < 3; ++p)
    if (seconds[p][0] > 0 && seconds[p][1] > 0)
      printGrowth(std::string(plugins[p]) + " time", sizes[0], sizes[1], "classes", seconds[p][1] / seconds[p][0]);
  return ok ? 0 : 1;
}
