// See standard_descriptors.h.
#include "standard_descriptors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

void openClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower numbers are open, so this takes the number that is closed.
    int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null < 0) std::_Exit(1);  // nowhere safe to write to
    if (null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}
