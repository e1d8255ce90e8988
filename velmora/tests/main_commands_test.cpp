// The main menu's commands chosen as a person would: what each needs, which
// dialog it opens, what it hands the operations and which messages it shows.
#include "editor_fixture.h"
#include "subsystem_selection_dialog.h"
#include "template_window.h"

using namespace velmora;
using namespace velmora_testing;

namespace {

// Tests the main window's menu commands end to end through the scripted driver. Each test starts
// the window with RecordingOperations and chooses commands from the menu bar. It then checks the
// operations' call log, the message numbers the driver collected, the dialogs that ran and the
// help requests. command falls back to dispatching a menu CommandEvent when choose fails, so the
// refusals of commands with disabled items can still be checked. Commands that work on one
// subsystem first open the subsystem selection dialog, which chooseInSelection scripts before the
// command. The subsystem chosen there becomes the window's currentSubsystem.
class CommandsTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    startRecording();
    // Messages raised during start are cleared, so each test sees only those its own commands
    // cause.
    driver.clearMessages();
  }
  // Chooses the item from the menu bar, or sends its command when the item is disabled.
  bool command(int id) {
    if (window->menuBar()->choose(id)) return true;
    vantri::CommandEvent event(*window, id, vantri::CommandSource::menu);
    // The test gets dispatchCommand's result, so it can tell whether the window consumed a command
    // sent this way.
    return window->dispatchCommand(event);
  }
  void chooseInSelection(const std::string& subsystem) {
    // The handler is registered before the command runs. The driver calls it when the selection
    // dialog opens, and it picks the entry with the matching text and presses OK.
    driver.expectDialog(kSubsystemSelectionDialog, [subsystem](vantri::Dialog& dialog) {
      vantri::DropDownList& list = dialog.dropDownList(kSubsystemChoiceList);
      list.choose(list.locateText(subsystem));
      dialog.press(kOkButton);
    });
  }
};

}  // namespace

TEST_F(CommandsTest, RightAfterStartTheSubsystemCommandsAreRefusedWithTheirMessages) {
  struct Case {
    int command;
    std::vector<int> messages;
  };
  // Right after start nothing is loaded. Each id must produce exactly the listed message numbers,
  // and an empty list means the command shows nothing. None of them may call an operation, open a
  // dialog or ask for help.
  const Case cases[] = {
      {6001, {61}}, {6025, {47}}, {6049, {47}}, {6023, {47}}, {6024, {47}}, {6045, {21}}, {6046, {21}},
      {6047, {21}}, {6048, {21}}, {6006, {21}}, {6009, {}},   {6029, {}},   {6030, {}},   {6015, {}},
      {6019, {}},   {6017, {}},   {6014, {}},   {6018, {}},   {6022, {}},   {6044, {}},
  };
  for (const Case& c : cases) {
    driver.clearMessages();
    // Every command counts as handled, whether it ran or was refused.
    EXPECT_TRUE(command(c.command)) << c.command;
    EXPECT_EQ(driver.messageNumbers(), c.messages) << c.command;
  }
  EXPECT_TRUE(operations->calls.empty());
  EXPECT_TRUE(driver.dialogsRun().empty());
  EXPECT_TRUE(driver.helpRequests().empty());
}

TEST_F(CommandsTest, ACommandIdOutsideTheTableIsNotConsumed) {
  vantri::CommandEvent unknown(*window, 6050);
  // onCommand is called directly here, bypassing the menu, and answers false for ids it does not
  // handle.
  EXPECT_FALSE(window->onCommand(unknown));
  vantri::CommandEvent other(*window, 4711);
  EXPECT_FALSE(window->onCommand(other));
}

TEST_F(CommandsTest, CommandsWithoutPreconditionReachTheirOperations) {
  // Calls are logged in the order the ids are sent. integrate gets an empty file name and returns
  // the null integrated pointer, so message 20 is not shown.
  for (int id : {6041, 6032, 6034, 6033, 6021, 6026}) EXPECT_TRUE(command(id));
  EXPECT_EQ(operations->calls,
            (std::vector<std::string>{"delete", "load", "dialog component", "dialog version",
                                      "dialog productInformation", "integrate "}));
  EXPECT_TRUE(driver.messages().empty()) << "nothing integrated: no message 20";
}

TEST_F(CommandsTest, HelpCommandsShowGeneralHelpContentsAndUsingHelp) {
  // Three ids give three requests, in order: panel 4000, then contents, then using help.
  for (int id : {6035, 6037, 6036}) EXPECT_TRUE(command(id));
  ASSERT_EQ(driver.helpRequests().size(), 3u);
  EXPECT_EQ(driver.helpRequests()[0].kind, vantri::HelpRequestKind::panel);
  EXPECT_EQ(driver.helpRequests()[0].panel, 4000);
  EXPECT_EQ(driver.helpRequests()[1].kind, vantri::HelpRequestKind::contents);
  EXPECT_EQ(driver.helpRequests()[2].kind, vantri::HelpRequestKind::usingHelp);
}

TEST_F(CommandsTest, SetComponentAndSetVersionRebuildTheStatusLine) {
  // The strings are changed on the window first. The commands only rebuild the status text from
  // them, and the version stays the one the fixture started with.
  window->componentString = "changed";
  EXPECT_TRUE(command(kSetComponentCommand));
  EXPECT_EQ(window->statusText().text(), "Version: family|release|workarea   Component: changed");
  window->versionString = "a|b|c";
  EXPECT_TRUE(command(kSetVersionCommand));
  EXPECT_EQ(window->statusText().text(), "Version: a|b|c   Component: changed");
}

TEST_F(CommandsTest, ChosenSubsystemsReachSaveVerifyAndGenerateWithTheirMessages) {
  loadSubsystem("shop");
  loadSubsystem("parts");
  // Each command gets its own scripted choice of shop. Store and verify each show one message
  // naming shop, 66 and then 39. The generate commands show none, and this server IDL command
  // passes show as true.
  for (int id : {6025, 6024, 6045, 6046, 6047, 6048, 6006}) {
    chooseInSelection("shop");
    EXPECT_TRUE(command(id));
  }
  EXPECT_EQ(operations->calls,
            (std::vector<std::string>{"store shop", "verify shop", "cacheIdl shop", "serverIdl shown shop",
                                      "cacheCpp shop", "serverCpp shop", "clsFile shop"}));
  ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{66, 39}));
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"shop"});
  EXPECT_EQ(driver.messages()[1].inserts, std::vector<std::string>{"shop"});
  EXPECT_EQ(window->currentSubsystem, window->loadedSubsystems->findByName("shop"));
}

TEST_F(CommandsTest, TheSelectionListsTheLoadedSubsystemsInSortedOrder) {
  loadSubsystem("shop");
  loadSubsystem("Parts");
  loadSubsystem("base");
  // "Parts" falls between "base" and "shop", so the list is not sorted with upper case first. No
  // entry is chosen when the dialog opens.
  driver.expectDialog(kSubsystemSelectionDialog, [](vantri::Dialog& dialog) {
    vantri::DropDownList& list = dialog.dropDownList(kSubsystemChoiceList);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.itemText(0), "base");
    EXPECT_EQ(list.itemText(1), "Parts");
    EXPECT_EQ(list.itemText(2), "shop");
    EXPECT_EQ(list.selection(), -1);
    dialog.press(kCancelButton);
  });
  EXPECT_TRUE(command(kVerifySubsystemCommand));
}

TEST_F(CommandsTest, CancelInTheSelectionRunsNothingAndShowsNoMessage) {
  loadSubsystem("shop");
  for (int id : {6025, 6024, 6047}) {
    // After Cancel each command still counts as handled but runs nothing. currentSubsystem stays
    // null because no choice was made.
    driver.expectDialogPressing(kSubsystemSelectionDialog, kCancelButton);
    EXPECT_TRUE(command(id));
  }
  EXPECT_TRUE(operations->calls.empty());
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(window->currentSubsystem, nullptr);
}

TEST_F(CommandsTest, OkWithoutAChoiceAsksForOneAndKeepsTheSelectionOpen) {
  loadSubsystem("shop");
  // Help asks for panel 7064. OK with nothing chosen shows message 11, owned by the dialog, keeps
  // the dialog open and moves focus to the list. Cancel then closes it.
  driver.expectDialog(kSubsystemSelectionDialog, [this](vantri::Dialog& dialog) {
    dialog.press(kHelpButton);
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{11});
    EXPECT_EQ(driver.messages()[0].ownerId, kSubsystemSelectionDialog);
    EXPECT_EQ(dialog.focusControlId(), kSubsystemChoiceList);
    dialog.press(kCancelButton);
  });
  EXPECT_TRUE(command(kSaveSubsystemCommand));
  ASSERT_EQ(driver.helpRequests().size(), 1u);
  EXPECT_EQ(driver.helpRequests()[0].panel, 7064);
  EXPECT_TRUE(operations->calls.empty());
}

TEST_F(CommandsTest, AFailedStoreOrVerificationShowsNoSuccessMessage) {
  loadSubsystem("shop");
  // Both operations report failure, so neither success message appears, and the window shows no
  // message of its own either.
  operations->storeResult = false;
  operations->verifyResult = false;
  for (int id : {6025, 6024}) {
    chooseInSelection("shop");
    EXPECT_TRUE(command(id));
  }
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(CommandsTest, SubsystemDialogsOpenOnceSubsystemsAreLoaded) {
  loadSubsystem("shop");
  // With a subsystem loaded, these ids no longer show their refusal messages and open their
  // dialogs instead.
  for (int id : {6001, 6049, 6023}) EXPECT_TRUE(command(id));
  EXPECT_EQ(operations->calls, (std::vector<std::string>{"dialog createSubsystem", "dialog renameSubsystem",
                                                         "dialog loadedSubsystems"}));
}

TEST_F(CommandsTest, InitializeVersionRunsOnlyOnAnEmptyVersionWithNothingLoaded) {
  struct Case {
    bool loaded;
    PartListing listResult;
    std::vector<std::string> calls;
    std::vector<int> messages;
  };
  // Every case first asks for this listing, whatever else follows.
  const std::string list = "list <>%<:> RVSubsystemClassView";
  // initializeVersion runs only when nothing is loaded and the listing reports none. A found
  // listing, or a loaded subsystem with a listing that did not fail, gives message 59 with the
  // version and component as inserts. A failed listing shows nothing.
  const Case cases[] = {
      {false, PartListing::none, {list, "initializeVersion"}, {}},
      {false, PartListing::found, {list}, {59}},
      {false, PartListing::failed, {list}, {}},
      {true, PartListing::none, {list}, {59}},
      {true, PartListing::found, {list}, {59}},
      {true, PartListing::failed, {list}, {}},
  };
  for (const Case& c : cases) {
    // Loaded cases come after the unloaded ones, so shop is loaded once and stays loaded for the
    // rest.
    if (c.loaded && !window->loadedSubsystems) loadSubsystem("shop");
    operations->calls.clear();
    operations->listResult = c.listResult;
    driver.clearMessages();
    EXPECT_TRUE(command(kInitializeVersionCommand));
    EXPECT_EQ(operations->calls, c.calls);
    EXPECT_EQ(driver.messageNumbers(), c.messages);
    if (!c.messages.empty()) {
      EXPECT_EQ(driver.messages()[0].inserts,
                (std::vector<std::string>{window->versionString, window->componentString}));
    }
  }
}

TEST_F(CommandsTest, AnIntegratedClassFileIsAnnouncedWithItsSubsystem) {
  RVSubsystem* shop = loadSubsystem("shop");
  operations->integrated = shop;
  // The scroll box is moved away from 50 first, so the position checked afterwards comes from the
  // integrate command.
  window->horizontalScrollBar().moveScrollBoxTo(7);
  EXPECT_TRUE(command(kIntegrateClsCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{20});
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"shop"});
  EXPECT_EQ(window->horizontalScrollBar().scrollBoxPosition(), 50);
}

TEST_F(CommandsTest, ClassCommandsWorkOnTheLoadedClasses) {
  loadSmallTree();
  EXPECT_TRUE(command(kAddClassCommand));
  EXPECT_TRUE(command(kZoomCommand));
  // vertical is set to 0 first, so the expected 1 shows that the command toggled it.
  window->classView().vertical = 0;
  EXPECT_TRUE(command(kVerticalTreeCommand));
  EXPECT_EQ(window->classView().vertical, 1);
  EXPECT_TRUE(command(kSelectAllCommand));
  // Select all selects the four boxes, so one notebook opens for each box, in the order they were
  // added to the view.
  EXPECT_TRUE(command(kSelectedSettingsCommand));
  EXPECT_EQ(operations->calls,
            (std::vector<std::string>{"dialog addClass ", "dialog zoom", "notebook ADObject", "notebook A",
                                      "notebook BB", "notebook CCC"}));
}

TEST_F(CommandsTest, ARepositoryFailureThatReachesTheWindowIsShownAsMessage48) {
  loadSubsystem("shop");
  // storeSubsystem now throws an RVException pointer that no operation catches. The window shows
  // it as message 48, owned by the main window, with the exception's text in the first insert.
  operations->storeThrows = true;
  chooseInSelection("shop");
  EXPECT_TRUE(window->menuBar()->choose(kSaveSubsystemCommand));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{48});
  EXPECT_NE(driver.messages()[0].inserts.at(0).find("disk full"), std::string::npos)
      << driver.messages()[0].inserts.at(0);
  EXPECT_EQ(driver.messages()[0].ownerId, kMainWindowId);
}
