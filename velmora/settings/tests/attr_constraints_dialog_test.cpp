// The attribute constraints dialog: the attributes a class has and inherits,
// and the update constraints it writes as the person moves between them.
#include <functional>

#include "attr_constraints_dialog.h"
#include "model_access.h"
#include "settings_fixture.h"

using namespace velmora;
using namespace velmora_testing;

namespace {

// Fixture on the small tree: id on ADObject, size and colour on BB, depth on CCC. The dialog for
// CCC lists its own attribute first, then those of BB, then ADObject's.
class AttrConstraintsTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
    addAttribute("ADObject", "id");
    size = addAttribute("BB", "size");
    colour = addAttribute("BB", "colour");
    depth = addAttribute("CCC", "depth");
  }
  void TearDown() override {
    // Releases the three attribute handles before SettingsTest::TearDown runs, the reverse of the
    // order SetUp made them in.
    size = colour = depth = RVAttribute();
    SettingsTest::TearDown();
  }
  // Queues the script for the next constraints dialog, then opens the dialog for CCC on the given
  // constraint. An empty handle opens it with nothing chosen, as the first test checks.
  void run(const RVAttrConstraint& constraint, std::function<void(vantri::Dialog&)> script) {
    driver.expectDialog(kAttrConstraintsDialog, std::move(script));
    AttrConstraintsDialog(*window, *window, loaded("CCC"), constraint).showModally();
  }
  // "attribute=methods" of each constraint of the class, in role order.
  std::vector<std::string> constraintsOf(const std::string& className) {
    // Each entry names the owner of the constrained attribute, not the class holding the
    // constraint. A constraint CCC holds on BB's size therefore reads "BB.size=...".
    std::vector<std::string> found;
    for (RVAttrConstraint& c : roleItems<RVAttrConstraint>(*loaded(className), &_RVMetaClass::_getFirst_pAttrConstraints,
                                                           &_RVMetaClass::_getNext_pAttrConstraints)) {
      RVAttribute attribute = firstOf<RVAttribute>(*c, &_RVAttrConstraint::_getFirst_pConstraintAttr);
      RVMetaClass owner = firstOf<RVMetaClass>(*attribute, &_RVAttribute::_getFirst_pAttribsMClass);
      found.push_back(nameOf(owner) + "." + textOf(attribute->_get_adName()) + "=" + textOf(c->_get_methodNames()));
    }
    return found;
  }
  // Chooses by position. In CCC's dialog 0 is depth, 1 size, 2 colour and 3 id.
  static void choose(vantri::Dialog& dialog, int index) { dialog.listBox(kConstraintAttributesList).choose(index); }
  RVAttribute size, colour, depth;
};

}  // namespace

TEST_F(AttrConstraintsTest, TheClassOwnAttributesComeFirstThenEachAncestorsAndNothingIsSelected) {
  run(RVAttrConstraint(), [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), "Define Attribute Constraints");
    EXPECT_EQ(itemTexts(dialog.listBox(kConstraintAttributesList)),
              (std::vector<std::string>{"depth", "size", "colour", "id"}));
    EXPECT_EQ(dialog.listBox(kConstraintAttributesList).selection(), -1);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).limit(), 500);
    EXPECT_EQ(dialog.focusControlId(), kConstraintAttributesList);
    dialog.press(kHelpButton);
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(constraintsOf("CCC").empty()) << "OK without a choice changes nothing";
  EXPECT_EQ(driver.helpRequests().at(0).panel, 7046);
}

TEST_F(AttrConstraintsTest, MovingOnWritesTheMethodsAndCancelKeepsWhatWasWritten) {
  run(RVAttrConstraint(), [](vantri::Dialog& dialog) {
    choose(dialog, 1);
    EXPECT_EQ(dialog.focusControlId(), kUpdateMethodsField);
    dialog.entryField(kUpdateMethodsField).type(" resize ");
    // Moving from size to colour writes " resize " for size exactly as typed and empties the
    // field. "recolour", typed after the last move, is lost on Cancel.
    choose(dialog, 2);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "");
    dialog.entryField(kUpdateMethodsField).type("recolour");
    dialog.press(kCancelButton);
  });
  EXPECT_EQ(constraintsOf("CCC"), std::vector<std::string>{"BB.size= resize "})
      << "linked to the ancestor's attribute, constrained by this class, stored as typed";
  EXPECT_TRUE(constraintsOf("BB").empty());
}

TEST_F(AttrConstraintsTest, ClearingTheMethodsDeletesTheConstraintAndTypingAgainMakesANewOne) {
  RVAttrConstraint old = addAttrConstraint("CCC", depth, "old");
  run(old, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.listBox(kConstraintAttributesList).selection(), 0);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "old");
    EXPECT_EQ(dialog.focusControlId(), kUpdateMethodsField);
    // Blanks only count as cleared. Moving away deletes the old constraint, and coming back to
    // depth shows an empty field, so "fresh" makes a new constraint.
    dialog.entryField(kUpdateMethodsField).type("  ");
    choose(dialog, 3);
    choose(dialog, 0);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "");
    dialog.entryField(kUpdateMethodsField).type("fresh");
    dialog.press(kOkButton);
  });
  // The old handle answers isDeleted, and CCC's delete log holds it.
  EXPECT_TRUE(old->isDeleted());
  EXPECT_GE(loaded("CCC")->_get_deleteLog()->find(*old), 0);
  EXPECT_EQ(constraintsOf("CCC"), std::vector<std::string>{"CCC.depth=fresh"});
}

TEST_F(AttrConstraintsTest, AnotherClassConstraintOnTheSameAttributeIsNeitherShownNorChanged) {
  // BB and CCC each hold a constraint on BB's size. CCC's dialog shows only its own, and OK
  // rewrites only that one.
  addAttrConstraint("BB", size, "bbOwn");
  addAttrConstraint("CCC", size, "cccOwn");
  run(RVAttrConstraint(), [](vantri::Dialog& dialog) {
    choose(dialog, 1);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "cccOwn");
    dialog.entryField(kUpdateMethodsField).type("changed");
    dialog.press(kOkButton);
  });
  EXPECT_EQ(constraintsOf("BB"), std::vector<std::string>{"BB.size=bbOwn"});
  EXPECT_EQ(constraintsOf("CCC"), std::vector<std::string>{"BB.size=changed"});
}

TEST_F(AttrConstraintsTest, AConstraintGivenStartsOnItsOwnAttributeAmongTwoOfOneName) {
  // CCC gets a size of its own, so two items read size. The given constraint is on BB's size, and
  // selection 2 shows that the dialog matched the attribute, not the text.
  addAttribute("CCC", "size");
  RVAttrConstraint inherited = addAttrConstraint("CCC", size, "onInherited");
  run(inherited, [](vantri::Dialog& dialog) {
    EXPECT_EQ(itemTexts(dialog.listBox(kConstraintAttributesList)),
              (std::vector<std::string>{"depth", "size", "size", "colour", "id"}));
    EXPECT_EQ(dialog.listBox(kConstraintAttributesList).selection(), 2);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "onInherited");
    dialog.entryField(kUpdateMethodsField).type("still inherited");
    dialog.press(kOkButton);
  });
  EXPECT_EQ(constraintsOf("CCC"), std::vector<std::string>{"BB.size=still inherited"});
}

TEST_F(AttrConstraintsTest, AConstraintWhoseAttributeIsGoneIsAsNone) {
  RVAttrConstraint orphan = addAttrConstraint("CCC", colour, "orphan");
  // Marking colour deleted in BB's log drops it from the list. The constraint on it opens with no
  // selection, and OK leaves that constraint undeleted.
  colour->markDeleted(loaded("BB")->_get_deleteLog(), 1);
  run(orphan, [](vantri::Dialog& dialog) {
    EXPECT_EQ(itemTexts(dialog.listBox(kConstraintAttributesList)), (std::vector<std::string>{"depth", "size", "id"}));
    EXPECT_EQ(dialog.listBox(kConstraintAttributesList).selection(), -1);
    EXPECT_EQ(dialog.entryField(kUpdateMethodsField).text(), "");
    dialog.press(kOkButton);
  });
  EXPECT_FALSE(orphan->isDeleted());
}

TEST_F(AttrConstraintsTest, ThePageOpensTheDialogOnTheChosenConstraint) {
  addAttrConstraint("CCC", colour, "paint");
  ClassSettingsNotebook& notebook = openNotebook("CCC");
  // Row 0 of page 6's list is CCC's only constraint, the one on colour.
  notebook.page(6).listBox(kConstrainedAttributesList).select(0);
  driver.expectDialog(kAttrConstraintsDialog, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.listBox(kConstraintAttributesList).selectedText(), "colour");
    // Typing nothing clears the field, so OK deletes the constraint and the page's list comes back
    // empty.
    dialog.entryField(kUpdateMethodsField).type("");
    dialog.press(kOkButton);
  });
  EXPECT_TRUE(notebook.page(6).press(kEditButton));
  EXPECT_TRUE(itemTexts(notebook.page(6).listBox(kConstrainedAttributesList)).empty());
}
