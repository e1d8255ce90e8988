// Checked file names and whole-file output for the generator plug-ins.
#include "generated_file.h"

#include <cstdio>
#include <exception>

#include "checked_file.h"

bool isSafeFileName(std::string_view name) {
  if (name.size() > static_cast<size_t>(kModelNameMax)) return false;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '/' || c == '%' || c == '<' || c == '>') return false;
  }
  return true;
}

bool checkFileName(const char* tool, const char* what, std::string_view name) {
  if (isSafeFileName(name)) return true;
  std::fprintf(stderr,
               "%s: refused %s \"%s\": a name that names a file holds no \"/\", \"%%\", \"<\", \">\" or control "
               "character and has at most %d bytes\n",
               tool, what, printableName(name).c_str(), kModelNameMax);
  return false;
}

bool writeGeneratedFile(const char* tool, const std::string& path, std::string_view text) {
  std::string error;
  if (writeWholeFile(path, text, error)) return true;
  std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
  return false;
}

bool checkModel(const char* tool, const std::string& path, const ModuleNode& module) {
  std::string problem = modelProblem(module);
  if (problem.empty()) return true;
  std::fprintf(stderr, "%s: %s not written: %s\n", tool, path.c_str(), problem.c_str());
  return false;
}

void printToFile(const char* tool, std::FILE* file, const std::function<std::string()>& make) {
  if (!file) return;
  try {
    std::string text = make();
    std::fwrite(text.data(), 1, text.size(), file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", tool, error.what());
  }
}
