// The class settings notebook's life: opening (one per class), its pages,
// closing (what it writes back), and what becomes of it when its class leaves
// the editor or the editor closes.
#include <QApplication>

#include "class_view_node.h"
#include "class_view.h"
#include "model_access.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Tests the notebook's life in the editor window. It can be opened by double click, by popup menu
// or by the settings command for the selection. The tests check its nine pages and its size, what
// closing writes back to the class and the view, and how an open notebook behaves when its class
// is deleted, every class is cleared, the version changes or the editor closes. Each test checks
// the model, the class view nodes, the operations stub's calls and the driver's messages.
class NotebookTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
  }
};

}  // namespace

TEST_F(NotebookTest, DoubleClickOpensTheNotebookWithNinePagesInTabOrder) {
  doubleClickMouse(window->classView(), 1, middleOf("BB"));
  std::vector<ClassSettingsNotebook*> open = openNotebooks();
  ASSERT_EQ(open.size(), 1u);
  ClassSettingsNotebook& notebook = *open[0];
  EXPECT_EQ(notebook.title(), "BB - Class Settings");
  EXPECT_EQ(notebook.id(), 5007);
  EXPECT_EQ(notebook.tabs().id(), 5005);
  ASSERT_EQ(notebook.tabs().pageCount(), 9);
  // For each page in order: its tab text and the template id it was built from.
  const std::pair<const char*, int> tabs[] = {{"General", 102},     {"Description", 100},       {"Attributes", 111},
                                              {"Relationships", 130}, {"Methods", 300},           {"Constraints", 390},
                                              {"Attr. Constraints", 380}, {"HPP Passthru", 420}, {"CPP Passthru", 430}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(notebook.tabs().tabText(i), tabs[i].first);
    EXPECT_EQ(notebook.page(i).templateId(), tabs[i].second);
  }
  // The notebook's size comes from the desktop through the same notebookSize that is tested below.
  EXPECT_EQ(notebook.size(), notebookSize({1000, 800}));
}

TEST_F(NotebookTest, TheNotebookIsSizedByTheDesktopInBands) {
  struct Case {
    vantri::Size desktop;
    vantri::Size notebook;
  };
  const Case cases[] = {
      {{1024, 768}, {665, 514}}, {{800, 600}, {536, 414}}, {{1280, 1024}, {678, 614}},
      {{640, 480}, {544, 432}},  {{1000, 700}, {670, 483}}, {{1000, 701}, {650, 469}},
  };
  for (const Case& c : cases) EXPECT_EQ(notebookSize(c.desktop), c.notebook) << c.desktop.height;
}

TEST_F(NotebookTest, EachClassHasOneNotebookWhicheverWayItIsOpened) {
  doubleClickMouse(window->classView(), 1, middleOf("BB"));
  // A second way to open BB, through popup item 6050, must reuse BB's notebook.
  rightClickChoosing("BB", kClassPopupMenu, 6050);
  clickMouse(window->classView(), 1, middleOf("CCC"));
  chooseMenuItem(kSelectedSettingsCommand);
  EXPECT_EQ(openNotebooks().size(), 2u);
  // Double-clicking CCC again still leaves two notebooks, one per class.
  doubleClickMouse(window->classView(), 1, middleOf("CCC"));
  std::vector<ClassSettingsNotebook*> open = openNotebooks();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0]->title(), "BB - Class Settings");
  EXPECT_EQ(open[1]->title(), "CCC - Class Settings");
}

TEST_F(NotebookTest, ClosingWritesNameDescriptionAndConstraintsAndRefreshesTheView) {
  ClassSettingsNotebook& notebook = openNotebook("BB");
  // type enters the text as keystrokes.
  notebook.page(0).entryField(kClassNameField).type("Basket");
  notebook.page(1).multiLineEdit(kClassDescriptionText).setText("first line\nsecond line");
  notebook.page(5).entryField(kCreateMethodsField).type("makeBasket");
  // bb is fetched before closing, because after the rename it can no longer be found under "BB".
  RVMetaClass bb = loaded("BB");
  closeNotebook(notebook);

  EXPECT_TRUE(openNotebooks().empty());
  // The name is stored in its <>…<:> form.
  EXPECT_EQ(textOf(bb->_get_adName()), "<>Basket<:>");
  EXPECT_EQ(window->classView().nodes().findByName("BB"), nullptr);
  ASSERT_NE(window->classView().nodes().findByName("Basket"), nullptr);
  EXPECT_TRUE(node("Basket").shown()) << "laid out again";
  // A \n in the field is stored as \r\n.
  EXPECT_EQ(descriptionOf(bb), "first line\r\nsecond line");
  RVClassConstraint* create = bb->_getFirst_pConstraints();
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(textOf((*create)->_get_methodNames()), "makeBasket");
  // Mask 1 is the create kind.
  EXPECT_EQ((*create)->_get_constraintMask(), 1u);
  EXPECT_EQ(bb->_getNext_pConstraints(), nullptr) << "no delete constraint for a blank field";
  // The rename is checked once against the repository.
  EXPECT_EQ(operations->calls, std::vector<std::string>{"list <>Basket<:> RVMetaClassView RVRelMetaClassView"});
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(NotebookTest, ClosingWithoutChangesWritesOnlyDescriptionAndConstraintsAgain) {
  addClassConstraint("CCC", CONSTRAINT_CREATE, "made");
  writeDescription(loaded("CCC"), "cup");
  // Storing clears the change flags, so the two asserts below start from nothing changed.
  storeInRepository(subsystem("shop"));
  RVMetaClass ccc = loaded("CCC");
  ADAnnotationText description = *ccc->_getFirst_pAnnotationText();
  RVClassConstraint constraint = *ccc->_getFirst_pConstraints();
  ASSERT_EQ(description->getChangeFlag(text("contents")), 0u);
  ASSERT_EQ(ccc->getChangeFlag(), QORONONE);

  closeNotebook(openNotebook("CCC"));
  // The description and the constraint are rewritten even though unchanged, while the name, which
  // is unchanged, is not touched.
  EXPECT_NE(description->getChangeFlag(text("contents")), 0u);
  EXPECT_NE(constraint->getChangeFlag(text("methodNames")), 0u);
  EXPECT_EQ(textOf(ccc->_get_adName()), "<>CCC<:>");
  EXPECT_EQ(ccc->getChangeFlag(text("adName")), 0u);
  EXPECT_TRUE(operations->calls.empty()) << "no rename, reparent or subsystem change";
}

TEST_F(NotebookTest, ClosingTheEditorClosesEveryNotebookThroughItsOwnClose) {
  openNotebook("A").page(0).entryField(kClassNameField).type("Apple");
  openNotebook("CCC").page(1).multiLineEdit(kClassDescriptionText).setText("kept");
  // The "yes" answers the question that closing the editor asks.
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  EXPECT_TRUE(window->close());
  // Pending events run before the checks, so the notebooks' own closes have taken effect.
  QApplication::processEvents();
  EXPECT_TRUE(openNotebooks().empty());
  // Both unsaved edits, the rename and the description, are written back on the way out.
  EXPECT_NE(window->loadedClasses->findByName("Apple"), nullptr);
  EXPECT_EQ(descriptionOf(loaded("CCC")), "kept");
}

TEST_F(NotebookTest, AfterClearAllTheNotebookKeepsNothingAndReachesNothingStale) {
  ClassSettingsNotebook& notebook = openNotebook("CCC");
  RVMetaClass ccc = loaded("CCC");
  notebook.page(0).entryField(kClassNameField).type("Cup");
  notebook.page(1).multiLineEdit(kClassDescriptionText).setText("lost");
  chooseMenuItem(kClearAllCommand);
  // Clear All drops the loaded classes while CCC's notebook stays open.
  ASSERT_EQ(window->loadedClasses, nullptr);

  // The pages of a class that left change nothing and open nothing.
  EXPECT_TRUE(notebook.page(2).press(kAddButton));
  EXPECT_TRUE(notebook.page(3).press(kEditButton));
  notebook.page(0).dropDownList(kClassExtentList).choose(0);
  closeNotebook(notebook);
  EXPECT_TRUE(openNotebooks().empty());
  // Neither the typed rename nor the description reached the class.
  EXPECT_EQ(textOf(ccc->_get_adName()), "<>CCC<:>");
  EXPECT_EQ(descriptionOf(ccc), "");
  EXPECT_EQ(window->classView().nodes().size(), 0u) << "no box comes back";
  EXPECT_TRUE(operations->calls.empty());
  EXPECT_TRUE(driver.dialogsRun().empty());
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{11}) << "Edit with nothing selected still says so";
}

TEST_F(NotebookTest, AClassDeletedWhileItsNotebookIsOpenIsNotWrittenOnClose) {
  ClassSettingsNotebook& notebook = openNotebook("CCC");
  RVMetaClass ccc = loaded("CCC");
  notebook.page(0).entryField(kClassNameField).type("Cup");
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  // Popup item 6055, confirmed with "yes", deletes CCC.
  rightClickChoosing("CCC", kClassPopupMenu, 6055);
  ASSERT_TRUE(ccc->isDeleted());
  // The delete's own calls are cleared, so only what closing does is counted.
  operations->calls.clear();

  closeNotebook(notebook);
  EXPECT_EQ(textOf(ccc->_get_adName()), "<>CCC<:>");
  EXPECT_EQ(window->classView().nodes().findByName("Cup"), nullptr);
  EXPECT_EQ(ccc->_getFirst_pAnnotationText(), nullptr);
  EXPECT_TRUE(operations->calls.empty());
}

TEST_F(NotebookTest, ANewVersionClosesTheNotebooksOfTheOldOne) {
  openNotebook("BB").page(0).entryField(kClassNameField).type("Basket");
  driver.expectDialog(kVersionDialog, [](vantri::Dialog& dialog) {
    // Changing the work area makes a new version string.
    dialog.entryField(kWorkAreaField).type("other");
    dialog.press(kOkButton);
  });
  chooseMenuItem(kSetVersionCommand);
  QApplication::processEvents();
  EXPECT_TRUE(openNotebooks().empty());
  EXPECT_EQ(window->versionString, "family|release|other");
  EXPECT_EQ(window->loadedClasses, nullptr);
  // The status line shows the new version.
  EXPECT_EQ(window->statusText().text(), "Version: family|release|other   Component: component");
  EXPECT_TRUE(operations->calls.empty()) << "nothing of the old version is stored";
}
