// A plug-in library loaded by its bare name from the program's own plug-in
// folder (the program's folder, then its ../lib), never from the working
// directory or the loader's search path. Unloaded when the object goes.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace win32 {

class PluginLibrary {
public:
  // Loads lib<bareName>.so. Null, with the reason in error, when the name is not
  // a bare name, no plug-in folder holds the file, or the file does not load.
  static std::unique_ptr<PluginLibrary> load(std::string_view bareName, std::string& error);

  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Address of an exported plain name, or null.
  void* lookup(const char* plainName) const;

  template <typename Function>
  Function lookupFunction(const char* plainName) const {
    return reinterpret_cast<Function>(lookup(plainName));
  }

  const std::string& path() const { return path_; }

private:
  PluginLibrary(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

// True for a name of letters, digits, "_" and "-" only: no path can hide in it.
bool isBarePluginName(std::string_view name);

// Where lib<bareName>.so would be loaded from, or empty when no plug-in folder holds it.
std::string findPlugin(std::string_view bareName);

}  // namespace win32
