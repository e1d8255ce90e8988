// One writer at a time in a folder: an exclusive lock on a lock file there.
// The kernel drops the lock when its holder ends, however it ends, so a lock
// file that a killed writer left behind holds nobody up; the next holder
// takes it and removes it when done. A holder that neither ends nor lets go
// (a stopped process) holds the others up only for a bounded time.
#pragma once
#include <functional>
#include <string>

class FolderLock {
public:
  using Tell = std::function<void(const std::string&)>;

  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { release(); }

  // Makes the lock on `path` ours, creating the file when missing, with a
  // mode that lets every user open it whatever the umask; a file of that name
  // that we may only read (one of another user) serves too. One that we may
  // not even read is named in the error with its owner and mode.
  // When another holds it, `tell` hears once that we wait, and we wait up
  // to lockTimeoutMs(). False, with error() set, when the file can be
  // neither created nor opened, or the wait ran out (timedOut() then).
  bool acquire(const std::string& path, const Tell& tell = {});
  // Removes the lock file and lets the next writer in.
  void release();

  bool held() const { return fd_ >= 0; }
  bool timedOut() const { return timedOut_; }
  const std::string& error() const { return error_; }

private:
  std::string path_;
  int fd_ = -1;
  bool timedOut_ = false;
  std::string error_;
};

// How long a writer waits for a folder's lock, in milliseconds:
// RV_LOCK_TIMEOUT when it holds a number from 0 to 3600000, else 60000.
int lockTimeoutMs();
