// The editor as a person uses it, with Qt's own key and mouse events sent to
// the widgets (menus opened and items clicked, boxes double-clicked, names
// typed, buttons pressed), over the real subsystem operations; only the file
// dialog is answered through the driver. And where the view stands after the
// commands that start it afresh.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "class_view.h"
#include "class_view_node.h"
#include "member_dialogs.h"
#include "subsystem_dialogs.h"
#include "subsystem_selection_dialog.h"
#include "subsystem_fixture.h"
#include "testing/test_files.h"

using namespace velmora;
using namespace subsys_testing;

namespace {

// The class file the road starts from: one class with members of each kind.
constexpr const char* kNotesFile =
    "Module Name: notes_\n"
    "notes\n"
    "    CLASS Note||zacnote|ADObject|0|0|A short note.||\n"
    "        ATTR title|string|0|Headline\n"
    "        METHOD touch|void|65540|Sets the time of the last change\n"
    "    FWD class Note;\a\n"
    "    FWD class _Note;\a\n"
    "    FWD class ADObject;\a\n";

// The same with the attribute typed on the road, after the class's own.
constexpr const char* kNotesWithWeight =
    "Module Name: notes_\n"
    "notes\n"
    "    CLASS Note||zacnote|ADObject|0|0|A short note.||\n"
    "        ATTR title|string|0|Headline\n"
    "        ATTR weight|double|0|\n"
    "        METHOD touch|void|65540|Sets the time of the last change\n"
    "    FWD class Note;\a\n"
    "    FWD class _Note;\a\n"
    "    FWD class ADObject;\a\n";

QAction* actionNamed(const QList<QAction*>& actions, const QString& text) {
  for (QAction* action : actions)
    if (action->text() == text) return action;
  return nullptr;
}

class RoadTest : public SubsystemTest {
protected:
  QMainWindow& frame() { return *static_cast<QMainWindow*>(window->widget()); }

  // A click on the pull-down's title in the menu bar, then on the item in the menu that opens.
  void chooseFromMenu(const QString& pullDown, const QString& item) {
    QMenuBar* bar = frame().menuBar();
    QAction* title = actionNamed(bar->actions(), pullDown);
    ASSERT_NE(title, nullptr) << pullDown.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_TRUE(menu && menu->isVisible()) << pullDown.toStdString() << " did not open";
    QAction* chosen = actionNamed(menu->actions(), item);
    ASSERT_NE(chosen, nullptr) << item.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    EXPECT_FALSE(menu->isVisible());
  }

  QWidget* topLevelTitled(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->windowTitle() == title) return widget;
    return nullptr;
  }

  static void click(vantri::Window& control) { QTest::mouseClick(control.widget(), Qt::LeftButton); }
};

}  // namespace

TEST_F(RoadTest, IntegrateAddAnAttributeByHandAndGenerateTheClassFile) {
  std::string classFile = writeWorkFile("notes_input.cls", kNotesFile);
  chooseFromMenu("&Ostra", "&Initialize Version");
  ASSERT_NE(window->loadedSubsystems, nullptr);

  driver.chooseFileNext(classFile);
  chooseFromMenu("&Subsystem", "Integrate &CLS...");
  ASSERT_NE(window->loadedClasses->findByName("Note"), nullptr) << testing::PrintToString(driver.messageNumbers());
  EXPECT_EQ(driver.messages().back().number, 20);

  // The box of the class, double-clicked, opens its notebook.
  vantri::Point box = middleOf("Note");
  QTest::mouseDClick(window->classView().widget(), Qt::LeftButton, {}, QPoint(box.x, box.y));
  QWidget* notebook = topLevelTitled("Note - Class Settings");
  ASSERT_NE(notebook, nullptr);
  QTabBar* tabs = notebook->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  int attributesTab = -1;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == "Attributes") attributesTab = i;
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(attributesTab).center());
  ASSERT_EQ(tabs->currentIndex(), attributesTab);

  driver.expectDialog(kAttributeDialog, [](vantri::Dialog& dialog) {
    QTest::keyClicks(dialog.entryField(116).widget(), "weight");
    auto* type = qobject_cast<QComboBox*>(dialog.dropDownList(118).widget());
    QTest::keyClicks(type->lineEdit(), "double");
    click(dialog.pushButton(502));
  });
  QPushButton* add = nullptr;
  for (QPushButton* button : notebook->findChildren<QPushButton*>())
    if (button->isVisible() && button->text() == "Add...") add = button;
  ASSERT_NE(add, nullptr);
  QTest::mouseClick(add, Qt::LeftButton);
  notebook->close();
  EXPECT_EQ(topLevelTitled("Note - Class Settings"), nullptr);

  driver.expectDialog(kSubsystemSelectionDialog, [](vantri::Dialog& dialog) {
    auto* list = qobject_cast<QComboBox*>(dialog.dropDownList(321).widget());
    for (int tries = 0; list->currentText() != "notes" && tries < list->count(); ++tries)
      QTest::keyClick(list, Qt::Key_Down);
    click(dialog.pushButton(502));
  });
  chooseFromMenu("&Generate", "C&LS...");
  EXPECT_EQ(driver.messages().back().number, 19);
  EXPECT_EQ(testing_support::readFile(workFile("notes_.cls")), kNotesWithWeight);
  EXPECT_EQ(driver.verify(), "");
}

TEST_F(RoadTest, ClearAllSetVersionAndLoadPutTheViewBackAtItsStartWithTheScrollBoxes) {
  initializeVersion();
  for (const char* name : {"notes", "memos"}) {
    std::string module = name;
    integrate(writeWorkFile(module + "_input.cls", classFile(module, {"Class_" + module + ":ADObject"})));
    chooseInSelection(module);
    ASSERT_TRUE(command(6025));
  }
  auto load = [&](const char* name) {
    chooseStored(kStoredSubsystemsDialog, name);
    command(6032);
  };
  command(6044);
  load("notes");
  vantri::Rect unscrolled = node("ADObject").box();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"Load", [&] { load("memos"); }},
      {"Clear All", [&] { command(6044); }},
      {"Set Version",
       [&] {
         driver.expectDialog(350, [](vantri::Dialog& dialog) {
           dialog.entryField(353).setText("elsewhere");
           dialog.press(502);
         });
         command(6033);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!window->loadedSubsystems) load("notes");
    window->horizontalScrollBar().scroll(vantri::pageDown);
    window->verticalScrollBar().scroll(vantri::pageDown);
    window->verticalScrollBar().scroll(vantri::pageDown);
    ASSERT_NE(window->classView().scrollY(), 0);
    ASSERT_NE(node("ADObject").box(), unscrolled);
    c.act();
    EXPECT_EQ(window->classView().scrollX(), 0);
    EXPECT_EQ(window->classView().scrollY(), 0);
    EXPECT_EQ(window->horizontalScrollBar().scrollBoxPosition(), 50);
    EXPECT_EQ(window->verticalScrollBar().scrollBoxPosition(), 50);
    // What stays loaded stands where it stood before any scrolling.
    if (window->loadedSubsystems) {
      EXPECT_EQ(node("ADObject").box(), unscrolled);
    }
  }
  EXPECT_EQ(window->versionString, "family|release|elsewhere");
}
