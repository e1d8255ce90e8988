// The view-table writer: byte-exact files for the empty table and the
// example views, continuation files at the line limit, implementation names,
// escaped texts, refused view names and outputs that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "library_source.h"
#include "testing/test_files.h"
#include "view_table_writer.h"

using testing_support::readFile;

namespace {

// Root folder that holds the fixtures and goldens folders used below.
const std::string testDir = VELM_TEST_DIR;

// What one run leaves behind: its captured standard output, and the ViewTableError message, which
// stays empty when the run succeeds.
struct Written {
  std::string out;
  std::string error;
};

// Runs the writer once with standard output captured. A ViewTableError is caught rather than
// failing the test, so callers can check both the message and that nothing was printed; metadata
// feeds LibrarySource::implName.
Written write(DLLViewLibrary& library, const std::string& folder, int lineLimit, bool implFromMetadata = false,
              std::map<std::string, std::string> metadata = {}) {
  LibrarySource source{library, std::move(metadata)};
  ViewTableSettings settings{lineLimit, implFromMetadata, folder};
  Written written;
  testing::internal::CaptureStdout();
  try {
    ViewTableWriter<LibrarySource>(source, settings).writeViewData();
  } catch (const ViewTableError& error) {
    written.error = error.what();
  }
  // Read after the catch so the capture also ends on the error path.
  written.out = testing::internal::GetCapturedStdout();
  return written;
}

// The folder must hold exactly these files, in the order listFolder gives, and each must equal its
// namesake under goldens/<golden> byte for byte.
void expectGoldens(const std::string& folder, const std::string& golden, const std::vector<std::string>& files) {
  EXPECT_EQ(testing_support::listFolder(folder), files);
  for (const auto& name : files) {
    EXPECT_EQ(readFile(folder + "/" + name), readFile(testDir + "/goldens/" + golden + "/" + name)) << name;
  }
}

// A view without a list, the default, gets no initialiser and is created with (InitView*)0.
DLLViewType* addView(DLLViewLibrary& library, const char* name, DLLViewList* list = nullptr) {
  DLLViewType* view = library.createView();
  view->_set_adViewName(name);
  view->_set_adViewList(list);
  return view;
}

// Elements are named e0, e1 and so on, each with a view name equal to its attribute name, so the
// writer adds no view-name argument, and derived set to 1; tests then reach them by index through
// _get_adViewElem.
DLLViewList* addList(DLLViewLibrary& library, const char* className, int elements) {
  DLLViewList* list = library.createList(nullptr);
  list->_set_adClassName(className);
  for (int i = 0; i < elements; ++i) {
    DLLViewElem* elem = library.createElem(nullptr);
    elem->_set_adAttribName("e" + std::to_string(i));
    elem->_set_adAttribViewName("e" + std::to_string(i));
    elem->_set_adAttribDerived(1);
    elem->_set_adRefViewList(list);
  }
  return list;
}

}  // namespace

TEST(ViewTableWriter, EmptySourceWritesTheEmptyTable) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  Written written = write(library, dir.path(), kPanelexportLineLimit);
  EXPECT_EQ(written.error, "");
  // Continuation file 1 is opened before any view, so even an empty source writes it and announces
  // it.
  EXPECT_EQ(written.out, "[Source File: viewdat1.cpp]\n");
  expectGoldens(dir.path(), "empty", {"viewdat1.cpp", "viewdata.cpp", "viewdata.hpp"});
}

TEST(ViewTableWriter, ExampleViewsMatchTheirGoldens) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  // The library's loading messages go to a temporary file instead of the test output.
  std::FILE* quiet = std::tmpfile();
  library.loadFiles(testDir + "/fixtures/person.vdf " + testDir + "/fixtures/v.vdf", quiet);
  std::fclose(quiet);
  Written written = write(library, dir.path(), kPanelbakeLineLimit);
  EXPECT_EQ(written.error, "");
  // Each view is announced, indented, under the file its initialiser went into; all three fit in
  // the first file at the smaller limit.
  EXPECT_EQ(written.out, "[Source File: viewdat1.cpp]\n  Company\n  Person\n  V\n");
  expectGoldens(dir.path(), "example", {"viewdat1.cpp", "viewdata.cpp", "viewdata.hpp"});
}

// Element e1 of C points back to C, but no element holding C is open while C is first written, so
// e1 writes C once more at depth 2. In that copy e1 finds itself open and becomes F1, and each of
// the two C lists then hands F1 its L0. K is built twice, the second time by assigning L0.
TEST(ViewTableWriter, SelfReferringTopListIsWrittenOnceMoreBelowItsElement) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  DLLViewList* top = addList(library, "C", 2);
  top->_get_adViewElem()[1]->_set_adViewList(top);
  DLLViewList* empty = addList(library, "K", 0);
  // A nonzero link shows that the flag reaches the third argument of DLLViewList.
  empty->_set_adLinkObject(1);
  top->_get_adViewElem()[0]->_set_adViewList(empty);
  addView(library, "S", top);
  ASSERT_EQ(write(library, dir.path(), kPanelexportLineLimit).error, "");
  std::string cont = readFile(dir.file("viewdat1.cpp"));
  EXPECT_EQ(cont.substr(cont.find("// DLLViewType S")),
            "// DLLViewType S\n"
            "void _init_S (DLLViewType *v) {\n"
            "  DLLViewList *L0 = new DLLViewList(\"K\", (DLLViewElem*)0, 1);\n"
            "  DLLViewElem *E1 = new DLLViewElem ((DLLViewElem*)0, \"e0\", 1, L0);\n"
            "  L0 = new DLLViewList(\"K\", (DLLViewElem*)0, 1);\n"
            "  DLLViewElem *E2 = new DLLViewElem ((DLLViewElem*)0, \"e0\", 1, L0);\n"
            "  E2 = new DLLViewElem (E2, \"e1\", 1, (DLLViewList*)0);\n"
            "  DLLViewElem *F1 = E2;\n"
            "  L0 = new DLLViewList(\"C\", E2, 0);\n"
            "  F1->_set_adViewList(L0);\n"
            "  E1 = new DLLViewElem (E1, \"e1\", 1, L0);\n"
            "  L0 = new DLLViewList(\"C\", E1, 0);\n"
            "  F1->_set_adViewList(L0);\n"
            "  v->_set_adViewList (L0);\n"
            "};\n\n");
}

TEST(ViewTableWriter, NextViewOpensANewFileOnceTheLimitIsReached) {
  // A view of k elements counts k + 6 lines; the header counts 7. A view
  // names itself before the file it opens.
  struct Case {
    // Elements of A's list, one count on each side of the limit.
    int firstElements;
    std::string out;
  };
  // At limit 1500, 1486 elements make A count 1492 and the file 7 + 1492 = 1499, below the limit,
  // so C still joins file 1 (reaching 1506) and D opens file 2. With 1487 the file holds exactly
  // 1500 after A, so B already opens file 2 and C and D follow it.
  const Case cases[] = {
      {1486, "[Source File: viewdat1.cpp]\n  A\n  B\n  C\n  D\n[Source File: viewdat2.cpp]\n"},
      {1487, "[Source File: viewdat1.cpp]\n  A\n  B\n[Source File: viewdat2.cpp]\n  C\n  D\n"},
  };
  for (const auto& test : cases) {
    testing_support::TempDir dir;
    DLLViewLibrary library;
    addView(library, "A", addList(library, "X", test.firstElements));
    addView(library, "B");  // counts nothing, though its comment is written
    addView(library, "C", addList(library, "X", 1));
    addView(library, "D", addList(library, "X", 0));
    Written written = write(library, dir.path(), kPanelbakeLineLimit);
    EXPECT_EQ(written.out, test.out);
    // File 2 exists in both cases; A always stays in file 1 and D always lands in file 2.
    std::string second = readFile(dir.file("viewdat2.cpp"));
    EXPECT_EQ(second.find("// DLLViewType A"), std::string::npos);
    EXPECT_NE(second.find("// DLLViewType D"), std::string::npos);
  }
}

TEST(ViewTableWriter, ChoosesImplementationNames) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  addView(library, "Absent", addList(library, "Known", 0));
  addView(library, "Empty", addList(library, "Known", 0))->_set_adImpName("");
  addView(library, "Given", addList(library, "Known", 0))->_set_adImpName("Mine");
  addView(library, "Unknown", addList(library, "Other", 0));
  addView(library, "NoList");
  // Absent takes its class's metadata name only when implFromMetadata is set. Empty's explicitly
  // set empty name still wins over metadata, Unknown's class Other has no entry, and NoList keeps
  // its name as typed, not upper-cased. The expected lines follow the views by name, not by the
  // order they were added.
  const std::string creation =
      "  Absent = new DLLViewType(\"ABSENT\", \"%s\", &_init_Absent);\n"
      "  Empty = new DLLViewType(\"EMPTY\", \"\", &_init_Empty);\n"
      "  Given = new DLLViewType(\"GIVEN\", \"Mine\", &_init_Given);\n"
      "  NoList = new DLLViewType(\"NoList\", \"\", (InitView*)0);\n"
      "  Unknown = new DLLViewType(\"UNKNOWN\", \"\", &_init_Unknown);\n}\n";
  // Both runs write into the same folder; the second replaces the first run's set.
  for (bool fromMetadata : {true, false}) {
    ASSERT_EQ(write(library, dir.path(), kPanelexportLineLimit, fromMetadata, {{"Known", "KnownImpl"}}).error, "");
    std::string cpp = readFile(dir.file("viewdata.cpp"));
    std::string expected = creation;
    // Only Absent's line differs between the two runs.
    expected.replace(expected.find("%s"), 2, fromMetadata ? "KnownImpl" : "");
    EXPECT_EQ(cpp.substr(cpp.find("  Absent =")), expected);
  }
}

TEST(ViewTableWriter, EscapesTextsAsStringLiterals) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  DLLViewList* list = addList(library, "C\"x", 1);
  list->_get_adViewElem()[0]->_set_adAttribName("a\\b");
  list->_get_adViewElem()[0]->_set_adAttribViewName("t\x01??");
  DLLViewType* view = addView(library, "E", list);
  // Its quotes are escaped, so the whole text stays one string literal in the generated code.
  view->_set_adUserName("x\"); system(\"rm\"); //");
  // A trailing backslash is doubled so it cannot escape the closing quote.
  view->_set_adImpName("i\\");
  ASSERT_EQ(write(library, dir.path(), kPanelexportLineLimit).error, "");
  std::string cont = readFile(dir.file("viewdat1.cpp"));
  EXPECT_NE(cont.find("  DLLViewElem *E1 = new DLLViewElem ((DLLViewElem*)0, \"a\\\\b\", 1, \"t\\001?\\?\");\n"),
            std::string::npos);
  EXPECT_NE(cont.find("new DLLViewList(\"C\\\"x\", E1, 0);\n"), std::string::npos);
  EXPECT_NE(cont.find("  v->_set_adUserName (\"x\\\"); system(\\\"rm\\\"); //\");\n"), std::string::npos);
  EXPECT_NE(readFile(dir.file("viewdata.cpp")).find("  E = new DLLViewType(\"E\", \"i\\\\\", &_init_E);\n"),
            std::string::npos);
}

TEST(ViewTableWriter, RefusesViewNamesThatCannotBeItsVariables) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.b", "view name \"a.b\" is not a C++ identifier"},
      {"x[1]", "view name \"x[1]\" is not a C++ identifier"},
      {"v", "view name \"v\" is a name the view table declares itself"},
      {"L0", "view name \"L0\" is a name the view table declares itself"},
      {"E12", "view name \"E12\" is a name the view table declares itself"},
      {"F1", "view name \"F1\" is a name the view table declares itself"},
      {"_init_X", "view name \"_init_X\" is a name the view table declares itself"},
      {"DLLViewType", "view name \"DLLViewType\" is a name the view table declares itself"},
      {"class", "view name \"class\" is a C++ keyword"},
  };
  // A refused name throws in the first pass over the views, before any file is committed, so
  // nothing is printed and the folder stays empty; Fine beside it shows that one bad name stops
  // the whole set.
  for (const auto& [name, message] : cases) {
    testing_support::TempDir dir;
    DLLViewLibrary library;
    addView(library, "Fine");
    addView(library, name);
    Written written = write(library, dir.path(), kPanelexportLineLimit);
    EXPECT_EQ(written.error, message);
    EXPECT_EQ(written.out, "") << "nothing was written";
    EXPECT_TRUE(testing_support::listFolder(dir.path()).empty()) << name;
  }
  // These only resemble declared names: E alone has no number, F1a has a letter after its digits,
  // and L1, vv and _x are not among the names the table declares.
  for (const char* fine : {"E", "Ex1", "F1a", "L1", "vv", "_x"}) EXPECT_EQ(viewNameProblem(fine), "") << fine;
}

TEST(ViewTableWriter, UnwritableFolderIsAnErrorAndLeavesNothing) {
  testing_support::TempDir dir;
  DLLViewLibrary library;
  addView(library, "A");
  // The folder does not exist, so creating the first file, viewdata.cpp, already fails.
  Written written = write(library, dir.file("missing"), kPanelexportLineLimit);
  EXPECT_NE(written.error.find("cannot create " + dir.file("missing") + "/viewdata.cpp"), std::string::npos)
      << written.error;
  // An earlier viewdata.hpp that cannot be written over must fail the run and survive it as the
  // folder's only file.
  testing_support::writeFile(dir.file("viewdata.hpp"), "old");
  ::chmod(dir.file("viewdata.hpp").c_str(), 0444);
  // When the permission change has no effect, as for a privileged user, the second half is
  // skipped.
  if (::access(dir.file("viewdata.hpp").c_str(), W_OK) != 0) {
    written = write(library, dir.path(), kPanelexportLineLimit);
    EXPECT_NE(written.error.find("viewdata.hpp"), std::string::npos) << written.error;
    EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"viewdata.hpp"});
  }
}
