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
#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include "class_view.h"
#include "class_creation_dialogs.h"
#include "class_view_node.h"
#include "member_dialogs.h"
#include "session_end.h"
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

// A meter whose method takes a parameter of a built-in type of two words with
// a name, the same type and a built-in type without names, and a pointer; a
// cache and server method (MM_CACHE | MM_SERVER | MM_PUBLIC).
constexpr const char* kMeterFile =
    "Module Name: meter_\n"
    "meter\n"
    "    CLASS Meter||zacmeter|RVPart|0|0|A meter.||\n"
    "        METHOD setReading|void|196612|\n"
    "            METHOD_PARAM value|unsigned long|0\n"
    "            METHOD_PARAM |unsigned long|0\n"
    "            METHOD_PARAM |long|0\n"
    "            METHOD_PARAM note|const char*|64\n"
    "    FWD class Meter;\a\n"
    "    FWD class _Meter;\a\n"
    "    FWD class RVPart;\a\n";

// The parameters as the class file holds them, for each method of the meter.
constexpr const char* kMeterParameters =
    "            METHOD_PARAM value|unsigned long|0\n"
    "            METHOD_PARAM |unsigned long|0\n"
    "            METHOD_PARAM |long|0\n"
    "            METHOD_PARAM note|const char*|64\n";

// The number of parts of that name in a database file, read with SQLite alone.
int partsNamed(const std::string& path, const std::string& name) {
  sqlite3* db = nullptr;
  int count = -1;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM rv_parts WHERE name = ?1", -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return count;
}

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

  // Double-clicks the class's box and, in the notebook that opens, the tab of that title.
  QWidget* openNotebookAt(const std::string& className, const QString& tabTitle) {
    vantri::Point box = middleOf(className);
    QTest::mouseDClick(window->classView().widget(), Qt::LeftButton, {}, QPoint(box.x, box.y));
    QWidget* notebook = topLevelTitled(QString::fromStdString(className) + " - Class Settings");
    if (!notebook) return nullptr;
    QTabBar* tabs = notebook->findChild<QTabBar*>();
    if (!tabs) return nullptr;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == tabTitle) QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
    return tabs->tabText(tabs->currentIndex()) == tabTitle ? notebook : nullptr;
  }

  // Clicks the visible button of that text in the window.
  static bool clickButton(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
      if (button->isVisible() && button->text() == text) {
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
      }
    return false;
  }

  // The next Subsystem Selection dialog: the subsystem picked with the arrow key, then OK.
  void selectWithArrowKey(const std::string& subsystem) {
    driver.expectDialog(kSubsystemSelectionDialog, [subsystem](vantri::Dialog& dialog) {
      auto* list = qobject_cast<QComboBox*>(dialog.dropDownList(kSubsystemChoiceList).widget());
      for (int tries = 0; list->currentText().toStdString() != subsystem && tries < list->count(); ++tries)
        QTest::keyClick(list, Qt::Key_Down);
      click(dialog.pushButton(kOkButton));
    });
  }

  // Generate > the item, on that subsystem.
  void generate(const QString& item, const std::string& subsystem) {
    selectWithArrowKey(subsystem);
    chooseFromMenu("&Generate", item);
  }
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
  QWidget* notebook = openNotebookAt("Note", "Attributes");
  ASSERT_NE(notebook, nullptr);

  driver.expectDialog(kAttributeDialog, [](vantri::Dialog& dialog) {
    QTest::keyClicks(dialog.entryField(kAttributeNameField).widget(), "weight");
    auto* type = qobject_cast<QComboBox*>(dialog.dropDownList(kAttributeTypeList).widget());
    QTest::keyClicks(type->lineEdit(), "double");
    click(dialog.pushButton(kOkButton));
  });
  ASSERT_TRUE(clickButton(notebook, "Add..."));
  notebook->close();
  EXPECT_EQ(topLevelTitled("Note - Class Settings"), nullptr);

  generate("C&LS...", "notes");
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
    ASSERT_TRUE(command(kSaveSubsystemCommand));
  }
  auto load = [&](const char* name) {
    chooseStored(kStoredSubsystemsDialog, name);
    command(kLoadSubsystemCommand);
  };
  command(kClearAllCommand);
  load("notes");
  vantri::Rect unscrolled = node("ADObject").box();
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"Load", [&] { load("memos"); }},
      {"Clear All", [&] { command(kClearAllCommand); }},
      {"Set Version",
       [&] {
         driver.expectDialog(kVersionDialog, [](vantri::Dialog& dialog) {
           dialog.entryField(kWorkAreaField).setText("elsewhere");
           dialog.press(kOkButton);
         });
         command(kSetVersionCommand);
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

// The parameters of built-in types without a name, integrated from a class
// file and typed in the Method dialog, survive the class file and give cache
// and server C++ that compile.
TEST_F(RoadTest, ParametersOfBuiltInTypesWithoutANameSurviveTheClassFileAndTheirCodeCompiles) {
  std::string classFile = writeWorkFile("meter_input.cls", kMeterFile);
  chooseFromMenu("&Ostra", "&Initialize Version");
  driver.chooseFileNext(classFile);
  chooseFromMenu("&Subsystem", "Integrate &CLS...");
  ASSERT_NE(window->loadedClasses->findByName("Meter"), nullptr) << testing::PrintToString(driver.messageNumbers());

  // The same parameters typed into a new method, a cache and server one.
  QWidget* notebook = openNotebookAt("Meter", "Methods");
  ASSERT_NE(notebook, nullptr);
  driver.expectDialog(kMethodDialog, [](vantri::Dialog& dialog) {
    QTest::keyClicks(dialog.entryField(kMethodNameField).widget(), "record");
    QTest::keyClicks(dialog.entryField(kReturnTypeField).widget(), "void");
    QTest::keyClicks(dialog.entryField(kParametersField).widget(),
                     "unsigned long value, unsigned long, long, const char* note");
    click(dialog.checkBox(kServerMethodBox));
    click(dialog.pushButton(kOkButton));
  });
  ASSERT_TRUE(clickButton(notebook, "Add..."));
  notebook->close();
  ASSERT_EQ(driver.verify(), "");
  RVMethod* typed = (*window->loadedClasses->findByName("Meter"))->_getFirst_pMethods();
  ASSERT_NE(typed, nullptr);

  driver.clearMessages();
  generate("C&LS...", "meter");
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{19});
  const std::string written = testing_support::readFile(workFile("meter_.cls"));
  // The typed method is a cache and a server method (MM_CACHE | MM_SERVER).
  for (const char* method : {"        METHOD setReading|void|196612|\n", "        METHOD record|void|196608|\n"}) {
    std::size_t at = written.find(method);
    ASSERT_NE(at, std::string::npos) << method << written;
    EXPECT_EQ(written.substr(at + std::strlen(method), std::strlen(kMeterParameters)), kMeterParameters) << written;
  }

  driver.clearMessages();
  chooseInSelection("meter");
  ASSERT_TRUE(command(kGenerateCacheCppCommand));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{50}) << testing::PrintToString(lastInserts());
  for (const auto& [file, extra] : {std::pair<std::string, std::vector<std::string>>{"meter_.cpo", {}},
                                    {"meter_.cpo", {"-D__UNIX__"}},
                                    {"meter.cpp", {}}})
    EXPECT_EQ(compileErrors(file, VELM_CACHE_INCLUDES, extra), "");

  expectServerCppCompiles("meter", "zacmeter");
}

// After Save, the editor's end leaves the repository file whole: a copy of it
// alone, without the log beside it, holds the stored subsystem.
TEST_F(RoadTest, AfterSaveAndTheEditorsEndTheDatabaseFileAloneHoldsTheSubsystem) {
  std::string classFile = writeWorkFile("notes_input.cls", kNotesFile);
  chooseFromMenu("&Ostra", "&Initialize Version");
  driver.chooseFileNext(classFile);
  chooseFromMenu("&Subsystem", "Integrate &CLS...");
  selectWithArrowKey("notes");
  chooseFromMenu("&Subsystem", "&Save...");
  ASSERT_EQ(driver.messages().back().number, 66) << testing::PrintToString(driver.messageNumbers());

  // As the program ends: the window goes, then the session.
  window.reset();
  endEditorSession();
  const std::string copy = folder() + "/copied.db";
  std::filesystem::copy_file(databasePath(), copy);
  EXPECT_EQ(partsNamed(copy, "<>notes<:>"), 1);
  EXPECT_EQ(partsNamed(copy, "<>Note<:>"), 1);
}

// Edit > Add with a class name that holds a blank: refused with the dialog's
// message while the dialog stays on the screen; nothing is made.
TEST_F(RoadTest, EditAddRefusesAClassNameWithABlankWhereItIsTyped) {
  chooseFromMenu("&Ostra", "&Initialize Version");
  std::size_t classesBefore = window->loadedClasses->size();
  driver.expectDialog(kAddClassDialog, [](vantri::Dialog& dialog) {
    QTest::keyClicks(dialog.entryField(kNewClassNameField).widget(), "My Class");
    for (int list : {236, 234}) {
      auto* combo = qobject_cast<QComboBox*>(dialog.dropDownList(list).widget());
      QTest::keyClick(combo, Qt::Key_Down);
      ASSERT_GE(combo->currentIndex(), 0) << list;
    }
    click(dialog.pushButton(kAddButton));
    EXPECT_TRUE(dialog.widget()->isVisible()) << "the dialog stays open";
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.entryField(kNewClassNameField).widget())->text(), "My Class");
    click(dialog.pushButton(kCancelButton));
  });
  chooseFromMenu("&Edit", "&Add...");
  EXPECT_EQ(driver.messageNumbers().back(), 116);
  EXPECT_EQ(driver.messages().back().inserts, (std::vector<std::string>{"My Class", "is not a C++ identifier"}));
  EXPECT_EQ(window->loadedClasses->size(), classesBefore);
  EXPECT_EQ(window->loadedClasses->findByName("My Class"), nullptr);
  EXPECT_EQ(driver.verify(), "");
}

// Attributes > Add... with the name of an attribute the class has, then of a
// member every class has from the kernel: each is refused with the rule while
// the dialog stays on the screen with the name as typed; a name of its own is
// taken, and the class file holds each attribute once.
TEST_F(RoadTest, AnAttributeNamedLikeAnotherMemberIsRefusedWhereItIsTyped) {
  std::string classFile = writeWorkFile("notes_input.cls", kNotesFile);
  chooseFromMenu("&Ostra", "&Initialize Version");
  driver.chooseFileNext(classFile);
  chooseFromMenu("&Subsystem", "Integrate &CLS...");
  ASSERT_NE(window->loadedClasses->findByName("Note"), nullptr) << testing::PrintToString(driver.messageNumbers());
  QWidget* notebook = openNotebookAt("Note", "Attributes");
  ASSERT_NE(notebook, nullptr);
  driver.clearMessages();

  driver.expectDialog(kAttributeDialog, [](vantri::Dialog& dialog) {
    auto* name = qobject_cast<QLineEdit*>(dialog.entryField(kAttributeNameField).widget());
    ASSERT_NE(name, nullptr);
    auto* type = qobject_cast<QComboBox*>(dialog.dropDownList(kAttributeTypeList).widget());
    QTest::keyClicks(type->lineEdit(), "double");
    for (const char* taken : {"title", "whoAmI"}) {
      name->clear();
      QTest::keyClicks(name, taken);
      click(dialog.pushButton(kOkButton));
      EXPECT_TRUE(dialog.widget()->isVisible()) << taken << ": the dialog stays open";
      EXPECT_EQ(name->text().toStdString(), taken);
      EXPECT_TRUE(name->hasFocus() || dialog.focusControlId() == kAttributeNameField) << taken;
    }
    name->clear();
    QTest::keyClicks(name, "weight");
    click(dialog.pushButton(kOkButton));
  });
  ASSERT_TRUE(clickButton(notebook, "Add..."));
  notebook->close();
  ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{95, 95}));
  EXPECT_EQ(driver.messages()[0].inserts,
            (std::vector<std::string>{"title", "attribute", "is the name of the attribute \"title\" of class \"Note\" already"}));
  EXPECT_EQ(driver.messages()[1].inserts,
            (std::vector<std::string>{"whoAmI", "attribute",
                                      "is the name of the member \"whoAmI\" of the kernel's class \"ADObject\" already"}));

  driver.clearMessages();
  generate("C&LS...", "notes");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{19});
  EXPECT_EQ(testing_support::readFile(workFile("notes_.cls")), kNotesWithWeight);
  EXPECT_EQ(driver.verify(), "");
}
