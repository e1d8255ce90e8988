// The member settings dialogs: what each shows of its member, the checks of
// OK with their messages and focus, and what OK writes (keeping the mask bits
// that no control covers and a class name that is not loaded).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <functional>

#include "list_fill.h"
#include "member_dialogs.h"
#include "model_access.h"
#include "settings_fixture.h"
#include "text.h"

using namespace velmora;
using namespace velmora_testing;
using zalcache_testing::text;

namespace {

// Fixture for the member settings dialogs. Every test starts from the small tree, with ADObject,
// A, BB and CCC loaded.
class MemberDialogTest : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    loadSmallTree();
  }
  // Runs the dialog with the script; the dialog is made as the pages make it.
  template <class DialogType, class Member>
  void run(const Member& member, std::function<void(vantri::Dialog&)> script, const std::string& className = "A") {
    // The script is registered under the dialog's template id before the dialog is built.
    // showModally then runs it while the dialog is open, so by the time run returns the script has
    // finished.
    driver.expectDialog(DialogType::kTemplate, std::move(script));
    // A null member handle opens the dialog for a new member of the named class; a real handle
    // edits that member.
    DialogType(*window, *window, loaded(className), member).showModally();
  }
  int methodCount(const std::string& className = "A") {
    int count = 0;
    // Walks the class's method list from _getFirst_pMethods through _getNext_pMethods until it
    // reaches null. A class without methods gives 0.
    for (RVMethod* m = loaded(className)->_getFirst_pMethods(); m; m = loaded(className)->_getNext_pMethods()) ++count;
    return count;
  }
  // Opens the dialog of a new member of the kind in the class BB, enters the
  // name (an attribute of type long; a relationship to A, whose relationship
  // "back" is its inverse, in the relationship class BB), checks the boxes
  // and presses OK. A refused dialog keeps the focus on the name as typed and
  // is cancelled. True when OK was taken.
  bool okNewMember(MemberKind kind, const std::string& name, const std::vector<int>& boxes = {});
};

// The dialogs under the names the tests use.
struct Attribute : AttributeDialog {
  // kTemplate lets run<DialogType> find the template id that it passes to expectDialog.
  static constexpr int kTemplate = kAttributeDialog;
  using AttributeDialog::AttributeDialog;
};
struct Relationship : RelationshipDialog {
  static constexpr int kTemplate = kRelationshipDialog;
  using RelationshipDialog::RelationshipDialog;
};
struct Method : MethodDialog {
  static constexpr int kTemplate = kMethodDialog;
  using MethodDialog::MethodDialog;
};
struct End : SourceTargetDialog {
  static constexpr int kTemplate = kSourceTargetDialog;
  using SourceTargetDialog::SourceTargetDialog;
};

// Pairs a check box id with the mask bit that the box shows when the dialog opens and writes on
// OK.
struct FlagBox {
  int id;
  std::uint32_t bit;
};

// The box tests set one bit at a time and expect only its own box to be selected, so every bit in
// a table must be distinct from the others.
const FlagBox kAttributeBoxes[] = {{kAttributeStaticBox, 0x400000},          {kAttributeReadOnlyBox, 0x10},
                                   {kAttributeNoDataBox, 0x200000},          {kAttributeNonversionedBox, 0x1000000},
                                   {kAttributeNoInheritBox, 0x20000000},     {kAttributeUserSetterBox, 0x40000000},
                                   {kAttributeDisallowTypeChangeBox, 0x80000000}};
const FlagBox kMethodBoxes[] = {{kInitializeMethodBox, 0x200},   {kFinalizeMethodBox, 0x8000},
                                {kCacheMethodBox, 0x10000},      {kServerMethodBox, 0x20000},
                                {kConstantMethodBox, 0x4000},    {kConstructorMethodBox, 0x2000},
                                {kOverloadedMethodBox, 0x1000},  {kOverrideMethodBox, 0x800},
                                {kPrivateMethodBox, 0x1},        {kProtectedMethodBox, 0x2},
                                {kPublicMethodBox, 0x4},         {kStaticMethodBox, 0x10},
                                {kVersionedMethodBox, 0x2000000}, {kVirtualMethodBox, 0x8}};
// The end dialog's boxes, apart from the ordered box, whose bit depends on which end is shown.
const FlagBox kEndBoxes[] = {{kEndAllowDuplicatesBox, 0x80000}, {kEndControllingBox, 0x200},
                             {kEndMandatoryBox, 0x400},         {kEndNoInheritBox, 0x20000000},
                             {kEndPrimaryBox, 0x800}};

// Every member is made in BB. Each kind's other required fields get accepted values, so any
// refusal comes from the name or the boxes.
bool MemberDialogTest::okNewMember(MemberKind kind, const std::string& name, const std::vector<int>& boxes) {
  bool dismissed = false;
  // Builds the script for the kind's name field. The inner lambda captures name, kind, boxes and
  // dismissed by reference, which is only valid because run finishes the modal dialog before
  // okNewMember returns.
  auto script = [&](int nameField) {
    return [&, nameField](vantri::Dialog& dialog) {
      dialog.entryField(nameField).setText(name);
      if (kind == MemberKind::Attribute) dialog.dropDownList(kAttributeTypeList).setText("long");
      if (kind == MemberKind::Method) dialog.entryField(kReturnTypeField).setText("void");
      // The relationship's return class is A with inverse "back", and its relationship class is
      // BB.
      if (kind == MemberKind::Relationship) {
        selectText(dialog.dropDownList(kReturnClassList), "A");
        dialog.entryField(kInverseNameField).setText("back");
        selectText(dialog.dropDownList(kRelationshipClassList), "BB");
      }
      for (int box : boxes) dialog.checkBox(box).select();
      dialog.press(kOkButton);
      // Read before Cancel, so a refusal reports false even though Cancel later closes the dialog.
      dismissed = dialog.isDismissed();
      if (!dismissed) {
        EXPECT_EQ(dialog.focusControlId(), nameField);
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.entryField(nameField).widget())->text().toStdString(), name);
        dialog.press(kCancelButton);
      }
    };
  };
  loaded("BB")->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  // Exactly one of these three lines runs, for the requested kind.
  if (kind == MemberKind::Attribute) run<Attribute>(RVAttribute(), script(kAttributeNameField), "BB");
  if (kind == MemberKind::Relationship) run<Relationship>(RVRelationship(), script(kRelationshipNameField), "BB");
  if (kind == MemberKind::Method) run<Method>(RVMethod(), script(kMethodNameField), "BB");
  // Stays false if no dialog was run, for a kind outside the three.
  return dismissed;
}

}  // namespace

TEST_F(MemberDialogTest, EachAttributeBoxShowsAndWritesItsOwnBitAndOtherBitsAreKept) {
  // Bits that no attribute box covers. They must survive every OK unchanged.
  constexpr std::uint32_t kUncovered = RM_SEQUENCE | RM_ATTRIB;
  for (const FlagBox& box : kAttributeBoxes) {
    // The box id in the name makes a new, distinct attribute for each box.
    RVAttribute attribute = addAttribute("A", "a" + std::to_string(box.id));
    attribute->_set_attrMask(box.bit | kUncovered, SET_CHANGE_FLAG);
    run<Attribute>(attribute, [&](vantri::Dialog& dialog) {
      for (const FlagBox& other : kAttributeBoxes)
        EXPECT_EQ(dialog.checkBox(other.id).isSelected(), other.id == box.id) << box.id << " " << other.id;
      // Clicking the only selected box clears it. OK then leaves only the uncovered bits, which
      // shows that the box writes exactly its own bit.
      dialog.checkBox(box.id).click();
      dialog.press(kOkButton);
    });
    EXPECT_EQ(attribute->_get_attrMask(), kUncovered) << box.id;
    // The second run clicks the box back on, and the bit returns alongside the kept bits.
    run<Attribute>(attribute, [&](vantri::Dialog& dialog) {
      dialog.checkBox(box.id).click();
      dialog.press(kOkButton);
    });
    EXPECT_EQ(attribute->_get_attrMask(), box.bit | kUncovered) << box.id;
  }
}

TEST_F(MemberDialogTest, TheIndexListShowsTheIndexKindAndWritesItsBits) {
  struct Case {
    std::uint32_t bits;
    const char* text;
  };
  // The combined entries are sums of single ones: 0x0C000000 is 0x04000000 + 0x08000000, and
  // 0x14000000 is 0x04000000 + 0x10000000.
  const Case cases[] = {{0, "none"},
                        {0x04000000, "ordered"},
                        {0x08000000, "no duplicates"},
                        {0x10000000, "copy key"},
                        {0x0C000000, "ordered, no duplicates"},
                        {0x14000000, "ordered, copy key"}};
  RVAttribute attribute = addAttribute("A", "size");
  for (const Case& shown : cases) {
    // Every shown entry is paired with every chosen one, 36 runs. Choosing replaces all index bits
    // and leaves RM_READONLY alone.
    for (const Case& chosen : cases) {
      attribute->_set_attrMask(shown.bits | RM_READONLY, SET_CHANGE_FLAG);
      run<Attribute>(attribute, [&](vantri::Dialog& dialog) {
        vantri::DropDownList& index = dialog.dropDownList(kAttributeIndexList);
        EXPECT_EQ(index.selectedText(), shown.text);
        index.choose(index.locateText(chosen.text));
        dialog.press(kOkButton);
      });
      EXPECT_EQ(attribute->_get_attrMask(), chosen.bits | RM_READONLY) << shown.text << " -> " << chosen.text;
    }
  }
  // A field holding no duplicates and copy key has no text: it shows as none,
  // and OK keeps it while the index is left as shown; another choice replaces it.
  attribute->_set_attrMask(0x18000000, SET_CHANGE_FLAG);
  run<Attribute>(attribute, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.dropDownList(kAttributeIndexList).selectedText(), "none");
    dialog.multiLineEdit(kAttributeDescriptionText).setText("only the description changes");
    dialog.press(kOkButton);
  });
  // An untouched index leaves the unlisted combination exactly as it was, even though the list
  // showed none.
  EXPECT_EQ(attribute->_get_attrMask(), 0x18000000u);
  run<Attribute>(attribute, [](vantri::Dialog& dialog) {
    vantri::DropDownList& index = dialog.dropDownList(kAttributeIndexList);
    index.choose(index.locateText("ordered"));
    dialog.press(kOkButton);
  });
  // A real choice replaces both bits: 0x18000000 becomes 0x04000000.
  EXPECT_EQ(attribute->_get_attrMask(), 0x04000000u);
}

TEST_F(MemberDialogTest, AnAttributeShowsItsNameTypeAndTheSortedLists) {
  RVAttribute attribute = addAttribute("A", "size");
  attribute->_set_attribType(text("my own type"), SET_CHANGE_FLAG);
  writeDescription(attribute, "how big");
  run<Attribute>(attribute, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.title(), "Attribute Settings");
    EXPECT_EQ(dialog.entryField(kAttributeNameField).text(), "size");
    EXPECT_EQ(dialog.entryField(kAttributeNameField).limit(), 256);
    // A type that is not among the list's items still shows as the field's text.
    EXPECT_EQ(dialog.dropDownList(kAttributeTypeList).text(), "my own type");
    EXPECT_EQ(itemTexts(dialog.dropDownList(kAttributeTypeList)),
              (std::vector<std::string>{"boolean", "char", "double", "enum", "float", "long", "sequence<octet>", "short",
                                        "string", "unsigned long", "unsigned short"}));
    // Sorted alphabetically, so "none" is not the first item.
    EXPECT_EQ(itemTexts(dialog.dropDownList(kAttributeIndexList)),
              (std::vector<std::string>{"copy key", "no duplicates", "none", "ordered", "ordered, copy key",
                                        "ordered, no duplicates"}));
    EXPECT_EQ(dialog.multiLineEdit(kAttributeDescriptionText).text(), "how big");
    EXPECT_EQ(dialog.focusControlId(), kAttributeNameField);
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  ASSERT_EQ(driver.helpRequests().size(), 1u);
  EXPECT_EQ(driver.helpRequests()[0].panel, 3007);
}

TEST_F(MemberDialogTest, AnAttributeOkIsRefusedForABlankNameAnEndsNameOrABlankType) {
  struct Case {
    const char* name;
    const char* type;
    int message;
    int focus;
  };
  // Names are compared after stripping, so " target " is refused like "target", with message 5.
  // Focus 116 is taken for every name refusal, and 118 for every blank type, which gives message
  // 45.
  const Case cases[] = {{"", "long", 1, 116},     {" \t", "long", 1, 116},   {"source", "long", 5, 116},
                        {" target ", "long", 5, 116}, {"size", "", 45, 118}, {"size", "  ", 45, 118}};
  for (const Case& c : cases) {
    driver.clearMessages();
    run<Attribute>(RVAttribute(), [&](vantri::Dialog& dialog) {
      dialog.entryField(kAttributeNameField).type(c.name);
      dialog.dropDownList(kAttributeTypeList).setText(c.type);
      dialog.press(kOkButton);
      EXPECT_FALSE(dialog.isDismissed()) << c.name;
      EXPECT_EQ(dialog.focusControlId(), c.focus) << c.name;
      dialog.press(kCancelButton);
    });
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(driver.messages()[0].ownerId, kAttributeDialog);
    // None of these messages carries inserts.
    EXPECT_TRUE(driver.messages()[0].inserts.empty());
  }
  // Every case above ended in Cancel after a refusal.
  EXPECT_EQ(loaded("A")->_getFirst_pAttribs(), nullptr) << "a refused or cancelled new attribute is never made";
}

TEST_F(MemberDialogTest, ANewAttributeIsMadeOnOkWithStrippedNameAndTypeAndADescription) {
  run<Attribute>(RVAttribute(), [](vantri::Dialog& dialog) {
    // A new attribute starts with the index at none.
    EXPECT_EQ(dialog.dropDownList(kAttributeIndexList).selectedText(), "none");
    // Every field starts empty, the Type's field too, as the window shows it.
    auto* type = qobject_cast<QComboBox*>(dialog.dropDownList(kAttributeTypeList).widget());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentText(), "");
    EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_EQ(type->count(), 11);
    // The name and the type are typed with spaces and tabs around them, and stored stripped.
    dialog.entryField(kAttributeNameField).type("  weight ");
    dialog.dropDownList(kAttributeTypeList).setText(" unsigned short\t");
    dialog.checkBox(kAttributeReadOnlyBox).click();
    dialog.multiLineEdit(kAttributeDescriptionText).setText("in grams\nrounded");
    dialog.press(kOkButton);
  });
  RVAttribute* made = loaded("A")->_getFirst_pAttribs();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(textOf((*made)->_get_adName()), "weight");
  EXPECT_EQ(textOf((*made)->_get_attribType()), "unsigned short");
  EXPECT_EQ((*made)->_get_attrMask(), RM_READONLY);
  // The new member takes the window's current version.
  EXPECT_EQ(versionOf(*made), window->versionString);
  // The description's newline is stored as a carriage return followed by a line feed.
  EXPECT_EQ(descriptionOf(*made), "in grams\r\nrounded");
  RVAttribute attribute = *made;
  // OK without changes on the stored member. It must reuse the description text that exists rather
  // than add another.
  run<Attribute>(attribute, [](vantri::Dialog& dialog) { dialog.press(kOkButton); });
  int texts = 0;
  // Counts the annotation texts by walking them from first to next until null.
  for (ADAnnotationText* t = attribute->_getFirst_pAnnotationText(); t; t = attribute->_getNext_pAnnotationText()) ++texts;
  EXPECT_EQ(texts, 1) << "the description text is made once";
}

TEST_F(MemberDialogTest, ARelationshipShowsItsValuesAndOnlyRelationshipClassesAsRelationshipClass) {
  // Without this mark BB would be absent from the relationship class list, whose only item it is
  // below.
  loaded("BB")->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  RVRelationship relationship = addRelationship("A", "pCCC0");
  relationship->_set_relRetClass(text("CCC"), SET_CHANGE_FLAG);
  relationship->_set_relInvRel(text("pA0"), SET_CHANGE_FLAG);
  relationship->_set_relClass(text("BB"), SET_CHANGE_FLAG);
  relationship->_set_minValue(-3, SET_CHANGE_FLAG);
  // The largest 32-bit value, shown as written in its field.
  relationship->_set_maxValue(2147483647, SET_CHANGE_FLAG);
  run<Relationship>(relationship, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kRelationshipNameField).text(), "pCCC0");
    // The return class list holds every loaded class, sorted.
    EXPECT_EQ(itemTexts(dialog.dropDownList(kReturnClassList)),
              (std::vector<std::string>{"A", "ADObject", "BB", "CCC"}));
    EXPECT_EQ(dialog.dropDownList(kReturnClassList).selectedText(), "CCC");
    EXPECT_EQ(dialog.entryField(kInverseNameField).text(), "pA0");
    EXPECT_EQ(itemTexts(dialog.dropDownList(kRelationshipClassList)), std::vector<std::string>{"BB"});
    EXPECT_EQ(dialog.dropDownList(kRelationshipClassList).selectedText(), "BB");
    EXPECT_EQ(dialog.entryField(kMinimumValueField).text(), "-3");
    EXPECT_EQ(dialog.entryField(kMaximumValueField).text(), "2147483647");
    EXPECT_EQ(dialog.entryField(kMinimumValueField).limit(), 50);
    EXPECT_EQ(dialog.focusControlId(), kRelationshipNameField);
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  EXPECT_EQ(driver.helpRequests().at(0).panel, 3013);
}

TEST_F(MemberDialogTest, BoundsAreTheDecimalNumberAtTheStartOfTheirText) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"12abc", 12},   {"abc", 0},           {" -7", -7},  {"+3", 3},  {"", 0}, {"- 5", 0},
      {"2147483648", 2147483647}, {"-99999999999", -2147483647 - 1}, {"\t 0042", 42}};
  // The number is read after leading spaces and tabs: a sign, then digits, up to the first other
  // character. "- 5" gives 0 because a space follows the sign. Values are clamped to the 32-bit
  // range, so "2147483648" gives 2147483647.
  for (const auto& [typed, value] : cases) EXPECT_EQ(leadingNumber(typed), value) << typed;
  RVRelationship relationship = addRelationship("A", "pB0");
  // Neither named class is loaded; OK still takes the dialog.
  relationship->_set_relRetClass(text("FarAway"), SET_CHANGE_FLAG);
  relationship->_set_relInvRel(text("back"), SET_CHANGE_FLAG);
  relationship->_set_relClass(text("FarLink"), SET_CHANGE_FLAG);
  run<Relationship>(relationship, [](vantri::Dialog& dialog) {
    dialog.entryField(kMinimumValueField).type("12abc");
    dialog.entryField(kMaximumValueField).type("many");
    dialog.press(kOkButton);
  });
  EXPECT_EQ(relationship->_get_minValue(), 12);
  // "many" has no leading digits, so the maximum becomes 0.
  EXPECT_EQ(relationship->_get_maxValue(), 0);
}

TEST_F(MemberDialogTest, OkKeepsAReturnOrRelationshipClassThatIsNotLoadedAndTouchesNoMask) {
  RVRelationship relationship = addRelationship("A", "pFar0");
  relationship->_set_relRetClass(text("FarAway"), SET_CHANGE_FLAG);
  relationship->_set_relClass(text("FarLink"), SET_CHANGE_FLAG);
  // The mask and the cardinality are set beforehand so that the test can show OK leaves them
  // untouched.
  relationship->_set_attrMask(RM_CARD_1N | RM_PRIM, SET_CHANGE_FLAG);
  relationship->_set_relCard(RELCARD_ONE_TO_MANY, SET_CHANGE_FLAG);
  run<Relationship>(relationship, [](vantri::Dialog& dialog) {
    // A class that is not loaded has no item to select, so both lists show no selection.
    EXPECT_EQ(dialog.dropDownList(kReturnClassList).selection(), -1);
    EXPECT_EQ(dialog.dropDownList(kRelationshipClassList).selection(), -1);
    dialog.entryField(kRelationshipNameField).type(" pFar1 ");
    dialog.entryField(kInverseNameField).type(" inverse ");
    dialog.press(kOkButton);
  });
  // The name and the inverse are stored stripped.
  EXPECT_EQ(textOf(relationship->_get_adName()), "pFar1");
  EXPECT_EQ(textOf(relationship->_get_relInvRel()), "inverse");
  // With nothing selected, OK keeps the class names that were stored.
  EXPECT_EQ(textOf(relationship->_get_relRetClass()), "FarAway");
  EXPECT_EQ(textOf(relationship->_get_relClass()), "FarLink");
  EXPECT_EQ(relationship->_get_attrMask(), RM_CARD_1N | RM_PRIM);
  EXPECT_EQ(relationship->_get_relCard(), RELCARD_ONE_TO_MANY);
}

TEST_F(MemberDialogTest, ANewRelationshipNeedsANameReturnClassInverseAndRelationshipClassAndTakesTheChosenClasses) {
  loaded("BB")->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  addRelationship("CCC", "pA0");  // the inverse, in the return class
  run<Relationship>(RVRelationship(), [](vantri::Dialog& dialog) {
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kRelationshipNameField);
    dialog.entryField(kRelationshipNameField).type("pCCC0");
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed()) << "no return class chosen";
    EXPECT_EQ(dialog.focusControlId(), kReturnClassList);
    selectText(dialog.dropDownList(kReturnClassList), "CCC");
    for (const char* inverse : {"", "my inv", "class"}) {
      dialog.entryField(kInverseNameField).setText(inverse);
      dialog.press(kOkButton);
      EXPECT_FALSE(dialog.isDismissed()) << "inverse \"" << inverse << "\"";
      EXPECT_EQ(dialog.focusControlId(), kInverseNameField);
    }
    dialog.entryField(kInverseNameField).setText("pA0");
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed()) << "no relationship class chosen";
    EXPECT_EQ(dialog.focusControlId(), kRelationshipClassList);
    selectText(dialog.dropDownList(kRelationshipClassList), "BB");
    dialog.press(kOkButton);
  });
  // The messages in the order the presses were refused: 2 for the missing name, 96 for the return
  // class, 97 for each of the three inverses, and 92 for the relationship class. "pA0" exists in
  // CCC and is taken.
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{2, 96, 97, 97, 97, 92}));
  RVRelationship* made = loaded("A")->_getFirst_pRels();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(textOf((*made)->_get_relRetClass()), "CCC");
  EXPECT_EQ(textOf((*made)->_get_relInvRel()), "pA0");
  EXPECT_EQ(textOf((*made)->_get_relClass()), "BB");
  EXPECT_EQ(descriptionOf(*made), "");
  EXPECT_NE((*made)->_getFirst_pAnnotationText(), nullptr) << "an empty description is stored too";
}

// A name that the generators cannot write into code is refused where it is
// typed, with the dialog's own message; the dialog stays open on the screen
// with the name as typed, and the member keeps its name.
TEST_F(MemberDialogTest, ANameThatIsNoCppIdentifierIsRefusedInEachMemberDialog) {
  // BB must be a relationship class for the relationship under test to have its class listed.
  loaded("BB")->_set_attrMask(CM_RELCLASS, SET_CHANGE_FLAG);
  struct Dialog {
    const char* what;
    int nameField;
    int message;
    // Each entry has a runner for its own dialog and its own member, and a reader of the member's
    // stored name.
    std::function<void(const std::function<void(vantri::Dialog&)>&)> run;
    std::function<std::string()> storedName;
  };
  RVAttribute attribute = addAttribute("A", "size");
  attribute->_set_attribType(text("long"), SET_CHANGE_FLAG);
  RVRelationship relationship = addRelationship("A", "pBB0");
  relationship->_set_relClass(text("BB"), SET_CHANGE_FLAG);
  RVMethod method = addMethod("A", "touch");
  const Dialog dialogs[] = {
      {"attribute", 116, 1, [&](const auto& script) { run<Attribute>(attribute, script); },
       [&] { return textOf(attribute->_get_adName()); }},
      {"relationship", 143, 2, [&](const auto& script) { run<Relationship>(relationship, script); },
       [&] { return textOf(relationship->_get_adName()); }},
      {"method", 303, 3, [&](const auto& script) { run<Method>(method, script); },
       [&] { return textOf(method->_get_adName()); }},
  };
  for (const Dialog& d : dialogs) {
    // Read once per dialog; every refused name below must leave it unchanged.
    const std::string before = d.storedName();
    // Each is refused: a space, a leading digit, a keyword, a hyphen, and an inner space that
    // remains after stripping.
    for (const char* typed : {"my name", "2nd", "class", "a-b", "x y "}) {
      SCOPED_TRACE(std::string(d.what) + " " + typed);
      driver.clearMessages();
      d.run([&](vantri::Dialog& dialog) {
        dialog.entryField(d.nameField).setText(typed);
        dialog.press(kOkButton);
        EXPECT_FALSE(dialog.isDismissed());
        EXPECT_TRUE(dialog.widget()->isVisible()) << "the dialog is still on the screen";
        auto* field = qobject_cast<QLineEdit*>(dialog.entryField(d.nameField).widget());
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text().toStdString(), std::string(typed));
        EXPECT_EQ(dialog.focusControlId(), d.nameField);
        dialog.press(kCancelButton);
      });
      // One message per refusal, because the messages are cleared before each name.
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{d.message});
      EXPECT_EQ(d.storedName(), before);
    }
  }
}

// Each parameter is a type and a name; a name the generators cannot write is
// refused with message 91 naming it. A type whose last word belongs to a
// built-in type has no name, and is taken as it stands.
TEST_F(MemberDialogTest, AParameterNameThatIsNoCppIdentifierIsRefusedAndUnnamedTypesAreTaken) {
  struct Case {
    const char* parameters;
    const char* refused;  // null: taken
  };
  // Each refusal names only the first bad parameter name it meets. "unsigned long" and "long"
  // alone are types without names, and they are taken.
  const Case cases[] = {
      {"int a-b", "a-b"},
      {"long x, char* class", "class"},
      {"double 2x", "2x"},
      {"Sample& s, int new", "new"},
      {"unsigned long", nullptr},
      {"unsigned long value, unsigned long, long, const char* note", nullptr},
      {"Sample& s, short n", nullptr},
      {"", nullptr},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    driver.clearMessages();
    // A fresh method per case, with a distinct name, so that a refusal can be checked against this
    // case's own name and parameters.
    const std::string suffix = std::to_string(++number);
    RVMethod method = addMethod("A", "before" + suffix);
    // A refused OK must leave these parameters.
    method->_set_methodParms(text("int kept"), SET_CHANGE_FLAG);
    run<Method>(method, [&](vantri::Dialog& dialog) {
      dialog.entryField(kMethodNameField).setText("after" + suffix);
      dialog.entryField(kParametersField).setText(c.parameters);
      dialog.press(kOkButton);
      EXPECT_EQ(dialog.isDismissed(), c.refused == nullptr);
      if (c.refused) {
        EXPECT_EQ(dialog.focusControlId(), kParametersField);
        dialog.press(kCancelButton);
      }
    });
    if (c.refused) {
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{91});
      EXPECT_EQ(driver.messages()[0].inserts, std::vector<std::string>{c.refused});
      EXPECT_EQ(textOf(method->_get_adName()), "before" + suffix);
      EXPECT_EQ(textOf(method->_get_methodParms()), "int kept");
    } else {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
      // The parameters are stored as typed, not stripped or rewritten.
      EXPECT_EQ(textOf(method->_get_methodParms()), c.parameters) << "kept as typed";
    }
  }
}

// The constructor and destructor call these methods bare: anything else is
// refused at the return type, and the dialog stays open.
TEST_F(MemberDialogTest, AnInitOrTermMethodMustBeVoidWithoutParametersAndNeitherStaticNorConst) {
  struct Case {
    int box;  // 307 init, 314 term
    const char* returns;
    const char* parameters;
    int extraBox;  // 0, 309 static, 319 const
    bool taken;
  };
  // Only a void return with no parameters, or with "void" as the parameters, and without the
  // static or const box is taken. A single refusal covers a wrong return type, a named parameter
  // and a bare type alike.
  const Case cases[] = {
      {307, "void", "", 0, true},          {314, "void", "void", 0, true},
      {307, "long", "", 0, false},         {314, "void", "int level", 0, false},
      {307, "void", "long", 0, false},     {307, "void", "", 309, false},
      {314, "void", "", 319, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.box) + " " + c.returns + "(" + c.parameters + ") " + std::to_string(c.extraBox));
    driver.clearMessages();
    // A fresh method for each case, so that no box is left checked from an earlier one.
    const std::string name = "boot" + std::to_string(++number);
    RVMethod method = addMethod("A", name);
    run<Method>(method, [&](vantri::Dialog& dialog) {
      dialog.entryField(kReturnTypeField).setText(c.returns);
      dialog.entryField(kParametersField).setText(c.parameters);
      dialog.checkBox(c.box).select();
      if (c.extraBox) dialog.checkBox(c.extraBox).select();
      dialog.press(kOkButton);
      EXPECT_EQ(dialog.isDismissed(), c.taken);
      if (!c.taken) {
        // Every refusal puts the focus on the return type, even when the parameters or a box
        // caused it.
        EXPECT_EQ(dialog.focusControlId(), kReturnTypeField);
        dialog.press(kCancelButton);
      }
    });
    EXPECT_EQ(driver.messageNumbers(), c.taken ? std::vector<int>{} : std::vector<int>{107});
  }
}

// The generated code sets every attribute and declares every method with its
// return type: an attribute type that is const itself, or a method without a
// return type, is refused at its field with message 111, naming the member,
// its class and what to write instead, and the member stays as it was.
TEST_F(MemberDialogTest, AnAttributeTypeThatIsConstItselfOrAnEmptyReturnTypeIsRefusedAtItsField) {
  const char* const kConstFix = " is const, and the cache code sets the value it holds; write the type without const, "
                                "and make the attribute read-only if it may not change";
  struct Case {
    const char* type;
    const char* refused;  // the reason after the quoted type; null: taken
  };
  // Refused only when the type itself is const: "const char*" names a pointer to const, so it is
  // taken, while "const char* const" is refused. "constant" is no keyword and is taken too.
  const Case attributeCases[] = {
      {"const long", kConstFix},   {" long const ", kConstFix}, {"const char* const", kConstFix},
      {"unsigned const short", kConstFix}, {"const char*", nullptr}, {"const unsigned char *", nullptr},
      {"constant", nullptr},       {"long", nullptr},
  };
  int number = 0;
  for (const Case& c : attributeCases) {
    SCOPED_TRACE(c.type);
    driver.clearMessages();
    const std::string name = "size" + std::to_string(++number);
    RVAttribute attribute = addAttribute("A", name);
    run<Attribute>(attribute, [&](vantri::Dialog& dialog) {
      dialog.dropDownList(kAttributeTypeList).setText(c.type);
      dialog.press(kOkButton);
      EXPECT_EQ(dialog.isDismissed(), c.refused == nullptr);
      if (c.refused) {
        EXPECT_EQ(dialog.focusControlId(), kAttributeTypeList);
        dialog.press(kCancelButton);
      }
    });
    if (!c.refused) {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
      continue;
    }
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{111});
    EXPECT_EQ(driver.messages()[0].ownerId, kAttributeDialog);
    // The message quotes the type stripped, so " long const " appears as "long const".
    const std::string stripped = vantri::strip(c.type);
    EXPECT_EQ(driver.messages()[0].inserts,
              (std::vector<std::string>{"attribute", name, "A", "type", "\"" + stripped + "\"" + c.refused}));
    EXPECT_EQ(textOf(attribute->_get_attribType()), "long") << "the attribute keeps its type";
  }

  // The reason used when the stripped return type is empty.
  const std::string kNoReturn = "is missing; write void for a method that returns nothing";
  const std::string kOnlyQualifiers =
      " names no type, only qualifiers; write the type they qualify, or void for a method that returns nothing";
  // Only a stripped "void" is taken. Each of the others is empty or holds only qualifiers, such as
  // "const  *".
  for (const char* returns : {"", " \t ", "const", " volatile ", "const volatile", "const  *", "void"}) {
    SCOPED_TRACE(std::string("return type [") + returns + "]");
    driver.clearMessages();
    const std::string stripped = vantri::strip(returns);
    const bool refused = stripped != "void";
    const std::string why = stripped.empty() ? kNoReturn : "\"" + stripped + "\"" + kOnlyQualifiers;
    // A new method is not made; an existing one keeps its return type.
    RVMethod method = addMethod("A", "kept" + std::to_string(++number));
    // Each return type is tried on a new method, the null handle, and on an existing one. number
    // keeps every name distinct across the whole test.
    for (RVMethod edited : {RVMethod(), method}) {
      const std::string name = "run" + std::to_string(++number);
      const int before = methodCount();
      run<Method>(edited, [&](vantri::Dialog& dialog) {
        dialog.entryField(kMethodNameField).setText(name);
        dialog.entryField(kReturnTypeField).setText(returns);
        dialog.press(kOkButton);
        EXPECT_EQ(dialog.isDismissed(), !refused);
        if (refused) {
          EXPECT_EQ(dialog.focusControlId(), kReturnTypeField);
          dialog.press(kCancelButton);
        }
      });
      // The method count grows by one only when a new method is taken; editing an existing method
      // adds nothing.
      EXPECT_EQ(methodCount(), before + (!refused && !edited ? 1 : 0));
      if (!refused) continue;
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{111});
      EXPECT_EQ(driver.messages()[0].ownerId, kMethodDialog);
      EXPECT_EQ(driver.messages()[0].inserts,
                (std::vector<std::string>{"method", name, "A", "return type", why}));
      // Cleared so that the next edited member's refusal is checked alone.
      driver.clearMessages();
    }
    // The existing method kept its return type through every refusal, and the last case sets it to
    // void again.
    EXPECT_EQ(textOf(method->_get_methodRetType()), "void");
  }
}

TEST_F(MemberDialogTest, EachMethodBoxShowsAndWritesItsOwnBitAndBitsWithoutABoxAreKept) {
  // Method bits without a box. One run per box clears its bit and must leave exactly these.
  constexpr std::uint32_t kUncovered = MM_REQUEST | MM_RETURNREF | MM_TRIMNAME;
  for (const FlagBox& box : kMethodBoxes) {
    RVMethod method = addMethod("A", "m" + std::to_string(box.id));
    method->_set_attrMask(box.bit | kUncovered, SET_CHANGE_FLAG);
    run<Method>(method, [&](vantri::Dialog& dialog) {
      for (const FlagBox& other : kMethodBoxes)
        EXPECT_EQ(dialog.checkBox(other.id).isSelected(), other.id == box.id) << box.id << " " << other.id;
      dialog.checkBox(box.id).click();
      dialog.press(kOkButton);
    });
    EXPECT_EQ(method->_get_attrMask(), kUncovered) << box.id;
  }
}

TEST_F(MemberDialogTest, AMethodNameLosesItsTrailingParenthesesAfterStripping) {
  struct Case {
    const char* typed;
    const char* stored;  // null: refused with message 3
  };
  // What is left must be a name the generators can write: "run ()" leaves "run ".
  const Case cases[] = {{"fetch()", "fetch"}, {"run ()", nullptr}, {"  size  ", "size"}, {"f(x)", nullptr},
                        {"()", nullptr},  {" \t", nullptr},   {"", nullptr}};
  for (const Case& c : cases) {
    driver.clearMessages();
    // A new method named "before" for each case, so a refusal shows the stored name unchanged.
    RVMethod method = addMethod("A", "before");
    run<Method>(method, [&](vantri::Dialog& dialog) {
      dialog.entryField(kMethodNameField).type(c.typed);
      dialog.entryField(kReturnTypeField).type("  void ");
      dialog.entryField(kParametersField).type(" int a, char* b ");
      dialog.press(kOkButton);
      if (!dialog.isDismissed()) dialog.press(kCancelButton);
    });
    if (!c.stored) {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{3}) << c.typed;
      EXPECT_EQ(textOf(method->_get_adName()), "before");
      continue;
    }
    EXPECT_EQ(textOf(method->_get_adName()), c.stored) << c.typed;
    EXPECT_EQ(textOf(method->_get_methodRetType()), "void");
    // The return type is stored stripped, while the parameters keep their spaces as typed.
    EXPECT_EQ(textOf(method->_get_methodParms()), " int a, char* b ");
  }
}

TEST_F(MemberDialogTest, ANewMethodStartsAsACacheMethod) {
  run<Method>(RVMethod(), [](vantri::Dialog& dialog) {
    // A new method opens with only the Cache box selected.
    for (const FlagBox& box : kMethodBoxes)
      EXPECT_EQ(dialog.checkBox(box.id).isSelected(), box.id == kCacheMethodBox) << box.id;
    EXPECT_EQ(dialog.entryField(kParametersField).limit(), 500);
    EXPECT_EQ(dialog.focusControlId(), kMethodNameField);
    dialog.entryField(kMethodNameField).type("run");
    dialog.entryField(kReturnTypeField).type("void");
    dialog.press(kHelpButton);
    dialog.press(kOkButton);
  });
  RVMethod* made = loaded("A")->_getFirst_pMethods();
  ASSERT_NE(made, nullptr);
  // Nothing else was checked, so the stored mask is MM_CACHE alone.
  EXPECT_EQ((*made)->_get_attrMask(), MM_CACHE);
  EXPECT_EQ(driver.helpRequests().at(0).panel, 3020);
}

namespace {

// Adds the relationship class OrderLine, derived from ADLink in "shop", whose two ends the end
// dialog edits.
class EndDialogTest : public MemberDialogTest {
protected:
  void SetUp() override {
    MemberDialogTest::SetUp();
    RVMetaClass* link = loadClass("ADLink", &subsystem("shop"), &loaded("ADObject"));
    loadRelClass("OrderLine", &subsystem("shop"), link);
  }
  // Index 0 returns the first end, the source, and 1 the second, the target. Any other index also
  // returns the first.
  RVSrcTgtAttr end(int index) {
    auto* relClass = static_cast<_RVRelMetaClass*>(*loaded("OrderLine"));
    RVSrcTgtAttr* found = relClass->_getFirst_pSrcTgt();
    if (index == 1) found = relClass->_getNext_pSrcTgt();
    return *found;
  }
  void runEnd(const RVSrcTgtAttr& member, std::function<void(vantri::Dialog&)> script) {
    // Ends belong to OrderLine, so the dialog is built for that class.
    run<End>(member, std::move(script), "OrderLine");
  }
};

}  // namespace

TEST_F(EndDialogTest, TheUnusedProtectedBoxLeavesNoEmptyRowBehind) {
  runEnd(end(1), [](vantri::Dialog& dialog) {
    EXPECT_FALSE(dialog.checkBox(kEndProtectedBox).isVisible());
    int lowestBox = 0;
    // The bottom of the lowest visible box row, the ordered box included.
    for (const FlagBox& box : kEndBoxes) lowestBox = std::max(lowestBox, dialog.checkBox(box.id).rect().bottom);
    lowestBox = std::max(lowestBox, dialog.checkBox(kEndOrderedBox).rect().bottom);
    // The label of the description follows the last row of boxes at once.
    int labelTop = -1;
    for (QLabel* label : dialog.widget()->findChildren<QLabel*>())
      if (label->text() == "Description") labelTop = label->y();
    EXPECT_GE(labelTop, lowestBox);
    // The label starts at most 8 pixels below the last row, so the hidden Protected box leaves no
    // gap.
    EXPECT_LE(labelTop - lowestBox, 8);
    dialog.press(kCancelButton);
  });
}

TEST_F(EndDialogTest, AnEndShowsItsSideItsClassAndItsCardinality) {
  RVSrcTgtAttr source = end(0);
  source->_set_relClass(text("A"), SET_CHANGE_FLAG);
  source->_set_attribSrcTgt(text("pCCC0"), SET_CHANGE_FLAG);
  source->_set_relCard(RELCARD_MANY_TO_ONE, SET_CHANGE_FLAG);
  // The source's ordered bit is set, so the Ordered box must appear selected.
  source->_set_attrMask(RM_REL | RM_CARD_N1 | RM_SOURCEORDERED | RM_PRIM, SET_CHANGE_FLAG);
  runEnd(source, [](vantri::Dialog& dialog) {
    EXPECT_EQ(dialog.entryField(kEndNameField).text(), "source");
    EXPECT_TRUE(dialog.entryField(kEndNameField).isReadOnly());
    EXPECT_EQ(dialog.staticText(kEndClassLabel).text(), "Source Class:");
    EXPECT_EQ(dialog.staticText(kEndAttributeLabel).text(), "Source Attribute:");
    EXPECT_EQ(dialog.dropDownList(kEndClassList).selectedText(), "A");
    EXPECT_EQ(dialog.entryField(kEndAttributeField).text(), "pCCC0");
    EXPECT_EQ(itemTexts(dialog.dropDownList(kEndCardinalityList)),
              (std::vector<std::string>{"one to one", "one to many", "many to one", "many to many"}));
    EXPECT_EQ(dialog.dropDownList(kEndCardinalityList).selectedText(), "many to one");
    EXPECT_TRUE(dialog.checkBox(kEndOrderedBox).isSelected());
    EXPECT_TRUE(dialog.checkBox(kEndPrimaryBox).isSelected());
    EXPECT_TRUE(dialog.checkBox(kEndOrderedBox).isVisible());
    EXPECT_FALSE(dialog.checkBox(kEndProtectedBox).isVisible()) << "the unused Protected box";
    EXPECT_EQ(dialog.focusControlId(), kEndClassList);
    dialog.press(kHelpButton);
    dialog.press(kCancelButton);
  });
  EXPECT_EQ(driver.helpRequests().at(0).panel, 3029);
  for (INT2 card : {RELCARD_NONE, static_cast<INT2>(4049), static_cast<INT2>(4054)}) {
    RVSrcTgtAttr target = end(1);
    target->_set_relCard(card, SET_CHANGE_FLAG);
    runEnd(target, [card](vantri::Dialog& dialog) {
      EXPECT_EQ(dialog.staticText(kEndClassLabel).text(), "Target Class:");
      EXPECT_EQ(dialog.staticText(kEndAttributeLabel).text(), "Target Attribute:");
      EXPECT_EQ(dialog.dropDownList(kEndCardinalityList).selection(), -1) << card;
      dialog.press(kCancelButton);
    });
  }
}

TEST_F(EndDialogTest, OkWritesTheCardinalityTheBoxesAndTheOrderedBitOfTheEnd) {
  struct Case {
    int endIndex;
    int cardinality;  // -1: none chosen
    std::vector<int> boxes;
    std::uint32_t mask;
    INT2 relCard;
  };
  // Box 138 writes the ordered bit of the end shown: RM_SOURCEORDERED for end 0 and
  // RM_TARGETORDERED for end 1. No chosen cardinality writes no cardinality bit and a relCard of
  // 0.
  const Case cases[] = {
      {0, 2, {138}, RM_REL | RM_CARD_N1 | RM_SOURCEORDERED, 4052},
      {1, 2, {138}, RM_REL | RM_CARD_N1 | RM_TARGETORDERED, 4052},
      {1, -1, {}, RM_REL, 0},
      {0, 0, {137, 135, 136, 148, 134}, RM_REL | RM_CARD_11 | 0x80000 | 0x200 | 0x400 | 0x20000000 | 0x800, 4050},
      {1, 3, {}, RM_REL | RM_CARD_MN, 4053},
      {0, 1, {}, RM_REL | RM_CARD_1N, 4051},
  };
  for (const Case& c : cases) {
    RVSrcTgtAttr member = end(c.endIndex);
    // RM_RELOBJ has no box: it stays; the ordered bit of the other end has none here either.
    std::uint32_t other = c.endIndex == 0 ? RM_TARGETORDERED : RM_SOURCEORDERED;
    // Every case starts from many to many. The expected masks show that OK replaces the
    // cardinality bits and keeps RM_RELOBJ and the other end's ordered bit.
    member->_set_attrMask(RM_RELOBJ | other | RM_CARD_MN, SET_CHANGE_FLAG);
    member->_set_relCard(RELCARD_MANY_TO_MANY, SET_CHANGE_FLAG);
    runEnd(member, [&](vantri::Dialog& dialog) {
      vantri::DropDownList& cardinality = dialog.dropDownList(kEndCardinalityList);
      if (c.cardinality >= 0)
        cardinality.choose(c.cardinality);
      else
        cardinality.select(-1);
      for (int box : c.boxes) dialog.checkBox(box).click();
      dialog.press(kOkButton);
    });
    EXPECT_EQ(member->_get_attrMask(), c.mask | RM_RELOBJ | other) << c.endIndex << " " << c.cardinality;
    EXPECT_EQ(member->_get_relCard(), c.relCard);
  }
}

TEST_F(EndDialogTest, OkTakesTheClassAndAttributeAsTheyStandAndKeepsAClassThatIsNotLoaded) {
  RVSrcTgtAttr target = end(1);
  target->_set_relClass(text("Elsewhere"), SET_CHANGE_FLAG);
  runEnd(target, [](vantri::Dialog& dialog) {
    // "Elsewhere" is not loaded, so the class list has nothing selected.
    EXPECT_EQ(dialog.dropDownList(kEndClassList).selection(), -1);
    // The relationship the end describes is a name in code.
    dialog.entryField(kEndAttributeField).type("p Order0");
    dialog.press(kOkButton);
    EXPECT_FALSE(dialog.isDismissed());
    EXPECT_EQ(dialog.focusControlId(), kEndAttributeField);
    dialog.entryField(kEndAttributeField).setText(" pOrder0 ");
    dialog.press(kOkButton);
  });
  // Only the first OK was refused, with message 99; the stripped name was then taken.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{99});
  // Without a selection, OK keeps the class that is not loaded.
  EXPECT_EQ(textOf(target->_get_relClass()), "Elsewhere");
  EXPECT_EQ(textOf(target->_get_attribSrcTgt()), "pOrder0");
  runEnd(target, [](vantri::Dialog& dialog) {
    selectText(dialog.dropDownList(kEndClassList), "CCC");
    dialog.press(kOkButton);
  });
  // A class chosen from the list replaces the stored one.
  EXPECT_EQ(textOf(target->_get_relClass()), "CCC");
}

// A member needs a name of its own in its class, its ancestors and
// descendants, and the kernel's classes; OK with a taken name says which
// member has it (message 95) and the dialog stays open on the name. A method
// may take the name of a method of the model that its class inherits.
TEST_F(MemberDialogTest, ANameAnotherMemberOfTheFamilyOrTheKernelHasIsRefused) {
  // BB's own members come first. ADObject is BB's ancestor and CCC is below BB, so their members
  // belong to BB's family too.
  addAttribute("BB", "size");
  addRelationship("BB", "link");
  addMethod("BB", "recalc");
  addAttribute("ADObject", "rootName");
  addMethod("ADObject", "rootMethod");
  addMethod("ADObject", "rootRedefined");
  addAttribute("CCC", "depth");
  struct Case {
    MemberKind kind;
    const char* name;
    bool overrides;
    const char* problem;  // null: taken
  };
  const Case cases[] = {
      {MemberKind::Attribute, "size", false, "is the name of the attribute \"size\" of class \"BB\" already"},
      {MemberKind::Method, "size", false, "is the name of the attribute \"size\" of class \"BB\" already"},
      {MemberKind::Relationship, "recalc", false, "is the name of the method \"recalc\" of class \"BB\" already"},
      {MemberKind::Attribute, "link", false, "is the name of the relationship \"link\" of class \"BB\" already"},
      {MemberKind::Attribute, "rootName", false, "is the name of the attribute \"rootName\" of class \"ADObject\" already"},
      {MemberKind::Attribute, "depth", false, "is the name of the attribute \"depth\" of class \"CCC\" already"},
      {MemberKind::Relationship, "markDeleted", false,
       "is the name of the member \"markDeleted\" of the kernel's class \"ADObject\" already"},
      {MemberKind::Attribute, "BB", false, "is the name of its class"},
      {MemberKind::Method, "recalc", true, "is the name of the method \"recalc\" of class \"BB\" already"},
      // An ancestor's method is redefined or hidden, marked Override or not.
      {MemberKind::Method, "rootRedefined", false, nullptr},
      {MemberKind::Method, "rootMethod", true, nullptr},
      {MemberKind::Attribute, "weight", false, nullptr},
      // The kernel's methods keep their signatures: not even Override takes their names.
      {MemberKind::Method, "markDeleted", true,
       "is the name of the member \"markDeleted\" of the kernel's class \"ADObject\" already, which no member may "
       "take, not even a method marked Override"},
      // A name the server code declares in every class.
      {MemberKind::Method, "cleanup", false,
       "is the name of the member \"cleanup\" of the kernel's class \"ADObject\" already"},
      // A parameter of the server code, which would hide the member in its body.
      {MemberKind::Attribute, "seg", false,
       "is the name of a parameter of the functions that the generated code writes into every class, in whose "
       "bodies it would hide the member"},
      // The cache code's constructor parameter: the code reaches the member through "this->".
      {MemberKind::Attribute, "vstr", false, nullptr},
      {MemberKind::Method, "BB", false,
       "is the name of its class, which only its constructor (a method marked Constructor) may take"},
  };
  // Every case makes a new member in BB through okNewMember. A refusal's inserts are the name, the
  // kind and the reason.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.clearMessages();
    bool dismissed =
        okNewMember(c.kind, c.name, c.overrides ? std::vector<int>{kOverrideMethodBox} : std::vector<int>{});
    EXPECT_EQ(dismissed, c.problem == nullptr);
    if (c.problem) {
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{95});
      EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, memberKindName(c.kind), c.problem}));
    } else {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
    }
  }
  // A member edited under its own name keeps it.
  RVAttribute size = *loaded("BB")->_getFirst_pAttribs();
  run<Attribute>(size, [](vantri::Dialog& dialog) {
    dialog.press(kOkButton);
    // Its own name does not count against it, so the dialog is taken.
    EXPECT_TRUE(dialog.isDismissed());
  }, "BB");
}

// The code of a class names the classes of its subsystem, which a member of
// such a name would hide: each member dialog refuses the name of one of them
// (message 95), even for a method marked Constructor, and stays open on the
// name; a class of another subsystem leaves the name free.
TEST_F(MemberDialogTest, ANameOfAClassOfItsSubsystemIsRefusedInEachMemberDialog) {
  // okNewMember gives every relationship the return class A and the inverse "back", so A needs
  // that relationship for a relationship with a free name, such as Nut, to be taken.
  addRelationship("A", "back");
  RVSubsystem* parts = loadSubsystem("parts");
  // Classes of another subsystem, whose names must stay free for members of BB.
  for (const char* name : {"Bolt", "Nut", "Screw"}) loadClass(name, parts, &loaded("ADObject"));
  const std::string problem = "is the name of the class \"A\" of its module, which the member would hide in the code "
                              "of the class that holds it";
  struct Case {
    MemberKind kind;
    const char* name;
    bool constructs;
    bool refused;
  };
  // Every refused case uses A, a class of BB's own subsystem; the Constructor box does not lift
  // the refusal.
  const Case cases[] = {
      {MemberKind::Attribute, "A", false, true},      {MemberKind::Relationship, "A", false, true},
      {MemberKind::Method, "A", false, true},         {MemberKind::Method, "A", true, true},
      {MemberKind::Attribute, "Bolt", false, false},  {MemberKind::Relationship, "Nut", false, false},
      {MemberKind::Method, "Screw", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(memberKindName(c.kind)) + " " + c.name + (c.constructs ? " (constructor)" : ""));
    driver.clearMessages();
    bool dismissed =
        okNewMember(c.kind, c.name, c.constructs ? std::vector<int>{kConstructorMethodBox} : std::vector<int>{});
    EXPECT_EQ(dismissed, !c.refused);
    if (c.refused) {
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{95});
      EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, memberKindName(c.kind), problem}));
    } else {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
    }
  }
}

// A method named like its class and marked Constructor is the class's
// constructor, which the dialog takes.
TEST_F(MemberDialogTest, AMethodNamedLikeItsClassIsTakenAsItsConstructor) {
  run<Method>(RVMethod(), [](vantri::Dialog& dialog) {
    // The name equals the class, and the Constructor box is what makes it acceptable.
    dialog.entryField(kMethodNameField).setText("BB");
    dialog.entryField(kReturnTypeField).setText("void");
    dialog.checkBox(kConstructorMethodBox).select();
    dialog.press(kOkButton);
    EXPECT_TRUE(dialog.isDismissed());
  }, "BB");
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
  RVMethod* stored = loaded("BB")->_getFirst_pMethods();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(textOf((*stored)->_get_adName()), "BB");
  // The stored mask keeps the Constructor bit.
  EXPECT_NE((*stored)->_get_attrMask() & MM_CONSTRUCTOR, 0u);
}

// An overloaded method is declared in code without its name's last
// character, which must leave it a name of its own: not none (a name of one
// character), no keyword, and not the name of a class of its subsystem
// (message 95, on the name). Not overloaded, each name is taken.
TEST_F(MemberDialogTest, AnOverloadedMethodWhoseNameInCodeIsNoneOfItsOwnIsRefused) {
  const struct {
    const char* name;
    const char* problem;  // "" when the dialog takes it overloaded
  } cases[] = {
      {"p", "has a single character, and an overloaded or trimmed method is declared in code without its name's last "
            "character, which would leave it no name"},
      {"int2", "is declared in code without its last character, as \"int\", which is a C++ keyword"},
      {"A2", "is declared in code without its last character, as \"A\", and that name is the name of the class \"A\" "
             "of its module, which the member would hide in the code of the class that holds it"},
      {"growX", ""},
  };
  for (const auto& c : cases)
    for (bool overloaded : {true, false}) {
      // Names refused when overloaded are also tried without the box, to show that they are free
      // there. growX is only tried overloaded.
      if (!overloaded && !*c.problem) continue;  // taken once is enough
      SCOPED_TRACE(std::string(c.name) + (overloaded ? " overloaded" : ""));
      driver.clearMessages();
      const bool dismissed = okNewMember(MemberKind::Method, c.name,
                                         overloaded ? std::vector<int>{kOverloadedMethodBox} : std::vector<int>{});
      // A refusal needs both the Overloaded box and a non-empty reason.
      const bool refused = overloaded && *c.problem;
      EXPECT_EQ(dismissed, !refused);
      if (refused) {
        ASSERT_EQ(driver.messageNumbers(), std::vector<int>{95});
        // The inserts name the method as the member kind.
        EXPECT_EQ(driver.messages()[0].inserts, (std::vector<std::string>{c.name, "method", c.problem}));
      } else {
        EXPECT_EQ(driver.messageNumbers(), std::vector<int>{});
      }
    }
}

// A parameter named like the type of a parameter after it would hide that
// type there (message 95, on the parameters); before it, the name is free.
TEST_F(MemberDialogTest, AParameterNamedLikeALaterParametersTypeIsRefused) {
  // In the first list the name A comes before a parameter of type A, so it is refused; in the
  // second it comes after, so it is taken.
  for (const char* parameters : {"long A, A* other", "A* other, long A"}) {
    SCOPED_TRACE(parameters);
    driver.clearMessages();
    bool dismissed = false;
    run<Method>(RVMethod(), [&](vantri::Dialog& dialog) {
      // Chosen by the first character, so each list makes a method of its own name.
      dialog.entryField(kMethodNameField).setText(std::string("move") + (parameters[0] == 'l' ? "1" : "2"));
      dialog.entryField(kReturnTypeField).setText("void");
      dialog.entryField(kParametersField).setText(parameters);
      dialog.press(kOkButton);
      dismissed = dialog.isDismissed();
      if (!dismissed) {
        EXPECT_EQ(dialog.focusControlId(), kParametersField);
        dialog.press(kCancelButton);
      }
    }, "BB");
    const bool refused = parameters[0] == 'l';
    EXPECT_EQ(dismissed, !refused);
    if (refused) {
      ASSERT_EQ(driver.messageNumbers(), std::vector<int>{95});
      EXPECT_EQ(driver.messages()[0].inserts,
                (std::vector<std::string>{"A", "parameter",
                                          "is a word of the type \"A\" of a parameter after it, where the name would "
                                          "hide that type"}));
    }
  }
}

// A name is at most 199 characters, as the model holds it (message 1, 2 or 3).
TEST_F(MemberDialogTest, ANameLongerThanTheModelHoldsIsRefused) {
  // 199 characters is the longest name taken; 200 is refused with message 1.
  for (std::size_t length : {std::size_t{200}, std::size_t{199}}) {
    SCOPED_TRACE(length);
    driver.clearMessages();
    const std::string name(length, 'n');
    bool dismissed = false;
    run<Attribute>(RVAttribute(), [&](vantri::Dialog& dialog) {
      dialog.entryField(kAttributeNameField).setText(name);
      dialog.dropDownList(kAttributeTypeList).setText("long");
      dialog.press(kOkButton);
      dismissed = dialog.isDismissed();
      // A refused dialog is cancelled so that the next length starts from a closed dialog.
      if (!dismissed) dialog.press(kCancelButton);
    });
    EXPECT_EQ(dismissed, length == 199);
    EXPECT_EQ(driver.messageNumbers(), length == 199 ? std::vector<int>{} : std::vector<int>{1});
  }
}
