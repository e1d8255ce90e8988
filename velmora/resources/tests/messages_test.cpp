// Message boxes, help requests and file choices through the driver: what the
// scripted driver records and answers, and what the help window shows.
#include "testing/test_files.h"
#include "ui_fixture.h"

using namespace vantri;

TEST_F(UiTest, MessageBoxesGoThroughTheDriverWithNumberInsertsAndOwner) {
  Dialog selection(320, frame);
  // The owner is the selection dialog, so the recorded message carries that dialog's id and its
  // title.
  MessageBox(selection).showCatalogMessage(62, {"orders", "f|r|w"}, "A subsystem named orders is already stored.");
  MessageBox(frame).show("plain text");
  ASSERT_EQ(driver.messages().size(), 2u);
  const ShownMessage& first = driver.messages()[0];
  EXPECT_EQ(first.number, 62);
  EXPECT_EQ(first.inserts, (std::vector<std::string>{"orders", "f|r|w"}));
  EXPECT_EQ(first.ownerId, 320);
  // The title comes from the owner dialog's template, not from the message.
  EXPECT_EQ(first.title, "Subsystem Selection");
  // A message that asks no question is recorded with the answer ok and needs no script.
  EXPECT_EQ(first.answer, MessageAnswer::ok);
  // Plain text carries message number 0, and the owner id is the frame's 5000.
  EXPECT_EQ(driver.messages()[1].number, 0);
  EXPECT_EQ(driver.messages()[1].ownerId, 5000);
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{62, 0}));
}

TEST_F(UiTest, QuestionsTakeTheScriptedAnswers) {
  MessageStyle question{MessageButtons::yesNo, MessageIcon::question, true};
  // Answers queue up and each question takes the first one left, so the first question gets yes
  // and the second gets no.
  driver.answerNextQuestion(MessageAnswer::yes).answerNextQuestion(MessageAnswer::no);
  EXPECT_EQ(MessageBox(frame).show("Are you sure that you want to delete class Order?", question), MessageAnswer::yes);
  EXPECT_EQ(MessageBox(frame).show("Are you sure that you want to exit the Velmora?", question), MessageAnswer::no);
  EXPECT_TRUE(driver.messages()[0].style.systemModal);
  EXPECT_EQ(driver.verify(), "");
}

// Builds its own driver instead of using UiTest, whose failure hook would turn the failures this
// test expects into test failures.
TEST(UnscriptedQuestion, IsAnsweredNoAndFailsTheScript) {
  ScriptedDriver driver;
  Ui ui(velmoraResources(), driver);
  FrameWindow frame(ui, 5000);
  // With no answer scripted, a yes/no question gets no, and an ok/cancel question (below) gets
  // cancel. Each is also recorded as a failure.
  EXPECT_EQ(MessageBox(frame).show("Exit?", {MessageButtons::yesNo, MessageIcon::question, false}), MessageAnswer::no);
  EXPECT_EQ(MessageBox(nullptr, ui).show("Go on?", {MessageButtons::okCancel, MessageIcon::question, false}),
            MessageAnswer::cancel);
  EXPECT_EQ(driver.failures(), (std::vector<std::string>{"no answer scripted for the question \"Exit?\"",
                                                         "no answer scripted for the question \"Go on?\""}));
}

TEST_F(UiTest, FileChoicesComeFromTheScript) {
  // Queued like the answers. The empty second choice is what chooseFile returns when the person
  // cancels.
  driver.chooseFileNext("/models/orders.cls").chooseFileNext("");
  FileDialogSettings settings{"CLS File Name Specification", "Load", "*.cls"};
  EXPECT_EQ(chooseFile(frame, settings), "/models/orders.cls");
  EXPECT_EQ(chooseFile(frame, settings), "") << "the person cancelled";
}

TEST(UnscriptedFileChoice, IsCancelledAndFailsTheScript) {
  ScriptedDriver driver;
  Ui ui(velmoraResources(), driver);
  FrameWindow frame(ui, 5000);
  EXPECT_EQ(chooseFile(frame, {"CLS File Name Specification", "Load", "*.cls"}), "");
  EXPECT_EQ(driver.failures(), std::vector<std::string>{"unexpected file dialog \"CLS File Name Specification\""});
}

class HelpTest : public UiTest {
protected:
  HelpTest() {
    driver.displayHelp();
    // A panel starts with a line holding "panel", its number and its title. The text follows, and
    // a blank line ends the panel.
    testing_support::writeFile(folder.file("pxna.hlp"), "panel 2002 Class Description\nWhat the class is for.\n\n"
                                                        "panel 7027 General Page\nName and super class.\n");
    help.addLibrary(folder.file("pxna.hlp"));
    help.setTitle("PXNA Velmora Help");
  }
  // Declared before help, so folder is built first. The constructor body, which writes the
  // library, runs after both members exist.
  testing_support::TempDir folder;
  HelpWindow help{frame};
};

TEST_F(HelpTest, ShowsAPanelByNumberWithItsTitleAndText) {
  help.showPanel(2002);
  EXPECT_TRUE(help.isShown());
  EXPECT_EQ(help.shownHeading(), "Class Description");
  EXPECT_EQ(help.shownText(), "What the class is for.");
  // A number the library lacks still shows the window, with a heading and text that name the panel
  // and the library file.
  help.showPanel(9);
  EXPECT_EQ(help.shownHeading(), "Help panel 9");
  EXPECT_EQ(help.shownText(), "The help library " + folder.file("pxna.hlp") + " has no panel 9.");
  ASSERT_EQ(driver.helpRequests().size(), 2u);
  EXPECT_EQ(driver.helpRequests()[1].panel, 9);
}

TEST_F(HelpTest, ListsTheContentsAndExplainsItself) {
  help.showContents();
  EXPECT_EQ(help.shownHeading(), "Contents");
  // The contents list each panel as its number and title, one line each, in file order.
  EXPECT_EQ(help.shownText(), "2002 Class Description\n7027 General Page");
  help.showUsingHelp();
  EXPECT_EQ(help.shownHeading(), "Using help");
  EXPECT_EQ(driver.helpRequests()[0].kind, HelpRequestKind::contents);
  EXPECT_EQ(driver.helpRequests()[1].kind, HelpRequestKind::usingHelp);
}

TEST_F(HelpTest, AMalformedLibrarySaysWhereItIsWrong) {
  // The third line of the file repeats panel 1, so the library is rejected. The error names the
  // file, the line and the earlier definition.
  testing_support::writeFile(folder.file("bad.hlp"), "panel 1 One\ntext\npanel 1 Again\n");
  help.addLibrary(folder.file("bad.hlp"));
  help.showPanel(1);
  EXPECT_EQ(help.shownHeading(), "Help is not available");
  EXPECT_EQ(help.shownText(), folder.file("bad.hlp") + ":3: panel 1 is already defined on line 1");
  // No library is in use after the failed load, even though pxna.hlp was added before it.
  EXPECT_EQ(help.library(), nullptr);
}

TEST(ProductionHelp, TheQtDriverShowsTheHelpWindowAtOnce) {
  QtDriver driver;
  Ui ui(velmoraResources(), driver);
  FrameWindow frame(ui, 5000);
  HelpWindow help(frame);
  // The real QtDriver reads the help file from the source tree, in the folder that VELM_SOURCE_DIR
  // names.
  help.addLibrary(std::string(VELM_SOURCE_DIR) + "/velmora/nls/pxna.hlp");
  help.showPanel(4000);
  EXPECT_TRUE(help.isShown());
  EXPECT_EQ(help.shownHeading(), "Velmora");
}
