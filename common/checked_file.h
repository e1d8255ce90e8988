// An output file that appears whole or not at all. The text goes to a temporary
// file in the target's folder, which replaces the target only when every write
// succeeded; a file that is never committed leaves the folder as it was.
#pragma once
#include <sys/types.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CheckedFile {
public:
  CheckedFile() = default;
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;
  ~CheckedFile();

  // Prepares the output. False, with error() set, when the target cannot be
  // written: its folder is missing or closed to us, or it is a folder or read-only.
  bool open(const std::string& path);

  void write(std::string_view text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Flushes, syncs and closes the temporary file, which stays beside the
  // target until commit() or discard(). False, with error() set, when any
  // write failed; the temporary file is then gone.
  bool finish();
  // Finishes the file if need be and moves the text into place. False, with
  // error() set, when any write failed; the target is then untouched.
  bool commit();
  // Drops the output; the target is untouched.
  void discard();
  // Forgets the temporary file after finish(), once another (a FileSet) has
  // moved it into place: discard() then leaves that name alone.
  void forgetTemporary() { tempPath_.clear(); }

  const std::string& path() const { return path_; }
  // Where the text goes until commit, for output that another program writes:
  // a new file of ours in the target's folder, never the target itself.
  const std::string& tempPath() const { return tempPath_; }
  const std::string& error() const { return error_; }

private:
  void fail(const char* what, int err);

  std::string path_;
  std::string tempPath_;
  static constexpr size_t kBufferSize = 256 * 1024;
  std::unique_ptr<char[]> buffer_;  // the stream's, declared first so that it outlives the stream
  std::FILE* stream_ = nullptr;
  std::string error_;
};

// A name for a temporary file of this process beside `target`; attempts
// 0, 1, ... give different names. removeAbandonedTemporaries() knows them.
std::string temporaryPathFor(const std::string& target, int attempt);

// Reads a name that temporaryPathFor() makes (without its folder): the
// target's name and the writer's process id. False for any other name.
bool readTemporaryName(std::string_view name, std::string_view& target, pid_t& writer);

// Whether the process `pid` still runs; one of another user counts as running.
bool processRuns(pid_t pid);

// Writes a whole file through CheckedFile. False, with the reason in error, on failure.
bool writeWholeFile(const std::string& path, std::string_view text, std::string& error);

// Removes the temporary files of the folder whose targets `isOwnTarget`
// accepts (it gets the target's name and the writer's id) and whose writer, named in them by its
// process id, no longer runs: a writer killed before commit or discard leaves
// its temporary files behind. Files of live writers stay; so does whatever
// cannot be removed.
void removeAbandonedTemporaries(const std::string& folder,
                                const std::function<bool(std::string_view, pid_t)>& isOwnTarget);
