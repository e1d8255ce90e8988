// What the notebook writes back when it closes: the rename with its checks,
// the super-class and subsystem changes with their stores and their undoing,
// the attribute constraints a new super class no longer allows, and the
// create and delete constraints.
#include "class_view.h"
#include "model_access.h"
#include "name_policy.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Checks what the class settings notebook writes back to the loaded model when it closes. Each
// test opens a class's notebook, edits fields on the General, Description or Constraints page, and
// closes it. It then checks the model, the list and store calls the operations stub recorded, and
// the messages the driver collected. The stub's listResult and storeResult are set before closing
// to pick the branch the save takes. Cases in one loop share the loaded tree, so a case that
// writes something puts it back before the next case runs.
constexpr int kGeneral = 0;
// Index of the Constraints tab, the sixth page of the notebook.
constexpr int kConstraints = 5;

class SavesTest : public SettingsTest {
protected:
  void SetUp() override {
    // The base SetUp runs first so that loadSmallTree has the fixture's window and stubs to load
    // into.
    SettingsTest::SetUp();
    loadSmallTree();
  }
  // Opens the class's notebook, lets the change act on its pages, and closes it.
  template <class Change>
  void editAndClose(const std::string& className, Change change) {
    ClassSettingsNotebook& notebook = openNotebook(className);
    // The change runs while the notebook is open; a failed ASSERT inside the lambda only returns
    // from the lambda, so the notebook is still closed on the next line.
    change(notebook);
    closeNotebook(notebook);
  }
  void chooseSuperClass(const std::string& className, const std::string& superClass) {
    editAndClose(className, [&](ClassSettingsNotebook& notebook) {
      vantri::DropDownList& list = notebook.page(kGeneral).dropDownList(kSuperClassList);
      // locateText gives the item's index for choose; a name missing from the list fails here with
      // the name as the message.
      ASSERT_TRUE(list.choose(list.locateText(superClass))) << superClass;
    });
  }
  void chooseSubsystem(const std::string& className, const std::string& subsystemName) {
    editAndClose(className, [&](ClassSettingsNotebook& notebook) {
      vantri::DropDownList& list = notebook.page(kGeneral).dropDownList(kSubsystemList);
      ASSERT_TRUE(list.choose(list.locateText(subsystemName))) << subsystemName;
    });
  }
  // The root class has no parent, and the tests expect an empty name for it.
  std::string parentName(const std::string& className) { return nameOf(parentOf(loaded(className))); }
};

}  // namespace

TEST_F(SavesTest, ARenameToABlankInvalidOrTakenNameIsRefusedAndTheOtherSavesStillRun) {
  struct Case {
    std::string name;
    PartListing listResult;
    int message;
    std::vector<std::string> inserts;
  };
  // The expected reason for this name is not written out here; it is taken from classNameProblem,
  // so it follows whatever the name policy says.
  const std::string tooLong(200, 'x');
  // Each case gives the typed name, what the repository listing returns, the message number and
  // its inserts. The blank names insert only the old name. Names taken by "A" (a loaded class) and
  // "Stored" (only found by the listing) also insert the version string.
  const Case cases[] = {
      {" \t ", PartListing::none, 75, {"BB"}},
      {"", PartListing::none, 75, {"BB"}},
      // The rule book's reason, as for a new class.
      {"a/b", PartListing::none, 117, {"BB", "a/b", "holds \"/\""}},
      {"50%", PartListing::none, 117, {"BB", "50%", "holds \"%\""}},
      {"a<b", PartListing::none, 117, {"BB", "a<b", "holds \"<\""}},
      {"a\x01", PartListing::none, 117, {"BB", "a\x01", "holds a control character"}},
      {tooLong, PartListing::none, 117, {"BB", tooLong, classNameProblem(tooLong)}},
      {"My Class", PartListing::none, 117, {"BB", "My Class", "is not a C++ identifier"}},
      {"9lives", PartListing::none, 117, {"BB", "9lives", "is not a C++ identifier"}},
      {"operator", PartListing::none, 117, {"BB", "operator", "is not a C++ identifier"}},
      // Names the generated code keeps, which Add New Class refuses too.
      {"value", PartListing::none, 117, {"BB", "value", classNameProblem("value")}},
      {"p", PartListing::none, 117, {"BB", "p", classNameProblem("p")}},
      {"share", PartListing::none, 117, {"BB", "share", classNameProblem("share")}},
      {"A", PartListing::none, 74, {"A", "family|release|workarea", "BB"}},
      {"Stored", PartListing::found, 74, {"Stored", "family|release|workarea", "BB"}},
  };
  for (const Case& c : cases) {
    // Messages are cleared so each case counts only its own.
    driver.clearMessages();
    operations->listResult = c.listResult;
    editAndClose("BB", [&](ClassSettingsNotebook& notebook) {
      notebook.page(kGeneral).entryField(kClassNameField).setText(c.name);
      // The description is edited too, so each case also shows that a refused rename does not stop
      // the other writes.
      notebook.page(1).multiLineEdit(kClassDescriptionText).setText("described");
    });
    ASSERT_EQ(driver.messages().size(), 1u) << c.name;
    EXPECT_EQ(driver.messages()[0].number, c.message) << c.name;
    EXPECT_EQ(driver.messages()[0].inserts, c.inserts) << c.name;
    EXPECT_EQ(driver.messages()[0].ownerId, kNotebookFrameId);
    // Every 117 case must carry a reason; an empty one from classNameProblem would let a case pass
    // without checking anything.
    if (c.message == 117) {
      EXPECT_NE(c.inserts[2], "") << c.name;
    }
    EXPECT_NE(window->classView().nodes().findByName("BB"), nullptr) << "the box keeps its name";
    EXPECT_EQ(descriptionOf(loaded("BB")), "described");
    // The description is reset so the next case's "described" check proves a fresh write.
    writeDescription(loaded("BB"), "");
  }
}

TEST_F(SavesTest, ARenameIsCheckedAgainstTheRepositoryOfBothClassPartTypes) {
  // With the listing failed, the new name counts as free and the rename goes through.
  operations->listResult = PartListing::failed;  // the repository failed: as if it held no such class
  editAndClose("A", [](ClassSettingsNotebook& notebook) {
    notebook.page(kGeneral).entryField(kClassNameField).type("Apple");
  });
  // One listing call: the new name in its stored <>…<:> form, checked against both view types.
  EXPECT_EQ(operations->calls, std::vector<std::string>{"list <>Apple<:> RVMetaClassView RVRelMetaClassView"});
  EXPECT_NE(window->loadedClasses->findByName("Apple"), nullptr);
  EXPECT_EQ(window->loadedClasses->findByName("A"), nullptr);
}

TEST_F(SavesTest, AReparentInOneSubsystemStoresItOnce) {
  // BB is fetched before the reparent so that its delete log can be read afterwards.
  RVMetaClass bb = loaded("BB");
  chooseSuperClass("CCC", "A");
  EXPECT_EQ(parentName("CCC"), "A");
  // CCC's old and new super classes are both in shop, so a single store covers the change.
  EXPECT_EQ(storeCalls(), std::vector<std::string>{"store shop"});
  EXPECT_EQ(bb->_get_deleteLog()->size(), 1) << "the old link goes into the old super class's delete log";
  EXPECT_EQ(loaded("BB")->_getFirst_pChildren(), nullptr);
  EXPECT_TRUE(driver.messages().empty());
}

TEST_F(SavesTest, AReparentStoresTheOldSuperClassSubsystemThenTheClassOwn) {
  RVSubsystem* parts = loadSubsystem("parts");
  // Bolt lives in parts under A, which is in shop, so the old super class and the class are in
  // different subsystems.
  loadClass("Bolt", parts, &loaded("A"));
  chooseSuperClass("Bolt", "BB");
  EXPECT_EQ(parentName("Bolt"), "BB");
  // Order: the old super class's subsystem (shop), then the class's own (parts).
  EXPECT_EQ(storeCalls(), (std::vector<std::string>{"store shop", "store parts"}));
  // parts now depends on shop, because Bolt's new super class BB lives there.
  RVSubsystem* dependency = (*parts)->_getFirst_pDependsOnSubs();
  ASSERT_NE(dependency, nullptr);
  EXPECT_EQ(nameOf(*dependency), "shop");
}

TEST_F(SavesTest, AFailedStoreRestoresTheOldSuperClassButNotTheDroppedConstraints) {
  // size belongs to BB, so A, the new super class, does not offer it to CCC.
  RVAttribute size = addAttribute("BB", "size");
  addAttrConstraint("CCC", size, "resize");
  // Every store fails from here on.
  operations->storeResult = false;
  chooseSuperClass("CCC", "A");
  EXPECT_EQ(parentName("CCC"), "BB");
  EXPECT_EQ(loaded("CCC")->_getFirst_pAttrConstraints(), nullptr);
  // 76 reports the dropped constraint; 82 reports the failed reparent, with the class name as its
  // only insert.
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{76, 82}));
  EXPECT_EQ(driver.messages()[1].inserts, std::vector<std::string>{"CCC"});
  EXPECT_EQ(loaded("A")->_get_deleteLog()->size(), 1) << "the new link goes into the new super class's delete log";
  EXPECT_EQ(loaded("A")->_getFirst_pChildren(), nullptr);
}

TEST_F(SavesTest, ConstraintsOnAttributesNoLongerInheritedAreDroppedDownTheTree) {
  RVAttribute size = addAttribute("BB", "size");
  RVAttribute colour = addAttribute("BB", "colour");
  RVAttribute own = addAttribute("CCC", "depth");
  RVAttribute gone = addAttribute("BB", "gone");
  addAttrConstraint("CCC", size, "a");
  addAttrConstraint("CCC", own, "b");
  addAttrConstraint("CCC", colour, "c");
  RVAttrConstraint orphan = addAttrConstraint("CCC", gone, "d");
  // gone is marked deleted in BB's log, so constraint d points at an attribute that is no longer
  // there.
  gone->markDeleted(loaded("BB")->_get_deleteLog(), 1);
  loadClass("DDD", &subsystem("shop"), &loaded("CCC"));
  addAttrConstraint("DDD", size, "e");
  addAttrConstraint("DDD", own, "f");

  chooseSuperClass("CCC", "A");
  // One 76 per class that loses constraints, CCC first and then its subclass DDD. The dropped
  // attribute names are joined with ", " in constraint order. DDD loses only size: depth is CCC's
  // own attribute and still reaches DDD.
  ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{76, 76}));
  EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{"CCC", "size, colour"}));
  EXPECT_EQ(driver.messages()[1].inserts, (std::vector<std::string>{"DDD", "size"}));
  EXPECT_EQ(driver.messages()[0].ownerId, kNotebookFrameId);
  std::vector<std::string> kept;
  // The first/next pair walks each class's constraint list in order.
  for (const char* name : {"CCC", "DDD"})
    for (RVAttrConstraint* c = loaded(name)->_getFirst_pAttrConstraints(); c; c = loaded(name)->_getNext_pAttrConstraints())
      kept.push_back(name + (":" + textOf((*c)->_get_methodNames())));
  // Kept: b on CCC's own depth, d whose attribute is gone, and f on DDD. Dropped: a, c and e, on
  // attributes that A does not have.
  EXPECT_EQ(kept, (std::vector<std::string>{"CCC:b", "CCC:d", "DDD:f"})) << "an orphan is left as it is";
}

TEST_F(SavesTest, AClassCanNeverBecomeItsOwnAncestor) {
  loadClass("DDD", &subsystem("shop"), &loaded("CCC"));
  // DDD is under CCC, which is under BB, so this would put BB below its own descendant.
  chooseSuperClass("BB", "DDD");
  chooseSuperClass("ADObject", "A");
  // Both choices are refused with 82, and neither parent nor store changes.
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{82, 82}));
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"BB"});
  EXPECT_EQ(parentName("BB"), "ADObject");
  EXPECT_EQ(parentName("ADObject"), "");
  EXPECT_TRUE(storeCalls().empty());
}

TEST_F(SavesTest, TheRootClassWithoutSuperClassIsSavedWithoutAReparent) {
  editAndClose("ADObject", [](ClassSettingsNotebook& notebook) {
    // A class without a super class shows no selection in the list.
    EXPECT_EQ(notebook.page(kGeneral).dropDownList(kSuperClassList).selection(), -1);
    notebook.page(1).multiLineEdit(kClassDescriptionText).setText("root");
  });
  EXPECT_EQ(descriptionOf(loaded("ADObject")), "root");
  // With no super class change, closing makes no list or store call.
  EXPECT_TRUE(operations->calls.empty());
}

TEST_F(SavesTest, ASubsystemChangeStoresTheOldTheNewAndTheSubclassesSubsystems) {
  loadSubsystem("parts");
  loadClass("DDD", &subsystem("shop"), &loaded("CCC"));
  chooseSubsystem("CCC", "parts");
  EXPECT_EQ(nameOf(subsystemOf(loaded("CCC"))), "parts");
  // Stores shop (the old subsystem), then parts (the new one), then shop again, because subclass
  // DDD stays there.
  EXPECT_EQ(storeCalls(), (std::vector<std::string>{"store shop", "store parts", "store shop"}));
  RVSubsystem* partsDependsOn = subsystem("parts")->_getFirst_pDependsOnSubs();
  ASSERT_NE(partsDependsOn, nullptr);
  EXPECT_EQ(nameOf(*partsDependsOn), "shop");
  RVSubsystem* shopDependsOn = subsystem("shop")->_getFirst_pDependsOnSubs();
  // The dependency now runs both ways: parts on shop, and shop on parts through DDD.
  ASSERT_NE(shopDependsOn, nullptr) << "DDD in shop now derives from a class of parts";
  EXPECT_EQ(nameOf(*shopDependsOn), "parts");
  EXPECT_EQ(loaded("CCC")->_get_deleteLog()->size(), 1);
}

TEST_F(SavesTest, AFailedStoreOfTheOldSubsystemPutsTheClassBack) {
  loadSubsystem("parts");
  // The first store, that of the old subsystem, fails, so parts is never stored.
  operations->storeResult = false;
  chooseSubsystem("CCC", "parts");
  EXPECT_EQ(nameOf(subsystemOf(loaded("CCC"))), "shop");
  EXPECT_EQ(storeCalls(), std::vector<std::string>{"store shop"});
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{83});
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"CCC"});
  // The move is undone in full: parts ends with no class and no dependency.
  EXPECT_EQ(subsystem("parts")->_getFirst_pMetaClasses(), nullptr);
  EXPECT_EQ(subsystem("parts")->_getFirst_pDependsOnSubs(), nullptr);
}

TEST_F(SavesTest, CreateAndDeleteConstraintsFollowTheirFields) {
  struct Case {
    const char* name;
    bool existing;
    std::string field;
    const char* methodsAfter;  // null: no constraint of the kind afterwards
  };
  const Case cases[] = {
      {"changed", true, "later", "later"},
      {"blanked", true, " \t", nullptr},
      {"made", false, "first", "first"},
      {"untouched", false, "   ", nullptr},
  };
  // Each case runs once for each kind; the entry field id follows the kind.
  for (std::uint32_t kind : {CONSTRAINT_CREATE, CONSTRAINT_DELETE}) {
    int field = kind == CONSTRAINT_CREATE ? 391 : 392;
    for (const Case& c : cases) {
      // Appending the kind's value gives each pass a fresh class, so no case sees the previous
      // case's constraint.
      std::string className = std::string(c.name) + std::to_string(kind);
      loadClass(className, &subsystem("shop"), &loaded("A"));
      // Where there is no constraint, a default RVClassConstraint is used; it tests false at the
      // check further down.
      RVClassConstraint before = c.existing ? addClassConstraint(className, kind, "before") : RVClassConstraint();
      editAndClose(className, [&](ClassSettingsNotebook& notebook) {
        EXPECT_EQ(notebook.page(kConstraints).entryField(field).text(), c.existing ? "before" : "") << className;
        notebook.page(kConstraints).entryField(field).setText(c.field);
      });
      RVClassConstraint* after = loaded(className)->_getFirst_pConstraints();
      // A blank or whitespace-only field leaves no constraint; an existing one must then be in the
      // class's delete log.
      if (!c.methodsAfter) {
        EXPECT_EQ(after, nullptr) << className;
        if (before) {
          EXPECT_GE(loaded(className)->_get_deleteLog()->find(*before), 0) << className;
        }
        continue;
      }
      ASSERT_NE(after, nullptr) << className;
      EXPECT_EQ(textOf((*after)->_get_methodNames()), c.methodsAfter) << className;
      // Exactly one constraint remains, with the kind as its mask and the typed methods.
      EXPECT_EQ((*after)->_get_constraintMask(), kind) << className;
      EXPECT_EQ(loaded(className)->_getNext_pConstraints(), nullptr) << className;
    }
  }
}

TEST_F(SavesTest, TheConstraintsPageShowsTheLastOfEachKindAndIgnoresOthers) {
  addClassConstraint("A", CONSTRAINT_DELETE, "drop");
  addClassConstraint("A", CONSTRAINT_CREATE, "make");
  addClassConstraint("A", CONSTRAINT_CREATE, "makeAgain");
  // A mask of 0 is neither create nor delete.
  addClassConstraint("A", 0, "neither");
  editAndClose("A", [](ClassSettingsNotebook& notebook) {
    // With two create constraints, the field shows the later one.
    EXPECT_EQ(notebook.page(kConstraints).entryField(kCreateMethodsField).text(), "makeAgain");
    EXPECT_EQ(notebook.page(kConstraints).entryField(kDeleteMethodsField).text(), "drop");
    EXPECT_EQ(notebook.page(kConstraints).entryField(kCreateMethodsField).limit(), 500);
    EXPECT_EQ(notebook.page(kConstraints).entryField(kDeleteMethodsField).limit(), 500);
  });
  std::vector<std::string> after;
  for (RVClassConstraint* c = loaded("A")->_getFirst_pConstraints(); c; c = loaded("A")->_getNext_pConstraints())
    after.push_back(std::to_string((*c)->_get_constraintMask()) + " " + textOf((*c)->_get_methodNames()));
  // Closing with the fields unchanged keeps all four constraints in order. Delete shows mask 2 and
  // create mask 1, and the ignored "neither" is left alone.
  EXPECT_EQ(after, (std::vector<std::string>{"2 drop", "1 make", "1 makeAgain", "0 neither"}));
}
