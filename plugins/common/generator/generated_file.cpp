// Checked file names and whole-file output for the generator plug-ins.
#include "generated_file.h"

#include <cstdio>
#include <exception>

#include "checked_file.h"
#include "name_rules.h"

// True exactly when fileNameProblem finds nothing to say against the name.
bool isSafeFileName(std::string_view name) { return fileNameProblem(name).empty(); }

bool checkFileName(const char* tool, const char* what, std::string_view name) {
  std::string problem = fileNameProblem(name);
  if (problem.empty()) return true;
  // The name goes through printableName, so a control character or a byte above 0x7E shows as \xHH
  // and cannot split the message line; the rule text kFileNameRule follows the problem.
  std::fprintf(stderr, "%s: refused %s \"%s\": it %s; %s\n", tool, what, printableName(name).c_str(), problem.c_str(),
               kFileNameRule);
  return false;
}

bool writeGeneratedFile(const char* tool, const std::string& path, std::string_view text) {
  std::string error;
  // writeWholeFile fills error with the reason only when it fails.
  if (writeWholeFile(path, text, error)) return true;
  std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
  return false;
}

namespace {

// Both checkModel overloads end here: an empty problem lets the caller write the file, and any
// other text is told with the path.
bool refuseModel(const char* tool, const std::string& path, const std::string& problem) {
  if (problem.empty()) return true;
  std::fprintf(stderr, "%s: %s not written: %s\n", tool, path.c_str(), problem.c_str());
  return false;
}

}  // namespace

bool checkModel(const char* tool, const std::string& path, const ModuleNode& module) {
  return refuseModel(tool, path, modelProblem(module));
}

bool checkModel(const char* tool, const std::string& path, const ModuleNode& module, CodeRoad road) {
  return refuseModel(tool, path, modelProblem(module, road));
}

void printToFile(const char* tool, std::FILE* file, const std::function<std::string()>& make) {
  if (!file) return;
  try {
    // The whole text is built before the one fwrite, so an exception from make leaves the file
    // untouched; an exception not derived from std::exception passes on to the caller.
    std::string text = make();
    std::fwrite(text.data(), 1, text.size(), file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", tool, error.what());
  }
}
