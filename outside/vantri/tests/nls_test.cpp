// The readers of the message catalog and the help library, the NLSPATH search,
// and the catalog and help library that the editor ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "help_library.h"
#include "message_catalog.h"
#include "nls_path.h"
#include "testing/test_files.h"

using namespace vantri;
using namespace testing_support;

namespace {

// Both folders come from paths the build defines, so the tests run from any working directory.
const std::string kFixtures = std::string(VELM_TEST_DIR) + "/fixtures";
const std::string kShipped = std::string(VELM_SOURCE_DIR) + "/velmora/nls";

// Each bad fixture (extension ext) beside the end of the error it must give.
template <class Reader>
void expectEachBadFixtureFails(const std::string& folder, const std::string& ext, Reader read) {
  // Counts the bad fixtures so that the final check fails when a folder has lost its files or the
  // extension is wrong.
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string path = entry.path().string();
    // Skips the .error files, any other extension, and the one good fixture.
    if (entry.path().extension() != ext || entry.path().stem() == "good") continue;
    std::filesystem::path errorFile = entry.path();
    // replace_extension changes errorFile in place, which is why it is a copy of the entry's path.
    // The .error file holds only the end of the message; the path is put in front, so "x.msg" with
    // ":3: ..." in x.error expects "x.msg:3: ...".
    std::string expected = path + readFile(errorFile.replace_extension(".error").string());
    try {
      read(path);
      // Reached only when reading did not throw; ADD_FAILURE lets the loop go on to the other
      // fixtures, which FAIL would not.
      ADD_FAILURE() << path << " was read without an error";
    } catch (const NlsFileError& error) {
      EXPECT_EQ(error.what(), expected);
      EXPECT_EQ(error.file(), path);
      EXPECT_GT(error.line(), 0) << path;
    }
    ++checked;
  }
  // Each folder must hold at least five bad fixtures.
  EXPECT_GE(checked, 5);
}

}  // namespace

TEST(MessageCatalog, ReadsNumberedTextsWithContinuationLines) {
  MessageCatalog catalog = MessageCatalog::load(kFixtures + "/catalog/good.msg");
  // numbers() gives each number once, in ascending order here, with no entries for the gaps.
  EXPECT_EQ(catalog.numbers(), (std::vector<int>{1, 4, 65, 90}));
  // A continuation line is joined to its entry with a line feed.
  EXPECT_EQ(*catalog.rawText(65), "Subsystem %1 cannot go: %2 depend on it.\nRemove them first.");
  EXPECT_EQ(catalog.text(4, {"orders_.idl"}), "Cache IDL written to orders_.idl.");
  // With inserts {"3", "4"}, "4 of 3" shows that inserts are placed by their number, not by their
  // order in the text.
  EXPECT_EQ(catalog.text(90, {"3", "4"}), "100% done, 4 of 3");
  // An absent number gives nullopt, not an empty text.
  EXPECT_EQ(catalog.text(2), std::nullopt);
}

TEST(MessageCatalog, AcceptsCarriageReturnLineEnds) {
  // "\r\n" ends a line like "\n", and a line that starts with a tab continues the previous entry
  // without its tab.
  MessageCatalog catalog = MessageCatalog::parse("1 one\r\n\tand more\r\n2 two", "crlf.msg");
  EXPECT_EQ(*catalog.rawText(1), "one\nand more");
  EXPECT_EQ(*catalog.rawText(2), "two");
}

TEST(MessageCatalog, NamesFileAndLineOfEachMalformedEntry) {
  expectEachBadFixtureFails(kFixtures + "/catalog", ".msg", [](const std::string& path) { MessageCatalog::load(path); });
}

TEST(MessageCatalog, NamesAFileThatCannotBeRead) {
  TempDir folder;
  try {
    // The folder is empty, so loading fails.
    MessageCatalog::load(folder.file("missing.msg"));
    FAIL();
  } catch (const NlsFileError& error) {
    EXPECT_EQ(error.what(), folder.file("missing.msg") + ": cannot be opened");
    EXPECT_EQ(error.line(), 0);
  }
  std::string reason;
  // loadMessageText reports the same failure through the reason out-parameter instead of throwing.
  EXPECT_EQ(loadMessageText(folder.file("missing.msg"), 1, {}, &reason), std::nullopt);
  EXPECT_EQ(reason, folder.file("missing.msg") + ": cannot be opened");
}

TEST(FillInserts, CopiesInsertsWithoutReadingThemAsFormats) {
  struct Case {
    std::string text;
    std::vector<std::string> inserts;
    std::string expected;
  } cases[] = {
      {"%1 and %2", {"a", "b"}, "a and b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 and %3", {"a"}, "a and "},              // a missing insert is empty
      {"%1", {"%2 %s %n %%"}, "%2 %s %n %%"},     // an insert is never scanned again
      {"%10", {"x"}, "x0"},                        // %1 followed by 0
      {"100%%", {}, "100%"},
      {"%", {}, "%"},
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine", "ten"}, "nine"},
  };
  // Only one digit follows "%", so "%10" is insert 1 and a literal 0; a "%" with no digit after it
  // stays as it is.
  for (const Case& c : cases) EXPECT_EQ(fillInserts(c.text, c.inserts), c.expected) << c.text;
}

TEST(HelpLibrary, ReadsPanelsWithTitlesAndTexts) {
  HelpLibrary library = HelpLibrary::load(kFixtures + "/help/good.hlp");
  ASSERT_EQ(library.panels().size(), 2u);
  // panel() gives null for a number with no panel.
  const HelpPanel* description = library.panel(2002);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->title, "Class Description");
  // Inside a panel's text, lines starting with "#" or "panel" are kept as text.
  EXPECT_EQ(description->text, "The description of a class.\n# is not a comment here,\npanel is not a panel here.");
  EXPECT_EQ(library.panel(7027)->text, "Name, super class and subsystem.");
  EXPECT_EQ(library.panel(1), nullptr);
}

TEST(HelpLibrary, NamesFileAndLineOfEachMalformedPanel) {
  expectEachBadFixtureFails(kFixtures + "/help", ".hlp", [](const std::string& path) { HelpLibrary::load(path); });
}

TEST(NlsPath, LeavesOutNameMarkers) {
  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"/a/%N:/b", "/a/:/b"},
      {"/a/%n", "/a/"},
      {"/a/%L/%N", "/a/%L/"},  // a "%" before anything else stays
      {"%%N", "%"},
      {"/plain", "/plain"},
      {"%", "%"},
  };
  // Only "%N" and "%n" are removed, and "%%" is not an escape: in "%%N" the first "%" stays and
  // the "%N" after it goes.
  for (const Case& c : cases) EXPECT_EQ(withoutNameMarkers(c.path), c.expected) << c.path;
}

TEST(NlsPath, FindsTheFileInTheFirstFolderThatHoldsIt) {
  TempDir first, second;
  writeFile(second.file("velmmsgw.msg"), "1 x\n");
  // Two folders separated by ':', each ending in a name marker.
  std::string path = first.path() + "/%N:" + second.path() + "/%n";
  EXPECT_EQ(searchNlsPath(path.c_str(), "velmmsgw.msg"), second.file("velmmsgw.msg"));
  // When no folder holds the file, the bare name comes back, so a later open fails with that name.
  EXPECT_EQ(searchNlsPath(path.c_str(), "pxna.hlp"), "pxna.hlp") << "not found: the bare name";
  EXPECT_EQ(searchNlsPath(nullptr, "pxna.hlp"), "pxna.hlp") << "no NLSPATH: the bare name";
}

TEST(NlsPath, AfterTheSearchFailsTheProgramsOwnFolderIsLookedIn) {
  TempDir along, program;
  writeFile(along.file("velmmsgw.msg"), "1 x\n");
  writeFile(program.file("velmmsgw.msg"), "1 y\n");
  writeFile(program.file("pxna.hlp"), "help\n");
  struct Case {
    const char* nlsPath;
    std::string fileName;
    std::string programFolder;
    std::string expected;
  };
  // The path is kept in a named string so that the c_str() pointers in the cases stay valid
  // throughout the loop.
  const std::string path = along.path();
  const Case cases[] = {
      {path.c_str(), "velmmsgw.msg", program.path(), along.file("velmmsgw.msg")},  // NLSPATH first
      {path.c_str(), "pxna.hlp", program.path(), program.file("pxna.hlp")},
      {nullptr, "pxna.hlp", program.path(), program.file("pxna.hlp")},
      {nullptr, "pxna.hlp", along.path(), "pxna.hlp"},  // in neither: the bare name
      {nullptr, "pxna.hlp", "", "pxna.hlp"},
  };
  // The NLSPATH folders are searched first, then the program's folder, then the bare name; an
  // empty program folder is skipped.
  for (const Case& c : cases)
    EXPECT_EQ(searchNlsPath(c.nlsPath, c.fileName, c.programFolder), c.expected) << c.fileName << " " << c.programFolder;
}

// Every message number the editor shows, with the number of its inserts, as
// the editor's lists of messages give them.
TEST(ShippedCatalog, HasATextForEveryMessageWithItsInserts) {
  // Each pair is a message number and the count of its inserts.
  const std::pair<int, int> messages[] = {
      {1, 0},  {2, 0},  {3, 0},  {4, 1},  {5, 0},  {6, 0},  {7, 0},  {8, 0},  {9, 1},  {11, 0}, {12, 0}, {13, 1},
      {14, 1}, {16, 0}, {17, 0}, {19, 1}, {20, 1}, {21, 0}, {22, 0}, {23, 0}, {24, 2}, {25, 2}, {26, 3}, {27, 3},
      {28, 3}, {29, 3}, {30, 1}, {31, 1}, {32, 3}, {33, 4}, {34, 4}, {35, 4}, {36, 3}, {37, 3}, {38, 3}, {39, 1},
      {40, 3}, {41, 1}, {42, 1}, {43, 1}, {44, 1}, {45, 0}, {46, 1}, {47, 0}, {48, 1}, {50, 3}, {52, 0}, {53, 0},
      {54, 0}, {55, 0}, {56, 1}, {57, 0}, {58, 1}, {59, 2}, {60, 1}, {61, 0}, {62, 2}, {63, 2}, {64, 2}, {65, 2},
      {66, 1}, {67, 1}, {68, 3}, {69, 1}, {70, 2}, {71, 1}, {72, 1}, {73, 2}, {74, 3}, {75, 1}, {76, 2}, {77, 0}, {78, 0}, {79, 1},
      {80, 1}, {81, 2}, {82, 1}, {83, 1}, {84, 1}, {85, 1}, {86, 1}, {87, 3}, {88, 2}, {89, 2}, {90, 2},
      {91, 1}, {92, 0}, {93, 2}, {94, 2}, {95, 3}, {96, 0}, {97, 0}, {98, 0}, {99, 0}, {100, 2}, {101, 2},
      {102, 2}, {103, 2}, {104, 4}, {105, 2}, {106, 4}, {107, 0}, {108, 2}, {109, 3}, {110, 2}, {111, 5}, {112, 3},
      {113, 2}, {114, 2}, {115, 2}, {116, 2}, {117, 3}, {118, 2}, {119, 2}, {120, 4}, {121, 4},
  };
  MessageCatalog catalog = MessageCatalog::load(kShipped + "/velmmsgw.msg");
  std::vector<int> expectedNumbers;
  for (const auto& [number, inserts] : messages) {
    expectedNumbers.push_back(number);
    const std::string* text = catalog.rawText(number);
    ASSERT_NE(text, nullptr) << "message " << number;
    std::vector<int> all;
    // A message with n inserts must use exactly %1 to %n: 3 expects {1, 2, 3}, so a gap or an
    // extra %4 fails.
    for (int i = 1; i <= inserts; ++i) all.push_back(i);
    EXPECT_EQ(insertsUsed(*text), all) << "message " << number << ": " << *text;
  }
  // The table is in ascending order, so this equality also rejects any extra number in the
  // catalog.
  EXPECT_EQ(catalog.numbers(), expectedNumbers) << "the unused numbers 10, 15, 18, 49 and 51 stay out";
}

TEST(ShippedHelpLibrary, HasAPanelForEveryHelpPanelOfTheEditor) {
  // A set makes the order of panels in the file irrelevant, while exact equality still catches
  // missing and extra panels.
  const std::set<int> panels = {4000, 2002, 7027, 2006, 2009, 2012, 7028, 7030, 8011, 8012, 3007, 3013, 3020,
                                3029, 3001, 7086, 7069, 7076, 7081, 7046, 7059, 7064, 7054, 8016, 8018, 8017};
  HelpLibrary library = HelpLibrary::load(kShipped + "/pxna.hlp");
  std::set<int> present;
  for (const HelpPanel& panel : library.panels()) {
    present.insert(panel.number);
    // More than 80 bytes of text.
    EXPECT_GT(panel.text.size(), 80u) << "panel " << panel.number << " says what its window is for";
  }
  EXPECT_EQ(present, panels);
}
