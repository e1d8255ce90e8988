// Reading synthetic class files of 1,000 and 10,000 classes through the
// class-file reader plug-in: classes per second, peak memory, and how the
// time grows from the small file to the large one. Beside it, when protoc is
// on the PATH, protoc reading an equivalent model (a message of ten fields for
// each class) and writing nothing but its descriptors to /dev/null. Both
// "cold" readings leave out the start of a process: the reader's is timed in
// a fresh child that is already running, protoc's run has the time of a run
// on a model without messages taken off.
#include <cstdio>
#include <string>

#include "bench_support.h"
#include "exchange_model.h"
#include "model_records.h"
#include "plugin_library.h"
#include "protoc_baseline.h"
#include "synthetic_class_file.h"
#include "testing/test_files.h"

namespace {

ModuleNode* parse(const std::string& path) {
  std::string error;
  auto reader = win32::PluginLibrary::load("tabreader", error);
  if (!reader) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  return reader->lookupFunction<ParseClsFileFunction>("ParseClsFile")(path.c_str());
}

// Reading alone, the model left for the process's end as protoc leaves its own:
// the fastest of three children, each with its own peak memory.
Measurement measureReading(const std::string& path) {
  Measurement best;
  for (int run = 0; run < 3; ++run) {
    Measurement m = measureInChild(1, [&] { return parse(path) != nullptr; });
    if (!m.ok) return m;
    if (!best.ok || m.seconds < best.seconds) best = m;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  bool small = false;
  if (int code = benchUsage(argc, argv, "",
                            "Times the class-file reader on synthetic class files of 1,000 and 10,000\n"
                            "classes (in a temporary folder): \"cold\", ParseClsFile alone in a fresh child\n"
                            "process (the plug-in loaded, the process's start not counted), best of 3;\n"
                            "\"warm\", reading and freeing 3 times in one child, the best; peak memory of\n"
                            "the measuring child. Then, when protoc is on the PATH, protoc reading an\n"
                            "equivalent .proto model, its start taken off (the time of a run on a model\n"
                            "without messages), best of 3, and the time growth of each. When the reader\n"
                            "fails, protoc does not run.\n",
                            small);
      code >= 0)
    return code;
  testing_support::TempDir scratch;  // removed with what the runs left in it
  const std::string folder = scratch.path();
  const int sizes[2] = {small ? 50 : 1000, small ? 200 : 10000};
  double reading[2] = {0, 0}, whole[2] = {0, 0}, protoc[2] = {-1, -1};
  ProtocTime protocStart;
  bool ok = true;
  for (int s = 0; s < 2 && ok; ++s) {
    std::string path = std::string(folder) + "/synth" + std::to_string(sizes[s]) + "_.cls";
    std::string text = makeSyntheticClassFile("synth", sizes[s], 42);
    if (!writeText(path, text)) {
      std::printf("cannot write the class file %s\n", path.c_str());
      return 1;
    }
    Measurement cold = measureReading(path);
    printMeasurement("cold: ParseClsFile alone, fresh child process each (its start not counted), best of 3, " +
                         std::to_string(text.size() / 1024) + " KiB,",
                     sizes[s], "classes", cold, cold.ok ? "" : "the reader refused the file (its message above)");
    reading[s] = cold.seconds;
    Measurement warm = measureInChild(3, [&] {
      ModuleNode* module = parse(path);
      freeOwnedModule(module);
      return module != nullptr;
    });
    printMeasurement("warm: ParseClsFile and freeOwnedModule, best of 3 in one process,", sizes[s], "classes", warm,
                     warm.ok ? "" : "the reader refused the file (its message above)");
    whole[s] = warm.seconds;
    std::remove(path.c_str());
    ok = cold.ok && warm.ok;
    if (!ok) {
      std::printf("protoc: not run, as the reader failed\n");
      break;
    }

    if (s == 0) {
      protocStart = timeProtocStart(folder, "--descriptor_set_out=/dev/null");
      if (protocStart.ok())
        std::printf("protoc's start and end (a model without messages), best of 3: %.4f s\n", protocStart.seconds);
    }
    std::string protoName = "synth" + std::to_string(sizes[s]) + ".proto";
    std::string proto = equivalentProto(sizes[s]);
    ProtocTime run = protocStart;
    if (run.ok()) {
      if (writeText(std::string(folder) + "/" + protoName, proto))
        run = timeProtoc(folder, protoName, "--descriptor_set_out=/dev/null");
      else
        run.problem = "cannot write its .proto file";
    }
    if (run.ok() && run.seconds <= protocStart.seconds) run.problem = "no faster than its start; no time left to compare";
    if (run.ok()) {
      protoc[s] = run.seconds - protocStart.seconds;
      std::printf("cold: protoc reading %zu KiB, %d messages, its start taken off, best of 3: %.4f s, %.0f classes/s; "
                  "cold ParseClsFile is %.1f times its rate\n",
                  proto.size() / 1024, sizes[s], protoc[s], sizes[s] / protoc[s], protoc[s] / reading[s]);
    } else {
      std::printf("protoc: %s; no comparison\n", run.problem.c_str());
    }
    std::remove((std::string(folder) + "/" + protoName).c_str());
  }
  if (ok && reading[0] > 0) {
    printGrowth("cold reading time", sizes[0], sizes[1], "classes", reading[1] / reading[0]);
    printGrowth("warm reading and freeing time", sizes[0], sizes[1], "classes", whole[1] / whole[0]);
    if (protoc[0] > 0 && protoc[1] > 0) printGrowth("protoc's time", sizes[0], sizes[1], "classes", protoc[1] / protoc[0]);
  }
  return ok ? 0 : 1;
}
