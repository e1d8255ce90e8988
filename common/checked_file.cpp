// Temporary-file-then-rename output with every write checked.
#include "checked_file.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "text_printer.h"

namespace {

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  // "a" gives ".", "/a" gives "/", and "x/y" gives "x", so the folder can always be joined with
  // "/" and a name.
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* const tempMark = ".tmp";

// The name of the temporary file for the target `base` made by process `pid`.
std::string tempName(const std::string& base, pid_t pid, int attempt) {
  // For target "out.h", process 123 and attempt 0, the name is ".out.h.tmp123-0". The leading dot
  // hides it from plain listings.
  return "." + base + tempMark + std::to_string(pid) + "-" + std::to_string(attempt);
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool readTemporaryName(std::string_view name, std::string_view& target, pid_t& pid) {
  size_t mark = name.rfind(tempMark);
  // The name needs the leading dot and at least one character of target before the mark. rfind
  // takes the last ".tmp", so a target whose name contains ".tmp" still parses.
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return false;
  std::string_view numbers = name.substr(mark + std::strlen(tempMark));
  size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) || !allDigits(numbers.substr(dash + 1)) ||
      dash > 9) {
    return false;
  }
  target = name.substr(1, mark - 1);
  pid = static_cast<pid_t>(std::stol(std::string(numbers.substr(0, dash))));
  // The id 0 is refused along with any name of another form.
  return pid > 0;
}

// This process always counts as running. Signal 0 only probes, and any error other than ESRCH
// (EPERM for another user's process) also counts as running.
bool processRuns(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

CheckedFile::~CheckedFile() { discard(); }

void CheckedFile::fail(const char* what, int err) {
  // Only the first failure is kept; later ones leave error_ as it is.
  if (error_.empty()) error_ = formatText("%s %s: %s", what, path_.c_str(), std::strerror(err));
}

bool CheckedFile::open(const std::string& path) {
  // Reopening drops any unfinished temporary file from before.
  discard();
  path_ = path;
  error_.clear();
  if (path.empty()) {
    fail("cannot create", ENOENT);
    return false;
  }
  struct stat existing {};
  bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    fail("cannot create", EISDIR);
    return false;
  }
  // An existing target that is not writable is refused here, although the rename would replace it.
  if (exists && ::access(path.c_str(), W_OK) != 0) {
    fail("cannot create", errno);
    return false;
  }
  int fd = -1;
  // O_EXCL makes the file new. A name already taken tries the next attempt, up to 100; any other
  // error stops at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tempPath_ = temporaryPathFor(path, attempt);
    fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    fail("cannot create", errno);
    tempPath_.clear();
    return false;
  }
  // A file replaces a link, not the file it names: it keeps none of that file's mode.
  struct stat own {};
  if (exists && ::lstat(path.c_str(), &own) == 0 && !S_ISLNK(own.st_mode)) ::fchmod(fd, existing.st_mode & 07777);
  stream_ = ::fdopen(fd, "w");
  if (!stream_) {
    fail("cannot create", errno);
    ::close(fd);
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
    return false;
  }
  // A generator writes many megabytes in small pieces: a buffer of the
  // stream's own makes one system call of many pieces, not one of a page.
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  // setvbuf must come before any I/O on the stream. The buffer outlives the stream because it is
  // declared first.
  std::setvbuf(stream_, buffer_.get(), _IOFBF, kBufferSize);
  return true;
}

void CheckedFile::write(std::string_view text) {
  // After the first error, later writes are skipped.
  if (!stream_ || !error_.empty() || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) fail("cannot write", errno);
}

void CheckedFile::print(const char* format, ...) {
  TextPrinter printer;
  va_list args;
  va_start(args, format);
  printer.vprint(format, args);
  va_end(args);
  write(printer.text());
}

bool CheckedFile::finish() {
  if (!stream_) {
    // Without a stream, a file already finished keeps its tempPath_ and counts as success. A file
    // never opened fails with EBADF.
    if (tempPath_.empty() && error_.empty()) fail("cannot write", EBADF);
    return !tempPath_.empty() && error_.empty();
  }
  if (error_.empty() && std::fflush(stream_) != 0) fail("cannot write", errno);
  // The fsync puts the data on disk before the rename makes it visible under the target's name.
  if (error_.empty() && ::fsync(::fileno(stream_)) != 0) fail("cannot write", errno);
  if (std::fclose(stream_) != 0 && error_.empty()) fail("cannot write", errno);
  stream_ = nullptr;
  // On failure the temporary file is removed at once.
  if (!error_.empty()) discard();
  return error_.empty();
}

bool CheckedFile::commit() {
  if (!finish()) return false;
  // The temporary file is in the target's folder, so rename replaces the target in a single step.
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    fail("cannot replace", errno);
    discard();
    return false;
  }
  // Clearing the name leaves discard() and the destructor nothing to unlink.
  tempPath_.clear();
  return true;
}

void CheckedFile::discard() {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

std::string temporaryPathFor(const std::string& target, int attempt) {
  // The name carries this process's id, which lets removeAbandonedTemporaries tell whether the
  // writer still runs.
  return folderOf(target) + "/" + tempName(baseOf(target), ::getpid(), attempt);
}

bool writeWholeFile(const std::string& path, std::string_view text, std::string& error) {
  CheckedFile file;
  if (file.open(path)) {
    file.write(text);
    if (file.commit()) return true;
  }
  error = file.error();
  return false;
}

void removeAbandonedTemporaries(const std::string& folder,
                                const std::function<bool(std::string_view, pid_t)>& isOwnTarget) {
  // The unique_ptr closes the listing on every way out.
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing.get())) {
    std::string_view target;
    pid_t pid = 0;
    // Only names that parse, whose target the caller accepts and whose writer no longer runs are
    // unlinked.
    if (readTemporaryName(entry->d_name, target, pid) && isOwnTarget(target, pid) && !processRuns(pid)) {
      ::unlink((folder + "/" + entry->d_name).c_str());
    }
  }
}
