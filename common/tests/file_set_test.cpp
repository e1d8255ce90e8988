// A set of files replaces the earlier set whole or not at all, and one
// writer at a time holds a folder's lock.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <string_view>

#include "file_set.h"
#include "folder_lock.h"
#include "journal_planting.h"
#include "lock_holder.h"
#include "testing/test_files.h"

using namespace testing_support;

namespace {

const std::vector<std::string> names = {"a.cpp", "a.hpp", "a1.cpp"};

bool isSourceFile(std::string_view name) { return name.ends_with(".cpp") || name.ends_with(".hpp"); }

// An owner whose runs make any move of a source file.
SetOwner sourcesOf(const std::string& name) {
  return {name, [](char, std::string_view file) { return isSourceFile(file); }};
}

// A set of the sources in `dir`, whose messages go to `told`.
struct TestSet {
  explicit TestSet(const TempDir& dir) : set(dir.path(), sourcesOf("test"), [this](const std::string& line) { told += line + "\n"; }) {}
  std::string told;
  FileSet set;
};

std::map<std::string, std::optional<std::string>> contents(const TempDir& dir) {
  std::map<std::string, std::optional<std::string>> files;
  for (const std::string& name : names) files[name] = tryReadFile(dir.file(name));
  return files;
}

// Writes the set with `sizes` bytes per file in a child whose file-size
// limit is `limit`; its exit status says whether the set went into place.
int writeSetInChild(const TempDir& dir, const std::vector<size_t>& sizes, rlim_t limit) {
  pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &lowered);
    TestSet sources(dir);
    FileSet& set = sources.set;
    for (size_t i = 0; i < names.size(); ++i) {
      CheckedFile* file = set.open(names[i]);
      if (!file) ::_exit(2);
      file->write(std::string(sizes[i], static_cast<char>('a' + i)));
    }
    ::_exit(set.commit() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(FileSet, AFileThatCannotBeWrittenLeavesEveryEarlierFileAsItWas) {
  // The one file larger than the limit fails; the others are smaller.
  for (size_t failing = 0; failing < names.size(); ++failing) {
    SCOPED_TRACE(names[failing]);
    TempDir dir;
    writeFile(dir.file("a.cpp"), "old a.cpp\n");
    writeFile(dir.file("a.hpp"), "old a.hpp\n");
    auto before = contents(dir);
    std::vector<size_t> sizes(names.size(), 100);
    sizes[failing] = 20000;
    EXPECT_EQ(writeSetInChild(dir, sizes, 10000), 1);
    EXPECT_EQ(contents(dir), before);
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "a.hpp"}));
    EXPECT_EQ(writeSetInChild(dir, sizes, RLIM_INFINITY), 0);
    EXPECT_EQ(readFile(dir.file(names[failing])), std::string(20000, static_cast<char>('a' + failing)));
    EXPECT_EQ(listFolder(dir.path()), names);
  }
}

// A move that fails once the files are whole gives the files already moved
// their earlier texts back (of a link, the link); a target that had none
// goes again.
TEST(FileSet, AFailedMoveGivesTheReplacedFilesBack) {
  for (size_t failing = 0; failing < names.size(); ++failing) {
    SCOPED_TRACE(names[failing]);
    TempDir dir;
    writeFile(dir.file("a.cpp"), "old a.cpp\n");
    ::symlink("a.cpp", dir.file("a.hpp").c_str());
    TestSet sources(dir);
    FileSet& set = sources.set;
    for (const std::string& name : names) {
      CheckedFile* file = set.open(name);
      ASSERT_NE(file, nullptr) << set.error();
      file->write("new " + name + "\n");
    }
    writeFile(dir.file("a2.cpp"), "of the earlier set\n");
    set.removeWhenPlaced("a2.cpp");
    set.setFaultSeam([&](FileSet::Step step, const std::string& name) {
      return step == FileSet::Step::move && name == names[failing] ? EIO : 0;
    });
    EXPECT_FALSE(set.commit());
    EXPECT_EQ(set.failedIndex(), failing);
    EXPECT_NE(set.error().find(names[failing]), std::string::npos) << set.error();
    struct stat status {};
    ASSERT_EQ(::lstat(dir.file("a.hpp").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link itself comes back";
    EXPECT_EQ(readFile(dir.file("a.cpp")), "old a.cpp\n");
    EXPECT_EQ(readFile(dir.file("a2.cpp")), "of the earlier set\n") << "removed only with a placed set";
    EXPECT_TRUE(set.removed().empty());
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "a.hpp", "a2.cpp"}))
        << "no temporary or second name is left";
  }
}

// An earlier file that cannot be kept aside under a second name (here a
// folder took its name) stops the commit before anything is moved.
TEST(FileSet, AnEarlierFileThatCannotBeKeptAsideStopsTheCommitBeforeAnyMove) {
  for (size_t failing = 0; failing < names.size(); ++failing) {
    SCOPED_TRACE(names[failing]);
    TempDir dir;
    for (const std::string& name : names) writeFile(dir.file(name), "old " + name + "\n");
    TestSet sources(dir);
    for (const std::string& name : names) sources.set.open(name)->write("new " + name + "\n");
    ::unlink(dir.file(names[failing]).c_str());
    ::mkdir(dir.file(names[failing]).c_str(), 0700);
    EXPECT_FALSE(sources.set.commit());
    EXPECT_EQ(sources.set.failedIndex(), failing);
    EXPECT_NE(sources.set.error().find("cannot keep the earlier " + dir.file(names[failing])), std::string::npos)
        << sources.set.error();
    for (const std::string& name : names) {
      if (name != names[failing]) {
        EXPECT_EQ(readFile(dir.file(name)), "old " + name + "\n") << name;
      }
    }
    EXPECT_EQ(listFolder(dir.path()), names) << "no temporary or second name is left";
  }
}

// When a replaced file's earlier text cannot be put back, it is kept under a
// name of its own that the error gives, never removed with the second names.
TEST(FileSet, AnEarlierFileThatCannotBePutBackIsKeptUnderANameTheErrorGives) {
  TempDir dir;
  for (const std::string& name : names) writeFile(dir.file(name), "old " + name + "\n");
  writeFile(dir.file("a.cpp.earlier"), "a file of that name\n");
  TestSet sources(dir);
  for (const std::string& name : names) sources.set.open(name)->write("new " + name + "\n");
  sources.set.setFaultSeam([](FileSet::Step step, const std::string& name) {
    bool fails = (step == FileSet::Step::move && name == "a1.cpp") || (step == FileSet::Step::restore && name == "a.cpp");
    return fails ? EIO : 0;
  });
  EXPECT_FALSE(sources.set.commit());
  const std::string& error = sources.set.error();
  EXPECT_NE(error.find("cannot replace " + dir.file("a1.cpp")), std::string::npos) << error;
  EXPECT_NE(error.find("the earlier " + dir.file("a.cpp") + " could not be put back (Input/output error) and is kept as " +
                       dir.file("a.cpp.earlier1")),
            std::string::npos)
      << error;
  EXPECT_EQ(readFile(dir.file("a.cpp.earlier1")), "old a.cpp\n");
  EXPECT_EQ(readFile(dir.file("a.cpp")), "new a.cpp\n");
  EXPECT_EQ(readFile(dir.file("a.cpp.earlier")), "a file of that name\n");
  EXPECT_EQ(readFile(dir.file("a.hpp")), "old a.hpp\n");
  EXPECT_EQ(readFile(dir.file("a1.cpp")), "old a1.cpp\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "a.cpp.earlier", "a.cpp.earlier1", "a.hpp", "a1.cpp"}));
}

// A file placed with `create` never replaces one of its name, also one that
// appeared while the set was written; the rest of the set goes into place.
TEST(FileSet, CreateKeepsAFileThatExistsWhenTheSetIsPlaced) {
  TempDir dir;
  TestSet sources(dir);
  FileSet& set = sources.set;
  set.open("a.hpp")->write("new header\n");
  set.open("a.cpp", FileSet::Placement::create)->write("new user file\n");
  writeFile(dir.file("a.cpp"), "the user's own\n");
  ASSERT_TRUE(set.commit()) << set.error();
  EXPECT_EQ(readFile(dir.file("a.cpp")), "the user's own\n");
  EXPECT_EQ(readFile(dir.file("a.hpp")), "new header\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "a.hpp"}));

  TestSet later(dir);
  FileSet& fresh = later.set;
  fresh.open("b.cpp", FileSet::Placement::create)->write("user file\n");
  fresh.removeWhenPlaced("a.hpp");
  fresh.removeWhenPlaced("gone.hpp");
  ASSERT_TRUE(fresh.commit()) << fresh.error();
  EXPECT_EQ(fresh.removed(), std::vector<std::string>{"a.hpp"});
  EXPECT_EQ(readFile(dir.file("b.cpp")), "user file\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "b.cpp"}));
  EXPECT_FALSE(fresh.open("missing/c.cpp"));
  EXPECT_NE(fresh.error().find("missing/c.cpp"), std::string::npos) << fresh.error();
  EXPECT_FALSE(fresh.open("c.cpp/"));
  EXPECT_EQ(later.told, "");
}

namespace {

using journal_planting::deadProcess;
using journal_planting::fields;

// Every file of the folder (links as what they name) and what it holds.
std::map<std::string, std::string> everything(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : listFolder(folder)) {
    char target[4096];
    ssize_t length = ::readlink((folder + "/" + name).c_str(), target, sizeof target);
    files[name] = length >= 0 ? "-> " + std::string(target, size_t(length)) : tryReadFile(folder + "/" + name).value_or("?");
  }
  return files;
}

}  // namespace

// A journal left in the folder is carried out only when it names nothing but
// the owner's own files in the folder and their writer's temporary files:
// any other is refused and named, and touches nothing, inside the folder or out.
TEST(FileSet, AJournalThatNamesAnythingButItsOwnSetInItsFolderIsRefused) {
  const std::string pid = std::to_string(deadProcess()), other = std::to_string(deadProcess());
  const std::string head = fields({"fileset 2", "test"}), journal = ".test.commit." + pid;
  struct Case {
    const char* what;
    std::string journalName;
    std::string text;  // empty: a link to a journal outside the folder
    std::string told;  // what the set says, after the journal's path
  };
  auto plantedCases = [&](const std::string& outside) -> std::vector<Case> {
    const std::string victim = outside + "/victim.txt";
    return {
        {"a path up", journal, head + fields({"D", "../outside/victim.txt", "R", ".payload", "../outside/config.txt"}),
         ": it names \"../outside/victim.txt\", which is no file of its folder"},
        {"a whole path", journal, head + fields({"D", victim}), ": it names \"" + victim + "\", which is no file of its folder"},
        {"a temporary leading up", journal, head + fields({"R", "../outside/config.txt", "a.cpp"}),
         ": it names \"../outside/config.txt\", which is no temporary file of \"a.cpp\" by the writer of the journal"},
        {"a temporary that is a link", journal, head + fields({"R", ".a.cpp.tmp" + pid + "-0", "a.cpp"}),
         ": \".a.cpp.tmp" + pid + "-0\" is no plain file"},
        {"a journal that is a link", journal, "", ": it cannot be read: Too many levels of symbolic links"},
        {"another owner's records", journal, fields({"fileset 2", "other", "D", "a.cpp"}),
         ": it is no journal of test in this form"},
        {"a file the owner does not write", journal, head + fields({"D", "notes.txt"}),
         ": it would remove \"notes.txt\", which this run of test does not"},
        {"another writer's temporary", journal, head + fields({"R", ".a.cpp.tmp" + other + "-0", "a.cpp"}),
         ": it names \".a.cpp.tmp" + other + "-0\", which is no temporary file of \"a.cpp\" by the writer of the journal"},
        {"a record cut short", journal, head + fields({"R", ".a.cpp.tmp" + pid + "-0"}), ": it holds a malformed record"},
        {"the earlier form", ".fileset-commit." + pid, fields({"D", victim, "R", outside + "/payload", outside + "/config.txt"}),
         ": a journal of an earlier version of the tools, which names whole paths; its moves are not carried out (check "
         "the files it names, then remove it)"},
        {"another owner's journal", ".other.commit." + pid, fields({"fileset 2", "other", "D", "a.cpp"}), ""},
    };
  };
  const size_t count = plantedCases("").size();
  for (size_t i = 0; i < count; ++i) {
    TempDir work;
    const std::string folder = work.file("out"), outside = work.file("outside");
    const Case c = plantedCases(outside)[i];
    SCOPED_TRACE(c.what);
    ::mkdir(folder.c_str(), 0700);
    ::mkdir(outside.c_str(), 0700);
    writeFile(outside + "/victim.txt", "victim\n");
    writeFile(outside + "/config.txt", "config\n");
    writeFile(folder + "/a.cpp", "a.cpp\n");
    writeFile(folder + "/notes.txt", "notes\n");
    ::symlink("../outside/config.txt", (folder + "/.a.cpp.tmp" + pid + "-0").c_str());
    if (c.text.empty()) {
      writeFile(outside + "/journal", head + fields({"D", "a.cpp"}));
      ::symlink("../outside/journal", (folder + "/" + c.journalName).c_str());
    } else {
      writeFile(folder + "/" + c.journalName, c.text);
    }
    const auto inside = everything(folder), beside = everything(outside);
    std::string told;
    FileSet set(folder, sourcesOf("test"), [&](const std::string& line) { told += line + "\n"; });
    EXPECT_TRUE(set.prepareFolder()) << set.error();
    EXPECT_EQ(everything(folder), inside);
    EXPECT_EQ(everything(outside), beside);
    if (c.told.empty()) {
      EXPECT_EQ(told, "");
    } else if (c.journalName == journal) {
      EXPECT_EQ(told, "refused the journal \"" + folder + "/" + c.journalName + "\"" + c.told + "; nothing of it was carried out\n");
    } else {
      EXPECT_EQ(told, "left alone \"" + folder + "/" + c.journalName + "\"" + c.told + "\n");
    }
  }
}

// A writer killed between any two moves of its commit leaves a journal that
// the next writer of the same set finishes, so that the folder holds the
// whole new set; a writer of another set leaves all of it alone.
TEST(FileSet, AWriterKilledBetweenTwoMovesLeavesACommitTheNextWriterFinishes) {
  const std::map<std::string, std::string> newSet = {{"a.cpp", "new a.cpp\n"}, {"a.hpp", "new a.hpp\n"},
                                                     {"a1.cpp", "new a1.cpp\n"}, {"notes.txt", "notes\n"}};
  // Two files that replace, one that is created and the earlier set's a2.cpp
  // that goes: four moves, and a kill before each.
  for (int killAt = 0; killAt < 4; ++killAt) {
    SCOPED_TRACE(killAt);
    TempDir dir;
    writeFile(dir.file("a.cpp"), "old a.cpp\n");
    writeFile(dir.file("a2.cpp"), "old a2.cpp\n");
    writeFile(dir.file("notes.txt"), "notes\n");
    pid_t writer = ::fork();
    if (writer == 0) {
      TestSet sources(dir);
      sources.set.open("a.cpp")->write("new a.cpp\n");
      sources.set.open("a.hpp")->write("new a.hpp\n");
      sources.set.open("a1.cpp", FileSet::Placement::create)->write("new a1.cpp\n");
      sources.set.removeWhenPlaced("a2.cpp");
      sources.set.setFaultSeam([killAt, moves = 0](FileSet::Step, const std::string&) mutable {
        if (moves++ == killAt) ::raise(SIGKILL);
        return 0;
      });
      sources.set.commit();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto left = everything(dir.path());
    std::string told;
    FileSet other(dir.path(), sourcesOf("other"), [&](const std::string& line) { told += line + "\n"; });
    EXPECT_TRUE(other.prepareFolder());
    EXPECT_EQ(everything(dir.path()), left) << "another set's writer leaves it alone";
    EXPECT_EQ(told, "");

    TestSet next(dir);
    EXPECT_TRUE(next.set.prepareFolder());
    EXPECT_EQ(everything(dir.path()), newSet);
    EXPECT_EQ(next.told.rfind("finished the commit of a killed run (process " + std::to_string(writer) + ") in \"" + dir.path() + "\": ", 0), 0u)
        << next.told;
  }
}

// The lock waits for its holder, ends with it however it ends, and leaves
// no lock file behind once released.
TEST(FolderLock, OneHolderAtATimeAndAKilledHolderHoldsNobodyUp) {
  TempDir dir;
  const std::string path = dir.file(".lock");
  pid_t holder = lock_holder::startHolding(path, lock_holder::Holding::paused);
  ASSERT_GT(holder, 0);
  int probe = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(probe, 0);
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the holder has it";
  lock_holder::kill(holder);
  ::close(probe);
  EXPECT_TRUE(fileExists(path)) << "a killed holder leaves its lock file";

  FolderLock lock;
  ASSERT_TRUE(lock.acquire(path)) << lock.error();
  lock.release();
  EXPECT_TRUE(listFolder(dir.path()).empty());
  EXPECT_FALSE(lock.acquire(dir.file("missing/.lock")));
  EXPECT_NE(lock.error().find("missing/.lock"), std::string::npos) << lock.error();
}

// A holder that neither ends nor lets go (stopped) holds the next writer up
// only until RV_LOCK_TIMEOUT runs out: it hears which file it waits for, then
// why it gave up.
TEST(FolderLock, AStoppedHolderHoldsTheNextWriterUpForABoundedTime) {
  TempDir dir;
  const std::string path = dir.file(".lock");
  pid_t holder = lock_holder::startHolding(path, lock_holder::Holding::stopped);
  ASSERT_GT(holder, 0);
  ::setenv("RV_LOCK_TIMEOUT", "100", 1);
  FolderLock lock;
  std::string told;
  EXPECT_FALSE(lock.acquire(path, [&told](const std::string& line) { told += line + "\n"; }));
  ::unsetenv("RV_LOCK_TIMEOUT");
  EXPECT_TRUE(lock.timedOut());
  EXPECT_EQ(told, "waiting for the lock file \"" + path + "\", which another run holds\n");
  EXPECT_EQ(lock.error(), "gave up after waiting 100 ms for the lock file \"" + path + "\": another run holds it (RV_LOCK_TIMEOUT)");
  lock_holder::kill(holder);
  told.clear();
  ASSERT_TRUE(lock.acquire(path, [&told](const std::string& line) { told += line; })) << lock.error();
  EXPECT_EQ(told, "") << "a free lock is taken without a word";
}

// A lock file that we may only read, such as one another user left in a
// shared folder, serves as well: flock takes a descriptor open for reading.
TEST(FolderLock, ALockFileOfAnotherUserServes) {
  TempDir dir;
  const std::string folder = dir.file("shared"), path = folder + "/.lock";
  ::mkdir(folder.c_str(), 0777);
  writeFile(path, "");
  ::chmod(path.c_str(), 0444);
  const bool root = ::geteuid() == 0;
  if (root) {
    // Another user than the file's: nobody, who may enter the folders.
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0777);
  }
  pid_t taker = ::fork();
  if (taker == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    if (::access(path.c_str(), W_OK) == 0) ::_exit(3);
    FolderLock lock;
    ::_exit(lock.acquire(path) ? 0 : 1);
  }
  int status = 0;
  ::waitpid(taker, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// A child that lives, paused, until killed: a process that holds a number
// but writes nothing.
pid_t livingProcess() {
  pid_t child = ::fork();
  if (child == 0) {
    for (;;) ::pause();
  }
  return child;
}

}  // namespace

// A journal lives only while its writer holds the lock: a journal that the
// holder of the lock finds is a killed writer's, even under the number of a
// process that runs now, this one included (a number the system gave again).
// Its moves are finished; the temporary files it names are moved, not swept.
TEST(FileSet, AJournalUnderTheNumberOfARunningProcessIsFinishedByTheHolderOfTheLock) {
  for (bool ownNumber : {true, false}) {
    SCOPED_TRACE(ownNumber ? "this process's number" : "another running process's number");
    TempDir dir;
    pid_t living = ownNumber ? ::getpid() : livingProcess();
    const std::string pid = std::to_string(living);
    // Killed after its first move: a.hpp is new, a.cpp and a1.cpp wait in temporary files.
    writeFile(dir.file("a.cpp"), "old a.cpp\n");
    writeFile(dir.file("a.hpp"), "new a.hpp\n");
    writeFile(dir.file(".a.cpp.tmp" + pid + "-3"), "new a.cpp\n");
    writeFile(dir.file(".a1.cpp.tmp" + pid + "-4"), "new a1.cpp\n");
    writeFile(dir.file(".test.commit." + pid),
              fields({"fileset 2", "test", "R", ".a.hpp.tmp" + pid + "-2", "a.hpp", "R", ".a.cpp.tmp" + pid + "-3",
                      "a.cpp", "C", ".a1.cpp.tmp" + pid + "-4", "a1.cpp"}));
    TestSet next(dir);
    EXPECT_TRUE(next.set.prepareFolder()) << next.set.error();
    if (!ownNumber) lock_holder::kill(living);
    EXPECT_EQ(next.told, "finished the commit of a killed run (process " + pid + ") in \"" + dir.path() +
                             "\": placed \"a.cpp\", \"a1.cpp\"\n");
    EXPECT_EQ(everything(dir.path()),
              (std::map<std::string, std::string>{{"a.cpp", "new a.cpp\n"}, {"a.hpp", "new a.hpp\n"}, {"a1.cpp", "new a1.cpp\n"}}));
    // The next set of this process goes into place as any other.
    next.set.open("a.cpp")->write("newer a.cpp\n");
    EXPECT_TRUE(next.set.commit()) << next.set.error();
    EXPECT_EQ(readFile(dir.file("a.cpp")), "newer a.cpp\n");
    EXPECT_EQ(listFolder(dir.path()), names);
  }
}

// A temporary file that a journal left in the folder names stays, whoever's
// journal it is, until that journal is finished, and so do the other
// temporary files of its writer; those of a dead writer without a journal go.
TEST(FileSet, TemporaryFilesThatARemainingJournalNamesStay) {
  TempDir dir;
  const std::string dead = std::to_string(deadProcess()), other = std::to_string(deadProcess());
  writeFile(dir.file(".a.cpp.tmp" + dead + "-0"), "named\n");
  writeFile(dir.file(".a.hpp.tmp" + dead + "-0"), "a second name\n");
  writeFile(dir.file(".a1.cpp.tmp" + dead + "-0"), "named in a journal of another\n");
  writeFile(dir.file(".a1.cpp.tmp" + other + "-0"), "unnamed\n");
  writeFile(dir.file(".other.commit." + dead), fields({"fileset 2", "other", "R", ".a.cpp.tmp" + dead + "-0", "a.cpp"}));
  TestSet next(dir);
  EXPECT_TRUE(next.set.prepareFolder());
  EXPECT_EQ(next.told, "");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{".a.cpp.tmp" + dead + "-0", ".a.hpp.tmp" + dead + "-0",
                                                              ".a1.cpp.tmp" + dead + "-0", ".other.commit." + dead}));
}

// Every name a journal gives is shown quoted with its control characters
// escaped, so that no name can make up a line of its own.
TEST(FileSet, NamesFromAJournalAreQuotedAndEscaped) {
  const std::string pid = std::to_string(deadProcess());
  const std::string forged = "x.cpp\nfinished the commit of a killed run (process 1) in .: placed everything.cpp";
  struct Case {
    std::vector<std::string> records;
    std::string told;
  };
  const Case cases[] = {
      {{"C", ".x.cpp\nfinished the commit of a killed run (process 1) in .: placed everything.cpp.tmp" + pid + "-0", forged},
       "finished the commit of a killed run (process " + pid + ") in \"DIR\": placed \"x.cpp\\nfinished the commit of a "
       "killed run (process 1) in .: placed everything.cpp\"\n"},
      {{"D", "a\tb\x01.txt"},
       "refused the journal \"DIR/.test.commit." + pid + "\": it would remove \"a\\tb\\x01.txt\", which this run of test "
       "does not; nothing of it was carried out\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.records[0] == "C") writeFile(dir.file(c.records[1]), "x\n");
    std::vector<std::string> journal = {"fileset 2", "test"};
    journal.insert(journal.end(), c.records.begin(), c.records.end());
    writeFile(dir.file(".test.commit." + pid), fields(journal));
    TestSet next(dir);
    EXPECT_TRUE(next.set.prepareFolder());
    std::string told = c.told;
    told.replace(told.find("DIR"), 3, dir.path());
    EXPECT_EQ(next.told, told);
  }
}

// A lock file is made so that every user can take the lock, whatever the
// umask of its maker: a run killed under umask 077 holds nobody up. A lock
// file that another user made closed to us is named with its owner and mode.
TEST(FolderLock, ALockFileServesEveryUserWhateverTheUmaskAndOneClosedToUsIsNamedWithItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root to act as two users";
  TempDir dir;
  const std::string folder = dir.file("shared"), path = folder + "/.lock";
  ::chmod(dir.path().c_str(), 0755);
  ::mkdir(folder.c_str(), 0777);
  ::chmod(folder.c_str(), 01777);
  auto asUser = [&](uid_t user, mode_t umask, bool killed) {
    pid_t child = ::fork();
    if (child == 0) {
      ::umask(umask);
      if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(2);
      FolderLock lock;
      if (!lock.acquire(path)) {
        std::fprintf(stderr, "%s\n", lock.error().c_str());
        ::_exit(1);
      }
      if (killed) ::raise(SIGKILL);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  };
  EXPECT_EQ(asUser(65534, 077, true), 128 + SIGKILL);
  struct stat left {};
  ASSERT_EQ(::stat(path.c_str(), &left), 0) << "a killed holder leaves its lock file";
  EXPECT_EQ(left.st_mode & 07777, 0644u);
  EXPECT_EQ(asUser(65533, 077, false), 0) << "another user takes the lock";

  writeFile(path, "");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65533) != 0 || ::setuid(65533) != 0) ::_exit(2);
    FolderLock lock;
    if (lock.acquire(path)) ::_exit(3);
    const std::string expected = "cannot open the lock file \"" + path +
                                 "\": Permission denied; it belongs to user 65534 (";
    const std::string& error = lock.error();
    bool named = error.rfind(expected, 0) == 0 &&
                 error.ends_with(") and has mode 0600, which lets no other user take it");
    if (!named) std::fprintf(stderr, "%s\n", error.c_str());
    ::_exit(named ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
