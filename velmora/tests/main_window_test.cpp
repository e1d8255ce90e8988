// The main window: its start from the configuration, the frame it builds, the
// exit question and "velmora.ini" written back, and the scroll bars.
#include <QApplication>
#include <filesystem>

#include "editor_fixture.h"
#include "testing/test_files.h"

using namespace velmora;
using namespace velmora_testing;
using testing_support::readFile;
using testing_support::writeFile;
using vantri::MessageAnswer;

namespace {
// The message folder in the source tree; the cases below expect the catalog and the help library
// to be found there, whether through NLSPATH or beside the program.
const std::string kNls = VELM_SOURCE_DIR "/velmora/nls";
}

TEST_F(EditorTest, StartsWithTheVersionAndComponentOfTheConfigurationFile) {
  // The four lines are read in order as family, release, workarea and component, and the status
  // text joins the first three with "|", so "f", "r", "w" show as "f|r|w".
  writeFile(configPath(), "f\nr\nw\nc\n");
  MainWindow& main = start();
  EXPECT_EQ(main.versionString, "f|r|w");
  EXPECT_EQ(main.componentString, "c");
  EXPECT_EQ(main.statusText().text(), "Version: f|r|w   Component: c");
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(EditorTest, AShortConfigurationFileGivesMessage52AndTheDefaults) {
  // With the fourth line missing, message 52 is owned by the main window, and all four values fall
  // back to their defaults, including the three lines that were present.
  writeFile(configPath(), "f\nr\nw\n");
  MainWindow& main = start();
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{52});
  EXPECT_EQ(driver.messages()[0].ownerId, kMainWindowId);
  EXPECT_EQ(main.statusText().text(), "Version: family|release|workarea   Component: component");
}

TEST_F(EditorTest, WithoutAFileAMissingReleaseGivesMessage78AndKeepsTheComponentOfTheEnvironment) {
  // No configuration file is written, so the values come from the environment; RV_RELEASE is
  // unset, which gives message 78 and the default version even though family and workarea are set,
  // while the component "parts" is kept.
  environment["RV_COMPONENT"] = "parts";
  environment["RV_FAMILY"] = "f";
  environment["RV_WORKAREA"] = "w";
  MainWindow& main = start();
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{78});
  EXPECT_EQ(main.statusText().text(), "Version: family|release|workarea   Component: parts");
}

TEST_F(EditorTest, MessagesAreTheCatalogsTextsFoundAlongNlsPathElseBesideTheProgram) {
  EXPECT_EQ(MainWindowOptions().programFolder, win32::programFolder()) << "by default the program's own";
  struct Case {
    std::string nlsPath;
    std::string programFolder;
  };
  // The first case's NLSPATH has two elements split by ':', and only the second reaches kNls, so
  // the search must go past the first; in the second case NLSPATH holds no catalog, so the program
  // folder, set to kNls, is used.
  const Case cases[] = {
      {folder() + "/nothing%N:" + kNls + "%n", folder()},
      {folder(), kNls},  // NLSPATH leads nowhere: the files beside the program
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nlsPath);
    environment["NLSPATH"] = c.nlsPath;
    programFolder = c.programFolder;
    driver.clearMessages();
    MainWindow& main = start();
    EXPECT_EQ(main.catalogPath, kNls + "/velmmsgw.msg");
    EXPECT_EQ(main.helpLibraryPath, kNls + "/pxna.hlp");
    // Each run sets no RV_COMPONENT and no release, so both cases show 77 and then 78, in that
    // order.
    ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{77, 78}));
    EXPECT_EQ(driver.messages()[0].text,
              "The variable RV_COMPONENT is not set; the editor uses the component \"component\".");
  }
}

TEST_F(EditorTest, WithoutNlsPathTheBareNamesAreUsedAndAMissingCatalogSaysSo) {
  // Without NLSPATH the bare file names are used, and no catalog is found under them, so message
  // 52 carries the fallback text instead of its catalog text.
  environment.erase("NLSPATH");
  writeFile(configPath(), "f\nr\n");
  MainWindow& main = start();
  EXPECT_EQ(main.catalogPath, "velmmsgw.msg");
  EXPECT_EQ(main.helpLibraryPath, "pxna.hlp");
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{52});
  EXPECT_EQ(driver.messages()[0].text, "Unable to load text from message file.");
}

TEST_F(EditorTest, TheFrameTakes85PercentOfTheDesktopInItsMiddle) {
  MainWindow& main = start();
  // Right plus left is 1000 and bottom plus top is 800, so the frame is 850 by 680, which is 85%
  // of a 1000 by 800 desktop with equal margins of 75 and 60.
  EXPECT_EQ(main.rect(), (vantri::Rect{75, 60, 925, 740}));
  EXPECT_EQ(main.title(), "Ostraval PXNA Velmora");
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.client(), &main.classView());
  EXPECT_EQ(main.classView().id(), kClassViewId);
  EXPECT_EQ(main.classView().pointSize(), 8);
  EXPECT_EQ(main.classView().font(), (vantri::Font{"Times New Roman", 8}));
  // The scroll bars lie along the class view's bottom and right edges, and the status text lies
  // above it.
  EXPECT_EQ(main.horizontalScrollBar().rect().top, main.classView().rect().bottom);
  EXPECT_EQ(main.verticalScrollBar().rect().left, main.classView().rect().right);
  EXPECT_TRUE(main.verticalScrollBar().isVertical());
  EXPECT_LE(main.statusText().rect().bottom, main.classView().rect().top);
  EXPECT_EQ(main.helpWindow->title(), "PXNA Velmora Help");
}

TEST_F(EditorTest, TheMenuBarDisablesTheItemsNothingEnables) {
  MainWindow& main = start();
  std::vector<int> disabled;
  for (int command : main.menuBar()->commands())
    if (!main.menuBar()->isItemEnabled(command)) disabled.push_back(command);
  // Sorting makes the check independent of the order in which the menu bar lists its commands.
  std::sort(disabled.begin(), disabled.end());
  EXPECT_EQ(disabled, (std::vector<int>{6010, 6011, 6012, 6014, 6018, 6022}));
}

TEST_F(EditorTest, TheInformationAreaShowsTheHighlightedItemsString) {
  MainWindow& main = start();
  // String 5999 is the text shown when the highlighted item has none of its own, as the Generate
  // Server IDL command shows below.
  const std::string defaultText = *ui.resources().string(5999);
  EXPECT_EQ(main.infoArea()->text(), defaultText);
  main.menuBar()->highlight(kClearAllCommand);
  EXPECT_EQ(main.infoArea()->text(), "Clear all subsystems from Velmora's memory");
  main.menuBar()->highlight(kGenerateServerIdlCommand);
  EXPECT_EQ(main.infoArea()->text(), defaultText);
}

TEST_F(EditorTest, AnsweringNoToTheExitQuestionKeepsTheWindowAndTheFile) {
  writeFile(configPath(), "f\nr\nw\nc\n");
  // The write time is kept to show that answering no does not even rewrite the same content.
  auto before = std::filesystem::last_write_time(configPath());
  MainWindow& main = start();
  driver.answerNextQuestion(MessageAnswer::no);
  EXPECT_FALSE(main.close());
  EXPECT_TRUE(main.isVisible());
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text, "Are you sure that you want to exit the Velmora?");
  EXPECT_EQ(driver.messages()[0].style.buttons, vantri::MessageButtons::yesNo);
  EXPECT_EQ(readFile(configPath()), "f\nr\nw\nc\n");
  EXPECT_EQ(std::filesystem::last_write_time(configPath()), before);
}

TEST_F(EditorTest, AnsweringYesWritesTheConfigurationBackAndCloses) {
  // An empty RV_RELEASE is written back as an empty line, and values with spaces stay whole.
  environment = {{"NLSPATH", kNls}, {"RV_COMPONENT", "my parts"}, {"RV_FAMILY", "my family"},
                 {"RV_RELEASE", ""}, {"RV_WORKAREA", "w"}};
  MainWindow& main = startRecording();
  driver.answerNextQuestion(MessageAnswer::yes);
  EXPECT_TRUE(main.close());
  EXPECT_EQ(readFile(configPath()), "my family\n\nw\nmy parts\n");
  EXPECT_EQ(operations->calls, std::vector<std::string>{"closeNotebooks"});
}

TEST_F(EditorTest, AnUnwritableConfigurationGivesMessage53AndTheWindowStillCloses) {
  // A folder at the configuration's path makes the write fail; the exit question comes first, then
  // message 53, and close still returns true.
  std::filesystem::create_directory(configPath());
  MainWindow& main = start();
  driver.clearMessages();
  driver.answerNextQuestion(MessageAnswer::yes);
  EXPECT_TRUE(main.close());
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{0, 53}));
}

TEST_F(EditorTest, ScrollEventsWhileNothingIsLoadedChangeNoOffset) {
  MainWindow& main = start();
  main.horizontalScrollBar().scroll(vantri::pageDown);
  main.verticalScrollBar().dragScrollBoxTo(40);
  EXPECT_EQ(main.classView().scrollX(), 0);
  EXPECT_EQ(main.classView().scrollY(), 0);
}

TEST_F(EditorTest, ScrollBarsMoveTheViewByLinesPagesAndThumbPositions) {
  MainWindow& main = start();
  loadSmallTree();
  // The root's place before any scrolling; each step below is compared with it.
  vantri::Point root = node("ADObject").topLeft();
  struct Step {
    bool horizontal;
    std::function<void(vantri::ScrollBar&)> act;
    int scrollX;
    int scrollY;
  };
  // The steps build on one another: a horizontal line is 10 pixels, a page 240, and a thumb
  // position 10, so a drag of 3 from 0 gives -30; vertically, lineDown then pageDown gives 250,
  // pageUp brings it back to 10, which is position 1, and a drag of 2 more gives 30.
  const Step steps[] = {
      {true, [](vantri::ScrollBar& bar) { bar.scroll(vantri::lineDown); }, -10, 0},
      {true, [](vantri::ScrollBar& bar) { bar.scroll(vantri::lineUp); }, 0, 0},
      {true, [](vantri::ScrollBar& bar) { bar.scroll(vantri::pageDown); }, -240, 0},
      {true, [](vantri::ScrollBar& bar) { bar.scroll(vantri::pageUp); }, 0, 0},
      {true, [](vantri::ScrollBar& bar) { bar.dragScrollBoxTo(bar.scrollBoxPosition() + 3); }, -30, 0},
      {false, [](vantri::ScrollBar& bar) { bar.scroll(vantri::lineDown); }, -30, 10},
      {false, [](vantri::ScrollBar& bar) { bar.scroll(vantri::pageDown); }, -30, 250},
      {false, [](vantri::ScrollBar& bar) { bar.scroll(vantri::pageUp); }, -30, 10},
      {false, [](vantri::ScrollBar& bar) { bar.dragScrollBoxTo(bar.scrollBoxPosition() + 2); }, -30, 30},
  };
  for (const Step& step : steps) {
    step.act(step.horizontal ? main.horizontalScrollBar() : main.verticalScrollBar());
    EXPECT_EQ(main.classView().scrollX(), step.scrollX);
    EXPECT_EQ(main.classView().scrollY(), step.scrollY);
    // scrollX is negative and scrollY positive, yet both move the node left or up: x adds scrollX
    // and y subtracts scrollY.
    EXPECT_EQ(node("ADObject").topLeft(), (vantri::Point{root.x + step.scrollX, root.y - step.scrollY}));
  }
}
