// The view-list library: views loaded from the files named in RV_VIEWS, in
// name order, and the lists a compiled view table builds.
#include <gtest/gtest.h>

#include "testing/test_files.h"
#include "view_library.h"

// The expected output holds only if nothing in this program has walked the process library yet,
// since it loads RV_VIEWS only once.
TEST(ViewLibrary, LoadsFilesFromTheEnvironmentAtTheFirstWalk) {
  testing_support::TempDir dir;
  testing_support::writeFile(dir.file("b.vdf"), "interface Beta { adViewDefn = (B : x -> Alpha); };\n");
  testing_support::writeFile(dir.file("a.vdf"), "interface Alpha { adViewDefn = (A); adImpName = AImpl; };\n");
  ::setenv("RV_VIEWS", (dir.file("b.vdf") + "  " + dir.file("a.vdf") + " " + dir.file("none.vdf")).c_str(), 1);
  dynamicViewTrace = 1;
  dynamicViewWarn = 1;
  testing::internal::CaptureStdout();
  DLLViewType* first = DLLViewType::getFirst();
  std::string out = testing::internal::GetCapturedStdout();
  ::unsetenv("RV_VIEWS");
  // Every file, the missing one included, gets a trace line; only the missing one gets a warning.
  EXPECT_EQ(out, "Loading view definitions from " + dir.file("b.vdf") + "\nLoading view definitions from " +
                     dir.file("a.vdf") + "\nLoading view definitions from " + dir.file("none.vdf") +
                     "\nWarning: cannot open view definition file " + dir.file("none.vdf") + "\n");
  // b.vdf refers to Alpha before a.vdf defines it, yet only the missing file counts as a failure.
  EXPECT_EQ(DLLViewType::loadFailures(), 1);
  ASSERT_NE(first, nullptr);
  // Alpha comes first although b.vdf was loaded first, because the walk sorts by name.
  EXPECT_EQ(first->_get_adViewName(), "Alpha");
  EXPECT_EQ(first->_get_adImpName(), "AImpl");
  DLLViewType* second = DLLViewType::getNext();
  ASSERT_NE(second, nullptr);
  // Beta's first element points at the very view object that defines Alpha.
  EXPECT_EQ(second->_get_adViewList()->_get_adViewElem().at(0)->_get_adViewType(), first);
  EXPECT_EQ(DLLViewType::getNext(), nullptr);
  // A second first() restarts the walk without loading the files again.
  EXPECT_EQ(DLLViewType::getFirst(), first);
}

namespace {

// Builds the chain the way a compiled table does, from the first element onward, and hands the
// list its last element.
void initBuilt(DLLViewType* v) {
  DLLViewElem* E1 = new DLLViewElem((DLLViewElem*)0, "a", 1);
  E1 = new DLLViewElem(E1, "b", 0, "shown");
  DLLViewList* L0 = new DLLViewList("C", E1, 1);
  v->_set_adViewList(L0);
}

}  // namespace

TEST(ViewLibrary, CompiledTableBuildsListsInOrderOnFirstUse) {
  // A local library, apart from the process one, for the parser-facing calls: an element created
  // there joins a list only through _set_adRefViewList.
  DLLViewLibrary library;
  DLLViewList* list = library.createList(nullptr);
  DLLViewElem* elem = library.createElem(nullptr);
  elem->_set_adRefViewList(list);
  EXPECT_EQ(list->_get_adViewElem().size(), 1u);

  // A compiled table's objects live as long as the program.
  DLLViewType* built = new DLLViewType("BUILT", "", &initBuilt);
  DLLViewList* builtList = built->_get_adViewList();
  ASSERT_NE(builtList, nullptr);
  EXPECT_EQ(builtList->_get_adClassName(), "C");
  EXPECT_EQ(builtList->_get_adLinkObject(), 1);
  ASSERT_EQ(builtList->_get_adViewElem().size(), 2u);
  // The element built without a view name shows its attribute name, while "b" shows the name it
  // was given.
  EXPECT_EQ(builtList->_get_adViewElem()[0]->_get_adAttribViewName(), "a");
  EXPECT_EQ(builtList->_get_adViewElem()[1]->_get_adAttribViewName(), "shown");
  EXPECT_EQ(builtList->_get_adViewElem()[1]->_get_adAttribDerived(), 0);
}
