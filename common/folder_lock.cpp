// An flock on a lock file that its holder removes before letting go.
#include "folder_lock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "quoted_name.h"
#include "text_printer.h"

namespace {

constexpr int defaultLockTimeoutMs = 60000;

// The mode of a lock file this writer creates: every user may open it for
// reading, which is all flock needs, whatever the umask.
constexpr mode_t lockFileMode = 0644;

// The lock file for writing, created when missing; one that exists but is
// closed to our writing (another user's) for reading: flock takes either.
int openLockFile(const std::string& path) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  // Its holder may remove it between our two tries: then we try again.
  for (int attempt = 0;; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, lockFileMode);
    if (fd >= 0) {
      ::fchmod(fd, lockFileMode);
      return fd;
    }
    if (errno != EEXIST) return fd;
    fd = ::open(path.c_str(), O_RDWR | flags);
    if (fd < 0 && errno == EACCES) {
      fd = ::open(path.c_str(), O_RDONLY | flags);
      if (fd < 0 && errno != ENOENT) errno = EACCES;
    }
    if (fd >= 0 || errno != ENOENT || attempt == 100) return fd;
  }
}

// Why the lock file cannot be opened, with its owner and mode when it exists.
std::string openProblem(const std::string& path, int error) {
  std::string text = formatText("cannot open the lock file %s: %s", quotedName(path).c_str(), std::strerror(error));
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return text;
  const passwd* owner = ::getpwuid(status.st_uid);
  std::string user = owner ? formatText("%u (%s)", unsigned(status.st_uid), quotedName(owner->pw_name).c_str())
                           : formatText("%u", unsigned(status.st_uid));
  text += formatText("; it belongs to user %s and has mode %04o, which lets no other user take it", user.c_str(),
                     unsigned(status.st_mode & 07777));
  if (S_ISLNK(status.st_mode)) text += formatText("; it is a symbolic link, which is never followed");
  return text;
}

}  // namespace

int lockTimeoutMs() {
  const char* text = std::getenv("RV_LOCK_TIMEOUT");
  if (!text || !*text) return defaultLockTimeoutMs;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end || value < 0 || value > 3600000) return defaultLockTimeoutMs;
  return static_cast<int>(value);
}

bool FolderLock::acquire(const std::string& path, const Tell& tell) {
  release();
  error_.clear();
  timedOut_ = false;
  const int timeoutMs = lockTimeoutMs();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool told = false;
  for (;;) {
    int fd = openLockFile(path);
    if (fd < 0) {
      error_ = openProblem(path, errno);
      return false;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno != EWOULDBLOCK) {
      error_ = formatText("cannot lock %s: %s", quotedName(path).c_str(), std::strerror(errno));
      ::close(fd);
      return false;
    }
    if (locked != 0) {
      ::close(fd);
      if (std::chrono::steady_clock::now() >= deadline) {
        timedOut_ = true;
        error_ = formatText("gave up after waiting %d ms for the lock file %s: another run holds it (RV_LOCK_TIMEOUT)",
                            timeoutMs, quotedName(path).c_str());
        return false;
      }
      if (!told && tell) tell(formatText("waiting for the lock file %s, which another run holds", quotedName(path).c_str()));
      told = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      continue;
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
