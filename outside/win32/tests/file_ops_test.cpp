// Delete, rename and write permission without a command interpreter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "file_ops.h"
#include "testing/test_files.h"

using namespace testing_support;

// The steps run in order on one pair of files: a is made read-only and then writable, renamed to
// b, then written again so that the second rename meets a target that already exists.
TEST(FileOps, DeletesRenamesAndMakesWritableWithErrorsReported) {
  TempDir dir;
  std::string a = dir.file("a_.idl"), b = dir.file("a_.xxx"), error;
  writeFile(a, "idl");
  ::chmod(a.c_str(), 0444);
  EXPECT_TRUE(win32::makeWritable(a, error)) << error;
  struct stat info {};
  ::stat(a.c_str(), &info);
  EXPECT_TRUE(info.st_mode & S_IWUSR);

  EXPECT_TRUE(win32::renameFile(a, b, error)) << error;
  EXPECT_FALSE(win32::fileExists(a));
  writeFile(a, "other");
  EXPECT_FALSE(win32::renameFile(a, b, error)) << "an existing target is refused";
  // b still holds "idl" after the refused rename, so a refusal leaves the existing target's
  // contents as they were.
  EXPECT_EQ(readFile(b), "idl");

  EXPECT_TRUE(win32::deleteFile(a, error));
  // error is cleared so the check below shows that this second delete, which finds a already gone,
  // wrote the message itself.
  error.clear();
  EXPECT_FALSE(win32::deleteFile(a, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(win32::makeWritable(dir.file("missing"), error));
}
