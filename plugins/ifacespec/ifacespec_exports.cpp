// The cache IDL generator plug-in: Generate writes the model as "<module>_.idl"
// in the current folder; printComments writes a comment as the IDL does.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "cache_idl_writer.h"
#include "generated_file.h"
#include "model_view.h"
#include "parent_modules.h"
#include "plugin_export.h"

// Always 1, as callers expect; a file that cannot be written leaves the folder
// as it was and a message on standard error.
PLUGIN_EXPORT int Generate(ModuleNode* module) {
  try {
    if (!module) {
      std::fputs("ifacespec: no model to write\n", stderr);
      return 1;
    }
    std::string name = nameOf(module->name);
    if (!checkFileName("ifacespec", "module name", name)) return 1;
    std::string path = name + "_.idl";
    if (!checkModel("ifacespec", path, *module)) return 1;
    ParentModules parentModules = parentModulesOf(*module);
    if (!parentModules.problem.empty()) {
      std::fprintf(stderr, "ifacespec: %s not written: %s\n", path.c_str(), parentModules.problem.c_str());
      return 1;
    }
    writeGeneratedFile("ifacespec", path, writeCacheIdlText(*module, parentModules.names));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ifacespec: %s\n", error.what());
  }
  return 1;
}

// The comment text as "//" lines at the given indentation, then an empty line.
PLUGIN_EXPORT void printComments(std::FILE* file, const char* text, int indentation) {
  printToFile("ifacespec", file, [&] {
    TextPrinter out;
    writeLineComment(out, text, std::max(indentation, 0));
    return out.take();
  });
}
