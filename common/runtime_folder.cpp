// A private runtime folder for a run that has none.
#include "runtime_folder.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

PrivateRuntimeFolder::PrivateRuntimeFolder() {
  const char* named = std::getenv("XDG_RUNTIME_DIR");
  if (named && *named) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp == '/' ? tmp : "/tmp";
  std::string pattern = base + "/velmora-runtime-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder with mode 0700, under a name nobody holds yet.
  if (!::mkdtemp(name.data())) return;
  path_ = name.data();
  ::setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() { remove(); }

void PrivateRuntimeFolder::remove() {
  if (path_.empty()) return;
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  ::unsetenv("XDG_RUNTIME_DIR");
  path_.clear();
}
