// Output files that replace their targets together. Each file is written to a
// temporary file beside its target (see CheckedFile); commit() first finishes
// and syncs every one and only when all are whole moves them into place, one
// right after the other, with a journal of the moves beside them, so that a
// writer killed between two moves leaves a commit the next writer finishes.
// When a file fails, or the set is never committed,
// every temporary file goes and every target stays as it was.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "checked_file.h"

class FileSet {
public:
  // replace: the file replaces its target. create: the file is put in place
  // only when no file of that name exists then; one that does is kept.
  enum class Placement { replace, create };

  FileSet() = default;
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;
  ~FileSet() { discard(); }

  // Adds the next file of the set. Null, with error() set, when its target
  // cannot be written; nothing is added then.
  CheckedFile* open(const std::string& path, Placement placement = Placement::replace);

  // A file that goes when the set is placed, right after the moves (a file
  // of an earlier set that the new one has no more); of a link, the link goes.
  void removeWhenPlaced(const std::string& path);
  // The files that removeWhenPlaced() named and commit() removed.
  const std::vector<std::string>& removed() const { return removed_; }

  // Finishes every file, then moves them all into place. False, with error()
  // naming the file that failed, when a write or a move failed: the targets
  // that were already replaced get their earlier files back, and no
  // temporary file is left.
  bool commit();
  // Drops every file; no target changes.
  void discard();

  // Finishes the commits that writers killed while moving their files left
  // unfinished in `folder`: the files they had not yet moved go into place,
  // so the folder holds each such writer's whole new set. Call it, under the
  // lock the writers of the folder share, before sweeping their temporaries.
  static void finishAbandonedCommits(const std::string& folder);

  size_t size() const { return files_.size(); }
  CheckedFile& operator[](size_t index) { return *files_.at(index).file; }
  CheckedFile& back() { return *files_.back().file; }
  const std::string& error() const { return error_; }
  // The position, in the order of open(), of the file that failed commit().
  size_t failedIndex() const { return failedIndex_; }

private:
  struct Member {
    std::unique_ptr<CheckedFile> file;
    Placement placement;
    bool hadTarget = false;  // a file of the target's name existed before
    std::string backup;    // a second name of that file while it is replaced
    bool placed = false;   // the target now holds this file's text
  };

  bool place(Member& member);
  bool writeJournal();
  void backUp(Member& member);
  void restore(Member& member);

  std::vector<Member> files_;
  std::vector<std::string> toRemove_, removed_;
  std::string error_;
  std::string journal_;  // what commit() is about to move, while it moves
  size_t failedIndex_ = 0;
};
