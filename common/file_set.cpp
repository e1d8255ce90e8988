// All-or-nothing replacement of several files.
#include "file_set.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "text_printer.h"

namespace {

// A journal names its writer: ".fileset-commit.<pid>", or ".fileset-journal.<pid>"
// while it is being written.
const std::string journalMark = ".fileset-commit.", unfinishedJournalMark = ".fileset-journal.";

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The writer named by a journal's name, or 0 when the name is not a journal's.
pid_t journalWriter(std::string_view name, const std::string& mark) {
  if (name.substr(0, mark.size()) != mark || name.size() == mark.size() || name.size() > mark.size() + 9) return 0;
  std::string_view digits = name.substr(mark.size());
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

bool exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

// Carries out a journal's records: "R" temporary, target (the temporary
// replaces the target), "C" temporary, target (the temporary becomes the
// target when there is none), "D" path (the path goes). Fields end in NUL.
void replayJournal(const std::string& journal) {
  std::ifstream in(journal, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> fields;
  for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
    fields.push_back(text.substr(start, end - start));
  for (size_t i = 0; i < fields.size();) {
    const std::string& kind = fields[i];
    if (kind == "D") {
      if (i + 1 >= fields.size()) break;
      ::unlink(fields[i + 1].c_str());
      i += 2;
      continue;
    }
    if (i + 2 >= fields.size() || (kind != "R" && kind != "C")) break;
    const std::string &temporary = fields[i + 1], &target = fields[i + 2];
    if (exists(temporary)) {
      if (kind == "R") {
        ::rename(temporary.c_str(), target.c_str());
      } else {
        ::link(temporary.c_str(), target.c_str());
        ::unlink(temporary.c_str());
      }
    }
    i += 3;
  }
}

}  // namespace

void FileSet::finishAbandonedCommits(const std::string& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  std::vector<std::string> finished, unfinished;
  while (const dirent* entry = ::readdir(listing)) {
    pid_t writer = journalWriter(entry->d_name, journalMark);
    if (writer > 0 && !processRuns(writer)) finished.push_back(folder + "/" + entry->d_name);
    writer = journalWriter(entry->d_name, unfinishedJournalMark);
    if (writer > 0 && !processRuns(writer)) unfinished.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(listing);
  for (const std::string& journal : finished) {
    replayJournal(journal);
    ::unlink(journal.c_str());
  }
  // A writer killed while writing its journal had moved nothing yet.
  for (const std::string& journal : unfinished) ::unlink(journal.c_str());
}

// Written whole and synced before the first move, under its final name only then.
bool FileSet::writeJournal() {
  std::string text;
  // Whole paths, so that whoever finishes the commit finds the files from any folder.
  auto field = [&text](const std::string& value) { text += value, text += '\0'; };
  auto path = [&field](const std::string& value) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(value, error);
    field(error ? value : whole.string());
  };
  for (const Member& member : files_) {
    field(member.placement == Placement::replace ? "R" : "C");
    path(member.file->tempPath());
    path(member.file->path());
  }
  for (const std::string& removed : toRemove_) field("D"), path(removed);
  const std::string folder = folderOf(files_.front().file->path()), pid = std::to_string(::getpid());
  // Every name is made before the file is, so that nothing thrown can leave it behind.
  const std::string unfinished = folder + "/" + unfinishedJournalMark + pid;
  std::string journal = folder + "/" + journalMark + pid;
  int fd = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(unfinished.c_str(), journal.c_str()) == 0) {
    journal_ = std::move(journal);
    return true;
  }
  ::unlink(unfinished.c_str());
  return false;
}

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
  bool complete = files_.empty() || writeJournal();
  if (!complete) error_ = formatText("cannot write the journal of %s: %s", files_.front().file->path().c_str(), std::strerror(errno));
  for (failedIndex_ = 0; complete && failedIndex_ < files_.size(); ++failedIndex_) {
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
  if (!journal_.empty()) ::unlink(journal_.c_str());
  journal_.clear();
  discard();
  return complete && error_.empty();
}

void FileSet::discard() {
  files_.clear();
  toRemove_.clear();
}
