// An flock on a lock file that its holder removes before letting go.
#include "folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text_printer.h"

bool FolderLock::acquire(const std::string& path) {
  release();
  error_.clear();
  for (;;) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      error_ = formatText("cannot create lock file %s: %s", path.c_str(), std::strerror(errno));
      return false;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      error_ = formatText("cannot lock %s: %s", path.c_str(), std::strerror(errno));
      ::close(fd);
      return false;
    }
    // The holder before us may have removed the file while we waited; the
    // lock then guards nothing and the file of that name is the one to lock.
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino) {
      path_ = path;
      fd_ = fd;
      return true;
    }
    ::close(fd);
  }
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
  path_.clear();
}
