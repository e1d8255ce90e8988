// Standard error redirected into an unnamed temporary file around one call.
#include "standard_error_capture.h"

#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <unistd.h>

namespace win32 {

namespace {

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  if (::lseek(fd, 0, SEEK_SET) != 0) return text;
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

}  // namespace

std::string captureStandardError(const std::function<void()>& call) {
  std::fflush(stderr);
  // The file is closed, and standard error put back, however the call ends.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> capture(std::tmpfile(), &std::fclose);
  const int saved = capture ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
  if (saved < 0 || ::dup2(::fileno(capture.get()), STDERR_FILENO) < 0) {
    if (saved >= 0) ::close(saved);
    call();
    return {};
  }
  struct Restore {
    int saved;
    ~Restore() {
      std::fflush(stderr);
      ::dup2(saved, STDERR_FILENO);
      ::close(saved);
    }
  };
  {
    Restore restore{saved};
    call();
  }
  std::string text = readAll(::fileno(capture.get()));
  if (!text.empty()) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
  return text;
}

}  // namespace win32
