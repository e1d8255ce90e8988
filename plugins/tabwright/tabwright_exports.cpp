// The class-file writer plug-in: Generate writes the model as the class file
// "<module>_.cls" in the current folder.
#include <cstdio>
#include <exception>
#include <string>

#include "class_file_writer.h"
#include "generated_file.h"
#include "model_view.h"
#include "plugin_export.h"

// 1 when the file was written; 0, with a message and the folder as it was,
// when it cannot be.
PLUGIN_EXPORT int Generate(ModuleNode* module) {
  try {
    if (!module) {
      std::fputs("tabwright: no model to write\n", stderr);
      return 0;
    }
    std::string name = nameOf(module->name);
    if (!checkFileName("tabwright", "module name", name)) return 0;
    if (std::string problem = moduleNameProblem(name); !problem.empty()) {
      std::fprintf(stderr, "tabwright: refused module name \"%s\": %s does not read back from a class file\n",
                   name.c_str(), problem.c_str());
      return 0;
    }
    std::string path = name + "_.cls";
    ClassFileText file = writeClassFileText(*module);
    if (!file.refusal.empty()) {
      std::fprintf(stderr, "tabwright: %s not written: %s\n", path.c_str(), file.refusal.c_str());
      return 0;
    }
    return writeGeneratedFile("tabwright", path, file.text) ? 1 : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tabwright: %s\n", error.what());
    return 0;
  }
}
