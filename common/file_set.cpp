// All-or-nothing replacement of several files.
#include "file_set.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "file_set_journal.h"
#include "quoted_name.h"
#include "text_printer.h"

namespace {

// The folder, open for the moves in it, which never follow a link.
class OpenFolder {
public:
  explicit OpenFolder(const std::string& path)
      : fd_(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  int fd() const { return fd_; }

private:
  int fd_;
};

bool isPlainFile(int folder, const std::string& name) {
  struct stat status {};
  return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

bool exists(int folder, const std::string& name) {
  struct stat status {};
  return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string baseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + quotedName(name);
  return text;
}

// A test run that should be killed between two moves of its commits names,
// in VELM_FILESET_KILL_AT_MOVE, how many moves of a commit come first.
FileSet::FaultSeam killSeamFromEnvironment() {
  const char* text = std::getenv("VELM_FILESET_KILL_AT_MOVE");
  if (!text || !*text) return {};
  int killAt = std::atoi(text);
  return [killAt, moves = 0](FileSet::Step step, const std::string&) mutable {
    if (step == FileSet::Step::move && moves++ == killAt) ::raise(SIGKILL);
    return 0;
  };
}

}  // namespace

FileSet::FileSet(std::string folder, SetOwner owner, Tell tell)
    : folder_(std::move(folder)), owner_(std::move(owner)), tell_(std::move(tell)), seam_(killSeamFromEnvironment()) {}

std::string FileSet::pathOf(const std::string& name) const { return folder_.empty() ? name : folder_ + "/" + name; }

int FileSet::fault(Step step, const std::string& name) { return seam_ ? seam_(step, name) : 0; }

bool FileSet::lockFolder() {
  if (lock_.held()) return true;
  if (lock_.acquire(pathOf(lockFileName(owner_.name)), tell_)) return true;
  error_ = lock_.error();
  return false;
}

bool FileSet::prepareFolder() {
  error_.clear();
  if (!lockFolder()) {
    if (lock_.timedOut()) return false;
    error_.clear();
    return true;
  }
  OpenFolder folder(folder_);
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder_.empty() ? "." : folder_.c_str()), ::closedir);
  if (folder.fd() < 0 || !listing) {
    lock_.release();
    return true;
  }
  // A writer writes its journal and removes it while it holds the lock, which
  // is ours now: every journal of the owner here is a killed writer's.
  std::vector<std::pair<std::string, pid_t>> killed;
  std::vector<std::string> journals;  // every journal, of any owner or form
  struct Temporary {
    std::string name, target;
    pid_t writer;
  };
  std::vector<Temporary> temporaries;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    std::string_view target;
    pid_t writer = 0;
    if (journalWriter(name, owner_.name, true) > 0) {
      // A writer killed while writing its journal had moved nothing yet.
      ::unlinkat(folder.fd(), name.c_str(), 0);
    } else if (readTemporaryName(name, target, writer)) {
      temporaries.push_back({name, std::string(target), writer});
    } else if (anyJournalWriter(name) > 0) {
      journals.push_back(name);
      if (pid_t own = journalWriter(name, owner_.name); own > 0) killed.emplace_back(name, own);
      if (isEarlierFormJournal(name) && !processRuns(anyJournalWriter(name))) {
        tell_(formatText("left alone %s: a journal of an earlier version of the tools, which names whole paths; "
                         "its moves are not carried out (check the files it names, then remove it)",
                         quotedName(pathOf(name)).c_str()));
      }
    }
  }
  listing.reset();
  for (const auto& [journal, writer] : killed) finishJournal(folder.fd(), journal, writer);
  // The temporary files of dead writers go, but those that a journal left in
  // the folder names, and all of a writer whose journal is left (such as the
  // second names of the earlier files, which it does not name).
  std::set<std::string> named;
  std::set<pid_t> journaled;
  for (const std::string& journal : journals) {
    if (!exists(folder.fd(), journal)) continue;
    journaled.insert(anyJournalWriter(journal));
    std::vector<std::string> names;
    if (journalFields(folder.fd(), journal, names)) {
      for (const std::string& name : names) named.insert(baseOf(name));
    }
  }
  for (const Temporary& temporary : temporaries) {
    if (owner_.isOwnTarget(temporary.target) && !named.count(temporary.name) && !journaled.count(temporary.writer) &&
        !processRuns(temporary.writer) && isPlainFile(folder.fd(), temporary.name)) {
      ::unlinkat(folder.fd(), temporary.name.c_str(), 0);
    }
  }
  lock_.release();
  return true;
}

// Carries out the moves of a journal that a killed writer of the owner left,
// when every move in it is one this run of the owner makes, of files of its
// set in this folder; otherwise touches nothing, the journal included, and
// says why.
void FileSet::finishJournal(int folder, const std::string& journal, pid_t writer) {
  std::vector<JournalRecord> records;
  std::string problem = readJournal(folder, journal, owner_, writer, records);
  if (!problem.empty()) {
    tell_(formatText("refused the journal %s: %s; nothing of it was carried out", quotedName(pathOf(journal)).c_str(),
                     problem.c_str()));
    return;
  }
  std::vector<std::string> placed, removed;
  for (const JournalRecord& record : records) {
    const char *temporary = record.temporary.c_str(), *target = record.target.c_str();
    if (record.kind == 'D') {
      if (isPlainFile(folder, record.target) && ::unlinkat(folder, target, 0) == 0) removed.push_back(record.target);
    } else if (isPlainFile(folder, record.temporary)) {
      if (record.kind == 'R') {
        if (::renameat(folder, temporary, folder, target) == 0) placed.push_back(record.target);
      } else {
        if (::linkat(folder, temporary, folder, target, 0) == 0) placed.push_back(record.target);
        ::unlinkat(folder, temporary, 0);
      }
    }
  }
  ::unlinkat(folder, journal.c_str(), 0);
  std::string done = placed.empty() ? "" : "placed " + joined(placed);
  if (!removed.empty()) done += (done.empty() ? "removed " : "; removed ") + joined(removed);
  tell_(formatText("finished the commit of a killed run (process %d) in %s: %s", int(writer),
                   quotedName(folder_.empty() ? "." : folder_).c_str(),
                   done.empty() ? "every file was in place" : done.c_str()));
}

// Written whole and synced before the first move, under its final name only then.
bool FileSet::writeJournal(int folder) {
  std::vector<JournalRecord> records;
  for (const Member& member : files_) {
    records.push_back({member.placement == Placement::replace ? 'R' : 'C', member.temporary, member.name});
  }
  for (const std::string& name : toRemove_) records.push_back({'D', {}, name});
  const std::string text = journalText(owner_.name, records);
  const std::string unfinished = unfinishedJournalName(owner_.name, ::getpid());
  std::string journal = journalName(owner_.name, ::getpid());
  int fd = ::openat(folder, unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
  int error = errno;
  written = ::close(fd) == 0 && written;
  if (written && ::renameat(folder, unfinished.c_str(), folder, journal.c_str()) == 0) {
    journal_ = std::move(journal);
    return true;
  }
  error = written ? errno : error;
  ::unlinkat(folder, unfinished.c_str(), 0);
  errno = error;
  return false;
}

CheckedFile* FileSet::open(const std::string& name, Placement placement) {
  if (!isPlainFileName(name)) {
    error_ = formatText("cannot create %s: not a plain file name of its folder", pathOf(name).c_str());
    return nullptr;
  }
  auto file = std::make_unique<CheckedFile>();
  if (!file->open(pathOf(name))) {
    error_ = file->error();
    return nullptr;
  }
  std::string temporary = baseOf(file->tempPath());
  files_.push_back({std::move(file), name, std::move(temporary), placement, false, {}, false});
  return files_.back().file.get();
}

// The earlier file stays reachable under a temporary name of ours until the
// whole set is in place, so that a failed move can give it back. False, with
// error_ set, when it exists and cannot be given that name.
bool FileSet::backUp(int folder, Member& member) {
  member.hadTarget = exists(folder, member.name);
  if (!member.hadTarget) return true;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = baseOf(temporaryPathFor(member.file->path(), attempt));
    if (::linkat(folder, member.name.c_str(), folder, name.c_str(), 0) == 0) {
      member.backup = std::move(name);
      return true;
    }
    if (errno != EEXIST) break;
  }
  error_ = formatText("cannot keep the earlier %s while it is replaced: %s", member.file->path().c_str(),
                      std::strerror(errno));
  return false;
}

bool FileSet::place(int folder, Member& member) {
  CheckedFile& file = *member.file;
  const std::string& temporary = member.temporary;
  int failure = fault(Step::move, member.name);
  if (member.placement == Placement::replace) {
    if (!failure && ::renameat(folder, temporary.c_str(), folder, member.name.c_str()) != 0) failure = errno;
    if (failure) {
      error_ = formatText("cannot replace %s: %s", file.path().c_str(), std::strerror(failure));
      return false;
    }
    member.placed = true;
    file.forgetTemporary();
    return true;
  }
  // A second name that the kernel refuses to give when the target exists.
  if (!failure && ::linkat(folder, temporary.c_str(), folder, member.name.c_str(), 0) != 0) failure = errno;
  if (failure && failure != EEXIST) {
    error_ = formatText("cannot create %s: %s", file.path().c_str(), std::strerror(failure));
    return false;
  }
  member.placed = !failure;
  file.discard();
  return true;
}

// Gives the target its earlier file back; one that cannot go back is kept
// under a name of its own, which the error names, rather than lost.
void FileSet::restore(int folder, Member& member) {
  if (!member.placed) return;
  member.placed = false;
  if (member.backup.empty()) {
    if (!member.hadTarget) ::unlinkat(folder, member.name.c_str(), 0);
    return;
  }
  int failure = fault(Step::restore, member.name);
  if (!failure && ::renameat(folder, member.backup.c_str(), folder, member.name.c_str()) != 0) failure = errno;
  if (!failure) {
    member.backup.clear();
    return;
  }
  std::string kept = member.backup;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = member.name + ".earlier" + (attempt ? std::to_string(attempt) : "");
    if (::linkat(folder, member.backup.c_str(), folder, name.c_str(), 0) == 0) {
      ::unlinkat(folder, member.backup.c_str(), 0);
      kept = name;
      break;
    }
    if (errno != EEXIST) break;
  }
  member.backup.clear();
  error_ += formatText("; the earlier %s could not be put back (%s) and is kept as %s", member.file->path().c_str(),
                       std::strerror(failure), pathOf(kept).c_str());
}

void FileSet::removeWhenPlaced(const std::string& name) { toRemove_.push_back(name); }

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
  if (files_.empty()) {
    discard();
    return true;
  }
  failedIndex_ = 0;
  OpenFolder folder(folder_);
  if (!lockFolder() || folder.fd() < 0) {
    if (error_.empty()) error_ = formatText("cannot open the folder of %s: %s", files_[0].file->path().c_str(), std::strerror(errno));
    discard();
    return false;
  }
  try {
    return commitInFolder(folder.fd());
  } catch (...) {
    abandonCommit(folder.fd());
    throw;
  }
}

bool FileSet::commitInFolder(int folder) {
  removed_.reserve(toRemove_.size());
  // Every second name first, so that the files change in as short a time as can be.
  bool complete = true;
  for (failedIndex_ = 0; failedIndex_ < files_.size(); ++failedIndex_) {
    Member& member = files_[failedIndex_];
    if (member.placement == Placement::replace && !backUp(folder, member)) {
      complete = false;
      break;
    }
  }
  if (complete && !writeJournal(folder)) {
    error_ = formatText("cannot write the journal of %s: %s", files_.front().file->path().c_str(), std::strerror(errno));
    failedIndex_ = 0;
    complete = false;
  }
  for (failedIndex_ = complete ? 0 : failedIndex_; complete && failedIndex_ < files_.size(); ++failedIndex_) {
    if (!place(folder, files_[failedIndex_])) {
      complete = false;
      break;
    }
  }
  if (complete) {
    for (const std::string& name : toRemove_) {
      int failure = fault(Step::move, name);
      if (!failure && ::unlinkat(folder, name.c_str(), 0) != 0) failure = errno;
      if (!failure) {
        removed_.push_back(name);
      } else if (failure != ENOENT && error_.empty()) {
        error_ = formatText("cannot remove %s: %s", pathOf(name).c_str(), std::strerror(failure));
      }
    }
  } else {
    for (auto member = files_.rbegin(); member != files_.rend(); ++member) restore(folder, *member);
  }
  for (Member& member : files_) {
    if (!member.backup.empty()) ::unlinkat(folder, member.backup.c_str(), 0);
  }
  if (!journal_.empty()) ::unlinkat(folder, journal_.c_str(), 0);
  journal_.clear();
  discard();
  return complete && error_.empty();
}

// What a commit that something thrown cut short undoes, without allocating:
// the files already placed get their earlier files back, and the second
// names and the journal go (a second name that cannot go back stays).
void FileSet::abandonCommit(int folder) noexcept {
  for (auto member = files_.rbegin(); member != files_.rend(); ++member) {
    if (!member->placed) continue;
    if (!member->backup.empty()) {
      ::renameat(folder, member->backup.c_str(), folder, member->name.c_str());
      member->backup.clear();
    } else if (!member->hadTarget) {
      ::unlinkat(folder, member->name.c_str(), 0);
    }
    member->placed = false;
  }
  for (Member& member : files_) {
    if (!member.backup.empty()) ::unlinkat(folder, member.backup.c_str(), 0);
  }
  if (!journal_.empty()) ::unlinkat(folder, journal_.c_str(), 0);
  journal_.clear();
  discard();
}

void FileSet::discard() {
  files_.clear();
  toRemove_.clear();
  lock_.release();
}
