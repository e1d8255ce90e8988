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

#include "file_set.h"
#include "folder_lock.h"
#include "testing/test_files.h"

using namespace testing_support;

namespace {

const std::vector<std::string> names = {"a.cpp", "a.hpp", "a1.cpp"};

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
    FileSet set;
    for (size_t i = 0; i < names.size(); ++i) {
      CheckedFile* file = set.open(dir.file(names[i]));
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

// A target that cannot be replaced once the files are whole (here a folder
// took its name) gives the files already moved their earlier texts back;
// a target that had none goes again.
TEST(FileSet, AFailedMoveGivesTheReplacedFilesBack) {
  for (size_t failing = 0; failing < names.size(); ++failing) {
    SCOPED_TRACE(names[failing]);
    TempDir dir;
    writeFile(dir.file("a.cpp"), "old a.cpp\n");
    writeFile(dir.file("a1.cpp"), "old a1.cpp\n");
    ::symlink("a.cpp", dir.file("a.hpp").c_str());
    FileSet set;
    for (const std::string& name : names) {
      CheckedFile* file = set.open(dir.file(name));
      ASSERT_NE(file, nullptr) << set.error();
      file->write("new " + name + "\n");
    }
    writeFile(dir.file("a2.cpp"), "of the earlier set\n");
    set.removeWhenPlaced(dir.file("a2.cpp"));
    ::unlink(dir.file(names[failing]).c_str());
    ::mkdir(dir.file(names[failing]).c_str(), 0700);
    writeFile(dir.file(names[failing] + "/inside"), "");
    EXPECT_FALSE(set.commit());
    EXPECT_EQ(set.failedIndex(), failing);
    EXPECT_NE(set.error().find(names[failing]), std::string::npos) << set.error();
    for (size_t i = 0; i < failing; ++i) {
      struct stat status {};
      ASSERT_EQ(::lstat(dir.file(names[i]).c_str(), &status), 0) << names[i];
      if (names[i] == "a.hpp") {
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link itself comes back";
      } else {
        EXPECT_EQ(readFile(dir.file(names[i])), "old " + names[i] + "\n");
      }
    }
    EXPECT_EQ(readFile(dir.file("a2.cpp")), "of the earlier set\n") << "removed only with a placed set";
    EXPECT_TRUE(set.removed().empty());
    ::unlink(dir.file("a2.cpp").c_str());
    EXPECT_EQ(listFolder(dir.path()), names) << "no temporary or second name is left";
  }
}

// A file placed with `create` never replaces one of its name, also one that
// appeared while the set was written; the rest of the set goes into place.
TEST(FileSet, CreateKeepsAFileThatExistsWhenTheSetIsPlaced) {
  TempDir dir;
  FileSet set;
  set.open(dir.file("a.hpp"))->write("new header\n");
  set.open(dir.file("a.cpp"), FileSet::Placement::create)->write("new user file\n");
  writeFile(dir.file("a.cpp"), "the user's own\n");
  ASSERT_TRUE(set.commit()) << set.error();
  EXPECT_EQ(readFile(dir.file("a.cpp")), "the user's own\n");
  EXPECT_EQ(readFile(dir.file("a.hpp")), "new header\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "a.hpp"}));

  FileSet fresh;
  fresh.open(dir.file("b.cpp"), FileSet::Placement::create)->write("user file\n");
  fresh.removeWhenPlaced(dir.file("a.hpp"));
  fresh.removeWhenPlaced(dir.file("gone.hpp"));
  ASSERT_TRUE(fresh.commit()) << fresh.error();
  EXPECT_EQ(fresh.removed(), std::vector<std::string>{dir.file("a.hpp")});
  EXPECT_EQ(readFile(dir.file("b.cpp")), "user file\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"a.cpp", "b.cpp"}));
  EXPECT_FALSE(fresh.open(dir.file("missing/c.cpp")));
  EXPECT_NE(fresh.error().find("missing/c.cpp"), std::string::npos) << fresh.error();
}

// The lock waits for its holder, ends with it however it ends, and leaves
// no lock file behind once released.
TEST(FolderLock, OneHolderAtATimeAndAKilledHolderHoldsNobodyUp) {
  TempDir dir;
  const std::string path = dir.file(".lock");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    FolderLock lock;
    if (!lock.acquire(path)) ::_exit(1);
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  int probe = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(probe, 0);
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "the holder has it";
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(probe);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(fileExists(path)) << "a killed holder leaves its lock file";

  FolderLock lock;
  ASSERT_TRUE(lock.acquire(path)) << lock.error();
  lock.release();
  EXPECT_TRUE(listFolder(dir.path()).empty());
  EXPECT_FALSE(lock.acquire(dir.file("missing/.lock")));
  EXPECT_NE(lock.error().find("missing/.lock"), std::string::npos) << lock.error();
}
