// Naming, writing and checking the journal of a FileSet's commit.
#include "file_set_journal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "checked_file.h"
#include "quoted_name.h"
#include "text_printer.h"

namespace {

// The first field of every journal; readJournal refuses any text whose first field differs, so a
// journal in another layout is never carried out.
const std::string format = "fileset 2";
// A journal is written under the unfinished mark and named with the finished mark once whole; the
// earlier form is recognised only by its name.
const std::string finishedMark = ".commit.", unfinishedMark = ".journal.", earlierFormMark = ".fileset-commit.";
// Files above 1 MiB are refused before any read, so nothing under a journal's name makes the
// reader allocate without bound.
constexpr off_t largestJournal = 1 << 20;

// Only one to nine digits may follow the prefix, which keeps stol within range:
// ".viewdata.commit.4711" after ".viewdata.commit." gives 4711, while the bare prefix or "…12a"
// gives 0.
pid_t numberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 9) return 0;
  std::string_view digits = name.substr(prefix.size());
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Any kind but 'R' and 'C' reads as "remove"; the word only fills refusal texts.
const char* movedAs(char kind) { return kind == 'R' ? "replace" : kind == 'C' ? "create" : "remove"; }

// Why the record is no move that this run of the owner makes, or empty.
std::string recordProblem(int folder, const JournalRecord& record, const SetOwner& owner, pid_t writer) {
  // The plain-name check comes first, so neither owner.moves nor fstatat ever sees a name reaching
  // outside the folder.
  if (!isPlainFileName(record.target)) return "it names " + quotedName(record.target) + ", which is no file of its folder";
  if (!owner.moves(record.kind, record.target)) {
    return formatText("it would %s %s, which this run of %s does not", movedAs(record.kind),
                      quotedName(record.target).c_str(), owner.name.c_str());
  }
  // A 'D' record carries no temporary, so a removal that the owner makes needs no more checks.
  if (record.kind == 'D') return {};
  std::string_view target;
  pid_t temporaryWriter = 0;
  // The temporary name is parsed back into its target and writer, and both must match the record's
  // target and the journal's writer, so finishing moves only that writer's temporary of that very
  // target.
  if (!isPlainFileName(record.temporary) || !readTemporaryName(record.temporary, target, temporaryWriter) ||
      target != record.target || temporaryWriter != writer) {
    return "it names " + quotedName(record.temporary) + ", which is no temporary file of " + quotedName(record.target) +
           " by the writer of the journal";
  }
  struct stat status {};
  // The temporary is looked at without following a link, so a link or other non-file is refused; a
  // missing temporary passes, as after a move that was already made.
  if (::fstatat(folder, record.temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
    return quotedName(record.temporary) + " is no plain file";
  return {};
}

// The whole text of the journal `name`, when it is a plain file of a journal's size.
bool readJournalText(int folder, const std::string& name, std::string& text, std::string& problem) {
  // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps the open from hanging on a FIFO under the
  // journal's name.
  int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = formatText("it cannot be read: %s", std::strerror(errno));
    return false;
  }
  struct stat status {};
  bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= largestJournal;
  if (plain) {
    text.resize(static_cast<size_t>(status.st_size));
    // A read shorter than the size that fstat gave counts as failure, never as a shorter journal.
    plain = ::read(fd, text.data(), text.size()) == ssize_t(text.size());
  }
  ::close(fd);
  if (!plain) problem = "it is no plain file of a journal's size";
  return plain;
}

// Each field ends at a NUL; `end` is left just past the last NUL, so "a\0b\0c" gives fields a and
// b, with end 4 and "c" unterminated.
std::vector<std::string> fieldsOf(const std::string& text, size_t& end) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t stop; (stop = text.find('\0', start)) != std::string::npos; start = stop + 1)
    fields.push_back(text.substr(start, stop - start));
  end = start;
  return fields;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

std::string journalName(const std::string& owner, pid_t writer) {
  return "." + owner + finishedMark + std::to_string(writer);
}

std::string unfinishedJournalName(const std::string& owner, pid_t writer) {
  return "." + owner + unfinishedMark + std::to_string(writer);
}

std::string lockFileName(const std::string& owner) { return "." + owner + ".lock"; }

pid_t journalWriter(std::string_view name, const std::string& owner, bool unfinished) {
  return numberAfter(name, "." + owner + (unfinished ? unfinishedMark : finishedMark));
}

pid_t anyJournalWriter(std::string_view name) {
  if (pid_t writer = numberAfter(name, earlierFormMark)) return writer;
  size_t mark = name.rfind(finishedMark);
  // The owner part may not be empty: ".view.commit.12" gives 12, ".commit.12" gives 0; rfind takes
  // the last mark.
  if (!name.starts_with(".") || mark == std::string_view::npos || mark == 0) return 0;
  return numberAfter(name.substr(mark), finishedMark);
}

bool isEarlierFormJournal(std::string_view name) { return numberAfter(name, earlierFormMark) != 0; }

// For example, one 'R' record moving "t" over "a" for owner viewdata gives "fileset
// 2\0viewdata\0R\0t\0a\0".
std::string journalText(const std::string& owner, const std::vector<JournalRecord>& records) {
  std::string text;
  auto field = [&text](const std::string& value) { text += value, text += '\0'; };
  field(format);
  field(owner);
  for (const JournalRecord& record : records) {
    field(std::string(1, record.kind));
    if (record.kind != 'D') field(record.temporary);
    field(record.target);
  }
  return text;
}

std::string readJournal(int folder, const std::string& name, const SetOwner& owner, pid_t writer,
                        std::vector<JournalRecord>& records) {
  // When a later record is refused, the records read before it stay here, so callers go by the
  // returned text.
  records.clear();
  std::string text, problem;
  if (!readJournalText(folder, name, text, problem)) return problem;
  size_t end = 0;
  std::vector<std::string> fields = fieldsOf(text, end);
  // Text after the last NUL, another format or another owner's name refuses the whole journal
  // here.
  if (end != text.size() || fields.size() < 2 || fields[0] != format || fields[1] != owner.name)
    return "it is no journal of " + owner.name + " in this form";
  for (size_t i = 2; i < fields.size();) {
    // A kind field longer than one character becomes '?', which the check below refuses; fields
    // R,t,a,D,old give one record of width 3, then one of width 2.
    JournalRecord record{fields[i].size() == 1 ? fields[i][0] : '?', {}, {}};
    size_t width = record.kind == 'D' ? 2 : 3;
    // A record cut short by the end of the fields is refused rather than read with missing names.
    if ((record.kind != 'R' && record.kind != 'C' && record.kind != 'D') || i + width > fields.size())
      return "it holds a malformed record";
    if (record.kind != 'D') record.temporary = fields[i + 1];
    record.target = fields[i + width - 1];
    // The first refused record ends the reading with its reason.
    if (std::string problem = recordProblem(folder, record, owner, writer); !problem.empty()) return problem;
    records.push_back(std::move(record));
    i += width;
  }
  return {};
}

bool journalFields(int folder, const std::string& name, std::vector<std::string>& fields) {
  std::string text, problem;
  if (!readJournalText(folder, name, text, problem)) return false;
  size_t end = 0;
  fields = fieldsOf(text, end);
  // The earlier form ended its last field with a line feed or nothing.
  if (end != text.size()) fields.push_back(text.substr(end));
  return true;
}
