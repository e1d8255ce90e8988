// The class-file writer plug-in: Generate writes the model as the class file
// "<module>_.cls" in the current folder; ConvertLF, ConvertBackLF and the
// print operations serve callers that write class-file lines themselves.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "class_file_writer.h"
#include "generated_file.h"
#include "model_view.h"
#include "plugin_export.h"

namespace {

// The record of a relationship keyword (SRCREL, TGTREL, REL), else null.
const ClsRecordShape* relRecord(const char* keyword) {
  const ClsRecordShape* record = keyword ? findClsRecord(keyword) : nullptr;
  if (!record) return nullptr;
  bool rel = record->keyword == ClsKeyword::SrcRel || record->keyword == ClsKeyword::TgtRel ||
             record->keyword == ClsKeyword::Rel;
  return rel ? record : nullptr;
}

// The record of a keyword whose line is one text (FWD, HPP_PASS, UPDTCON, ...), else null.
const ClsRecordShape* textRecord(const char* keyword) {
  const ClsRecordShape* record = keyword ? findClsRecord(keyword) : nullptr;
  return record && record->fields == "T" ? record : nullptr;
}

// Writes the lines that print produces at level (0 for a negative one) to
// file, whole; a line the format cannot carry writes nothing and says why on
// standard error.
template <typename Print>
void printLines(std::FILE* file, int level, Print print) {
  printToFile("tabwright", file, [&] {
    ClassFileLines lines;
    print(lines, std::max(level, 0));
    ClassFileText text = lines.take();
    if (!text.refusal.empty()) throw std::runtime_error("not written: " + text.refusal);
    return text.text;
  });
}

}  // namespace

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
    // The class file carries what its format holds; what code cannot carry
    // is for the code generators to refuse.
    if (std::string problem = controlCharacterProblem(*module); !problem.empty()) {
      std::fprintf(stderr, "tabwright: %s not written: %s\n", path.c_str(), problem.c_str());
      return 0;
    }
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

PLUGIN_EXPORT void ConvertLF(char* text) {
  for (char* c = text; c && *c; ++c)
    if (*c == '\n') *c = '\a';
}

PLUGIN_EXPORT void ConvertBackLF(char* text) {
  for (char* c = text; c && *c; ++c)
    if (*c == '\a') *c = '\n';
}

PLUGIN_EXPORT void printClassNode(int level, const ClassNode* cls, std::FILE* file) {
  if (cls) printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printClassNode(at, *cls); });
}

PLUGIN_EXPORT void printRelNode(int level, const RelNode* rel, const char* keyword, std::FILE* file) {
  const ClsRecordShape* record = relRecord(keyword);
  if (rel && record)
    printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printRelNode(at, rel, record->keyword); });
}

PLUGIN_EXPORT void printAttrNode(int level, const AttrNode* attr, std::FILE* file) {
  if (attr) printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printAttrNode(at, *attr); });
}

PLUGIN_EXPORT void printMethodNode(int level, const MethodNode* method, std::FILE* file) {
  if (method) printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printMethodNode(at, *method); });
}

PLUGIN_EXPORT void printMethodParamNode(int level, const MethodParamNode* param, std::FILE* file) {
  if (param) printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printMethodParamNode(at, *param); });
}

PLUGIN_EXPORT void printTextNodeList(int level, const NodeList* list, const char* keyword, std::FILE* file) {
  const ClsRecordShape* record = textRecord(keyword);
  if (record)
    printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printTextNodeList(at, list, record->keyword); });
}

PLUGIN_EXPORT void printTextNode(int level, const TextNode* text, const char* keyword, std::FILE* file) {
  const ClsRecordShape* record = textRecord(keyword);
  if (text && record)
    printLines(file, level, [&](ClassFileLines& lines, int at) { lines.printTextNode(at, *text, record->keyword); });
}
