// Text-mode input.
#include "text_input.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace schemout {

std::string textModeContent(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    // Everything from the control-Z on is dropped.
    if (c == '\x1a') break;
    // A CR is dropped only when a LF follows it. A lone CR is kept, and the scanner then refuses
    // it.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return text;
}

ReadStatus readTextModeFile(const std::string& path, std::string& text, std::string* why) {
  auto cannotOpen = [why](const char* reason) {
    if (why) *why = reason;
    return ReadStatus::CannotOpen;
  };
  struct stat info {};
  // stat runs before opening, so a folder, device or missing path is turned down with a reason
  // instead of being read.
  if (::stat(path.c_str(), &info) != 0) return cannotOpen(std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return cannotOpen(std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) return cannotOpen("it is no regular file");
  // errno is cleared so that a failed open reports its own error. When the open leaves errno at
  // zero, EACCES is given as the reason.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return cannotOpen(std::strerror(errno ? errno : EACCES));
  // The file is read in binary, so every CR survives until textModeContent decides which ones to
  // drop.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // On a failed read, text is left as it was.
  if (in.bad()) return ReadStatus::ReadFailed;
  text = textModeContent(bytes);
  return ReadStatus::Ok;
}

}  // namespace schemout
