// The subsystem dialogs driven by their control ids: what each lists, what its
// buttons change, and the names it refuses.
#include "subsystem_dialogs.h"
#include "subsystem_fixture.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

class DialogsTest : public SubsystemTest {
protected:
  // Every test starts from an initialized version with the messages of that setup cleared, so
  // messageNumbers holds only the test's own.
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
    driver.clearMessages();
  }
  // Create Subsystem with the name typed and OK pressed; the dialog must close when it expects so.
  void create(const std::string& name, bool closes) {
    // The handler runs when the dialog opens. It checks that the name field has focus, types the
    // name and presses OK. If a refusal keeps the dialog open, it presses Cancel so the command
    // can return.
    driver.expectDialog(kCreateSubsystemDialog, [name, closes](vantri::Dialog& dialog) {
      EXPECT_EQ(dialog.focusControlId(), kNewSubsystemNameField);
      dialog.entryField(kNewSubsystemNameField).type(name);
      dialog.press(kOkButton);
      EXPECT_EQ(dialog.isDismissed(), closes) << name;
      if (!dialog.isDismissed()) dialog.press(kCancelButton);
    });
    EXPECT_TRUE(command(kNewSubsystemCommand));
  }
  // Works like create. An empty from keeps the list's current choice, which
  // RenameRefusesWithItsMessages shows is refused with 54.
  void rename(const std::string& from, const std::string& to, bool closes) {
    driver.expectDialog(kRenameSubsystemDialog, [from, to, closes](vantri::Dialog& dialog) {
      vantri::DropDownList& choice = dialog.dropDownList(kRenameSubsystemList);
      if (!from.empty()) choice.choose(choice.locateText(from));
      dialog.entryField(kRenameNewNameField).type(to);
      dialog.press(kOkButton);
      EXPECT_EQ(dialog.isDismissed(), closes) << to;
      if (!dialog.isDismissed()) dialog.press(kCancelButton);
    });
    EXPECT_TRUE(command(kRenameSubsystemCommand));
  }
  RVSubsystem* loaded(const std::string& name) { return window->loadedSubsystems->findByName(name); }
};

TEST_F(DialogsTest, CreateMakesAnUnstoredSubsystemWithItsDllName) {
  create("customer", true);
  create("ab", true);
  // Each creation shows 60, and the inserts hold only the last message's name, "ab".
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{60, 60}));
  EXPECT_EQ(lastInserts(), Names{"ab"});
  // The DLL name is "zac" plus the first four letters, so "customer" gives "zaccust". A name
  // shorter than that, such as "ab", is taken whole.
  EXPECT_STREQ((*loaded("customer"))->_get_subsystemDll(), "zaccust");
  EXPECT_STREQ((*loaded("ab"))->_get_subsystemDll(), "zacab");
  EXPECT_STREQ((*loaded("ab"))->_get_component(), window->componentString.c_str());
  // Created subsystems are not stored: the repository still holds only the two base subsystems.
  EXPECT_EQ(storedSubsystemNames(), (Names{"qorwglo", "rvbase"}));
}

TEST_F(DialogsTest, CreateRefusesBlankInvalidLoadedAndStoredNames) {
  struct Case {
    std::string name;
    int message;
    Names inserts;
  };
  // Clear All followed by loading qorwglo sets the loaded list. "fresh" then adds a subsystem that
  // is loaded but not stored, so both kinds of duplicate are at hand for message 9.
  EXPECT_TRUE(command(kClearAllCommand));
  chooseStored(kStoredSubsystemsDialog, "qorwglo");
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  create("fresh", true);
  driver.clearMessages();
  // Message 54 covers a blank name, characters outside an identifier, 200 characters, a space, a
  // leading digit, a class-file keyword and a dot. Message 9 names a subsystem already loaded,
  // whether it is stored or not.
  const Case cases[] = {
      {"   ", 54, {}},          {"a/b", 54, {}},       {"50%", 54, {}}, {"x<y>", 54, {}},
      {std::string(200, 'n'), 54, {}}, {"fresh", 9, {"fresh"}}, {"qorwglo", 9, {"qorwglo"}},
      // A subsystem is generated as a module of its name.
      {"my shop", 54, {}},     {"2shop", 54, {}},     {"CLASS", 54, {}}, {"a.b", 54, {}},
  };
  for (const Case& c : cases) {
    driver.clearMessages();
    create(c.name, false);
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(lastInserts(), c.inserts);
  }
  // Stored but not loaded: message 62.
  chooseInSelection("fresh");
  EXPECT_TRUE(command(kSaveSubsystemCommand));
  EXPECT_TRUE(command(kClearAllCommand));
  chooseStored(kStoredSubsystemsDialog, "qorwglo");
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  driver.clearMessages();
  create("fresh", false);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{62});
  EXPECT_EQ(lastInserts(), (Names{"fresh", window->versionString}));
}

TEST_F(DialogsTest, RenameGivesTheNewNameAndAnUpperCaseDllName) {
  create("customer", true);
  rename("customer", "orders", true);
  // Message 73 reports the rename with the old and the new name.
  EXPECT_EQ(driver.messageNumbers().back(), 73);
  EXPECT_EQ(lastInserts(), (Names{"customer", "orders"}));
  ASSERT_NE(loaded("orders"), nullptr);
  // A rename makes the DLL name anew from the new name, and in upper case: "orders" gives
  // "ZACORD", unlike creation's lower-case "zaccust".
  EXPECT_STREQ((*loaded("orders"))->_get_subsystemDll(), "ZACORD");
  rename("orders", "ab", true);
  EXPECT_STREQ((*loaded("ab"))->_get_subsystemDll(), "ZACAB");
  // Renaming to the same name is accepted and reported like any other rename.
  rename("ab", "ab", true);
  EXPECT_EQ(lastInserts(), (Names{"ab", "ab"}));
}

TEST_F(DialogsTest, RenameRefusesWithItsMessages) {
  create("customer", true);
  struct Case {
    std::string from, to;
    int message;
  };
  // The new name is a module name: the generators make file names, a header
  // guard and a class-file header of it.
  for (Case c : {Case{"customer", "", 55}, Case{"customer", "a/b", 55}, Case{"customer", "my shop", 55},
                 Case{"customer", "9lives", 55}, Case{"customer", "ATTR", 55}, Case{"", "fine", 54},
                 Case{"customer", "qorwglo", 62}, Case{"customer", "rvbase", 62}}) {
    // Bad new names give 55, an empty choice gives 54, and a stored name gives 62, rvbase
    // included. After every case customer is still loaded.
    driver.clearMessages();
    rename(c.from, c.to, false);
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message}) << c.to;
  }
  EXPECT_NE(loaded("customer"), nullptr);
}

TEST_F(DialogsTest, LoadedAndSelectionListsComeOutSorted) {
  create("Zeta", true);
  create("alpha", true);
  driver.expectDialog(kLoadedSubsystemsDialog, [](vantri::Dialog& dialog) {
    vantri::ListBox& list = dialog.listBox(kLoadedSubsystemsList);
    ASSERT_EQ(list.count(), 4);
    // The sort ignores case: "alpha" comes first and "Zeta" comes after "rvbase".
    EXPECT_EQ((Names{list.itemText(0), list.itemText(1), list.itemText(2), list.itemText(3)}),
              (Names{"alpha", "qorwglo", "rvbase", "Zeta"}));
    // Help leaves the dialog open and records one request, for panel 7059.
    dialog.press(kHelpButton);
    EXPECT_FALSE(dialog.isDismissed());
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(command(kListLoadedCommand));
  ASSERT_EQ(driver.helpRequests().size(), 1u);
  EXPECT_EQ(driver.helpRequests()[0].panel, 7059);
}

TEST_F(DialogsTest, TheDeleteDialogListsEveryStoredSubsystemAndDeleteWithoutChoiceShows11) {
  driver.expectDialog(kDeleteSubsystemDialog, [](vantri::Dialog& dialog) {
    vantri::ListBox& list = dialog.listBox(kDeletableSubsystemsList);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.itemText(0), "qorwglo");
    EXPECT_EQ(list.itemText(1), "rvbase");
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(command(kDeleteSubsystemCommand));
  // Pressing OK with nothing chosen shows 11, and nothing is deleted.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{11});
  EXPECT_EQ(storedSubsystemNames(), (Names{"qorwglo", "rvbase"}));
}

}  // namespace
