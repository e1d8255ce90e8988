// Add New Class and Create Relationship Class: what they offer, what they
// refuse with which message and focus, and the classes, relationships and
// ends they make.
#include <QApplication>
#include <cstdio>

#include "class_creation_dialogs.h"
#include "class_view.h"
#include "list_fill.h"
#include "model_access.h"
#include "name_policy.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Fixture: the small tree plus a subsystem parts holding Bolt, a child of A. The class view is
// refreshed after loading, before the tests right-click Bolt's box.
class AddClassTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
    loadSubsystem("parts");
    loadClass("Bolt", &subsystem("parts"), &loaded("A"));
    window->classView().refresh();
  }
  // Fills the dialog and presses Add; the dialog stays open after a refusal and is then cancelled.
  void add(const std::string& name, const std::string& subsystemName, const std::string& superClass,
           int expectedFocus = 0) {
    // The script is queued and only runs once chooseMenuItem opens the dialog, so every check
    // happens inside that call. With expectedFocus 0 nothing more is checked here, and the outcome
    // is judged from the model afterwards.
    driver.expectDialog(kAddClassDialog, [=](vantri::Dialog& dialog) {
      dialog.entryField(kNewClassNameField).type(name);
      selectText(dialog.dropDownList(kNewClassSubsystemList), subsystemName);
      selectText(dialog.dropDownList(kNewClassSuperClassList), superClass);
      dialog.press(kAddButton);
      if (!expectedFocus) return;
      EXPECT_FALSE(dialog.isDismissed());
      EXPECT_EQ(dialog.focusControlId(), expectedFocus) << name;
      dialog.press(kCancelButton);
    });
    // Opens the dialog through the Add Class menu command, and the queued script then drives it.
    chooseMenuItem(kAddClassCommand);
  }
};

}  // namespace

TEST_F(AddClassTest, EditAddOffersTheSortedSubsystemsAndClassesWithNothingChosen) {
  driver.expectDialog(kAddClassDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), "Add New Class");
    // Both lists are sorted, so Bolt, loaded last, sits between BB and CCC.
    EXPECT_EQ(itemTexts(dialog.dropDownList(kNewClassSubsystemList)), (std::vector<std::string>{"parts", "shop"}));
    EXPECT_EQ(itemTexts(dialog.dropDownList(kNewClassSuperClassList)),
              (std::vector<std::string>{"A", "ADObject", "BB", "Bolt", "CCC"}));
    EXPECT_EQ(dialog.dropDownList(kNewClassSubsystemList).selection(), -1);
    EXPECT_EQ(dialog.dropDownList(kNewClassSuperClassList).selection(), -1);
    EXPECT_EQ(dialog.focusControlId(), kNewClassNameField);
    EXPECT_EQ(dialog.entryField(kNewClassNameField).limit(), 256);
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  chooseMenuItem(kAddClassCommand);
  EXPECT_EQ(driver.helpRequests().at(0).panel, 3001);
  EXPECT_TRUE(openNotebooks().empty());
}

TEST_F(AddClassTest, AddChildStartsFromTheBoxClassAndItsSubsystem) {
  driver.expectDialog(kAddClassDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.dropDownList(kNewClassSuperClassList).selectedText(), "Bolt");
    EXPECT_EQ(dialog.dropDownList(kNewClassSubsystemList).selectedText(), "parts");
    dialog.press(kCancelButton);
  });
  // Right-clicking Bolt and choosing popup item 6054 must preselect Bolt as the superclass and
  // parts as its subsystem. An empty verify() string is what the test takes as every expectation
  // met.
  rightClickChoosing("Bolt", kClassPopupMenu, 6054);
  EXPECT_EQ(driver.verify(), "");
}

TEST_F(AddClassTest, AddRefusesWhatIsMissingOrTakenWithItsMessageAndFocus) {
  struct Case {
    std::string name;
    const char* subsystemName;
    const char* superClass;
    int message;
    int focus;
  };
  // Each row spoils one input and gives the expected message number and the control that should
  // get focus. The 200-character name fits the field's 256 limit, yet it is still refused with
  // message 116.
  const Case cases[] = {
      {"", "shop", "A", 6, 233},        {" \t", "shop", "A", 6, 233},      {"a/b", "shop", "A", 116, 233},
      {"a>b", "shop", "A", 116, 233},     {std::string(200, 'n'), "shop", "A", 116, 233},
      // Names the generators cannot write into code, or that the code keeps.
      {"My Class", "shop", "A", 116, 233}, {"Nut ", "shop", "A", 116, 233},   {"2Nuts", "shop", "A", 116, 233},
      {"class", "shop", "A", 116, 233},    {"Nut-Bolt", "shop", "A", 116, 233}, {"share", "shop", "A", 116, 233},
      {"value", "shop", "A", 116, 233},    {"_foo", "shop", "A", 116, 233},     {"NULL", "shop", "A", 116, 233},
      {"whoAmI", "shop", "A", 116, 233},
      {"Nut", "", "A", 54, 236},        {"Nut", "shop", "", 7, 234},       {"Bolt", "shop", "A", 79, 233},
  };
  // Clearing before each case keeps messageNumbers() to that case's single message.
  for (const Case& c : cases) {
    driver.clearMessages();
    add(c.name, c.subsystemName, c.superClass, c.focus);
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(driver.messages()[0].ownerId, kAddClassDialog);
    // The rule book's reason, as it follows "the name".
    if (c.message == 116) {
      // For message 116 the inserts are the name and classNameProblem's text for it, so the dialog
      // and the rule book give the same reason.
      EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, classNameProblem(c.name)}));
      EXPECT_FALSE(classNameProblem(c.name).empty());
    }
  }
  // After the loop, messages()[0] belongs to the last case: the loaded name Bolt, refused with
  // message 79 and named in its insert.
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"Bolt"});
  // No case added a class. The five loaded are the small tree's four plus Bolt.
  EXPECT_EQ(window->loadedClasses->size(), 5u);
  EXPECT_TRUE(openNotebooks().empty());
}

// The dialogs give the rule book's reason, not the identifier rule's.
TEST_F(AddClassTest, ARefusedNameShowsTheRuleBooksReason) {
  // Each reason must start inserts[1] (rfind at 0) and appear in the message text right after "the
  // name ".
  const std::pair<std::string, std::string> cases[] = {
      {"share", "is a member of the class"},
      {"_foo", "begins with \"_\""},
      {"a/b", "holds \"/\""},
      {"2Nuts", "is not a C++ identifier"},
  };
  for (const auto& [name, reason] : cases) {
    driver.clearMessages();
    add(name, "shop", "A", kNewClassNameField);
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{116}) << name;
    ASSERT_EQ(driver.messages()[0].inserts.size(), 2u);
    EXPECT_EQ(driver.messages()[0].inserts[1].rfind(reason, 0), 0u) << driver.messages()[0].inserts[1];
    EXPECT_NE(driver.messages()[0].text.find("the name " + reason), std::string::npos) << driver.messages()[0].text;
  }
  EXPECT_TRUE(openNotebooks().empty());
}

// The code of a class names the classes of its subsystem: a new class may not
// take the name of a member of a class of its subsystem (message 112, naming
// the member), but may take one of another subsystem's.
TEST_F(AddClassTest, AddRefusesTheNameOfAMemberOfAClassOfTheChosenSubsystem) {
  addAttribute("A", "Nut");
  addMethod("Bolt", "Washer");
  // Nut is an attribute of A in shop, and Washer a method of Bolt in parts. Each name is refused
  // when the new class goes into that member's subsystem, and the insert names the member.
  add("Nut", "shop", "A", kNewClassNameField);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{112});
  EXPECT_EQ(driver.messages()[0].inserts,
            (std::vector<std::string>{"Nut", "shop", "attribute \"Nut\" of the class \"A\""}));
  driver.clearMessages();
  add("Washer", "parts", "Bolt", kNewClassNameField);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{112});
  EXPECT_EQ(driver.messages()[0].inserts,
            (std::vector<std::string>{"Washer", "parts", "method \"Washer\" of the class \"Bolt\""}));
  EXPECT_TRUE(openNotebooks().empty());
  // An overloaded method's name in code is its name without the last character.
  driver.clearMessages();
  // With MM_OVERLOAD set, Spring2 clashes with the name Spring, and the insert says so.
  addMethod("Bolt", "Spring2")->_set_attrMask(MM_OVERLOAD, SET_CHANGE_FLAG);
  add("Spring", "parts", "Bolt", kNewClassNameField);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{112});
  EXPECT_EQ(driver.messages()[0].inserts,
            (std::vector<std::string>{"Spring", "parts",
                                      "method \"Spring2\" of the class \"Bolt\" (in code, without its last character)"}));
  EXPECT_TRUE(openNotebooks().empty());
  driver.clearMessages();
  // Nut in parts passes although A in shop has an attribute Nut, and the one notebook open is the
  // new class's.
  add("Nut", "parts", "A");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(openNotebooks().size(), 1u);
}

TEST_F(AddClassTest, AddMakesThePlainClassAndOpensItsNotebook) {
  // The window's component string is copied into the new class's component field.
  window->componentString = "parts team";
  add("Nut", "parts", "A");
  std::vector<ClassSettingsNotebook*> open = openNotebooks();
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]->title(), "Nut - Class Settings");
  RVMetaClass nut = loaded("Nut");
  EXPECT_EQ(open[0]->metaClass(), nut);
  // The model keeps the name as <>Nut<:>, while the notebook title and name field show Nut.
  EXPECT_EQ(textOf(nut->_get_adName()), "<>Nut<:>");
  EXPECT_FALSE(nut->isKindOf(text("RVRelMetaClass")));
  EXPECT_EQ(nameOf(parentOf(nut)), "A");
  EXPECT_EQ(nameOf(subsystemOf(nut)), "parts");
  EXPECT_EQ(textOf(nut->_get_component()), "parts team");
  // All four passthrough texts of a new class start empty.
  for (const char* passthru : {nut->_get_cHppPassText(), nut->_get_cCppPassText(), nut->_get_sHppPassText(),
                               nut->_get_sCppPassText()})
    EXPECT_STREQ(passthru, "");
  EXPECT_NE(window->classView().nodes().findByName("Nut"), nullptr);
  EXPECT_TRUE(node("Nut").shown()) << "Edit/Add lays the tree out again";
  EXPECT_EQ(open[0]->page(0).entryField(kClassNameField).text(), "Nut");
  // The repository is only asked whether it holds the name; nothing is stored.
  EXPECT_EQ(operations->calls, std::vector<std::string>{"list <>Nut<:> RVMetaClassView RVRelMetaClassView"});
}

TEST_F(AddClassTest, AClassUnderARelationshipClassIsARelationshipClassWithTwoEnds) {
  RVMetaClass* link = loadClass("ADLink", &subsystem("shop"), &loaded("ADObject"));
  loadRelClass("OrderLine", &subsystem("shop"), link);
  // SpecialLine is added under OrderLine, a relationship class. The new class gets the
  // relationship class mask and its own two ends, source and target, each with mask 0.
  add("SpecialLine", "shop", "OrderLine");
  RVMetaClass special = loaded("SpecialLine");
  ASSERT_TRUE(special->isKindOf(text("RVRelMetaClass")));
  EXPECT_EQ(special->_get_attrMask(), CM_RELCLASS);
  auto* relClass = static_cast<_RVRelMetaClass*>(*special);
  std::vector<std::string> ends;
  for (RVSrcTgtAttr* end = relClass->_getFirst_pSrcTgt(); end; end = relClass->_getNext_pSrcTgt())
    ends.push_back(textOf((*end)->_get_adName()) + " " + std::to_string((*end)->_get_attrMask()));
  EXPECT_EQ(ends, (std::vector<std::string>{"source 0", "target 0"}));
  // The two ends show as attributes on page 2 of the new class's notebook.
  EXPECT_EQ(itemTexts(openNotebooks()[0]->page(2).listBox(kAttributeNamesList)),
            (std::vector<std::string>{"source", "target"}));
}

TEST_F(AddClassTest, ANewClassMakesItsSubsystemDependOnTheSuperClassSubsystemOnce) {
  // Names of the subsystems the given one depends on, in role order.
  auto dependsOn = [&](const std::string& name) {
    std::vector<std::string> names;
    for (RVSubsystem& on :
         roleItems<RVSubsystem>(*subsystem(name), &_RVSubsystem::_getFirst_pDependsOnSubs, &_RVSubsystem::_getNext_pDependsOnSubs))
      names.push_back(nameOf(on));
    return names;
  };
  // Washer under A stays in shop and adds no dependency. Screw in parts under BB makes parts
  // depend on shop. Rivet under CCC adds no second entry.
  add("Washer", "shop", "A");
  EXPECT_TRUE(dependsOn("shop").empty());
  add("Screw", "parts", "BB");
  EXPECT_EQ(dependsOn("parts"), std::vector<std::string>{"shop"});
  add("Rivet", "parts", "CCC");
  EXPECT_EQ(dependsOn("parts"), std::vector<std::string>{"shop"}) << "shop lists parts among its dependants already";
}

// A name that a class the editor has not loaded holds, alive in the model or
// stored in the version, is refused as stored (message 119), not as loaded.
TEST_F(AddClassTest, ANameThatALiveObjectOfTheModelAnswersToIsTaken) {
  // Creates a class in the model under the window's version without loading it. The empty parent
  // afterwards shows that the add did not attach A to that object.
  RVMetaClass unloaded(window->versionString.c_str(), "<>Hidden<:>", 1);
  add("Hidden", "shop", "A", 233);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{119});
  EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{"Hidden", window->versionString}));
  EXPECT_EQ(parentOf(unloaded), RVMetaClass());
  driver.clearMessages();
  // The repository stub now answers found for the listing, so a name held only in the store is
  // refused with the same message 119.
  operations->listResult = PartListing::found;
  add("Stored", "shop", "A", 233);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{119});
  EXPECT_TRUE(openNotebooks().empty());
}

namespace {

// Adds a subsystem base holding ADLink under ADObject, and Order and Product under A in shop.
// Relationship classes made here go under ADLink and make shop depend on base, as the tests check.
class RelClassTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
    loadSubsystem("base");
    loadClass("ADLink", &subsystem("base"), &loaded("ADObject"));
    loadClass("Order", &subsystem("shop"), &loaded("A"));
    loadClass("Product", &subsystem("shop"), &loaded("A"));
    window->classView().refresh();
  }
  // As Source (6057) or As Target (6058) from the box.
  void create(const std::string& box, bool asSource, const std::string& other, const std::string& name,
              int cardinality, int expectedFocus = 0) {
    // A negative cardinality leaves the list unchosen, which the refusal cases use.
    driver.expectDialog(kCreateRelClassDialog, [=](vantri::Dialog& dialog) {
      selectText(dialog.dropDownList(kOtherClassList), other);
      dialog.entryField(kRelClassNameField).type(name);
      if (cardinality >= 0) dialog.dropDownList(kThisCardinalityList).choose(cardinality);
      dialog.press(kCreateButton);
      if (!expectedFocus) return;
      EXPECT_FALSE(dialog.isDismissed());
      EXPECT_EQ(dialog.focusControlId(), expectedFocus) << name;
      dialog.press(kCancelButton);
    });
    rightClickChoosing(box, kClassPopupMenu, asSource ? 6057 : 6058);
  }
  // Index 0 is the first end in role order, which the tests read as the source; any other index
  // gives the second end, the target. The class must have both ends.
  RVSrcTgtAttr endOf(const std::string& relClass, int index) {
    auto* impl = static_cast<_RVRelMetaClass*>(*loaded(relClass));
    RVSrcTgtAttr* end = impl->_getFirst_pSrcTgt();
    if (index == 1) end = impl->_getNext_pSrcTgt();
    return *end;
  }
  RVRelationship relationshipOf(const std::string& className, const std::string& name) {
    // Returns the first relationship of that name. A miss records a test failure and returns an
    // empty handle.
    for (RVRelationship& relationship : roleItems<RVRelationship>(*loaded(className), &_RVMetaClass::_getFirst_pRels,
                                                                  &_RVMetaClass::_getNext_pRels))
      if (textOf(relationship->_get_adName()) == name) return relationship;
    ADD_FAILURE() << className << " has no " << name;
    return RVRelationship();
  }
  // "name mask relCard" of an end or relationship.
  template <class Handle>
  std::string flags(const Handle& member) {
    // With %#x a mask prints as 0x2800, but a zero mask prints as a bare 0. Names longer than the
    // 64-byte buffer are cut by snprintf.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %#x %d", textOf(member->_get_adName()).c_str(),
                  static_cast<unsigned>(member->_get_attrMask()), member->_get_relCard());
    return buffer;
  }
};

}  // namespace

TEST_F(RelClassTest, TheDialogNamesTheSidesByTheFlagAndOffersTheLoadedClasses) {
  for (bool asSource : {true, false}) {
    driver.expectDialog(kCreateRelClassDialog, [asSource](vantri::Dialog& dialog) {
      // The labels swap with the flag: from As Target the clicked class is the target.
      EXPECT_EQ(dialog.staticText(kThisClassLabel).text(), asSource ? "Source Class:" : "Target Class:");
      EXPECT_EQ(dialog.staticText(kOtherClassLabel).text(), asSource ? "Target Class:" : "Source Class:");
      EXPECT_EQ(dialog.staticText(kThisCardinalityLabel).text(),
                asSource ? "Source Class Cardinality:" : "Target Class Cardinality:");
      EXPECT_EQ(dialog.entryField(kThisClassField).text(), "Order");
      EXPECT_TRUE(dialog.entryField(kThisClassField).isReadOnly());
      // Every loaded class is offered, Order itself included, so a class can be related to itself.
      EXPECT_EQ(itemTexts(dialog.dropDownList(kOtherClassList)),
                (std::vector<std::string>{"A", "ADLink", "ADObject", "BB", "CCC", "Order", "Product"}));
      EXPECT_EQ(itemTexts(dialog.dropDownList(kThisCardinalityList)),
                (std::vector<std::string>{"one to one", "one to many", "many to one", "many to many"}));
      EXPECT_EQ(dialog.dropDownList(kThisCardinalityList).selection(), -1);
      EXPECT_EQ(dialog.focusControlId(), kOtherClassList);
      dialog.press(kHelpButton);
      dialog.press(kCancelButton);
    });
    rightClickChoosing("Order", kClassPopupMenu, asSource ? 6057 : 6058);
  }
  EXPECT_EQ(driver.helpRequests().at(0).panel, 7086);
}

TEST_F(RelClassTest, AsSourceOneToManyMakesTheClassTheEndsAndBothRelationships) {
  // As Source from Order to Product, cardinality index 1, "one to many".
  create("Order", true, "Product", "OrderLine", 1);
  RVMetaClass line = loaded("OrderLine");
  ASSERT_TRUE(line->isKindOf(text("RVRelMetaClass")));
  EXPECT_EQ(line->_get_attrMask(), CM_RELCLASS);
  // The parent is ADLink, although no superclass was chosen in the dialog.
  EXPECT_EQ(nameOf(parentOf(line)), "ADLink");
  EXPECT_EQ(nameOf(subsystemOf(line)), "shop");
  EXPECT_NE(window->classView().nodes().findByName("OrderLine"), nullptr);
  EXPECT_TRUE(node("OrderLine").shown());

  RVSrcTgtAttr source = endOf("OrderLine", 0);
  RVSrcTgtAttr target = endOf("OrderLine", 1);
  // Each end carries the same name, mask and card as the relationship it stands for: the source
  // end matches Order's pProduct0, the target end Product's pOrder0.
  EXPECT_EQ(flags(source), "source 0x2800 4051");
  EXPECT_EQ(textOf(source->_get_relClass()), "Order");
  EXPECT_EQ(textOf(source->_get_attribSrcTgt()), "pProduct0");
  EXPECT_EQ(flags(target), "target 0x4000 4052");
  EXPECT_EQ(textOf(target->_get_relClass()), "Product");
  EXPECT_EQ(textOf(target->_get_attribSrcTgt()), "pOrder0");

  // Each relationship names the other side's relationship as its inverse, the other class as its
  // return class, and OrderLine as its relationship class.
  RVRelationship toProduct = relationshipOf("Order", "pProduct0");
  EXPECT_EQ(flags(toProduct), "pProduct0 0x2800 4051");
  EXPECT_EQ(textOf(toProduct->_get_relInvRel()), "pOrder0");
  EXPECT_EQ(textOf(toProduct->_get_relRetClass()), "Product");
  EXPECT_EQ(textOf(toProduct->_get_relClass()), "OrderLine");
  EXPECT_EQ(toProduct->_get_minValue(), 0);
  RVRelationship toOrder = relationshipOf("Product", "pOrder0");
  EXPECT_EQ(flags(toOrder), "pOrder0 0x4000 4052");
  EXPECT_EQ(textOf(toOrder->_get_relInvRel()), "pProduct0");
  EXPECT_EQ(textOf(toOrder->_get_relRetClass()), "Order");
  EXPECT_EQ(textOf(toOrder->_get_relClass()), "OrderLine");

  // shop, where OrderLine lives, now depends on base, the subsystem of its parent ADLink.
  RVSubsystem* dependency = subsystem("shop")->_getFirst_pDependsOnSubs();
  ASSERT_NE(dependency, nullptr);
  EXPECT_EQ(nameOf(*dependency), "base");
  // The repository is only asked whether it holds the name; nothing is stored.
  EXPECT_EQ(operations->calls, std::vector<std::string>{"list <>OrderLine<:> RVMetaClassView RVRelMetaClassView"});
}

TEST_F(RelClassTest, RelationshipNamesTakeTheFirstFreeNumber) {
  // A second pair between Order and Product takes number 1 on both sides.
  create("Order", true, "Product", "OrderLine", 1);
  create("Order", true, "Product", "Shipment", 1);
  EXPECT_EQ(textOf(endOf("Shipment", 0)->_get_attribSrcTgt()), "pProduct1");
  EXPECT_EQ(textOf(endOf("Shipment", 1)->_get_attribSrcTgt()), "pOrder1");
  EXPECT_EQ(textOf(relationshipOf("Order", "pProduct1")->_get_relInvRel()), "pOrder1");

  // Cart holds pProduct1 and pProduct0, so the next name is pProduct2: the first number free in
  // the class, whatever order the names were added in.
  loadClass("Cart", &subsystem("shop"), &loaded("A"));
  addRelationship("Cart", "pProduct1");
  addRelationship("Cart", "pProduct0");
  EXPECT_EQ(newRelationshipName(loaded("Cart"), "Product"), "pProduct2");
  // Order related to itself: the source end takes pOrder0, and the target end, which must pass it,
  // takes pOrder1.
  create("Order", true, "Order", "Successor", 3);
  EXPECT_EQ(textOf(endOf("Successor", 0)->_get_attribSrcTgt()), "pOrder0");
  EXPECT_EQ(textOf(endOf("Successor", 1)->_get_attribSrcTgt()), "pOrder1") << "a class related to itself";
}

TEST_F(RelClassTest, TheCardinalityGivesThisClassEndItsPairAndTheOtherEndTheMirror) {
  struct Case {
    bool asSource;
    int cardinality;
    const char* source;
    const char* target;
  };
  // Rows pair the clicked side and cardinality index with the expected ends. As Target with index
  // 1 gives the same ends as As Source with index 2, and indexes 0 and 3 give the same ends from
  // either side.
  const Case cases[] = {
      {true, 0, "source 0x1800 4050", "target 0x1000 4050"},  {true, 2, "source 0x4800 4052", "target 0x2000 4051"},
      {true, 3, "source 0x8800 4053", "target 0x8000 4053"},  {false, 1, "source 0x4800 4052", "target 0x2000 4051"},
      {false, 2, "source 0x2800 4051", "target 0x4000 4052"}, {false, 0, "source 0x1800 4050", "target 0x1000 4050"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    // Each case needs a fresh class name, because a loaded name is refused.
    std::string name = "Line" + std::to_string(serial++);
    // As Target from Product: Order is the source.
    create(c.asSource ? "Order" : "Product", c.asSource, c.asSource ? "Product" : "Order", name, c.cardinality);
    EXPECT_EQ(flags(endOf(name, 0)), c.source) << name;
    EXPECT_EQ(flags(endOf(name, 1)), c.target) << name;
    // Order is the source in every case, whichever box was clicked.
    EXPECT_EQ(textOf(endOf(name, 0)->_get_relClass()), "Order") << name;
  }
}

TEST_F(RelClassTest, ThePartEndIsControllingOnlyAgainstAPlainAnnotatedClass) {
  // RVPart sits under ADAnnotatedObject. PartA and PartB are parts, Note and Memo plain annotated
  // classes, and Order is neither.
  RVMetaClass* annotated = loadClass("ADAnnotatedObject", &subsystem("base"), &loaded("ADObject"));
  RVMetaClass* part = loadClass("RVPart", &subsystem("base"), annotated);
  loadClass("PartA", &subsystem("shop"), part);
  loadClass("PartB", &subsystem("shop"), part);
  loadClass("Note", &subsystem("shop"), annotated);
  loadClass("Memo", &subsystem("shop"), annotated);
  window->classView().refresh();
  struct Case {
    const char* source;
    const char* target;
    std::uint32_t sourceControlling;
    std::uint32_t targetControlling;
  };
  // Only a part related to a plain annotated class gets RM_CONT, on the part's end, on whichever
  // side that end is. Part to part, note to note and part to Order get none.
  const Case cases[] = {{"PartA", "Note", RM_CONT, 0},
                        {"Note", "PartA", 0, RM_CONT},
                        {"PartA", "PartB", 0, 0},
                        {"Note", "Memo", 0, 0},
                        {"PartA", "Order", 0, 0}};
  int serial = 0;
  for (const Case& c : cases) {
    std::string name = "Link" + std::to_string(serial++);
    create(c.source, true, c.target, name, 3);
    EXPECT_EQ(endOf(name, 0)->_get_attrMask() & RM_CONT, c.sourceControlling) << c.source << "-" << c.target;
    EXPECT_EQ(endOf(name, 1)->_get_attrMask() & RM_CONT, c.targetControlling) << c.source << "-" << c.target;
  }
}

TEST_F(RelClassTest, CreateRefusesWhatIsMissingOrTakenAndMakesNothing) {
  struct Case {
    std::string other;
    std::string name;
    int cardinality;
    int message;
    int focus;
  };
  // A missing other class, a blank name or no cardinality gives 23 with focus on 374. A name the
  // rule book refuses gives 116, and a loaded class's name gives 79, both with focus on 375.
  const Case cases[] = {
      {"", "Line", 1, 23, 374},       {"Product", " ", 1, 23, 374},   {"Product", "Line", -1, 23, 374},
      {"Product", "Li%ne", 1, 116, 375}, {"Product", "Li\tne", 1, 116, 375}, {"Product", "Order Line", 1, 116, 375},
      {"Product", "new", 1, 116, 375},   {"Product", "share", 1, 116, 375},  {"Product", "list", 1, 116, 375},
      {"Product", "Order", 1, 79, 375},
  };
  for (const Case& c : cases) {
    driver.clearMessages();
    create("Order", true, c.other, c.name, c.cardinality, c.focus);
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(driver.messages()[0].ownerId, kCreateRelClassDialog);
    if (c.message == 116) {
      EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, classNameProblem(c.name)}));
    }
  }
  // After the loop the first message is the last case's, naming the taken class Order.
  EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{"Order"});
  // Seven are loaded: the small tree's four plus ADLink, Order and Product. Order also got no
  // relationship.
  EXPECT_EQ(window->loadedClasses->size(), 7u);
  EXPECT_EQ(loaded("Order")->_getFirst_pRels(), nullptr);
}

// A relationship class may not take the name of a member of a class of the
// subsystem it is made in, this class's (message 112); the relationships it
// makes pass the names of the subsystem's classes by.
TEST_F(RelClassTest, CreateRefusesTheNameOfAMemberOfAClassOfTheSubsystemAndNamesPastItsClasses) {
  // Product, in shop, has a relationship named Line, so Line is refused as a new class name there.
  addRelationship("Product", "Line");
  create("Order", true, "Product", "Line", 1, kRelClassNameField);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{112});
  EXPECT_EQ(driver.messages()[0].inserts,
            (std::vector<std::string>{"Line", "shop", "relationship \"Line\" of the class \"Product\""}));
  EXPECT_EQ(window->loadedClasses->findByName("Line"), nullptr);

  // A class named pProduct0 in shop makes Order's new relationship skip to pProduct1, while
  // Product's side still takes pOrder0.
  loadClass("pProduct0", &subsystem("shop"), &loaded("A"));
  driver.clearMessages();
  create("Order", true, "Product", "OrderLine", 1);
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(textOf(endOf("OrderLine", 0)->_get_attribSrcTgt()), "pProduct1");
  EXPECT_EQ(textOf(relationshipOf("Product", "pOrder0")->_get_relInvRel()), "pProduct1");
}

TEST_F(RelClassTest, WithoutALoadedADLinkNothingIsCreated) {
  // Answering yes to the question after popup item 6055 on ADLink is what the test relies on to
  // leave ADLink unloaded.
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  rightClickChoosing("ADLink", kClassPopupMenu, 6055);
  driver.clearMessages();
  // Create then refuses with message 23 and focus 374, the same as for missing input, and makes
  // neither the class nor a relationship on Order.
  create("Order", true, "Product", "OrderLine", 1, 374);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{23});
  EXPECT_EQ(window->loadedClasses->findByName("OrderLine"), nullptr);
  EXPECT_EQ(loaded("Order")->_getFirst_pRels(), nullptr);
}
