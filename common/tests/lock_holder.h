// A child process that holds a folder's lock for a test: it takes the lock,
// then waits until killed, either paused or stopped (as by SIGSTOP).
#pragma once
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "folder_lock.h"

namespace lock_holder {

enum class Holding { paused, stopped };

// The child's id once it holds the lock, or -1 when it could not take it.
inline pid_t startHolding(const std::string& path, Holding holding) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  pid_t holder = ::fork();
  if (holder == 0) {
    FolderLock lock;
    if (!lock.acquire(path)) ::_exit(1);
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
    if (holding == Holding::stopped) ::raise(SIGSTOP);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  bool holds = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (holds) return holder;
  ::waitpid(holder, nullptr, 0);
  return -1;
}

inline void kill(pid_t holder) {
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
}

}  // namespace lock_holder
