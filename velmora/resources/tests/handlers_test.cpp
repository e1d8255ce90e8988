// Handlers: the one attached last hears an event first, a consumed event goes
// no further, commands climb to the frame or dialog, and no exception leaves a
// handler: it becomes a message.
#include <stdexcept>

#include <QTimer>

#include "ui_fixture.h"
#include "user_input.h"

using namespace vantri;

namespace {

// Command 1 throws a std::exception and command 2 throws an int, which is not an exception object.
class Throwing : public CommandHandler {
public:
  bool onCommand(CommandEvent& event) override {
    if (event.commandId() == 1) throw std::runtime_error("the repository is gone");
    if (event.commandId() == 2) throw 42;
    return false;
  }
};

}  // namespace

// second, attached last, hears all three commands and consumes 8. first hears only what second
// left, 7 and 9, and consumes 7.
TEST_F(UiTest, TheHandlerAttachedLastHearsFirstAndConsumingStopsTheEvent) {
  CommandLog first({7}), second({8});
  first.handleEventsFor(frame);
  second.handleEventsFor(frame);
  for (int id : {7, 8, 9}) {
    CommandEvent event(frame, id);
    frame.dispatchCommand(event);
  }
  EXPECT_EQ(second.commands, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(first.commands, (std::vector<int>{7, 9}));
}

// Button 500 on page 111 climbs to the notebook and then to frame 5007. It stops there: the main
// frame, which owns that frame, hears nothing.
TEST_F(UiTest, CommandsClimbFromControlToPageToFrameAndStopThere) {
  FrameWindow settings(ui, 5007, &frame);
  Notebook notebook(5005, settings);
  TemplateWindow& page = notebook.addPage(std::make_unique<TemplateWindow>(111, notebook), "Attributes");
  CommandLog onPage, onNotebook, onSettings, onMain;
  onPage.handleEventsFor(page);
  onNotebook.handleEventsFor(notebook);
  onSettings.handleEventsFor(settings);
  onMain.handleEventsFor(frame);
  page.press(500);
  EXPECT_EQ(onPage.commands, std::vector<int>{500});
  EXPECT_EQ(onNotebook.commands, std::vector<int>{500});
  EXPECT_EQ(onSettings.commands, std::vector<int>{500});
  EXPECT_TRUE(onMain.commands.empty()) << "the owner of a frame does not hear its commands";
}

// Each exception becomes an error message owned by frame 5000, and dispatch returns true. The int
// has no text of its own, so it gets the generic text.
TEST_F(UiTest, AnExceptionInAHandlerBecomesAMessageAndCountsAsConsumed) {
  Throwing throwing;
  throwing.handleEventsFor(frame);
  CommandEvent failing(frame, 1), odd(frame, 2);
  EXPECT_TRUE(frame.dispatchCommand(failing));
  EXPECT_TRUE(frame.dispatchCommand(odd));
  ASSERT_EQ(driver.messages().size(), 2u);
  EXPECT_EQ(driver.messages()[0].text, "the repository is gone");
  EXPECT_EQ(driver.messages()[0].style.icon, MessageIcon::error);
  EXPECT_EQ(driver.messages()[0].ownerId, 5000);
  EXPECT_EQ(driver.messages()[1].text, "An unexpected error stopped the operation.");
}

// A reporter replaces the message: it gets the owning window, here dialog 360, and the exception,
// and no message is shown.
TEST_F(UiTest, TheProgramMayReportExceptionsItsOwnWay) {
  std::vector<std::string> reported;
  ui.setExceptionReporter([&](Window* owner, std::exception_ptr failure) {
    reported.push_back(std::to_string(owner ? owner->id() : 0) + " " + describeException(failure));
  });
  Throwing throwing;
  Dialog dialog(360, frame);
  throwing.handleEventsFor(dialog);
  CommandEvent failing(dialog, 1);
  dialog.dispatchCommand(failing);
  EXPECT_EQ(reported, std::vector<std::string>{"360 the repository is gone"});
  EXPECT_TRUE(driver.messages().empty());
}

// `earlier` was attached first, so it would hear after closer. closer destroys the window
// mid-dispatch, dispatch stops, and earlier hears nothing.
TEST_F(UiTest, AHandlerMayDestroyTheWindowThatCalledIt) {
  struct Closer : CommandHandler {
    std::unique_ptr<FrameWindow> window;
    bool onCommand(CommandEvent&) override {
      window.reset();
      return false;
    }
  } closer;
  closer.window = std::make_unique<FrameWindow>(ui, 5007, &frame);
  CommandLog earlier;
  earlier.handleEventsFor(*closer.window);
  closer.handleEventsFor(*closer.window);
  CommandEvent event(*closer.window, 5);
  EXPECT_TRUE(closer.window->dispatchCommand(event)) << "a window gone counts as consumed";
  EXPECT_TRUE(earlier.commands.empty());
}

// One log outlives its window and one window outlives its log. A new window then has no handlers,
// so dispatch returns false.
TEST_F(UiTest, HandlersAndWindowsMayGoInEitherOrder) {
  auto log = std::make_unique<CommandLog>();
  {
    FrameWindow window(ui, 5007, &frame);
    log->handleEventsFor(window);
    CommandLog shortLived;
    shortLived.handleEventsFor(window);
  }
  log.reset();
  FrameWindow window(ui, 5007, &frame);
  CommandEvent event(window, 1);
  EXPECT_FALSE(window.dispatchCommand(event));
}

// The arrow key goes to onVirtualKey with its Qt key code. A key with text goes to onCharacterKey.
TEST_F(UiTest, KeysReachTheKeyboardHandlerAsVirtualOrCharacterKeys) {
  struct Keys : KeyboardHandler {
    bool onVirtualKey(KeyEvent& event) override {
      log.push_back("virtual " + std::to_string(event.virtualKey()));
      return true;
    }
    bool onCharacterKey(KeyEvent& event) override {
      log.push_back("character " + event.text());
      return false;
    }
    std::vector<std::string> log;
  } keys;
  Canvas view(32776, frame);
  keys.handleEventsFor(view);
  pressKey(view, Qt::Key_Left);
  pressKey(view, Qt::Key_A, "a");
  EXPECT_EQ(keys.log, (std::vector<std::string>{"virtual " + std::to_string(Qt::Key_Left), "character a"}));
}

// The zero-delay timer fires once run() has started its loop. Closing the main frame ends the loop
// with 0.
TEST_F(UiTest, TheApplicationLoopEndsWhenTheMainFrameCloses) {
  frame.show();
  QTimer::singleShot(0, [this] { frame.close(); });
  EXPECT_EQ(Application::run(frame), 0);
  EXPECT_TRUE(frame.isClosed());
}

// Qt deletes child widgets with their parent, so the slider's widget becomes null. The calls on
// the slider and the bar must then return normally, with the arm offset reading 0.
TEST_F(UiTest, AControlMayOutliveTheWindowItWasMadeIn) {
  auto dialog = std::make_unique<Dialog>(340, frame);
  auto slider = std::make_unique<Slider>(341, *dialog, 10);
  auto owner = std::make_unique<FrameWindow>(ui, 5007, &frame);
  auto bar = std::make_unique<ScrollBar>(9000, *owner, true);
  dialog.reset();
  owner.reset();
  EXPECT_EQ(slider->widget(), nullptr) << "Qt took the widget with its parent";
  slider->moveArmToTick(3);
  EXPECT_EQ(slider->armTickOffset(), 0);
  bar->scroll(lineDown);
}
