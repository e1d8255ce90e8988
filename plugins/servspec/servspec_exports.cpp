// The server IDL generator plug-in: Generate writes the model as
// "<DLL of the first class>_.idl" in the current folder; printComments and
// getToken write comments and read constraint texts as the IDL does.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

#include "constraint_tokens.h"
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
    if (!checkModel("servspec", path, *module, CodeRoad::Server)) return 1;
    if (!idl.refusal.empty()) {
      std::fprintf(stderr, "servspec: %s not written: %s\n", path.c_str(), idl.refusal.c_str());
      return 1;
    }
    for (const std::string& warning : idl.warnings) std::fprintf(stderr, "servspec: %s\n", warning.c_str());
    writeGeneratedFile("servspec", path, idl.text);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "servspec: %s\n", error.what());
  }
  return 1;
}

// The comment text as "/* ... */" lines at the given indentation, then an empty line.
PLUGIN_EXPORT void printComments(std::FILE* file, const char* text, int indentation) {
  printToFile("servspec", file, [&] {
    TextPrinter out;
    writeBlockComment(out, text, std::max(indentation, 0));
    return out.take();
  });
}

// The next method name of a constraint text from *position (an offset into
// text) on, into token, a buffer of 256 bytes: the name is cut to 255 bytes.
// *position moves behind it. 1 when a name was copied; 0, with token empty,
// when none is left.
PLUGIN_EXPORT int getToken(int* position, const char* text, char* token) {
  if (token) token[0] = '\0';
  if (!position || !text || !token || *position < 0) return 0;
  std::string_view all(text);
  size_t at = static_cast<size_t>(*position);
  std::string_view name;
  if (at > all.size() || !getToken(all, at, name)) return 0;
  constexpr size_t kTokenBufferSize = 256;
  size_t length = std::min(name.size(), kTokenBufferSize - 1);
  std::memcpy(token, name.data(), length);
  token[length] = '\0';
  *position = static_cast<int>(at);
  return 1;
}
