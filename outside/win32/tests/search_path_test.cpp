// The search of a colon-separated folder list.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "search_path.h"
#include "testing/test_files.h"

using namespace testing_support;

TEST(SearchPath, FindsTheFirstFolderHoldingTheFile) {
  TempDir a, b;
  writeFile(b.file("velmmsgw.msg"), "x");
  writeFile(a.file("pxna.hlp"), "x");
  writeFile(b.file("pxna.hlp"), "x");
  ::mkdir(a.file("dir.msg").c_str(), 0755);
  // The list starts with two empty entries, passes a folder that does not exist, and ends in b
  // with a trailing slash.
  std::string list = "::" + a.path() + ":/nonexistent:" + b.path() + "/";
  // The result has a single slash before the name, even though b's entry ends in "/".
  EXPECT_EQ(win32::searchPathList(list, "velmmsgw.msg"), b.path() + "/velmmsgw.msg");
  // pxna.hlp is in both a and b; a comes first in the list, so a's copy is returned.
  EXPECT_EQ(win32::searchPathList(list, "pxna.hlp"), a.path() + "/pxna.hlp");
  EXPECT_EQ(win32::searchPathList(list, "dir.msg"), "") << "a folder is not a file";
  EXPECT_EQ(win32::searchPathList(list, "missing"), "");
  EXPECT_EQ(win32::searchPathList("", "pxna.hlp"), "");
  // An empty file name finds nothing, even though each listed folder exists.
  EXPECT_EQ(win32::searchPathList(list, ""), "");
}
