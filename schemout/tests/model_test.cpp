// The schema model's lookups and the records it builds.
#include <gtest/gtest.h>

#include "schema_model.h"
#include "test_support.h"

namespace schemout {
namespace {

// The block holds a valueless "adCreateConstraint :", an "x" set to an empty string and a bare "y"
// (list index 2); modifierValue gives null for the first and for unknown names, "" for x and the
// name itself for y, and case is ignored only by findModifierIgnoringCase.
TEST(SchemaModel, ModifierValueTellsAbsentFromValuelessFromEmpty) {
  SchemaModel model;
  testing::parseOrFail("interface A { implementation { adCreateConstraint : ; x = \"\"; y; }; };", model);
  const ModifierList& list = model.classes[0].modifiers;
  EXPECT_NE(findModifier(list, "adCreateConstraint"), nullptr);
  EXPECT_EQ(modifierValue(list, "adCreateConstraint"), nullptr);
  EXPECT_EQ(modifierValue(list, "absent"), nullptr);
  ASSERT_NE(modifierValue(list, "x"), nullptr);
  EXPECT_EQ(*modifierValue(list, "x"), "");
  EXPECT_EQ(*modifierValue(list, "y"), "y");
  EXPECT_EQ(findModifier(list, "Y"), nullptr);
  EXPECT_EQ(findModifierIgnoringCase(list, "Y"), &list[2]);
}

TEST(SchemaModel, PassthruNameSplitsAtItsFirstUnderscore) {
  struct Case {
    const char* name;
    const char* section;
    const char* position;
  };
  // "a_b_c" yields section "a" and position "b_c"; with no underscore the position is empty, and a
  // leading one leaves the section empty.
  const Case cases[] = {
      {"odihpp_before", "odihpp", "before"},
      {"a_b_c", "a", "b_c"},
      {"noUnderscore", "noUnderscore", ""},
      {"_lead", "", "lead"},
  };
  for (const Case& c : cases) {
    std::deque<PassthruRecord> list;
    const PassthruRecord& p = addPassthru(c.name, std::nullopt, list);
    EXPECT_EQ(p.section, c.section);
    EXPECT_EQ(p.position, c.position);
    EXPECT_FALSE(p.text.has_value());
  }
}

TEST(SchemaModel, FindMethodPassesOverTheMethodBeingRead) {
  ClassRecord cls;
  // This record has no name, and findMethod must skip it to reach "f" at index 1.
  addMethod("long", std::nullopt, cls.methods);
  addMethod("long", std::string("f"), cls.methods);
  EXPECT_EQ(findMethod("f", cls, false), &cls.methods[1]);
}

TEST(SchemaModel, MemberLookupRecursesOnlyWhenAsked) {
  SchemaModel model;
  testing::parseOrFail("interface G { attribute long g; long m(); };\ninterface P : G { };\n"
                       "interface C : P { attribute long c; };\n",
                       model);
  const ClassRecord& c = model.classes[2];
  // Without recursion, C sees only its own members, so grandparent G's "g" is missed; inheritsFrom
  // counts C itself and compares names case-sensitively.
  EXPECT_EQ(findAttribute("g", c, false), nullptr);
  EXPECT_EQ(findAttribute("g", c, true), &model.classes[0].attributes[0]);
  EXPECT_EQ(findMethod("m", c, true), &model.classes[0].methods[0]);
  EXPECT_EQ(findAttribute("c", c, true), &c.attributes[0]);
  EXPECT_TRUE(inheritsFrom(c, "G"));
  EXPECT_TRUE(inheritsFrom(c, "C"));
  EXPECT_FALSE(inheritsFrom(c, "g"));
}

// The parser refuses such chains; walks built by hand must still end.
TEST(SchemaModel, WalksUpALoopingChainEnd) {
  SchemaModel model;
  ClassRecord& a = model.addClass("A", 1);
  ClassRecord& b = model.addClass("B", 2);
  ClassRecord& c = model.addClass("C", 3);
  // A and B are each other's parent while C only hangs off the loop, so A is its own ancestor, C
  // is not, and a failing search from C still returns.
  a.parent = &b;
  b.parent = &a;
  c.parent = &a;
  EXPECT_TRUE(isOwnAncestor(a));
  EXPECT_FALSE(isOwnAncestor(c));
  EXPECT_FALSE(inheritsFrom(c, "Z"));
  EXPECT_EQ(findAttribute("none", c, true), nullptr);
}

}  // namespace
}  // namespace schemout
