// See standard_descriptors.h.
#include "standard_descriptors.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void openClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower numbers are open, so this takes the number that is closed.
    int null = ::open("/dev/null", O_RDONLY);
    if (null < 0) std::_Exit(1);  // nowhere safe to write to
    if (null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

std::string standardOutputProblem(int fd, int error) {
  int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || (flags & O_ACCMODE) == O_RDONLY) return "it is closed";
  return error ? std::strerror(error) : "a write to it failed";
}

namespace {

// Flushes the stream and closes a second descriptor of it, which reports
// what a file system reports only at a close. The errno of a failure, -1
// when the stream failed earlier without one, or 0.
int lostOutput(std::FILE* stream) {
  errno = 0;
  bool failed = std::fflush(stream) != 0;
  int error = failed ? errno : 0;
  failed |= std::ferror(stream) != 0;
  int copy = ::dup(::fileno(stream));
  if (copy >= 0 && ::close(copy) != 0 && errno != EINTR) {
    failed = true;
    if (!error) error = errno;
  }
  if (!failed) return 0;
  return error ? error : -1;
}

}  // namespace

int finishStandardOutput(const char* program, int status) {
  int output = lostOutput(stdout);
  if (output) {
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program,
                 standardOutputProblem(STDOUT_FILENO, output > 0 ? output : 0).c_str());
  }
  int error = lostOutput(stderr);
  return status == 0 && (output || error) ? 1 : status;
}
