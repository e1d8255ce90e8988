// Running a generator plug-in as the editor does: loaded by its bare name,
// "Generate" called in a folder of its own, with what it printed and wrote.
#pragma once
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "exchange_model.h"
#include "plugin_library.h"

struct GeneratorRun {
  int result = -1;
  std::string out;                           // standard output
  std::string err;                           // standard error
  std::map<std::string, std::string> files;  // every regular file the folder holds afterwards, by name
};

// Calls Generate of lib<plugin>.so on model with folder as the current folder,
// which holds beforehand whatever the test put there.
GeneratorRun runGenerator(const char* plugin, ModuleNode* model, const std::string& folder);

// Calls Generate as runGenerator does, in a new folder that already holds a
// folder named blocked, where the plug-in means to write its file.
GeneratorRun runWithFileBlocked(const char* plugin, ModuleNode* model, const std::string& blocked);

// Expects run to have written file, and nothing else, byte for byte as the
// golden file of that name in testDir/golden.
void expectGoldenFile(const GeneratorRun& run, const std::string& testDir, const std::string& file);

// Expects two calls of Generate, each in a folder of its own, to write the
// same files and to leave the model as it was.
void expectSameOnEveryCall(const char* plugin, ModuleNode* model);

// Where two texts first differ, as "line N: expected ... got ...", for failure messages.
std::string firstDifference(const std::string& expected, const std::string& actual);

// What print writes into a file it is given, read back; for the plug-ins'
// operations that write to a file of the caller's.
std::string writtenBy(const std::function<void(std::FILE*)>& print);

// A plug-in loaded by its bare name, as the editor loads it, and its exports
// looked up by name; one that is missing throws.
class LoadedPlugin {
public:
  explicit LoadedPlugin(const char* plugin);

  template <typename Function>
  Function function(const char* name) const {
    auto found = library_->lookupFunction<Function>(name);
    if (!found) throw std::runtime_error(plugin_ + " does not export " + name);
    return found;
  }

private:
  std::string plugin_;
  std::unique_ptr<win32::PluginLibrary> library_;
};

// A comment text, the indentation it is printed at, and what printComments writes.
struct CommentCase {
  const char* text;
  int indentation;
  const char* written;
};

// Expects the export printComments of lib<plugin>.so to write each case as
// given, and a null file to write nothing.
void expectPrintedComments(const char* plugin, std::initializer_list<CommentCase> cases);
