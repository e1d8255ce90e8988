// Dialogs built from templates, driven by scripts by template and control id,
// and what happens when a script meets a dialog it did not expect.
#include <QApplication>
#include <QTimer>

#include "message_box.h"
#include "text.h"
#include "qt_driver.h"
#include "template_window.h"
#include "ui_fixture.h"
#include "user_input.h"

using namespace vantri;

namespace {

// A dialog of the component's shape: OK refuses a blank field with message 22
// and the focus in the field, else keeps the text and closes with 1.
class ComponentLikeDialog : public Dialog, public CommandHandler {
public:
  // Template 360 (kComponentDialog) starts with the caller's text in field 361, and the dialog
  // handles its own commands. component_ refers to the caller's string, which must outlive the
  // dialog and is written only when OK is accepted.
  explicit ComponentLikeDialog(Window& owner, std::string& component) : Dialog(360, owner), component_(component) {
    entryField(361).setText(component);
    CommandHandler::handleEventsFor(*this);
  }
  // `heard` records every command id before it is handled, including a refused OK.
  bool onCommand(CommandEvent& event) override {
    heard.push_back(event.commandId());
    switch (event.commandId()) {
      case 502:
        // Blank covers whitespace too: "  \t" is refused below. Returning false leaves the command
        // unconsumed, so the dialog stays open with the focus back in the field.
        if (isBlank(entryField(361).text())) {
          MessageBox(*this).showCatalogMessage(22, {}, "Enter a component.");
          entryField(361).setFocus();
          return false;
        }
        component_ = entryField(361).text();
        dismiss(1);
        return true;
      case 503:
        dismiss(0);
        return true;
      default:
        return false;
    }
  }
  std::vector<int> heard;

private:
  std::string& component_;
};

}  // namespace

class DialogTest : public UiTest {};

// expectDialog queues a script that the driver runs when dialog 360 opens modally. verify()
// returns an empty string when every queued script ran without failure.
TEST_F(DialogTest, ScriptSetsAFieldAndPressesOkById) {
  std::string component = "old";
  driver.expectDialog(360, [](Dialog& dialog) {
    EXPECT_EQ(dialog.title(), "Ostraval Component");
    EXPECT_EQ(dialog.entryField(361).text(), "old");
    dialog.entryField(361).type("parts");
    EXPECT_TRUE(dialog.press(502));
  });
  ComponentLikeDialog dialog(frame, component);
  EXPECT_EQ(dialog.showModally(), 1);
  EXPECT_EQ(component, "parts");
  EXPECT_EQ(driver.dialogsRun(), std::vector<int>{360});
  EXPECT_EQ(driver.verify(), "");
}

// Trace: whitespace is typed with the focus on OK, so message 22 appears, the dialog stays open,
// and the focus returns to 361. After "c" is typed, the second press is accepted. The recorded
// message carries the dialog's id and title.
TEST_F(DialogTest, RefusedOkShowsItsMessageAndKeepsTheDialogOpenWithTheFocusInTheField) {
  std::string component;
  driver.expectDialog(360, [](Dialog& dialog) {
    dialog.entryField(361).type("  \t");
    dialog.pushButton(502).setFocus();
    dialog.press(502);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), 361);
    dialog.entryField(361).type("c");
    dialog.press(502);
  });
  ComponentLikeDialog dialog(frame, component);
  dialog.showModally();
  EXPECT_EQ(component, "c");
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].number, 22);
  EXPECT_EQ(driver.messages()[0].ownerId, 360);
  EXPECT_EQ(driver.messages()[0].title, "Ostraval Component");
}

// Both a window close request and Esc turn into command 503, the only one heard. Each round
// dismisses with 0 and leaves the component unchanged. The two scripts are used in queue order,
// one per round.
TEST_F(DialogTest, ClosingTheWindowOrEscPressesItsCloseButton) {
  std::string component = "kept";
  driver.expectDialog(360, [](Dialog& dialog) { dialog.requestClose(); });
  driver.expectDialog(360, [](Dialog& dialog) { pressKey(dialog, Qt::Key_Escape); });
  for (int round = 0; round < 2; ++round) {
    ComponentLikeDialog dialog(frame, component);
    EXPECT_EQ(dialog.showModally(), 0);
    EXPECT_EQ(dialog.heard, std::vector<int>{503});
  }
  EXPECT_EQ(component, "kept");
}

// Template 900, built in code, has only a text and no close button. A close request still
// dismisses it with 0. It uses its own Ui and resources but the fixture's driver.
TEST_F(DialogTest, CloseWithoutACloseButtonDismissesWithZero) {
  Resources resources;
  resources.add(TemplateBuilder(900, "Plain").text(901, "text").build());
  Ui plainUi(std::move(resources), driver);
  FrameWindow owner(plainUi, 1);
  driver.expectDialog(900, [](Dialog& dialog) { dialog.requestClose(); });
  Dialog dialog(900, owner);
  EXPECT_EQ(dialog.showModally(), 0);
  EXPECT_TRUE(dialog.isDismissed());
}

// Pressing 504 opens the inner dialog modally inside the outer script. The driver runs the next
// queued script, a single press of 503, for it. The outer script then presses 502, which dismisses
// with 2.
TEST_F(DialogTest, DialogsOpenedByADialogFollowTheScriptInOrder) {
  struct Opener : Dialog, CommandHandler {
    explicit Opener(Window& owner) : Dialog(320, owner) { CommandHandler::handleEventsFor(*this); }
    bool onCommand(CommandEvent& event) override {
      if (event.commandId() == 504) {
        std::string inner;
        innerResult = ComponentLikeDialog(*this, inner).showModally();
      } else if (event.commandId() == 502) {
        dismiss(2);
      }
      return true;
    }
    int innerResult = -1;
  };
  driver.expectDialog(320, [](Dialog& dialog) {
    dialog.press(504);
    dialog.press(502);
  });
  driver.expectDialogPressing(360, 503);
  Opener opener(frame);
  EXPECT_EQ(opener.showModally(), 2);
  EXPECT_EQ(opener.innerResult, 0);
  EXPECT_EQ(driver.dialogsRun(), (std::vector<int>{320, 360}));
}

// A driver of its own, whose failures the test reads instead of failing on them.
class UnscriptedDialogTest : public ::testing::Test {
protected:
  // driver is declared before ui, which is built from it, so it exists first and goes last.
  ScriptedDriver driver;
  Ui ui{velmoraResources(), driver};
  FrameWindow frame{ui, 5000};
};

// With no script queued, dialog 326 is dismissed at once with 0 and a failure is recorded. Dialog
// 360, opened while 320 was expected, fails the same way and leaves 320 pending. verify() lists
// every failure and then each unused expectation, one line each.
TEST_F(UnscriptedDialogTest, AnUnexpectedDialogFailsTheScriptInsteadOfWaiting) {
  Dialog unscripted(326, frame);
  EXPECT_EQ(unscripted.showModally(), 0);
  EXPECT_TRUE(unscripted.isDismissed());
  driver.expectDialog(320, [](Dialog& dialog) { dialog.press(502); });
  Dialog unexpected(360, frame);
  EXPECT_EQ(unexpected.showModally(), 0);
  EXPECT_TRUE(unexpected.isDismissed());
  EXPECT_EQ(driver.failures(), (std::vector<std::string>{"unexpected dialog 326, no dialog was expected",
                                                         "unexpected dialog 360, expected dialog 320"}));
  EXPECT_EQ(driver.verify(),
            "unexpected dialog 326, no dialog was expected\nunexpected dialog 360, expected dialog 320\n"
            "dialog 320 never opened\n");
}

// Four rounds: one script leaves the dialog open; two use entry-field ids the template lacks, 999
// and the button id 502; one presses a missing button. Each failure is followed by "still open",
// seven in all, and every round still returns 0.
TEST_F(UnscriptedDialogTest, AScriptThatLeavesTheDialogOpenOrUsesAWrongIdFails) {
  driver.expectDialog(360, [](Dialog& dialog) { dialog.entryField(361).type("x"); });
  driver.expectDialog(360, [](Dialog& dialog) { dialog.entryField(999).type("x"); });
  driver.expectDialog(360, [](Dialog& dialog) { dialog.entryField(502).type("x"); });
  driver.expectDialogPressing(360, 999);
  for (int round = 0; round < 4; ++round) {
    Dialog dialog(360, frame);
    EXPECT_EQ(dialog.showModally(), 0);
    EXPECT_TRUE(dialog.isDismissed());
  }
  EXPECT_EQ(driver.failures(),
            (std::vector<std::string>{"dialog 360 was still open after its script",
                                      "the script of dialog 360 failed: template 360 has no entry field 999",
                                      "dialog 360 was still open after its script",
                                      "the script of dialog 360 failed: template 360 has no entry field 502",
                                      "dialog 360 was still open after its script",
                                      "dialog 360 has no button 999 to press",
                                      "dialog 360 was still open after its script"}));
}

// QtDriver runs a real modal loop. The zero-delay timer fires inside that loop, and dismiss(7)
// ends it with 7. The field's text is still readable after showModally returns.
TEST_F(UnscriptedDialogTest, TheQtDriverRunsARealModalLoopUntilTheDialogIsDismissed) {
  QtDriver qtDriver;
  Ui qtUi(velmoraResources(), qtDriver);
  FrameWindow owner(qtUi, 5000);
  Dialog dialog(324, owner);
  QTimer::singleShot(0, [&dialog] {
    dialog.entryField(325).type("orders");
    dialog.dismiss(7);
  });
  EXPECT_EQ(dialog.showModally(), 7);
  EXPECT_EQ(dialog.entryField(325).text(), "orders");
}
