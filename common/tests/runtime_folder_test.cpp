// The private runtime folder: made 0700 and named only when the session has
// none, removed with its contents and unnamed again at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "runtime_folder.h"

namespace {

// Restores XDG_RUNTIME_DIR as the test found it.
struct SavedVariable {
  // An empty value counts as present here, so the destructor sets it back to empty instead of
  // unsetting it.
  SavedVariable() {
    if (const char* value = std::getenv("XDG_RUNTIME_DIR")) saved = value, had = true;
  }
  ~SavedVariable() {
    if (had) ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }
  std::string saved;
  bool had = false;
};

TEST(PrivateRuntimeFolder, WithoutOneItMakesAPrivateFolderAndRemovesItAtTheEnd) {
  SavedVariable keep;
  // Both an unset variable and an empty one count as the session having no folder, so each must
  // lead to a new folder being made.
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    if (unset) ::setenv("XDG_RUNTIME_DIR", unset, 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    std::string made;
    {
      // The folder lives in an inner scope so that its destructor has run before the checks below.
      PrivateRuntimeFolder folder;
      made = folder.path();
      ASSERT_FALSE(made.empty());
      ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
      EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), made);
      struct stat status {};
      ASSERT_EQ(::stat(made.c_str(), &status), 0);
      EXPECT_TRUE(S_ISDIR(status.st_mode));
      // Masking with 07777 keeps the permission bits and the setuid, setgid and sticky bits, so
      // any extra bit fails the comparison with 0700.
      EXPECT_EQ(status.st_mode & 07777, 0700u);
      // A file left inside shows that the folder is removed together with its contents.
      std::ofstream(made + "/left-by-the-run") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(made));
    // The variable ends up unset even in the round that began with it set to empty.
    EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
  }
}

TEST(PrivateRuntimeFolder, TheSessionsFolderIsKept) {
  SavedVariable keep;
  ::setenv("XDG_RUNTIME_DIR", "/run/user/4711", 1);
  {
    PrivateRuntimeFolder folder;
    // An empty path means nothing was made, because the session already had a folder.
    EXPECT_TRUE(folder.path().empty());
  }
  EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), "/run/user/4711");
}

}  // namespace
