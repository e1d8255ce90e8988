// The journal of a commit of a FileSet: the moves that put its files into
// place, written whole before the first move, so that the next writer of the
// same set can finish them when the writer was killed in between. Its name,
// ".<owner>.commit.<pid>", and its first fields say whose it is; each record
// names a file of the folder plainly: "R" temporary, target (the temporary
// replaces the target), "C" temporary, target (the temporary becomes the
// target when there is none), "D" target (the target goes). Fields end in NUL.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "file_set.h"

struct JournalRecord {
  char kind;              // 'R', 'C' or 'D'
  std::string temporary;  // empty for 'D'
  std::string target;
};

// A name of one file in the folder itself: no folder part, not "." or "..".
bool isPlainFileName(std::string_view name);

std::string journalName(const std::string& owner, pid_t writer);
// The name a journal has while it is written, before any move.
std::string unfinishedJournalName(const std::string& owner, pid_t writer);
std::string lockFileName(const std::string& owner);

// The writer named by a journal's name (or by an unfinished journal's name
// when `unfinished`) of `owner`, or 0 when the name is none of these.
pid_t journalWriter(std::string_view name, const std::string& owner, bool unfinished = false);
// The writer named by the name of any journal: of any owner, or of the
// earlier form ".fileset-commit.<pid>" that named whole paths; else 0.
pid_t anyJournalWriter(std::string_view name);
// Whether the name is a journal of that earlier form.
bool isEarlierFormJournal(std::string_view name);

std::string journalText(const std::string& owner, const std::vector<JournalRecord>& records);

// Reads the journal `name` of the folder open as `folder`, which `writer`
// left, into `records`. Empty when it holds only moves that this run of the
// owner makes (SetOwner::moves), its temporary files the writer's of those
// targets (when they still exist, plain files); otherwise why it is refused,
// every name in it quoted.
std::string readJournal(int folder, const std::string& name, const SetOwner& owner, pid_t writer,
                        std::vector<JournalRecord>& records);

// Every field of the journal `name` of any owner or form: the names it holds.
// False when it cannot be read.
bool journalFields(int folder, const std::string& name, std::vector<std::string>& fields);
