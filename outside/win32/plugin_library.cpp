// dlopen of plug-ins from the program's own folders.
#include "plugin_library.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "program_folder.h"

namespace win32 {

// The length cap is 200. Because '/' and '.' are refused, the name cannot climb out of the plug-in
// folders.
bool isBarePluginName(std::string_view name) {
  if (name.empty() || name.size() > 200) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string findPlugin(std::string_view bareName) {
  // findPlugin checks the name again because it is public.
  if (!isBarePluginName(bareName)) return {};
  std::string folder = programFolder();
  // An unreadable program folder yields no path, rather than a search relative to the working
  // directory.
  if (folder.empty()) return {};
  std::string file = "lib" + std::string(bareName) + ".so";
  for (const std::string& candidate : {folder + "/" + file, folder + "/../lib/" + file}) {
    struct stat info {};
    // stat follows links, and only a regular file counts. The program's folder wins over ../lib.
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return candidate;
  }
  return {};
}

std::unique_ptr<PluginLibrary> PluginLibrary::load(std::string_view bareName, std::string& error) {
  if (!isBarePluginName(bareName)) {
    error = "not a plug-in name: " + std::string(bareName);
    return nullptr;
  }
  std::string path = findPlugin(bareName);
  if (path.empty()) {
    error = "plug-in " + std::string(bareName) + " not found beside " + programFolder();
    return nullptr;
  }
  // RTLD_NOW resolves every symbol at load, so an unresolved one fails here with dlerror's reason
  // rather than at a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    error = reason ? reason : ("cannot load " + path);
    return nullptr;
  }
  return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle, path));
}

// handle_ always comes from a successful dlopen, because load alone constructs.
PluginLibrary::~PluginLibrary() { ::dlclose(handle_); }

// Null when the library exports no such name.
void* PluginLibrary::lookup(const char* plainName) const { return ::dlsym(handle_, plainName); }

}  // namespace win32
