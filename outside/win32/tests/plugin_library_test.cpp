// Plug-ins load by bare name from the program's own folders only.
#include <gtest/gtest.h>
#include <unistd.h>

#include "plugin_library.h"
#include "testing/test_files.h"

using namespace testing_support;
using win32::PluginLibrary;

TEST(PluginLibrary, LoadsByBareNameAndFindsPlainNames) {
  std::string error;
  auto library = PluginLibrary::load("tabreader", error);
  ASSERT_TRUE(library) << error;
  // The bare name "tabreader" becomes the file "libtabreader.so", found in the build's lib folder
  // through bin/.., which is beside the program.
  EXPECT_EQ(library->path(), std::string(VELM_BINARY_DIR) + "/bin/../lib/libtabreader.so");
  EXPECT_NE(library->lookup("ParseClsFile"), nullptr);
  EXPECT_NE(library->lookup("initList"), nullptr);
  // lookup finds only names the library exports, so a function that exists only inside the reader
  // is not found.
  EXPECT_EQ(library->lookup("readClassFile"), nullptr) << "internal names stay hidden";
  // The reader's entry point, with its model seen from here as an opaque pointer.
  using ParseClsFileFunction = void* (*)(const char* path);
  auto parse = library->lookupFunction<ParseClsFileFunction>("ParseClsFile");
  // The reader reports a file it cannot open on standard output, not standard error, so standard
  // output is what is captured.
  testing::internal::CaptureStdout();
  EXPECT_EQ(parse("/nonexistent/x.cls"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't open '/nonexistent/x.cls'\n");
}

TEST(PluginLibrary, RefusesNamesThatAreNotBare) {
  // Each name is refused before any search: an empty name, relative paths, a path with a folder, a
  // name with a suffix, an absolute path and a name with a space.
  for (const char* name : {"", "../lib/libtabreader", "lib/tabreader", "tabreader.so", "/tmp/x", "a b"}) {
    std::string error;
    EXPECT_FALSE(PluginLibrary::load(name, error)) << name;
    EXPECT_FALSE(error.empty());
  }
}

TEST(PluginLibrary, NeverLoadsFromTheWorkingDirectory) {
  TempDir dir;
  // The file sits only in the working folder, under the name that "planted" would become.
  writeFile(dir.file("libplanted.so"), "not a library");
  char saved[4096];
  ASSERT_TRUE(::getcwd(saved, sizeof saved));
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  std::string error;
  auto planted = PluginLibrary::load("planted", error);
  auto real = PluginLibrary::load("tabreader", error);
  // The old folder is restored before any expectation, so a failure below does not leave the rest
  // of the run inside the temporary folder.
  ASSERT_EQ(::chdir(saved), 0);
  EXPECT_FALSE(planted);
  ASSERT_TRUE(real);
  // The real plug-in still loads while the temporary folder is the working one, and its path lies
  // outside that folder.
  EXPECT_EQ(real->path().find(dir.path()), std::string::npos);
}
