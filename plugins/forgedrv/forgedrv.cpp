// forgedrv: turns class files into cache C++ sources without the editor. Each
// argument is read with the class-file reader and handed to the generator.
// The exit code is 1 when a file could not be read or an output not written,
// and 2 without a file or with an option (an argument beginning with "-"
// that names no file): that is refused with the usage.
#include <cstdio>

#include "class_file_reader.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "model_check.h"
#include "model_records.h"
#include "model_shape_check.h"
#include "proxforge.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  const char* const arguments = "file_.cls...";
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, arguments,
                 "Reads each class file (as the editor's CLS command writes it) and turns it into\n"
                 "the cache C++ sources of its module <m>: <m>_.hpp, <m>_.cpo and, only when it\n"
                 "does not exist yet, <m>.cpp, in the current folder.\n"))
    return finishStandardOutput("forgedrv", 0);
  if (argc < 2) return refuseCommandLine(argc, argv, arguments);
  if (const char* option = unknownOption(argc, argv)) {
    std::fprintf(stderr, "forgedrv: unknown option %s: it takes class files only\n", option);
    return refuseCommandLine(argc, argv, arguments);
  }
  ignoreFileSizeSignal();
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    // The reader and the generator name the file in their messages; the
    // model's rules name the line of the record at fault as well.
    RecordLines lines;
    ModuleNode* module = readClassFileAt(argv[i], &lines);
    if (!module) {
      status = 1;
      continue;
    }
    // The generator asks the same checks again only when it is not told they were asked.
    ModelProblem problem = findCacheRecordProblem(*module);
    if (!problem.text.empty()) {
      std::fprintf(stderr, "%s:%d: %s\n", argv[i], lineOfRecord(lines, problem.record), problem.text.c_str());
      status = 1;
    } else if (GenerateRecordChecked(module) != 1) {
      status = 1;
    }
    freeOwnedModule(module);
  }
  return finishStandardOutput("forgedrv", status);
}
