// Frames: the menu bar from its resource, the information area, pop-up menus
// chosen by id, extensions around the client, and closing.
#include <QApplication>

#include "ui_fixture.h"

using namespace vantri;

// Every test here logs the commands that reach the main frame (5000).
class FrameTest : public UiTest {
protected:
  FrameTest() { commands.handleEventsFor(frame); }
  CommandLog commands;
};

TEST_F(FrameTest, TakesItsTitleFromTheStringOfItsId) { EXPECT_EQ(frame.title(), "Ostraval PXNA Velmora"); }

// The menu bar from resource 5000 becomes the frame's menu bar and has 33 commands. choose()
// succeeds only for an existing enabled item, 6047 included from a sub-menu. Disabled 6014 and
// unknown 4711 return false and send nothing.
TEST_F(FrameTest, MenuItemsReachTheFramesCommandHandlerUnlessDisabled) {
  MenuBar menu(5000, frame);
  EXPECT_EQ(frame.menuBar(), &menu);
  EXPECT_EQ(menu.commands().size(), 33u);
  EXPECT_EQ(menu.itemText(6026), "Integrate &CLS...");
  for (int command : {6018, 6010, 6011, 6012, 6014, 6022}) menu.disableItem(command);
  EXPECT_TRUE(menu.choose(6001));
  EXPECT_TRUE(menu.choose(6047));  // inside the sub-menu Generate/C++
  EXPECT_FALSE(menu.choose(6014));
  EXPECT_FALSE(menu.choose(4711));
  EXPECT_FALSE(menu.isItemEnabled(6022));
  EXPECT_TRUE(menu.isItemEnabled(6035));
  EXPECT_EQ(commands.commands, (std::vector<int>{6001, 6047}));
  EXPECT_EQ(commands.sources, (std::vector<CommandSource>{CommandSource::menu, CommandSource::menu}));
}

// Highlighting shows the string whose id is the command id. 6045 has no string, so the default
// text, string 5999, shows.
TEST_F(FrameTest, InformationAreaShowsTheStringOfTheHighlightedItem) {
  MenuBar menu(5000, frame);
  InfoArea info(frame);
  info.setDefaultText(*ui.resources().string(5999));
  EXPECT_EQ(info.text(), *ui.resources().string(5999));
  menu.highlight(6001);
  EXPECT_EQ(info.text(), "Define a new subsystem");
  menu.highlight(6045);  // no string of its own: the default text
  EXPECT_EQ(info.text(), *ui.resources().string(5999));
}

// Answers are queued in order; 0 means nothing is chosen, so show() returns 0 and sends no
// command. The view's log consumes only 6057, so 6052 goes on to the frame. popups() records each
// show's point and owner.
TEST_F(FrameTest, APopupMenuChosenByIdReachesItsOwner) {
  Canvas view(32776, frame);
  CommandLog viewCommands({6057});
  viewCommands.handleEventsFor(view);
  driver.choosePopupItem(5003, 6057).choosePopupItem(5009, 0).choosePopupItem(5003, 6052);
  PopupMenu classMenu(5003, view);
  EXPECT_EQ(classMenu.show({40, 50}), 6057);
  EXPECT_EQ(PopupMenu(5009, view).show({1, 2}), 0);
  EXPECT_EQ(PopupMenu(5003, view).show({3, 4}), 6052);
  EXPECT_EQ(viewCommands.commands, (std::vector<int>{6057, 6052}));
  EXPECT_EQ(viewCommands.sources, (std::vector<CommandSource>{CommandSource::popupMenu, CommandSource::popupMenu}));
  EXPECT_EQ(commands.commands, std::vector<int>{6052}) << "what the view does not consume goes on to its frame";
  ASSERT_EQ(driver.popups().size(), 3u);
  EXPECT_EQ(driver.popups()[0].at, (Point{40, 50}));
  EXPECT_EQ(driver.popups()[0].ownerId, 32776);
}

// A menu with no queued answer, or an answer naming a disabled item, makes show() return 0 and
// records a failure.
TEST(PopupScript, AnUnexpectedMenuOrADisabledItemFailsTheScript) {
  ScriptedDriver driver;
  Ui ui(velmoraResources(), driver);
  FrameWindow frame(ui, 5000);
  Canvas view(32776, frame);
  EXPECT_EQ(PopupMenu(5009, view).show({0, 0}), 0);
  driver.choosePopupItem(5003, 6055);
  PopupMenu menu(5003, view);
  menu.disableItem(6055);
  EXPECT_EQ(menu.show({0, 0}), 0);
  EXPECT_EQ(driver.failures(),
            (std::vector<std::string>{"unexpected pop-up menu 5009", "pop-up menu 5003 has no enabled item 6055"}));
}

// Extensions can be added before or after setClient. Processing events lets the layout settle
// before the rectangles are read.
TEST_F(FrameTest, ExtensionsSitAroundTheClient) {
  Canvas client(32776, frame);
  StaticText status(5001, frame);
  ScrollBar vertical(9000, frame, true);
  ScrollBar horizontal(9001, frame, false);
  status.setText("Version: f|r|w   Component: c");
  frame.addExtension(status, FrameWindow::Side::above, 0, true);
  frame.setClient(client);
  frame.addExtension(vertical, FrameWindow::Side::right);
  frame.addExtension(horizontal, FrameWindow::Side::below);
  frame.moveSizeTo({10, 20, 610, 420});
  frame.show();
  QApplication::processEvents();
  EXPECT_EQ(frame.client(), &client);
  Rect view = client.rect();
  EXPECT_GE(view.top, status.rect().bottom);
  EXPECT_EQ(vertical.rect().left, view.right);
  EXPECT_EQ(horizontal.rect().top, view.bottom);
  EXPECT_EQ(horizontal.rect().left, view.left);
  EXPECT_EQ(horizontal.rect().width(), view.width());
  EXPECT_GT(view.width(), 500);
  // The frame reports exactly the rectangle it was moved to.
  EXPECT_EQ(frame.rect(), (Rect{10, 20, 610, 420}));
}

// With keepOpen the log consumes the close system command, so close() returns false and the frame
// stays visible. Both attempts reach the handler.
TEST_F(FrameTest, AHandlerThatConsumesTheCloseKeepsTheFrameOpen) {
  frame.show();
  commands.keepOpen = true;
  EXPECT_FALSE(frame.close());
  EXPECT_TRUE(frame.isVisible());
  commands.keepOpen = false;
  EXPECT_TRUE(frame.close());
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(commands.systemCommands, (std::vector<int>{kSystemCommandClose, kSystemCommandClose}));
}

// Frame 5007 is created with new and never deleted here, because auto delete makes it delete
// itself. lifeToken() expires when it is destroyed, and that happens only when pending events are
// processed after the close.
TEST_F(FrameTest, AnAutoDeletedFrameGoesOnceItsCloseIsOver) {
  auto* notebook = new FrameWindow(ui, 5007, &frame);
  EXPECT_EQ(notebook->title(), "Object Settings");
  notebook->setAutoDeleteObject();
  std::weak_ptr<int> alive = notebook->lifeToken();
  notebook->show();
  notebook->close();
  EXPECT_FALSE(alive.expired()) << "not while the close is being handled";
  QApplication::processEvents();
  EXPECT_TRUE(alive.expired());
}
