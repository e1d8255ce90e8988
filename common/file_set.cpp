// All-or-nothing replacement of several files.
#include "file_set.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "text_printer.h"

CheckedFile* FileSet::open(const std::string& path, Placement placement) {
  auto file = std::make_unique<CheckedFile>();
  if (!file->open(path)) {
    error_ = file->error();
    return nullptr;
  }
  files_.push_back({std::move(file), placement, false, {}, false});
  return files_.back().file.get();
}

// The earlier file stays reachable under a temporary name of ours until the
// whole set is in place, so that a failed move can give it back.
void FileSet::backUp(Member& member) {
  const std::string& target = member.file->path();
  struct stat status {};
  member.hadTarget = ::lstat(target.c_str(), &status) == 0;
  if (!member.hadTarget) return;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temporaryPathFor(target, attempt);
    if (::link(target.c_str(), name.c_str()) == 0) {
      member.backup = name;
      return;
    }
    if (errno != EEXIST) return;
  }
}

bool FileSet::place(Member& member) {
  CheckedFile& file = *member.file;
  if (member.placement == Placement::replace) {
    member.placed = file.commit();
    if (!member.placed) error_ = file.error();
    return member.placed;
  }
  // A second name that the kernel refuses to give when the target exists.
  if (::link(file.tempPath().c_str(), file.path().c_str()) == 0) {
    member.placed = true;
  } else if (errno != EEXIST) {
    error_ = formatText("cannot create %s: %s", file.path().c_str(), std::strerror(errno));
    return false;
  }
  file.discard();
  return true;
}

void FileSet::restore(Member& member) {
  if (!member.placed) return;
  const std::string& target = member.file->path();
  if (!member.backup.empty()) {
    if (::rename(member.backup.c_str(), target.c_str()) == 0) member.backup.clear();
  } else if (!member.hadTarget) {
    ::unlink(target.c_str());
  }
  member.placed = false;
}

void FileSet::removeWhenPlaced(const std::string& path) { toRemove_.push_back(path); }

bool FileSet::commit() {
  error_.clear();
  removed_.clear();
  for (failedIndex_ = 0; failedIndex_ < files_.size(); ++failedIndex_) {
    if (!files_[failedIndex_].file->finish()) {
      error_ = files_[failedIndex_].file->error();
      discard();
      return false;
    }
  }
  // Every second name first, so that the files change in as short a time as can be.
  for (Member& member : files_) {
    if (member.placement == Placement::replace) backUp(member);
  }
  bool complete = true;
  for (failedIndex_ = 0; failedIndex_ < files_.size(); ++failedIndex_) {
    if (!place(files_[failedIndex_])) {
      complete = false;
      break;
    }
  }
  if (complete) {
    for (const std::string& path : toRemove_) {
      if (::unlink(path.c_str()) == 0) {
        removed_.push_back(path);
      } else if (errno != ENOENT && error_.empty()) {
        error_ = formatText("cannot remove %s: %s", path.c_str(), std::strerror(errno));
      }
    }
  } else {
    for (auto member = files_.rbegin(); member != files_.rend(); ++member) restore(*member);
  }
  for (Member& member : files_) {
    if (!member.backup.empty()) ::unlink(member.backup.c_str());
  }
  discard();
  return complete && error_.empty();
}

void FileSet::discard() {
  files_.clear();
  toRemove_.clear();
}
