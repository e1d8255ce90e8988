// Text-mode input.
#include "text_input.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace schemout {

std::string textModeContent(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\x1a') break;
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return text;
}

ReadStatus readTextModeFile(const std::string& path, std::string& text) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return ReadStatus::CannotOpen;
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadStatus::CannotOpen;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return ReadStatus::ReadFailed;
  text = textModeContent(bytes);
  return ReadStatus::Ok;
}

}  // namespace schemout
