// Subsystems between the repository and the editor, as a person moves them
// with the Subsystem menu: Initialize Version, Load with what a subsystem
// depends on, Save, Delete, Clear All, and the repository's failures.
#include <sqlite3.h>

#include <cstdlib>

#include "class_view.h"
#include "ds_repository.hpp"
#include "subsystem_dialogs.h"
#include "subsystem_fixture.h"
#include "subsystem_repository.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

// Each helper queues the answer for the dialog that a Subsystem command opens, then runs that
// command. The answer must be queued first, because the command shows the dialog while it runs.
class RepositoryOperationsTest : public SubsystemTest {
protected:
  // Subsystems stored on top of the base ones: each "name:Class:Parent" makes a
  // subsystem with one class under that parent. Nothing stays loaded but the base.
  void storeChain(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      // The text before the first colon names the module, and the rest, "Class:Parent", becomes
      // the one class entry given to classFile.
      std::size_t colon = entry.find(':');
      std::string module = entry.substr(0, colon);
      integrate(writeWorkFile(module + "_.cls", classFile(module, {entry.substr(colon + 1)})));
      store(module);
    }
  }
  // Message 66 is taken as a successful save; the subsystem's name is printed when it is missing.
  void store(const std::string& name) {
    chooseInSelection(name);
    EXPECT_TRUE(command(kSaveSubsystemCommand));
    EXPECT_EQ(driver.messageNumbers().back(), 66) << name;
  }
  // chooseStored picks the name in the available list and fails the test if the name is not
  // offered.
  void load(const std::string& name) {
    chooseStored(kStoredSubsystemsDialog, name);
    EXPECT_TRUE(command(kLoadSubsystemCommand));
  }
  // Same as load, but the name is picked from the delete dialog's list.
  void remove(const std::string& name) {
    chooseStored(kDeleteSubsystemDialog, name);
    EXPECT_TRUE(command(kDeleteSubsystemCommand));
  }
};

// The base subsystems load in the order rvbase then qorwglo, but the repository lists them qorwglo
// then rvbase; stored names come back in name order throughout these tests. The view holds the
// four base classes rooted at ADObject, and each subsystem keeps its DLL name.
TEST_F(RepositoryOperationsTest, InitializeVersionLoadsAndStoresBothBaseSubsystems) {
  initializeVersion();
  EXPECT_EQ(loadedSubsystemNames(), (Names{"rvbase", "qorwglo"}));
  EXPECT_EQ(loadedClassNames(), (Names{"ADObject", "ADAnnotatedObject", "RVPart", "ADLink"}));
  EXPECT_EQ(storedSubsystemNames(), (Names{"qorwglo", "rvbase"}));
  ASSERT_NE(window->classView().rootClass(), nullptr);
  EXPECT_EQ((*window->classView().rootClass())->accessName(), "ADObject");
  EXPECT_EQ(viewNodeNames().size(), 4u);
  EXPECT_TRUE(driver.messages().empty()) << testing::PrintToString(driver.messageNumbers());
  RVSubsystem* base = window->loadedSubsystems->findByName("rvbase");
  EXPECT_STREQ((*base)->_get_subsystemDll(), "ZACRVBA");
  EXPECT_STREQ((*window->loadedSubsystems->findByName("qorwglo"))->_get_subsystemDll(), "QORWGLO");
}

TEST_F(RepositoryOperationsTest, InitializeVersionFindsTheDefaultClassFilesInTheWorkingFolderFirst) {
  // The working folder is made current by the fixture. A defglo_.cls written there is used instead
  // of the data folder's copy, so its RVPart and Local take the place of ADAnnotatedObject, RVPart
  // and ADLink.
  writeWorkFile("defglo_.cls", classFile("qorwglo", {"RVPart:ADObject", "Local:ADObject"}, "QORWGLO"));
  initializeVersion();
  EXPECT_EQ(loadedClassNames(), (Names{"ADObject", "RVPart", "Local"}));
}

// With a data folder that does not exist, Initialize Version shows 58 and then 84, whose inserts
// name defbase_.cls, and nothing is stored.
TEST_F(RepositoryOperationsTest, InitializeVersionWithoutItsClassFilesShows58And84) {
  velmora::SubsystemTools tools;
  tools.dataFolders = {folder() + "/nowhere"};
  startWith(tools);
  EXPECT_TRUE(command(kInitializeVersionCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{58, 84}));
  EXPECT_EQ(lastInserts(), Names{"defbase_.cls"});
  EXPECT_EQ(storedSubsystemNames(), Names{});
}

// Each stored subsystem depends on the one holding its parent class. Loading beta therefore pulls
// alpha, then qorwglo for RVPart, then rvbase; gamma afterwards adds only itself.
TEST_F(RepositoryOperationsTest, LoadBringsWhatTheSubsystemDependsOnLevelByLevelAndOnlyWhatIsMissing) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:Alpha", "gamma:Gamma:Beta"});
  EXPECT_TRUE(command(kClearAllCommand));
  EXPECT_EQ(window->loadedSubsystems, nullptr);

  // The base subsystems come with the first load, and ADObject roots the view again.
  load("beta");
  // The mouse pointer is back to the arrow once the load is done.
  EXPECT_EQ(loadedSubsystemNames(), (Names{"beta", "alpha", "qorwglo", "rvbase"}));
  EXPECT_EQ(window->mousePointer(), vantri::MousePointer::arrow);
  ASSERT_NE(window->classView().rootClass(), nullptr);
  EXPECT_EQ((*window->classView().rootClass())->accessName(), "ADObject");
  // The link to the super class in the other base subsystem survived the round trip.
  RVMetaClass* parent = (*window->loadedClasses->findByName("ADAnnotatedObject"))->_getFirst_pParent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ((*parent)->accessName(), "ADObject");
  load("gamma");
  EXPECT_EQ(loadedSubsystemNames(), (Names{"beta", "alpha", "qorwglo", "rvbase", "gamma"}));
  EXPECT_EQ(loadedClassNames(),
            (Names{"Beta", "Alpha", "ADAnnotatedObject", "RVPart", "ADLink", "ADObject", "Gamma"}));
  // The view shows the loaded classes in the same order.
  EXPECT_EQ(viewNodeNames(), loadedClassNames());
}

// Alpha and beta are still loaded after storeChain, so the available list is empty and the loaded
// list shows all four in name order. Pressing OK with nothing chosen shows message 11.
TEST_F(RepositoryOperationsTest, TheStoredDialogOffersOnlyWhatIsNotLoadedAndShowsWhatIs) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:RVPart"});
  driver.expectDialog(kStoredSubsystemsDialog, [](vantri::Dialog& dialog) {
    vantri::ListBox& available = dialog.listBox(kAvailableSubsystemsList);
    vantri::ListBox& loaded = dialog.listBox(kCurrentlyLoadedList);
    EXPECT_EQ(available.count(), 0);
    ASSERT_EQ(loaded.count(), 4);
    EXPECT_EQ(loaded.itemText(0), "alpha");
    EXPECT_EQ(loaded.itemText(3), "rvbase");
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  EXPECT_EQ(driver.messageNumbers().back(), 11);
  EXPECT_EQ(loadedSubsystemNames().size(), 4u) << "nothing chosen, nothing loaded";
}

TEST_F(RepositoryOperationsTest, ACycleOfDependenciesIsLoadedOnceEach) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:Alpha"});
  {
    RVSubsystem* alpha = window->loadedSubsystems->findByName("alpha");
    RVSubsystem* beta = window->loadedSubsystems->findByName("beta");
    // Linking alpha to beta makes the two depend on each other, and storing alpha again records
    // that link. Load still brings each subsystem once.
    RVSubsysToSubsys(alpha, beta, 1);
    store("alpha");
  }
  EXPECT_TRUE(command(kClearAllCommand));
  load("alpha");
  EXPECT_EQ(loadedSubsystemNames(), (Names{"alpha", "qorwglo", "beta", "rvbase"}));
}

// A subsystem loaded back and stored again stays in the repository and loads its class once more.
TEST_F(RepositoryOperationsTest, ClearAllThenLoadThenSaveKeepsThePart) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart"});
  EXPECT_TRUE(command(kClearAllCommand));
  load("alpha");
  store("alpha");
  EXPECT_TRUE(command(kClearAllCommand));
  EXPECT_EQ(storedSubsystemNames(), (Names{"alpha", "qorwglo", "rvbase"}));
  load("alpha");
  EXPECT_EQ(loadedClassNames().front(), "Alpha");
}

TEST_F(RepositoryOperationsTest, DeleteIsRefusedWhileAnotherSubsystemDependsOnIt) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:Alpha"});
  // The refusal holds both while alpha and beta are loaded and after Clear All. Message 65 names
  // alpha and the dependent beta, and nothing is deleted.
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "loaded" : "not loaded");
    if (!loaded) {
      EXPECT_TRUE(command(kClearAllCommand));
    }
    driver.clearMessages();
    remove("alpha");
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{65});
    EXPECT_EQ(lastInserts(), (Names{"alpha", "beta"}));
    EXPECT_EQ(storedSubsystemNames(), (Names{"alpha", "beta", "qorwglo", "rvbase"}));
  }
}

TEST_F(RepositoryOperationsTest, DeleteOfALoadedSubsystemTakesItOutOfTheEditorAndTheRepository) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:RVPart"});
  // Selecting all first puts Beta in the selection, and verifying beta makes it the current
  // subsystem. Deleting it must then clear it from the loaded lists, the view nodes, the selection
  // and currentSubsystem.
  window->classView().selectAll();
  chooseInSelection("beta");
  EXPECT_TRUE(command(kVerifySubsystemCommand));
  ASSERT_EQ(window->currentSubsystem, window->loadedSubsystems->findByName("beta"));
  remove("beta");
  EXPECT_EQ(loadedSubsystemNames(), (Names{"rvbase", "qorwglo", "alpha"}));
  EXPECT_EQ(window->loadedClasses->findByName("Beta"), nullptr);
  EXPECT_EQ(window->classView().nodes().findByName("Beta"), nullptr);
  EXPECT_EQ(window->classView().selection().findByName("Beta"), nullptr);
  EXPECT_EQ(window->currentSubsystem, nullptr);
  EXPECT_EQ(storedSubsystemNames(), (Names{"alpha", "qorwglo", "rvbase"}));
}

// With nothing loaded, the delete still reaches the repository: loadedSubsystems stays null, and
// listing Beta's class view finds nothing.
TEST_F(RepositoryOperationsTest, DeleteWhileNothingIsLoadedDeletesThroughRetrieveAndStore) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:RVPart"});
  EXPECT_TRUE(command(kClearAllCommand));
  remove("beta");
  EXPECT_EQ(window->loadedSubsystems, nullptr);
  EXPECT_EQ(storedSubsystemNames(), (Names{"alpha", "qorwglo", "rvbase"}));
  std::unique_ptr<DSModelCollection> classes(_RVPart::list("RVMetaClassView", "<>Beta<:>", window->versionString.c_str()));
  EXPECT_EQ(classes, nullptr);
}

// Before Initialize Version the repository holds nothing, so Load and Delete each show 46 with the
// version string as insert. Cancel in the delete dialog leaves both base subsystems stored.
TEST_F(RepositoryOperationsTest, LoadAndDeleteOnAnEmptyVersionShow46AndCancelChangesNothing) {
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  EXPECT_TRUE(command(kDeleteSubsystemCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{46, 46}));
  EXPECT_EQ(lastInserts(), Names{window->versionString});
  initializeVersion();
  driver.expectDialogPressing(kDeleteSubsystemDialog, kCancelButton);
  EXPECT_TRUE(command(kDeleteSubsystemCommand));
  EXPECT_EQ(storedSubsystemNames(), (Names{"qorwglo", "rvbase"}));
}

// Giving beta alpha's stored name makes the store fail with 81, whose inserts are alpha and the
// version.
TEST_F(RepositoryOperationsTest, AStoreUnderANameAnotherPartHoldsShows81WithThatName) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart", "beta:Beta:RVPart"});
  RVSubsystem* beta = window->loadedSubsystems->findByName("beta");
  (*beta)->_set_adName(const_cast<char*>("<>alpha<:>"), SET_CHANGE_FLAG);
  driver.clearMessages();
  EXPECT_FALSE(ops().storeSubsystem(*beta));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{81});
  EXPECT_EQ(lastInserts(), (Names{"alpha", window->versionString}));
}

TEST_F(RepositoryOperationsTest, ASubsystemChangedElsewhereShows81WhoseAdviceWorks) {
  initializeVersion();
  storeChain({"alpha:Alpha:RVPart"});
  // Another program stores every part meanwhile.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
  // The update waits up to ten seconds for a lock held by another connection, and bumping every
  // revision makes the editor's copy of alpha out of date.
  sqlite3_busy_timeout(db, 10000);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE rv_parts SET revision = revision + 1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  chooseInSelection("alpha");
  driver.clearMessages();
  EXPECT_TRUE(command(kSaveSubsystemCommand));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{81});
  EXPECT_EQ(lastInserts(), (Names{"alpha", window->versionString}));
  // The advice points to Clear All and not to reloading, since Load refuses a subsystem that is
  // already loaded.
  const std::string advice = driver.messages().back().text;
  EXPECT_NE(advice.find("Clear All"), std::string::npos) << advice;
  EXPECT_EQ(advice.find("Load it again"), std::string::npos) << "Load refuses a loaded subsystem";

  // As the message says: Clear All, Load, and the store goes through.
  EXPECT_TRUE(command(kClearAllCommand));
  load("alpha");
  EXPECT_EQ(loadedSubsystemNames(), (Names{"alpha", "qorwglo", "rvbase"}));
  driver.clearMessages();
  store("alpha");
}

// With the repository closed and RV_DATABASE pointing into a folder that does not exist, Save
// shows 48, and Load shows 48 and then 46. The pointer still ends as the arrow.
TEST_F(RepositoryOperationsTest, AnUnreachableRepositoryShows48AndLoadThen46) {
  initializeVersion();
  DSRepository::close();
  ::setenv("RV_DATABASE", (folder() + "/no/such/folder/repository.db").c_str(), 1);
  driver.clearMessages();
  EXPECT_FALSE(ops().storeSubsystem(*window->loadedSubsystems->findByName("qorwglo")));
  EXPECT_TRUE(command(kLoadSubsystemCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{48, 48, 46}));
  EXPECT_EQ(window->mousePointer(), vantri::MousePointer::arrow);
  DSRepository::close();
}

}  // namespace
