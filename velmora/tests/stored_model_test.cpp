// What reaches the repository from the editor, read back from the database
// file after the editor's end or loaded again: a deletion only with the Save
// of its subsystem, with what leads to the deleted class, and never one that
// leaves the stored subsystem without the classes and relationships its
// relationships name; a renamed class carries its new name to what names it.
// The example shop is integrated, saved, then changed through the class
// view's pop-up menu, the settings notebook and its dialogs.
#include <QApplication>
#include <sqlite3.h>

#include <optional>

#include "class_settings_notebook.h"
#include "ds_repository.hpp"
#include "model_walks.h"
#include "session_end.h"
#include "subsystem_fixture.h"
#include "testing/test_files.h"
#include "user_input.h"

using namespace velmora;
using namespace subsys_testing;

namespace {

constexpr int kGeneralPage = 0;
constexpr int kRelationshipsPage = 3;
constexpr const char* kShop = "<>shop<:>";

// The item of a drop-down list of the dialog with that text, chosen.
void pick(vantri::Dialog& dialog, int list, const std::string& text) {
  vantri::DropDownList& items = dialog.dropDownList(list);
  items.choose(items.locateText(text));
}

// The Relationship dialog filled in, and OK pressed.
void addRelationshipIn(vantri::Dialog& dialog, const std::string& name, const std::string& returnClass,
                       const std::string& relClass, const std::string& inverse) {
  dialog.entryField(kRelationshipNameField).setText(name);
  pick(dialog, kReturnClassList, returnClass);
  pick(dialog, kRelationshipClassList, relClass);
  dialog.entryField(kInverseNameField).setText(inverse);
  dialog.press(kOkButton);
}

class StoredModelTest : public SubsystemTest {
protected:
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
    driver.chooseFileNext(VELM_SOURCE_DIR "/examples/shop_.cls");
    ASSERT_TRUE(command(kIntegrateClsCommand));
    ASSERT_NE(window->loadedClasses->findByName("Customer"), nullptr) << testing::PrintToString(driver.messageNumbers());
    save("shop");
    ASSERT_EQ(driver.messageNumbers().back(), 66);
    savedRevision = revisionOf(kShop).value_or(-1);
    ASSERT_GT(savedRevision, 0);
    driver.clearMessages();
  }

  void save(const std::string& subsystem) {
    chooseInSelection(subsystem);
    command(kSaveSubsystemCommand);
  }

  // The part's revision as the database file holds it; none when no part has the name.
  std::optional<long long> revisionOf(const std::string& partName) const {
    sqlite3* db = nullptr;
    std::optional<long long> revision;
    if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT revision FROM rv_parts WHERE name = ?1", -1, &statement, nullptr) ==
          SQLITE_OK) {
        sqlite3_bind_text(statement, 1, partName.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) revision = sqlite3_column_int64(statement, 0);
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return revision;
  }

  // The class's box's pop-up menu, the command chosen, the question answered.
  void deleteClass(const std::string& name, vantri::MessageAnswer answer = vantri::MessageAnswer::yes) {
    driver.answerNextQuestion(answer);
    driver.choosePopupItem(kClassPopupMenu, kDeleteClassCommand);
    vantri::clickMouse(window->classView(), 2, middleOf(name));
  }

  // The class's notebook, opened by its box's Settings command.
  ClassSettingsNotebook& openNotebook(const std::string& name) {
    driver.choosePopupItem(kClassPopupMenu, kClassSettingsCommand);
    vantri::clickMouse(window->classView(), 2, middleOf(name));
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* notebook = dynamic_cast<ClassSettingsNotebook*>(vantri::windowOf(widget)))
        if (!notebook->isClosed() && notebook->metaClass()->accessName() == name) return *notebook;
    throw std::logic_error("no notebook for " + name);
  }

  // The General page's class name typed over, and the notebook closed.
  void renameInNotebook(const std::string& from, const std::string& to) {
    ClassSettingsNotebook& notebook = openNotebook(from);
    notebook.page(kGeneralPage).entryField(kClassNameField).setText(to);
    notebook.close();
    QApplication::processEvents();
  }

  // File > Exit as a person answers it, then the program's end.
  void exitEditor() {
    driver.answerNextQuestion(vantri::MessageAnswer::yes);
    window->close();
    QApplication::processEvents();
    ASSERT_TRUE(window->isClosed());
    window.reset();
    endEditorSession();
  }

  RVMetaClass loaded(const std::string& name) {
    RVMetaClass* found = window->loadedClasses->findByName(name);
    return found ? *found : RVMetaClass();
  }

  std::vector<std::string> relationshipNames(const std::string& className) {
    std::vector<std::string> names;
    for (const RVRelationship& relationship : relationshipsOf(loaded(className)))
      names.push_back(textOf(relationship->_get_adName()));
    return names;
  }

  // Every part with its revision and container, and the number of objects and
  // links, as the database file holds them.
  std::string storedState() const {
    sqlite3* db = nullptr;
    std::string state;
    if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      for (const char* sql : {"SELECT name || ' ' || revision || ' ' || ifnull(container, '-') FROM rv_parts ORDER BY name",
                              "SELECT 'objects ' || count(*) FROM rv_objects", "SELECT 'links ' || count(*) FROM rv_links"}) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
          while (sqlite3_step(statement) == SQLITE_ROW)
            state += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + std::string("\n");
        sqlite3_finalize(statement);
      }
    }
    sqlite3_close(db);
    return state;
  }

  // The example shop's class file under another module name.
  std::string shopFileAs(const std::string& module) {
    std::string text = testing_support::readFile(VELM_SOURCE_DIR "/examples/shop_.cls");
    std::size_t line = text.find("\nshop\n");
    EXPECT_NE(line, std::string::npos);
    text.replace(line, 6, "\n" + module + "\n");
    return writeWorkFile(module + "_.cls", text);
  }

  long long savedRevision = 0;
};

TEST_F(StoredModelTest, ExitWithoutSaveStoresNoDeletion) {
  deleteClass("Customer");
  ASSERT_EQ(loaded("Customer"), RVMetaClass());
  exitEditor();
  EXPECT_EQ(revisionOf(kShop), savedRevision);
  EXPECT_TRUE(revisionOf("<>Customer<:>").has_value());
  EXPECT_TRUE(revisionOf("<>CustomerOrders<:>").has_value());
}

// The question names what leads to the class; Yes takes it with the class, and
// the Save stores all of it: the subsystem loaded again verifies and generates.
TEST_F(StoredModelTest, ADeletedClassTakesWhatLeadsToItAndTheSavedSubsystemStaysWhole) {
  deleteClass("Customer", vantri::MessageAnswer::no);
  ASSERT_EQ(driver.messages().size(), 1u);
  EXPECT_EQ(driver.messages()[0].text,
            "Are you sure that you want to delete class Customer? What leads to it is deleted with it: the "
            "relationship classes CustomerOrders; the relationships customer of the class Order.");
  EXPECT_NE(loaded("Customer"), RVMetaClass());
  EXPECT_EQ(relationshipNames("Order"), (std::vector<std::string>{"customer", "lines"}));

  deleteClass("Customer");
  EXPECT_EQ(loaded("Customer"), RVMetaClass());
  EXPECT_EQ(loaded("CustomerOrders"), RVMetaClass());
  EXPECT_EQ(viewNodeNames().size(), loadedClassNames().size());
  EXPECT_EQ(relationshipNames("Order"), std::vector<std::string>{"lines"});
  EXPECT_EQ(revisionOf(kShop), savedRevision) << "nothing is stored before the Save";

  driver.clearMessages();
  save("shop");
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{66});
  exitEditor();
  EXPECT_EQ(revisionOf(kShop), savedRevision + 1);
  EXPECT_FALSE(revisionOf("<>Customer<:>").has_value());
  EXPECT_FALSE(revisionOf("<>CustomerOrders<:>").has_value());

  // The editor started again, on the same repository.
  SubsystemTools tools;
  tools.dataFolders = {VELM_SOURCE_DIR "/velmora/subsys/data"};
  startWith(tools);
  chooseStored(kStoredSubsystemsDialog, "shop");
  command(kLoadSubsystemCommand);
  ASSERT_EQ(loadedSubsystemNames(), (std::vector<std::string>{"shop", "qorwglo", "rvbase"}));
  EXPECT_EQ(loaded("Customer"), RVMetaClass());
  EXPECT_EQ(relationshipNames("Order"), std::vector<std::string>{"lines"});
  driver.clearMessages();
  chooseInSelection("shop");
  command(kVerifySubsystemCommand);
  chooseInSelection("shop");
  command(kGenerateClsCommand);
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{39, 19})) << testing::PrintToString(lastInserts());
  EXPECT_EQ(testing_support::readFile(workFile("shop_.cls")).find("Customer"), std::string::npos);
}

// A relationship deleted on its own leaves its inverse naming it: the Save of
// that deletion is refused with the integrity check's message, and stores nothing.
TEST_F(StoredModelTest, SaveRefusesADeletionThatLeavesTheSubsystemNotWhole) {
  ClassSettingsNotebook& notebook = openNotebook("Order");
  vantri::ListBox& relationships = notebook.page(kRelationshipsPage).listBox(kRelationshipNamesList);
  relationships.choose(relationships.locateText("customer"));
  notebook.page(kRelationshipsPage).press(kDeleteButton);
  notebook.close();
  QApplication::processEvents();
  ASSERT_EQ(relationshipNames("Order"), std::vector<std::string>{"lines"});

  save("shop");
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{33});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"customer", "Order", "orders", "Customer"}));
  EXPECT_EQ(revisionOf(kShop), savedRevision);

  // With the class the relationship led to, the subsystem is whole again.
  deleteClass("Customer");
  driver.clearMessages();
  save("shop");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{66});
  EXPECT_EQ(revisionOf(kShop), savedRevision + 1);
}

// The General page's class name: refused when a member of the class has it,
// or another class; taken otherwise, with every return class and end that
// named the class; and the name stored for this very class may come back.
TEST_F(StoredModelTest, ARenameCarriesToWhatNamesTheClassAndMayGoBackToItsStoredName) {
  renameInNotebook("Customer", "email");
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{109});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Customer", "email", "attribute \"email\" is the name of its class"}));
  EXPECT_NE(loaded("Customer"), RVMetaClass());

  driver.clearMessages();
  renameInNotebook("Customer", "Order");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{74});

  driver.clearMessages();
  renameInNotebook("Customer", "Client");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
  ASSERT_NE(loaded("Client"), RVMetaClass());
  EXPECT_EQ(textOf((*loaded("Order")->_getFirst_pRels())->_get_relRetClass()), "Client");
  std::vector<RVSrcTgtAttr> ends = endsOf(loaded("CustomerOrders"));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(textOf(ends[0]->_get_relClass()), "Client");
  chooseInSelection("shop");
  command(kVerifySubsystemCommand);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{39});

  driver.clearMessages();
  renameInNotebook("Client", "Customer");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
  EXPECT_NE(loaded("Customer"), RVMetaClass());
  EXPECT_EQ(textOf(ends[0]->_get_relClass()), "Customer");
  EXPECT_EQ(driver.verify(), "");
}

// Relationships > Add with an inverse that the return class, which the editor
// holds, does not have: refused at the inverse; one it has is taken.
TEST_F(StoredModelTest, TheRelationshipDialogRefusesAnInverseTheReturnClassLacks) {
  ClassSettingsNotebook& notebook = openNotebook("Order");
  driver.expectDialog(kRelationshipDialog, [](vantri::Dialog& dialog) {
    addRelationshipIn(dialog, "buyer", "Customer", "CustomerOrders", "nosuch");
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kInverseNameField);
    dialog.entryField(kInverseNameField).setText("orders");
    dialog.press(kOkButton);
    EXPECT_TRUE(dialog.isDismissed());
  });
  notebook.page(kRelationshipsPage).press(kAddButton);
  notebook.close();
  QApplication::processEvents();
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{110});
  EXPECT_EQ(lastInserts(),
            (std::vector<std::string>{"nosuch", "the inverse name \"nosuch\" names no relationship of class \"Customer\""}));
  EXPECT_EQ(relationshipNames("Order"), (std::vector<std::string>{"customer", "lines", "buyer"}));
  EXPECT_EQ(driver.verify(), "");
}

// Add Child on a relationship class makes a relationship class whose ends are
// still to be filled in: Verify and every Generate command say which end of
// which class, never a blank class name, and write nothing.
TEST_F(StoredModelTest, AChildOfARelationshipClassIsRefusedByVerifyAndGenerateNamingItsEmptyEnd) {
  driver.expectDialog(kAddClassDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.dropDownList(kNewClassSuperClassList).selectedText(), "CustomerOrders");
    dialog.entryField(kNewClassNameField).setText("SpecialOrders");
    dialog.press(kAddButton);
    EXPECT_TRUE(dialog.isDismissed());
  });
  driver.choosePopupItem(kClassPopupMenu, kAddChildCommand);
  vantri::clickMouse(window->classView(), 2, middleOf("CustomerOrders"));
  openNotebook("SpecialOrders").close();
  QApplication::processEvents();
  ASSERT_NE(loaded("SpecialOrders"), RVMetaClass());
  for (int verifyOrGenerate : {kVerifySubsystemCommand, 6006, 6045, 6046, 6047, 6048}) {
    SCOPED_TRACE(verifyOrGenerate);
    driver.clearMessages();
    chooseInSelection("shop");
    EXPECT_TRUE(command(verifyOrGenerate));
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{118});
    EXPECT_EQ(lastInserts(), (std::vector<std::string>{"source", "SpecialOrders"}));
  }
}

// After Clear All, Edit > Add with the name of a class of the stored shop
// says it is stored, not that it is loaded: no box shows it.
TEST_F(StoredModelTest, AfterClearAllANewClassNamedLikeAStoredOneIsRefusedAsStored) {
  ASSERT_TRUE(command(kClearAllCommand));
  chooseStored(kStoredSubsystemsDialog, "rvbase");
  ASSERT_TRUE(command(kLoadSubsystemCommand));
  driver.clearMessages();
  driver.expectDialog(kAddClassDialog, [](vantri::Dialog& dialog) {
    dialog.entryField(kNewClassNameField).setText("Customer");
    pick(dialog, kNewClassSubsystemList, "rvbase");
    pick(dialog, kNewClassSuperClassList, "ADObject");
    dialog.press(kAddButton);
    EXPECT_FALSE(dialog.isDismissed());
    dialog.press(kCancelButton);
  });
  ASSERT_TRUE(command(kAddClassCommand));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{119});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Customer", window->versionString}));
  EXPECT_EQ(viewNodeNames().size(), window->loadedClasses->size());
}

// Two class files whose classes relate across their subsystems: Holder of
// alpha and Special of beta over beta's relationship class Variant.
const char* kAlphaFile =
    "Module Name: alpha_\nalpha\n"
    "    CLASS Holder||ALPHA|RVPart|0|0|||\n"
    "        REL specials||holders|Special|Variant|0||0|0\n";
const char* kBetaFile =
    "Module Name: beta_\nbeta\n"
    "    CLASS Variant||BETA|ADLink|1|0|||\n"
    "        SRCREL source|holders||Special*|Special|10241||0|0\n"
    "        TGTREL target|specials||Holder*|Holder|16385||0|0\n"
    "    CLASS Special||BETA|RVPart|0|0|||\n"
    "        REL holders||specials|Holder|Variant|0||0|0\n";

// Create Relationship and the Relationship dialog refuse to relate classes of
// two subsystems, naming both.
TEST_F(StoredModelTest, ARelationshipAcrossTwoSubsystemsIsRefusedAtOnceAndByVerify) {
  driver.chooseFileNext(writeWorkFile("extra_.cls", classFile("extra", {"Special:Order"})));
  ASSERT_TRUE(command(kIntegrateClsCommand));
  driver.clearMessages();
  driver.expectDialog(kCreateRelClassDialog, [](vantri::Dialog& dialog) {
    pick(dialog, kOtherClassList, "Order");
    dialog.entryField(kRelClassNameField).setText("Variant");
    dialog.dropDownList(kThisCardinalityList).choose(2);
    dialog.press(kCreateButton);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kOtherClassList);
    dialog.press(kCancelButton);
  });
  driver.choosePopupItem(kClassPopupMenu, kRelationshipAsSourceCommand);
  vantri::clickMouse(window->classView(), 2, middleOf("Special"));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{121});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Special", "extra", "Order", "shop"}));
  EXPECT_EQ(loaded("Variant"), RVMetaClass());
  EXPECT_EQ(relationshipNames("Order"), (std::vector<std::string>{"customer", "lines"}));

  driver.clearMessages();
  ClassSettingsNotebook& notebook = openNotebook("Order");
  driver.expectDialog(kRelationshipDialog, [](vantri::Dialog& dialog) {
    addRelationshipIn(dialog, "special", "Special", "CustomerOrders", "special");
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kReturnClassList);
    dialog.press(kCancelButton);
  });
  notebook.page(kRelationshipsPage).press(kAddButton);
  notebook.close();
  QApplication::processEvents();
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{121});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Order", "shop", "Special", "extra"}));
  EXPECT_EQ(relationshipNames("Order"), (std::vector<std::string>{"customer", "lines"}));
}

// Verify refuses such a pair that class files brought in. Its relationship
// class deleted with its class, and the deletion saved in that class's
// subsystem only, Verify of the other, loaded again, names the deleted
// relationship class.
TEST_F(StoredModelTest, VerifyNamesARelationshipClassDeletedWithAnotherSubsystem) {
  for (const char* file : {kAlphaFile, kBetaFile}) {
    driver.chooseFileNext(writeWorkFile(file == kAlphaFile ? "alpha_.cls" : "beta_.cls", file));
    ASSERT_TRUE(command(kIntegrateClsCommand));
  }
  // Verify finds such a pair that class files brought in.
  for (const char* subsystem : {"alpha", "beta"}) {
    driver.clearMessages();
    chooseInSelection(subsystem);
    command(kVerifySubsystemCommand);
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{121});
  }
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Special", "beta", "Holder", "alpha"}));
  save("alpha");
  save("beta");
  deleteClass("Special");
  ASSERT_EQ(loaded("Variant"), RVMetaClass());
  save("beta");
  driver.clearMessages();
  ASSERT_TRUE(command(kClearAllCommand));
  chooseStored(kStoredSubsystemsDialog, "alpha");
  ASSERT_TRUE(command(kLoadSubsystemCommand));
  ASSERT_EQ(relationshipNames("Holder"), (std::vector<std::string>{"specials"}));
  driver.clearMessages();
  chooseInSelection("alpha");
  command(kVerifySubsystemCommand);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{120});
  EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Variant", "specials", "Holder", window->versionString}));
}

// A class file whose classes the version stores in another subsystem is
// refused, naming the class and that subsystem, whether that subsystem is
// loaded or not; nothing is loaded and the repository keeps what it held.
TEST_F(StoredModelTest, IntegrateRefusesAClassThatAnotherSubsystemStores) {
  std::string file = shopFileAs("note");
  std::string before = storedState();
  ASSERT_NE(before.find("<>Customer<:>"), std::string::npos) << before;
  std::vector<std::string> loadedBefore = loadedSubsystemNames();
  for (bool shopLoaded : {true, false}) {
    SCOPED_TRACE(shopLoaded ? "shop loaded" : "shop not loaded");
    if (!shopLoaded) {
      ASSERT_TRUE(command(kClearAllCommand));
      chooseStored(kStoredSubsystemsDialog, "rvbase");
      ASSERT_TRUE(command(kLoadSubsystemCommand));
      loadedBefore = loadedSubsystemNames();
      ASSERT_EQ(loadedBefore, std::vector<std::string>{"rvbase"});
    }
    driver.clearMessages();
    driver.chooseFileNext(file);
    ASSERT_TRUE(command(kIntegrateClsCommand));
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{114});
    EXPECT_EQ(lastInserts(), (std::vector<std::string>{"Customer", "shop"}));
    EXPECT_EQ(loadedSubsystemNames(), loadedBefore);
    EXPECT_EQ(window->loadedClasses->findByName("Customer") != nullptr, shopLoaded);
    EXPECT_EQ(storedState(), before);
  }
  // The shop loaded again is as it was stored.
  chooseStored(kStoredSubsystemsDialog, "shop");
  ASSERT_TRUE(command(kLoadSubsystemCommand));
  EXPECT_EQ(relationshipNames("Order"), (std::vector<std::string>{"customer", "lines"}));
  EXPECT_EQ(driver.verify(), "");
}

// A repository that cannot be asked refuses the integration: no subsystem is
// left that a Save could store.
TEST_F(StoredModelTest, IntegrateWithTheRepositoryUnreachableLeavesNothingLoaded) {
  std::string file = writeWorkFile("fresh_.cls", classFile("fresh", {"Crate:RVPart"}));
  std::string before = storedState();
  std::vector<std::string> loadedBefore = loadedSubsystemNames();
  std::string database = databasePath();
  DSRepository::close();
  ::setenv("RV_DATABASE", workFile("no/such/folder/repository.db").c_str(), 1);
  driver.chooseFileNext(file);
  EXPECT_TRUE(command(kIntegrateClsCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{48});
  EXPECT_EQ(loadedSubsystemNames(), loadedBefore);
  EXPECT_EQ(window->loadedClasses->findByName("Crate"), nullptr);
  DSRepository::close();
  ::setenv("RV_DATABASE", database.c_str(), 1);
  EXPECT_EQ(storedState(), before);
}

}  // namespace
