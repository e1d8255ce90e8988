// The programs and libraries of this build find their own libraries through
// their own folder only: no RUNPATH or RPATH entry makes the loader search the
// current working folder, so a library planted there never runs.
#include <elf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testing/test_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::buildProgram;
using testing_support::fileExists;
using testing_support::readFile;
using testing_support::runProgram;
using testing_support::TempDir;

// The RUNPATH and RPATH strings of a 64-bit ELF file; empty for other files.
std::vector<std::string> searchPaths(const std::string& path) {
  const std::string image = readFile(path);
  std::vector<std::string> found;
  if (image.size() < sizeof(Elf64_Ehdr) || image.compare(0, SELFMAG, ELFMAG) != 0 ||
      image[EI_CLASS] != ELFCLASS64)
    return found;
  const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
  if (header->e_shoff == 0 ||
      header->e_shoff + header->e_shnum * sizeof(Elf64_Shdr) > image.size())
    return found;
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
  for (int i = 0; i < header->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNAMIC || sections[i].sh_link >= header->e_shnum) continue;
    const Elf64_Shdr& strings = sections[sections[i].sh_link];
    const auto* entries = reinterpret_cast<const Elf64_Dyn*>(image.data() + sections[i].sh_offset);
    const size_t count = sections[i].sh_size / sizeof(Elf64_Dyn);
    for (size_t k = 0; k < count && entries[k].d_tag != DT_NULL; ++k) {
      if (entries[k].d_tag != DT_RUNPATH && entries[k].d_tag != DT_RPATH) continue;
      found.emplace_back(image.c_str() + strings.sh_offset + entries[k].d_un.d_val);
    }
  }
  return found;
}

std::vector<std::string> entriesOf(const std::string& list) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    const size_t colon = list.find(':', start);
    entries.push_back(list.substr(start, colon - start));
    if (colon == std::string::npos) return entries;
    start = colon + 1;
  }
}

// A built program or library with its RUNPATH and RPATH strings.
struct Binary {
  std::string path;
  std::vector<std::string> searchPaths;
};

// The programs and libraries of this build that carry a search path, each read once.
std::vector<Binary> builtBinaries() {
  std::vector<Binary> binaries;
  const fs::path root = fs::path(buildProgram("forgedrv")).parent_path().parent_path();
  for (const char* folder : {"bin", "lib"})
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (!entry.is_regular_file()) continue;
      Binary binary{entry.path(), searchPaths(entry.path())};
      if (!binary.searchPaths.empty()) binaries.push_back(std::move(binary));
    }
  return binaries;
}

TEST(LoaderSearchPath, EveryEntryIsAbsoluteOrBelowTheBinary) {
  const std::vector<Binary> binaries = builtBinaries();
  ASSERT_FALSE(binaries.empty());
  for (const Binary& binary : binaries)
    for (const std::string& list : binary.searchPaths)
      for (const std::string& entry : entriesOf(list))
        EXPECT_TRUE(entry.starts_with("/") || entry.starts_with("$ORIGIN"))
            << binary.path << " searches \"" << entry << "\" (from \"" << list << "\")";
}

// Planted under the name of a library the program needs, which the loader
// would look for in the working folder: libgcc_s, which every program needs,
// and SQLite, which the programs that keep a database need. Each name is
// planted alone, as a stranger libgcc_s stops the editor before any library's
// constructor runs.
TEST(LoaderSearchPath, LibraryPlantedInTheWorkingFolderNeverRuns) {
  const std::string planted = testing_support::buildLibrary("libvelm_planted_library.so");
  for (const char* program : {"forgedrv", "schemout", "vxc", "globscan", "panelimport",
                              "panelseed", "panelexport", "panelbake", "velmora"})
    for (const char* name : {"libgcc_s.so.1", "libsqlite3.so.0"}) {
      TempDir work;
      fs::copy_file(planted, work.file(name));
      // Without a display the editor stops at once; what counts is what was loaded.
      runProgram({buildProgram(program)},
                 {.workDir = work.path(),
                  .input = "",
                  .setEnv = {{"RV_DATABASE", work.file("r.db")}},
                  .unsetEnv = {"LD_LIBRARY_PATH", "LD_PRELOAD", "DISPLAY", "WAYLAND_DISPLAY",
                               "QT_QPA_PLATFORM"}});
      EXPECT_FALSE(fileExists(work.file("planted-library-ran"))) << program << " ran " << name;
    }
}

}  // namespace
