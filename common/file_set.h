// Output files that replace their targets together. Each file is written to a
// temporary file beside its target (see CheckedFile); commit() first finishes
// and syncs every one and only when all are whole moves them into place, one
// right after the other, under the folder's lock and with a journal of the
// moves beside them, so that a writer killed between two moves leaves a
// commit that the next writer of the same set finishes (prepareFolder()).
// When a file fails, or the set is never committed, every temporary file
// goes and every target stays as it was.
//
// A set belongs to its owner, the tool that writes it: the owner's name names
// the lock file ".<owner>.lock" and the journal ".<owner>.commit.<pid>". A
// journal lives only while its writer holds the lock: one that a holder of the
// lock finds is a killed writer's, whatever process has its number now. It is
// carried out only when it names nothing but moves that this run of the owner
// makes itself, of the files of its own set and their writer's temporary
// files, so that finishing it can touch nothing else.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checked_file.h"
#include "folder_lock.h"

struct SetOwner {
  std::string name;  // a plain word: "viewdata"
  // Whether this run of the owner moves the file `name` of the folder so:
  // 'R' a temporary file replaces it, 'C' a temporary file becomes it when
  // there is none, 'D' it goes. The temporary files of the targets of 'R'
  // and 'C' that dead writers left are the owner's to remove.
  std::function<bool(char kind, std::string_view name)> moves;

  bool isOwnTarget(std::string_view name) const { return moves('R', name) || moves('C', name); }
};

class FileSet {
public:
  // replace: the file replaces its target. create: the file is put in place
  // only when no file of that name exists then; one that does is kept.
  enum class Placement { replace, create };
  using Tell = std::function<void(const std::string&)>;

  // The files go into `folder` (empty: the current folder, and the files are
  // named there without it). `tell` hears what the set does beside writing
  // its files: that it waits for the lock, and which journals it finished
  // or refused.
  FileSet(std::string folder, SetOwner owner, Tell tell);
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;
  ~FileSet() { discard(); }

  // Before the set is written: under the folder's lock, finishes the commits
  // that writers of the same owner left when killed while moving their files
  // (the files they had not moved yet go into place, so the folder holds each
  // such writer's whole new set), and removes the temporary files that dead
  // writers of the owner left, but those a remaining journal still names.
  // Every journal of the owner found under the lock is a dead writer's, even
  // one named by this process's own number.
  // False, with error() set, when the lock stayed busy too long; a folder
  // that takes no lock file is left as it is (it takes no output either).
  bool prepareFolder();

  // Adds the next file of the set, named plainly in the folder. Null, with
  // error() set, when its target cannot be written; nothing is added then.
  CheckedFile* open(const std::string& name, Placement placement = Placement::replace);

  // Takes the folder's lock, which commit() takes anyway, for a caller that
  // looks at the folder before the set is placed. False, with error() set,
  // when the lock cannot be had.
  bool lockFolder();

  // A file of the folder that goes when the set is placed, right after the
  // moves (a file of an earlier set that the new one has no more); of a link,
  // the link goes.
  void removeWhenPlaced(const std::string& name);
  // The files that removeWhenPlaced() named and commit() removed.
  const std::vector<std::string>& removed() const { return removed_; }

  // Finishes every file, then moves them all into place. False, with error()
  // naming the file that failed, when a write, the lock or a move failed:
  // the targets that were already replaced get their earlier files back (an
  // earlier file that cannot be put back is kept under a name the error
  // gives), and no temporary file is left. When an earlier file cannot be
  // kept aside while it is replaced, nothing is moved at all.
  bool commit();
  // Drops every file and lets the lock go; no target changes.
  void discard();

  size_t size() const { return files_.size(); }
  CheckedFile& operator[](size_t index) { return *files_.at(index).file; }
  CheckedFile& back() { return *files_.back().file; }
  const std::string& error() const { return error_; }
  // The position, in the order of open(), of the file that failed commit().
  size_t failedIndex() const { return failedIndex_; }

  // For tests: a step of commit() about to change a name of the folder.
  // When `seam` returns an errno, the step fails with it.
  enum class Step { move, restore };
  using FaultSeam = std::function<int(Step, const std::string& name)>;
  void setFaultSeam(FaultSeam seam) { seam_ = std::move(seam); }

private:
  struct Member {
    std::unique_ptr<CheckedFile> file;
    std::string name;
    std::string temporary;  // the name of its temporary file
    Placement placement;
    bool hadTarget = false;  // a file of the target's name existed before
    std::string backup;      // a second name of that file while it is replaced
    bool placed = false;     // the target now holds this file's text
  };

  std::string pathOf(const std::string& name) const;
  int fault(Step step, const std::string& name);
  bool commitInFolder(int folder);
  void abandonCommit(int folder) noexcept;
  bool backUp(int folder, Member& member);
  bool writeJournal(int folder);
  bool place(int folder, Member& member);
  void restore(int folder, Member& member);
  void finishJournal(int folder, const std::string& journal, pid_t writer);

  std::string folder_;
  SetOwner owner_;
  Tell tell_;
  FaultSeam seam_;
  FolderLock lock_;
  std::vector<Member> files_;
  std::vector<std::string> toRemove_, removed_;
  std::string error_;
  std::string journal_;  // what commit() is about to move, while it moves
  size_t failedIndex_ = 0;
};
