// A checked file appears whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "checked_file.h"
#include "testing/test_files.h"

using namespace testing_support;

// The target keeps its old text until commit, and afterwards the folder holds only the target, so
// no file written beside it survives the commit.
TEST(CheckedFile, CommitReplacesTheTargetAndLeavesNoTemporary) {
  TempDir dir;
  writeFile(dir.file("out.txt"), "old\n");
  CheckedFile file;
  ASSERT_TRUE(file.open(dir.file("out.txt")));
  file.write("new ");
  file.print("%d-%s\n", 7, "x");
  EXPECT_EQ(readFile(dir.file("out.txt")), "old\n") << "target changes only at commit";
  ASSERT_TRUE(file.commit()) << file.error();
  EXPECT_EQ(readFile(dir.file("out.txt")), "new 7-x\n");
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"out.txt"});
}

TEST(CheckedFile, UncommittedOutputLeavesTheFolderAsItWas) {
  TempDir dir;
  writeFile(dir.file("keep.txt"), "kept\n");
  {
    // The inner scope ends both writers without a commit: one would replace an existing file, the
    // other names a file that did not exist, and neither may leave a trace.
    CheckedFile file;
    ASSERT_TRUE(file.open(dir.file("keep.txt")));
    file.write("half");
    CheckedFile fresh;
    ASSERT_TRUE(fresh.open(dir.file("fresh.txt")));
    fresh.write("half");
  }
  EXPECT_EQ(readFile(dir.file("keep.txt")), "kept\n");
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"keep.txt"});
}

TEST(CheckedFile, KeepsThePermissionsOfTheFileItReplaces) {
  TempDir dir;
  writeFile(dir.file("tool.sh"), "a");
  ::chmod(dir.file("tool.sh").c_str(), 0750);
  // The mask 07777 keeps the permission, setuid, setgid and sticky bits, so only the mode set by
  // chmod above is compared.
  std::string error;
  ASSERT_TRUE(writeWholeFile(dir.file("tool.sh"), "b", error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("tool.sh").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750u);
}

// A file that replaces a link is a new file: the mode of the file the link
// named is that file's own.
TEST(CheckedFile, AFileThatReplacesALinkTakesNoModeFromWhatTheLinkNamed) {
  TempDir dir;
  writeFile(dir.file("elsewhere.cpp"), "a");
  ::chmod(dir.file("elsewhere.cpp").c_str(), 0700);
  ::symlink("elsewhere.cpp", dir.file("out.cpp").c_str());
  // fresh.cpp is made only to learn the mode a new file gets under the current umask, which is the
  // mode expected of the replaced link.
  writeFile(dir.file("fresh.cpp"), "");
  struct stat fresh {}, replaced {};
  ASSERT_EQ(::stat(dir.file("fresh.cpp").c_str(), &fresh), 0);
  std::string error;
  ASSERT_TRUE(writeWholeFile(dir.file("out.cpp"), "b", error)) << error;
  // lstat describes out.cpp itself, so this checks that a regular file now stands where the link
  // was.
  ASSERT_EQ(::lstat(dir.file("out.cpp").c_str(), &replaced), 0);
  EXPECT_TRUE(S_ISREG(replaced.st_mode));
  EXPECT_EQ(replaced.st_mode & 07777, fresh.st_mode & 07777);
  // The file the link named keeps its text, so the write did not go through the link.
  EXPECT_EQ(readFile(dir.file("elsewhere.cpp")), "a");
}

TEST(CheckedFile, RefusesTargetsThatCannotBeWritten) {
  TempDir dir;
  ::mkdir(dir.file("folder").c_str(), 0755);
  // The three targets are a path under a missing folder, an existing folder and the empty path;
  // each open must fail with an error, and a later commit must fail as well.
  for (std::string target : {dir.file("missing/out.txt"), dir.file("folder"), std::string()}) {
    SCOPED_TRACE(target);
    CheckedFile file;
    EXPECT_FALSE(file.open(target));
    EXPECT_FALSE(file.error().empty());
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"folder"});
}

// A finished file waits beside its target: committed it replaces the target,
// discarded it leaves the folder as it was.
TEST(CheckedFile, AFinishedFileReplacesTheTargetOnlyWhenCommitted) {
  for (bool commit : {true, false}) {
    TempDir dir;
    writeFile(dir.file("out.txt"), "old\n");
    {
      CheckedFile file;
      ASSERT_TRUE(file.open(dir.file("out.txt")));
      file.write("new\n");
      ASSERT_TRUE(file.finish()) << file.error();
      // After finish the folder holds two entries, the target and the finished text, while the
      // target's text is unchanged.
      EXPECT_EQ(listFolder(dir.path()).size(), 2u) << "the finished text stays beside the target";
      EXPECT_EQ(readFile(dir.file("out.txt")), "old\n");
      if (commit) {
        EXPECT_TRUE(file.commit()) << file.error();
      }
    }
    // With commit false, the finished file is dropped at the end of its scope and the old text
    // stays.
    EXPECT_EQ(readFile(dir.file("out.txt")), commit ? "new\n" : "old\n");
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"out.txt"});
  }
}

// A writer that dies before commit or discard leaves its temporary file; a
// later sweep for that target removes it, but not the file of a live writer
// nor one made for another target.
TEST(CheckedFile, SweepRemovesTheTemporaryFilesOfWritersThatAreGone) {
  TempDir dir;
  // The child leaves through _exit, which skips destructors, so its temporary file stays as if the
  // writer had died; waiting makes sure the file exists before the sweep.
  auto writeAndDie = [&](const std::string& name) {
    pid_t child = ::fork();
    if (child == 0) {
      CheckedFile file;
      if (file.open(dir.file(name))) file.write("half");
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
  };
  writeAndDie("out.txt");
  writeAndDie("other.txt");
  ASSERT_EQ(listFolder(dir.path()).size(), 2u);
  CheckedFile live;
  ASSERT_TRUE(live.open(dir.file("out.txt")));
  writeFile(dir.file(".out.txt.tmpnot-a-pid"), "");

  // The predicate accepts only out.txt, so the temporary file of other.txt must stay. The live
  // writer's file and the name without a process number must stay too.
  removeAbandonedTemporaries(dir.path(), [](std::string_view target, pid_t) { return target == "out.txt"; });
  std::vector<std::string> left = listFolder(dir.path());
  ASSERT_EQ(left.size(), 3u);
  // These indices rely on the listing's order: the file of other.txt, then the live writer's, then
  // the name without a number.
  EXPECT_EQ(left[0].rfind(".other.txt.tmp", 0), 0u) << left[0];
  EXPECT_EQ(dir.path() + "/" + left[1], live.tempPath());
  EXPECT_EQ(left[2], ".out.txt.tmpnot-a-pid");
  // The live writer can still commit, so the sweep left its file in place.
  EXPECT_TRUE(live.commit()) << live.error();
}
