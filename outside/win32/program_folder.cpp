// Finding the running program's own folder.
#include "program_folder.h"

#include <filesystem>
#include <system_error>

namespace win32 {

std::string programFolder() {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path().string();
}

}  // namespace win32
