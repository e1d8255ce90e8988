// The project ships nobody else's name or copyright notice: no file of the
// checkout (sources, tests, golden files, examples, documents) names the
// vendor whose tool banner a symbol listing once opened with, its product or
// its notice. The words are spelled in pieces here, so that this file does not
// name them either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/test_files.h"

namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Folders that the checkout does not ship: the build, git's own, the work folder.
bool shipped(const std::filesystem::path& relative) {
  const std::string first = relative.begin()->string();
  return first != ".git" && first != "work" && first.rfind("build", 0) != 0;
}

TEST(OutsideNames, NoFileOfTheCheckoutNamesAnOutsideVendorOrItsNotice) {
  const std::vector<std::string> names = {lowered("Micro" "soft"), lowered("COFF/PE " "Dumper"),
                                          lowered("All rights " "reserved"), lowered("Copyright " "(C)")};
  const std::filesystem::path top = VELM_SOURCE_DIR;
  std::vector<std::string> found;
  int files = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(top); it != std::filesystem::recursive_directory_iterator();
       ++it) {
    const std::filesystem::path relative = std::filesystem::relative(it->path(), top);
    if (!shipped(relative)) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->is_symlink()) continue;
    ++files;
    const std::string text = lowered(testing_support::readFile(it->path().string()));
    for (const std::string& name : names)
      if (text.find(name) != std::string::npos) found.push_back(relative.string() + ": " + name);
  }
  EXPECT_GT(files, 100);
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
