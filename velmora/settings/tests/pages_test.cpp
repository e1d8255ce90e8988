// The notebook's pages as a person sees and uses them: what each shows of the
// class, the extent written at once, the member lists with their buttons, and
// the passthru texts that are written as the focus leaves a field.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "class_view.h"
#include "model_access.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Tests the notebook pages as they are used. The General page offers super classes and subsystems
// and writes the extent as soon as it is picked. The member list pages run their Add, Edit and
// Delete dialogs and refill their lists. The passthru pages make a field read-only while the other
// page's text of the same layer is not blank, and write the editable texts when a field loses the
// focus or the notebook closes. Each test builds its classes on the small tree, opens notebooks
// and checks the fields, the model and the driver's messages and dialogs.
constexpr int kGeneral = 0;
constexpr int kAttributes = 2;
constexpr int kRelationships = 3;
constexpr int kMethods = 4;
constexpr int kAttrConstraints = 6;
constexpr int kHpp = 7;
constexpr int kCpp = 8;

class PagesTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
  }
  vantri::ListBox& memberList(ClassSettingsNotebook& notebook, int page) {
    // List box ids by page index; only pages 2, 3, 4 and 6 have one here, so callers pass only
    // those.
    const int lists[] = {0, 0, 113, 131, 301, 0, 381};
    return notebook.page(page).listBox(lists[page]);
  }
  // The class's mask, which holds its extent bits.
  std::uint32_t maskOf(const std::string& className) { return loaded(className)->_get_attrMask(); }
};

}  // namespace

TEST_F(PagesTest, TheGeneralPageShowsTheClassAmongSortedListsWithoutItself) {
  loadSubsystem("parts");
  // The DLL name field shows the subsystem's DLL name.
  subsystem("shop")->_set_subsystemDll(text("zacshop"), SET_CHANGE_FLAG);
  loadClass("abc", &subsystem("parts"), &loaded("A"));
  loadClass("Zed", &subsystem("shop"), &loaded("A"));
  ClassSettingsNotebook& notebook = openNotebook("BB");
  vantri::TemplateWindow& general = notebook.page(kGeneral);
  EXPECT_EQ(general.entryField(kClassNameField).text(), "BB");
  EXPECT_EQ(general.entryField(kClassNameField).limit(), 256);
  vantri::DropDownList& superClasses = general.dropDownList(kSuperClassList);
  // Sorted without regard to case, so "abc" falls between "A" and "ADObject". BB is left out, and
  // its subclass CCC is still offered.
  EXPECT_EQ(itemTexts(superClasses), (std::vector<std::string>{"A", "abc", "ADObject", "CCC", "Zed"}))
      << "its own subclass is offered";
  EXPECT_EQ(superClasses.selectedText(), "ADObject");
  EXPECT_EQ(itemTexts(general.dropDownList(kSubsystemList)), (std::vector<std::string>{"parts", "shop"}));
  EXPECT_EQ(general.dropDownList(kSubsystemList).selectedText(), "shop");
  // The DLL name comes from the subsystem and cannot be edited.
  EXPECT_EQ(general.entryField(kDllNameField).text(), "zacshop");
  EXPECT_TRUE(general.entryField(kDllNameField).isReadOnly());
}

TEST_F(PagesTest, APartClassShowsOnlyTheVersionedExtentAndGetsItOnOpening) {
  RVMetaClass* part = loadClass("RVPart", &subsystem("shop"), &loaded("A"));
  // Order derives from RVPart, so it is treated the same way.
  loadClass("Order", &subsystem("shop"), part);
  for (const char* name : {"RVPart", "Order"}) {
    ClassSettingsNotebook& notebook = openNotebook(name);
    vantri::DropDownList& extent = notebook.page(kGeneral).dropDownList(kClassExtentList);
    EXPECT_EQ(itemTexts(extent), std::vector<std::string>{"versioned"}) << name;
    EXPECT_EQ(extent.selectedText(), "versioned") << name;
    // Opening alone writes the versioned bit and sets the mask's change flag.
    EXPECT_EQ(maskOf(name), CM_VERSIONED) << name;
    EXPECT_NE(loaded(name)->getChangeFlag(text("attrMask")), 0u) << name;
  }
}

TEST_F(PagesTest, PickingAnExtentWritesItAtOnceAndClearsNoOtherExtentBit) {
  // Three bits are set; the list below offers only two extents for CCC.
  loaded("CCC")->_set_attrMask(CM_UNVERSIONED | CM_VERSIONED | CM_RELCLASS, SET_CHANGE_FLAG);
  ClassSettingsNotebook& notebook = openNotebook("CCC");
  vantri::DropDownList& extent = notebook.page(kGeneral).dropDownList(kClassExtentList);
  // The unversioned bit being set makes "unversioned" the selection.
  EXPECT_EQ(itemTexts(extent), (std::vector<std::string>{"no extent", "unversioned"}));
  EXPECT_EQ(extent.selectedText(), "unversioned");
  extent.choose(extent.locateText("no extent"));
  // "no extent" clears only the unversioned bit, and choosing again puts it back; the other bits
  // stay untouched.
  EXPECT_EQ(maskOf("CCC"), CM_VERSIONED | CM_RELCLASS);
  extent.choose(extent.locateText("unversioned"));
  EXPECT_EQ(maskOf("CCC"), CM_UNVERSIONED | CM_VERSIONED | CM_RELCLASS);
  // A, whose mask has no extent bit, shows "no extent".
  EXPECT_EQ(openNotebook("A").page(kGeneral).dropDownList(kClassExtentList).selectedText(), "no extent");
}

TEST_F(PagesTest, TheDescriptionPageShowsTheFirstDescriptionText) {
  writeDescription(loaded("A"), "line\r\nnext");
  EXPECT_EQ(openNotebook("A").page(1).multiLineEdit(kClassDescriptionText).text(), "line\r\nnext");
  EXPECT_EQ(openNotebook("BB").page(1).multiLineEdit(kClassDescriptionText).text(), "");
}

TEST_F(PagesTest, EachPageShowsItsOwnHelpPanel) {
  ClassSettingsNotebook& notebook = openNotebook("A");
  // Each page's Help is handled, returning true, and asks for the panel listed below, in page
  // order.
  for (int page = 0; page < 9; ++page) EXPECT_TRUE(notebook.page(page).press(kHelpButton)) << page;
  std::vector<int> panels;
  for (const vantri::HelpRequest& request : driver.helpRequests()) panels.push_back(request.panel);
  EXPECT_EQ(panels, (std::vector<int>{7027, 2002, 2006, 2009, 2012, 7028, 7030, 8011, 8012}));
}

TEST_F(PagesTest, MemberListsShowTheMembersInRoleOrder) {
  RVMetaClass* link = loadClass("ADLink", &subsystem("shop"), &loaded("ADObject"));
  loadRelClass("OrderLine", &subsystem("shop"), link);
  // A relationship class lists its source and target ends before its own attributes.
  addAttribute("OrderLine", "quantity");
  addAttribute("A", "zeta");
  RVAttribute alpha = addAttribute("A", "alpha");
  addRelationship("A", "pB0");
  addRelationship("A", "pA0");
  addMethod("A", "run");
  addMethod("A", "go");
  addAttrConstraint("A", alpha, "check");
  addAttrConstraint("A", alpha, "recheck");
  RVAttribute gone = addAttribute("A", "gone");
  addAttrConstraint("A", gone, "never");
  // alpha has two constraints; gone's constraint stays in place while its attribute is marked
  // deleted.
  gone->markDeleted(loaded("A")->_get_deleteLog(), 1);

  ClassSettingsNotebook& notebook = openNotebook("A");
  // Lists keep the order members were added, not alphabetical order: zeta before alpha.
  EXPECT_EQ(itemTexts(memberList(notebook, kAttributes)), (std::vector<std::string>{"zeta", "alpha"}));
  EXPECT_EQ(itemTexts(memberList(notebook, kRelationships)), (std::vector<std::string>{"pB0", "pA0"}));
  EXPECT_EQ(itemTexts(memberList(notebook, kMethods)), (std::vector<std::string>{"run", "go"}));
  EXPECT_EQ(itemTexts(memberList(notebook, kAttrConstraints)), (std::vector<std::string>{"alpha", "alpha"}))
      << "one item per constraint; one whose attribute is gone is left out";
  EXPECT_EQ(itemTexts(memberList(openNotebook("OrderLine"), kAttributes)),
            (std::vector<std::string>{"source", "target", "quantity"}));
}

TEST_F(PagesTest, AddRunsThePageDialogForANewMemberAndRefillsTheList) {
  const std::pair<int, int> pages[] = {{kAttributes, 114}, {kRelationships, 132}, {kMethods, 302}};
  loaded("BB")->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  ClassSettingsNotebook& notebook = openNotebook("A");
  for (const auto& [page, dialogId] : pages) {
    // Each member needs a name of its own in the class.
    const std::string added = "added" + std::to_string(dialogId);
    driver.expectDialog(dialogId, [&added](vantri::Dialog& dialog) {
      // The name field's id depends on which dialog is running: attribute, relationship or method.
      int name = dialog.templateId() == 114 ? 116 : dialog.templateId() == 132 ? 143 : 303;
      dialog.entryField(name).type(added);
      if (dialog.templateId() == 114) dialog.dropDownList(kAttributeTypeList).setText("long");
      if (dialog.templateId() == 302) dialog.entryField(kReturnTypeField).type("void");
      // A relationship needs its return class, inverse and relationship class:
      // here the class itself, and the relationship its own inverse.
      if (dialog.templateId() == 132) {
        EXPECT_TRUE(dialog.dropDownList(kReturnClassList).choose(0));
        EXPECT_EQ(dialog.dropDownList(kReturnClassList).selectedText(), "A");
        dialog.entryField(kInverseNameField).type(added);
        EXPECT_TRUE(dialog.dropDownList(kRelationshipClassList).choose(0));
      }
      dialog.press(kOkButton);
    });
    EXPECT_TRUE(notebook.page(page).press(kAddButton));
    // The list is refilled and shows only the new member.
    EXPECT_EQ(itemTexts(memberList(notebook, page)), std::vector<std::string>{added}) << dialogId;
  }
  addAttribute("A", "size");
  driver.expectDialog(kAttrConstraintsDialog, [](vantri::Dialog& dialog) {
    // The constraint dialog picks the attribute by name and gives it update methods.
    dialog.listBox(kConstraintAttributesList).choose(dialog.listBox(kConstraintAttributesList).locateText("size"));
    dialog.entryField(kUpdateMethodsField).type("resize");
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(notebook.page(kAttrConstraints).press(kAddButton));
  EXPECT_EQ(itemTexts(memberList(notebook, kAttrConstraints)), std::vector<std::string>{"size"});
  // verify returns an empty string when every expected dialog ran as set up.
  EXPECT_EQ(driver.verify(), "");
}

TEST_F(PagesTest, EditAndDeleteWithNothingSelectedSayMessage11AndADoubleClickSaysNothing) {
  addAttribute("A", "size");
  ClassSettingsNotebook& notebook = openNotebook("A");
  for (int page : {kAttributes, kRelationships, kMethods, kAttrConstraints}) {
    EXPECT_TRUE(notebook.page(page).press(kEditButton));
    EXPECT_TRUE(notebook.page(page).press(kDeleteButton));
    // Below the items: a click on an item would select it.
    doubleClickMouse(memberList(notebook, page), 1, {5, memberList(notebook, page).size().height - 5});
  }
  // Eight messages: Edit and Delete on each of the four pages; the double-clicks add none.
  ASSERT_EQ(driver.messages().size(), 8u);
  for (const vantri::ShownMessage& message : driver.messages()) EXPECT_EQ(message.number, 11);
  // The first comes from the attributes page (template 111) and the last from the attribute
  // constraints page (380).
  EXPECT_EQ(driver.messages()[0].ownerId, 111) << "owned by the page";
  EXPECT_EQ(driver.messages()[7].ownerId, 380);
  EXPECT_TRUE(driver.dialogsRun().empty());
}

TEST_F(PagesTest, EditAndADoubleClickOpenTheDialogOfTheSelectedMember) {
  addAttribute("A", "size");
  addMethod("A", "run");
  ClassSettingsNotebook& notebook = openNotebook("A");
  memberList(notebook, kAttributes).select(0);
  driver.expectDialog(kAttributeDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kAttributeNameField).text(), "size");
    dialog.press(kCancelButton);
  });
  EXPECT_TRUE(notebook.page(kAttributes).press(kEditButton));
  memberList(notebook, kMethods).select(0);
  driver.expectDialog(kMethodDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kMethodNameField).text(), "run");
    dialog.press(kCancelButton);
  });
  // The point {5, 5} lands on the first item, run, which was selected just before.
  doubleClickMouse(memberList(notebook, kMethods), 1, {5, 5});
  EXPECT_EQ(driver.dialogsRun(), (std::vector<int>{114, 302}));
}

TEST_F(PagesTest, DeleteMarksTheMemberDeletedInItsClassLogAndEndsAreRefused) {
  RVMetaClass* link = loadClass("ADLink", &subsystem("shop"), &loaded("ADObject"));
  loadRelClass("OrderLine", &subsystem("shop"), link);
  RVAttribute quantity = addAttribute("OrderLine", "quantity");
  ClassSettingsNotebook& notebook = openNotebook("OrderLine");
  vantri::ListBox& list = memberList(notebook, kAttributes);
  // Items 0 and 1 of a relationship class are its source and target ends; deleting either is
  // refused with message 12.
  for (int end : {0, 1}) {
    list.select(end);
    EXPECT_TRUE(notebook.page(kAttributes).press(kDeleteButton));
  }
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{12, 12}));
  // Item 2 is quantity, which is deleted without a question and put in the class's delete log.
  list.select(2);
  EXPECT_TRUE(notebook.page(kAttributes).press(kDeleteButton));
  EXPECT_EQ(itemTexts(list), (std::vector<std::string>{"source", "target"}));
  EXPECT_TRUE(quantity->isDeleted());
  EXPECT_GE(loaded("OrderLine")->_get_deleteLog()->find(*quantity), 0);
  EXPECT_EQ(driver.messages().size(), 2u) << "no question before a delete";
}

TEST_F(PagesTest, AnEndIsToldByWhatItIsNotByItsName) {
  RVMetaClass* link = loadClass("ADLink", &subsystem("shop"), &loaded("ADObject"));
  loadRelClass("OrderLine", &subsystem("shop"), link);
  addAttribute("A", "source");
  ClassSettingsNotebook& plain = openNotebook("A");
  // An attribute named source on a plain class opens the ordinary attribute dialog (114).
  memberList(plain, kAttributes).select(0);
  driver.expectDialogPressing(kAttributeDialog, kCancelButton);
  EXPECT_TRUE(plain.page(kAttributes).press(kEditButton));
  ClassSettingsNotebook& relClass = openNotebook("OrderLine");
  // On the relationship class, item 1 is the target end and opens the end dialog (250).
  memberList(relClass, kAttributes).select(1);
  driver.expectDialog(kSourceTargetDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kEndNameField).text(), "target");
    dialog.press(kCancelButton);
  });
  EXPECT_TRUE(relClass.page(kAttributes).press(kEditButton));
  memberList(plain, kAttributes).select(0);
  EXPECT_TRUE(plain.page(kAttributes).press(kDeleteButton));
  EXPECT_TRUE(itemTexts(memberList(plain, kAttributes)).empty()) << "an attribute called source can be deleted";
  EXPECT_EQ(driver.dialogsRun(), (std::vector<int>{114, 250}));
}

TEST_F(PagesTest, APassthruFieldIsReadOnlyWhileTheOtherPagesTextOfItsLayerIsNotBlank) {
  struct Case {
    const char* cHpp;
    const char* cCpp;
    const char* sHpp;
    const char* sCpp;
    // Shown texts of 421, 422, 431, 432; "-" for a read-only field.
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"", "", "", "", {"", "", "", ""}},
      {"ch", "", "sh", "", {"ch", "sh", "-", "-"}},
      {"", "cc", "", "sc", {"-", "-", "cc", "sc"}},
      {" \t", "cc", "\r\n", "", {"-", "\r\n", "cc", ""}},
      {"ch", "cc", "", "", {"-", "", "-", ""}},
  };
  int serial = 0;
  for (const Case& c : cases) {
    std::string name = "P" + std::to_string(serial++);
    RVMetaClass* metaClass = loadClass(name, &subsystem("shop"), &loaded("A"));
    (*metaClass)->_set_cHppPassText(text(c.cHpp), SET_CHANGE_FLAG);
    (*metaClass)->_set_cCppPassText(text(c.cCpp), SET_CHANGE_FLAG);
    (*metaClass)->_set_sHppPassText(text(c.sHpp), SET_CHANGE_FLAG);
    (*metaClass)->_set_sCppPassText(text(c.sCpp), SET_CHANGE_FLAG);
    ClassSettingsNotebook& notebook = openNotebook(name);
    std::vector<std::string> shown;
    for (const auto& [page, field] : {std::pair{kHpp, 421}, {kHpp, 422}, {kCpp, 431}, {kCpp, 432}}) {
      vantri::MultiLineEdit& edit = notebook.page(page).multiLineEdit(field);
      // A read-only field must also show nothing; one that shows text yields a value that fails
      // the comparison.
      shown.push_back(edit.isReadOnly() ? (edit.text().empty() ? "-" : "read-only but shown") : edit.text());
    }
    EXPECT_EQ(shown, c.shown) << name;
  }
}

TEST_F(PagesTest, LeavingAFieldWritesTheEditableTextsWithoutCarriageReturns) {
  RVMetaClass a = loaded("A");
  a->_set_sHppPassText(text("old"), SET_CHANGE_FLAG);
  ClassSettingsNotebook& notebook = openNotebook("A");
  vantri::MultiLineEdit& cache = notebook.page(kHpp).multiLineEdit(kCacheHppPassthruText);
  cache.setText("first\nsecond");
  // The server field losing the focus writes both editable HPP texts: the cache one from what was
  // typed, and the server one as it shows, "old".
  sendFocus(notebook.page(kHpp).multiLineEdit(kServerHppPassthruText), false);
  EXPECT_EQ(textOf(a->_get_cHppPassText()), "first\nsecond");
  EXPECT_EQ(textOf(a->_get_sHppPassText()), "old");
  // Written whether or not it changed, so the change flag is set.
  EXPECT_NE(a->getChangeFlag(text("sHppPassText")), 0u) << "written whether or not it changed";
}

TEST_F(PagesTest, AHiddenTextIsNeverOverwrittenByTheEmptyFieldThatHidesIt) {
  RVMetaClass a = loaded("A");
  // With both cache texts set, each page's cache field is read-only and empty.
  a->_set_cHppPassText(text("header"), SET_CHANGE_FLAG);
  a->_set_cCppPassText(text("code"), SET_CHANGE_FLAG);
  ClassSettingsNotebook& notebook = openNotebook("A");
  for (int page : {kHpp, kCpp}) {
    vantri::TemplateWindow& passthru = notebook.page(page);
    int server = page == kHpp ? 422 : 432;
    passthru.multiLineEdit(server).setText("server");
    // A focus gain followed by a loss writes the server text, first on the HPP page; on the CPP
    // page the focus gain then finds sHpp set and makes that server field read-only.
    sendFocus(passthru.multiLineEdit(server), true);
    sendFocus(passthru.multiLineEdit(server), false);
  }
  closeNotebook(notebook);
  // The empty read-only cache fields never overwrite header and code.
  EXPECT_EQ(textOf(a->_get_cHppPassText()), "header");
  EXPECT_EQ(textOf(a->_get_cCppPassText()), "code");
  EXPECT_EQ(textOf(a->_get_sHppPassText()), "server");
  EXPECT_EQ(textOf(a->_get_sCppPassText()), "") << "the CPP server field went read-only once the HPP one was written";
}

TEST_F(PagesTest, AFocusGainMakesTheFieldsEditableOrReadOnlyAfresh) {
  RVMetaClass a = loaded("A");
  ClassSettingsNotebook& notebook = openNotebook("A");
  vantri::MultiLineEdit& cacheCode = notebook.page(kCpp).multiLineEdit(kCacheCppPassthruText);
  cacheCode.setText("code");
  // The focus loss stores "code" in the class's cache CPP text.
  sendFocus(cacheCode, false);
  vantri::MultiLineEdit& cacheHeader = notebook.page(kHpp).multiLineEdit(kCacheHppPassthruText);
  // The HPP cache field is only checked again on a focus gain.
  EXPECT_FALSE(cacheHeader.isReadOnly()) << "not yet told";
  sendFocus(notebook.page(kHpp).multiLineEdit(kServerHppPassthruText), true);
  EXPECT_TRUE(cacheHeader.isReadOnly());
  EXPECT_EQ(cacheHeader.text(), "");
  // As the window shows it: filled like the window, and deaf to the keys.
  auto* headerEdit = qobject_cast<QPlainTextEdit*>(cacheHeader.widget());
  ASSERT_NE(headerEdit, nullptr);
  QPalette standard = QApplication::palette(headerEdit);
  EXPECT_TRUE(headerEdit->isReadOnly());
  // A read-only field is filled with the window colour.
  EXPECT_EQ(headerEdit->palette().color(QPalette::Base), standard.color(QPalette::Window));
  // Typing into the read-only widget changes nothing.
  QTest::keyClicks(headerEdit, "typed");
  EXPECT_EQ(cacheHeader.text(), "");

  // A space counts as blank, so after this write the HPP cache field may become editable again.
  cacheCode.setText(" ");
  sendFocus(cacheCode, false);
  // The class's text is set directly, to show that the focus gain reads it from the class.
  a->_set_cHppPassText(text("kept"), SET_CHANGE_FLAG);
  sendFocus(cacheHeader, true);
  EXPECT_FALSE(cacheHeader.isReadOnly());
  EXPECT_EQ(cacheHeader.text(), "kept") << "an editable field shows the class's text";
  // An editable field gets back its normal base colour.
  EXPECT_EQ(headerEdit->palette().color(QPalette::Base), standard.color(QPalette::Base));
}

TEST_F(PagesTest, ClosingKeepsWhatAPassthruFieldHoldsThoughItNeverLostTheFocus) {
  ClassSettingsNotebook& notebook = openNotebook("A");
  // Nothing moves the focus; the text is written only when the notebook closes.
  notebook.page(kCpp).multiLineEdit(kServerCppPassthruText).setText("a\r\nb");
  RVMetaClass a = loaded("A");
  closeNotebook(notebook);
  // The \r\n is stored as \n.
  EXPECT_EQ(textOf(a->_get_sCppPassText()), "a\nb");
}
