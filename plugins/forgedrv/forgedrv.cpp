// forgedrv: turns class files into cache C++ sources without the editor. Each
// argument is read with the class-file reader and handed to the generator.
// The exit code is 1 when a file could not be read or an output not written.
#include <cstdio>

#include "code_names.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "model_records.h"
#include "proxforge.h"
#include "standard_descriptors.h"
#include "tabreader.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, "file_.cls...",
                 "Turns each class file into the cache C++ sources of its module <m>: <m>_.hpp,\n"
                 "<m>_.cpo and, only when it does not exist yet, <m>.cpp, in the current folder.\n"))
    return 0;
  ignoreFileSizeSignal();
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    // The reader and the generator name the file in their messages.
    ModuleNode* module = ParseClsFile(argv[i]);
    if (!module) {
      status = 1;
      continue;
    }
    // A line break read into a name would write a line of its own into the code.
    if (std::string problem = controlCharacterProblem(*module); !problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", argv[i], problem.c_str());
      status = 1;
    } else if (Generate(module) != 1) {
      status = 1;
    }
    freeOwnedModule(module);
  }
  return status;
}
