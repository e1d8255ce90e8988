// The server IDL generator plug-in: Generate writes the model as
// "<DLL of the first class>_.idl" in the current folder.
#include <cstdio>
#include <exception>

#include "generated_file.h"
#include "model_view.h"
#include "plugin_export.h"
#include "server_idl_writer.h"

// Always 1, as callers expect. A model without classes writes nothing; a file
// that cannot be written leaves the folder as it was and a message on standard error.
PLUGIN_EXPORT int Generate(ModuleNode* module) {
  try {
    if (!module) {
      std::fputs("servspec: no model to write\n", stderr);
      return 1;
    }
    if (Records<ClassNode>(module->classes).empty()) return 1;
    ServerIdlText idl = writeServerIdlText(*module);
    if (!checkFileName("servspec", "DLL name", idl.dllName)) return 1;
    std::string path = idl.dllName + "_.idl";
    if (!idl.refusal.empty()) {
      std::fprintf(stderr, "servspec: %s not written: %s\n", path.c_str(), idl.refusal.c_str());
      return 1;
    }
    writeGeneratedFile("servspec", path, idl.text);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "servspec: %s\n", error.what());
  }
  return 1;
}
