// One writer at a time in a folder: an exclusive lock on a lock file there.
// The kernel drops the lock when its holder ends, however it ends, so a lock
// file that a killed writer left behind holds nobody up; the next holder
// takes it and removes it when done.
#pragma once
#include <string>

class FolderLock {
public:
  FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { release(); }

  // Waits until the lock on `path` is ours, creating the file when missing.
  // False, with error() set, when the file cannot be created or locked.
  bool acquire(const std::string& path);
  // Removes the lock file and lets the next writer in.
  void release();

  const std::string& error() const { return error_; }

private:
  std::string path_;
  int fd_ = -1;
  std::string error_;
};
