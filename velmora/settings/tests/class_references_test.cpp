// What names a class by its name follows it: a deleted class takes the
// relationship classes with an end at it and the relationships that lead to
// it with it, after a question that names them; a renamed class gives its new
// name to them; and a class may not take the name of one of its members nor
// that of a member of another class of its subsystem.
#include "class_view.h"
#include "model_access.h"
#include "model_walks.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

constexpr int kGeneral = 0;

// ADObject with A and BB below it and CCC below BB, in "shop"; the relationship
// class Link between A and CCC, with A's pCCC and CCC's pA, each the other's inverse.
class ReferencesTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
    loadRelClass("Link", &subsystem("shop"), &loaded("ADObject"));
    std::vector<RVSrcTgtAttr> ends = endsOf(loaded("Link"));
    relate(ends[0], "A", "pCCC");
    relate(ends[1], "CCC", "pA");
    pCCC = relationship("A", "pCCC", "CCC", "pA");
    pA = relationship("CCC", "pA", "A", "pCCC");
    window->classView().refresh();
  }
  void TearDown() override {
    // The handles go before the purge.
    pCCC = RVRelationship();
    pA = RVRelationship();
    SettingsTest::TearDown();
  }

  static void relate(RVSrcTgtAttr& end, const char* className, const char* relationshipName) {
    end->_set_relClass(text(className), SET_CHANGE_FLAG);
    end->_set_attribSrcTgt(text(relationshipName), SET_CHANGE_FLAG);
  }

  RVRelationship relationship(const std::string& holder, const std::string& name, const char* returnClass,
                              const char* inverse) {
    RVRelationship made = addRelationship(holder, name);
    made->_set_relRetClass(text(returnClass), SET_CHANGE_FLAG);
    made->_set_relInvRel(text(inverse), SET_CHANGE_FLAG);
    made->_set_relClass(text("Link"), SET_CHANGE_FLAG);
    return made;
  }

  bool isLoaded(const std::string& name) { return window->loadedClasses->findByName(name) != nullptr; }

  void rename(const std::string& from, const std::string& to) {
    ClassSettingsNotebook& notebook = openNotebook(from);
    notebook.page(kGeneral).entryField(kClassNameField).setText(to);
    closeNotebook(notebook);
  }

  RVRelationship pCCC, pA;
};

}  // namespace

TEST_F(ReferencesTest, ADeletedClassTakesTheRelationshipClassesAndRelationshipsThatLeadToIt) {
  RVMetaClass link = loaded("Link");
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  rightClickChoosing("A", kClassPopupMenu, kDeleteClassCommand);
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{0});
  EXPECT_EQ(driver.messages()[0].text,
            "Are you sure that you want to delete class A? What leads to it is deleted with it: the relationship "
            "classes Link; the relationships pA of the class CCC.");
  EXPECT_FALSE(isLoaded("A"));
  EXPECT_FALSE(isLoaded("Link"));
  EXPECT_EQ(window->classView().nodes().findByName("Link"), nullptr);
  EXPECT_TRUE(link->isDeleted());
  EXPECT_GE(subsystem("shop")->_get_deleteLog()->find(*link), 0);
  EXPECT_TRUE(pA->isDeleted());
  EXPECT_GE(loaded("CCC")->_get_deleteLog()->find(*pA), 0) << "in the delete log of the class that held it";
  EXPECT_EQ(loaded("CCC")->_getFirst_pRels(), nullptr);
  EXPECT_TRUE(storeCalls().empty());
}

TEST_F(ReferencesTest, ADeletedRelationshipClassTakesTheRelationshipsItLinksAndLeavesTheirClasses) {
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  rightClickChoosing("Link", kClassPopupMenu, kDeleteClassCommand);
  EXPECT_EQ(driver.messages()[0].text,
            "Are you sure that you want to delete class Link? What leads to it is deleted with it: the "
            "relationships pCCC of the class A, pA of the class CCC.");
  EXPECT_FALSE(isLoaded("Link"));
  EXPECT_TRUE(isLoaded("A"));
  EXPECT_TRUE(isLoaded("CCC"));
  EXPECT_TRUE(pCCC->isDeleted());
  EXPECT_TRUE(pA->isDeleted());
}

TEST_F(ReferencesTest, ARelationshipClassWithSubclassesThatWouldGoRefusesTheDeletion) {
  loadRelClass("SubLink", &subsystem("shop"), &loaded("Link"));
  driver.answerNextQuestion(vantri::MessageAnswer::yes);
  rightClickChoosing("A", kClassPopupMenu, kDeleteClassCommand);
  ASSERT_EQ(driver.messageNumbers(), (std::vector<int>{0, 108}));
  EXPECT_EQ(driver.messages()[1].inserts, (std::vector<std::string>{"A", "Link"}));
  EXPECT_TRUE(isLoaded("A"));
  EXPECT_TRUE(isLoaded("Link"));
  EXPECT_FALSE(pA->isDeleted());
}

TEST_F(ReferencesTest, ARenameGivesTheNewNameToTheReturnClassesEndsAndRelationshipClasses) {
  rename("A", "Apple");
  rename("Link", "Tie");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(velmora_testing::textOf(pA->_get_relRetClass()), "Apple");
  EXPECT_EQ(velmora_testing::textOf(pCCC->_get_relRetClass()), "CCC");
  std::vector<RVSrcTgtAttr> ends = endsOf(loaded("Tie"));
  EXPECT_EQ(velmora_testing::textOf(ends[0]->_get_relClass()), "Apple");
  EXPECT_EQ(velmora_testing::textOf(ends[1]->_get_relClass()), "CCC");
  EXPECT_EQ(velmora_testing::textOf(pA->_get_relClass()), "Tie");
  EXPECT_EQ(velmora_testing::textOf(pCCC->_get_relClass()), "Tie");
}

// As a member may not take its class's name, the class may not take a member's.
TEST_F(ReferencesTest, AClassCannotTakeTheNameOfOneOfItsMembers) {
  addAttribute("BB", "size");
  // (Not "link": the rule book refuses that name for a class before this check.)
  addRelationship("BB", "bond");
  addMethod("BB", "recalc");
  addMethod("BB", "sumX")->_set_attrMask(MM_OVERLOAD, SET_CHANGE_FLAG);
  struct Case {
    const char* name;
    const char* clash;  // null: taken
  };
  const Case cases[] = {
      {"size", "attribute \"size\" is the name of its class"},
      {"bond", "relationship \"bond\" is the name of its class"},
      {"recalc",
       "method \"recalc\" is the name of its class, which only its constructor (a method marked Constructor) may take"},
      {"sum", "method \"sumX\" is, without its last character, the name of its class"},
      {"Basket", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.clearMessages();
    rename("BB", c.name);
    if (c.clash) {
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{109});
      EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{"BB", c.name, c.clash}));
      EXPECT_TRUE(isLoaded("BB"));
    } else {
      EXPECT_TRUE(driver.messages().empty());
      EXPECT_TRUE(isLoaded(c.name));
    }
  }
}

// Nor may it take the name of a member of another class of its subsystem,
// whose code names the class (message 112, naming the member).
TEST_F(ReferencesTest, AClassCannotTakeTheNameOfAMemberOfAnotherClassOfItsSubsystem) {
  addMethod("A", "Basket");
  struct Case {
    const char* name;
    const char* member;
  };
  const Case cases[] = {{"pA", "relationship \"pA\" of the class \"CCC\""},
                        {"Basket", "method \"Basket\" of the class \"A\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.clearMessages();
    rename("BB", c.name);
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{112});
    EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, "shop", c.member}));
    EXPECT_TRUE(isLoaded("BB"));
  }
  driver.clearMessages();
  rename("BB", "Cart");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(isLoaded("Cart"));
}
