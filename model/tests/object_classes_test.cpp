// The object classes: setters under each processing mode, change flags,
// identity of handles, kinds, the table walk and role walks.
#include "model_builder.hpp"

namespace {

using model_testing::makeClass;
using model_testing::makeSubsystem;
using model_testing::text;
using zalcache_testing::RepositoryTest;
using zalcache_testing::thrownBy;

// Every notification is recorded by member name, in the order it arrives, so tests can check both
// count and name.
class ObjectClassesTest : public RepositoryTest {
protected:
  void SetUp() override {
    RepositoryTest::SetUp();
    DSRegistrar::setNotificationObserver([this](_ADObject*, const char* name) { notified.push_back(name); });
  }
  void TearDown() override {
    // The observer is removed before the base teardown, so the lambda that captures this is not
    // called after the fixture is gone.
    DSRegistrar::setNotificationObserver(nullptr);
    RepositoryTest::TearDown();
  }
  std::vector<std::string> notified;
};

// One row of the mode table: what a setter does with a member whose bit was clear or set.
struct ModeCase {
  omSetProcessing mode;
  // Whether the member's change bit was set before the setter call.
  bool bitBefore;
  // Whether the setter writes the new value.
  bool stores;
  bool bitAfter;
  bool notifies;
};
// Rows are traced per mode. For example, {4,false,...}: mode 4 stores nothing, yet sets the bit
// and notifies. {12,true,...}: mode 12 clears a set bit and notifies without storing.
const ModeCase kModes[] = {
    {0, false, false, false, false}, {1, false, true, false, true},  {2, false, false, false, false},
    {2, true, false, true, false},   {3, false, true, false, true},  {3, true, false, true, false},
    {4, false, false, true, true},   {5, false, true, true, true},   {8, true, false, false, false},
    {12, true, false, false, true},  {13, false, true, false, true},
};

TEST_F(ObjectClassesTest, SettersFollowTheProcessingModeForEveryKindOfValue) {
  RVRelationship rel("v1", ADObject::defaultObjID(), 1);
  struct Member {
    const char* name;
    std::function<void(omSetProcessing)> set;
    std::function<bool()> changed;  // the member holds the new value
  };
  // One member of each value kind: a text, an unsigned mask with its top bit set, a cardinality,
  // and a negative signed value.
  const Member members[] = {
      {"relRetClass", [&](omSetProcessing m) { rel->_set_relRetClass(text("Order"), m); },
       [&] { return rel->_get_relRetClass() != nullptr; }},
      {"attrMask", [&](omSetProcessing m) { rel->_set_attrMask(0xF0000000u, m); },
       [&] { return rel->_get_attrMask() == 0xF0000000u; }},
      {"relCard", [&](omSetProcessing m) { rel->_set_relCard(4053, m); }, [&] { return rel->_get_relCard() == 4053; }},
      {"maxValue", [&](omSetProcessing m) { rel->_set_maxValue(-7, m); }, [&] { return rel->_get_maxValue() == -7; }},
  };
  for (const Member& member : members)
    for (const ModeCase& c : kModes) {
      // Each row gets a new object, so no value, bit or notification carries over from the row
      // before.
      rel->markDeleted(nullptr, 0);  // a fresh object for each row
      rel = RVRelationship("v1", ADObject::defaultObjID(), 1);
      if (c.bitBefore) rel->setChangeBit(text(member.name), SET_SETBIT);
      notified.clear();
      member.set(c.mode);
      // Every message names the member and the mode, so a failure points to its row of kModes.
      EXPECT_EQ(member.changed(), c.stores) << member.name << " mode " << c.mode;
      EXPECT_EQ(rel->getChangeFlag(text(member.name)) != 0, c.bitAfter) << member.name << " mode " << c.mode;
      EXPECT_EQ(notified.size(), c.notifies ? 1u : 0u) << member.name << " mode " << c.mode;
      // The guard keeps notified[0] from being read when the count check above has already failed
      // with no notification.
      if (c.notifies && !notified.empty()) {
        EXPECT_EQ(notified[0], member.name);
      }
    }
}

TEST_F(ObjectClassesTest, ATextSetterKeepsItsOwnTextAndNullEmptiesTheMember) {
  RVMetaClass cls("v1", "<>Shop<:>", 1);
  cls->_set_cHppPassText(text("#include <vector>"), SET_VALUE);
  // Passing the member's own pointer back to its setter leaves the text intact.
  cls->_set_cHppPassText(cls->_get_cHppPassText(), SET_CHANGE_FLAG);
  EXPECT_STREQ(cls->_get_cHppPassText(), "#include <vector>");
  notified.clear();
  // Null empties the member, and it still sends exactly one notification under the member's name.
  cls->_set_cHppPassText(nullptr, SET_VALUE);
  EXPECT_EQ(cls->_get_cHppPassText(), nullptr);
  EXPECT_EQ(notified, std::vector<std::string>{"cHppPassText"});
}

TEST_F(ObjectClassesTest, ChangeFlagsAnswerByRowFromTheLevelThatOwnsIt) {
  RVMetaClass cls("v1", "<>Shop<:>", 1);
  cls->_set_sCppPassText(text("x"), SET_CHANGE_FLAG);
  EXPECT_EQ(cls->getChangeFlag(), QOROCREATE);  // created outranks changed
  EXPECT_EQ(cls->getChangeFlag(text("sCppPassText")), 0x10u);
  EXPECT_EQ(cls->getChangeFlag(text("cHppPassText")), 0u);
  // setChangeBit answers 1 for a row the class knows and 0 for an unknown name, as with noSuchRow
  // below.
  EXPECT_EQ(cls->setChangeBit(text("pParent"), SET_CLRBIT), 1u);
  EXPECT_EQ(cls->getChangeFlag(text("pParent")), 0x80u);
  EXPECT_EQ(cls->getChangeFlag(text("pAttribs")), 0u);
  cls->setChangeBit(text("pAttrConstraints"), SET_SETBIT);
  EXPECT_EQ(cls->getChangeFlag(text("pAttrConstraints")), 0x10u);  // row 12: byte 1
  // adName of a class belongs to the part level; of an attribute to the attribute's own row 0.
  cls->_set_adName(text("<>Store<:>"), SET_CHANGE_FLAG);
  // The same name answers from different levels. The class's adName shows 0x01, while the
  // attribute's adName stays 0 after its attribType changed.
  EXPECT_EQ(cls->getChangeFlag(text("adName")), 0x01u);
  EXPECT_EQ(cls->setChangeBit(text("noSuchRow"), SET_SETBIT), 0u);
  RVAttribute attribute("v1", ADObject::defaultObjID(), 1);
  attribute->_set_attribType(text("long"), SET_CHANGE_FLAG);
  EXPECT_EQ(attribute->getChangeFlag(text("attribType")), 0x02u);
  EXPECT_EQ(attribute->getChangeFlag(text("adName")), 0u);

  // Once the bits are cleared, the object flag follows the latest event: a member change gives
  // QOROUPDATE, and markDeleted gives QORODELETE.
  cls->clearChangeBits();
  EXPECT_EQ(cls->getChangeFlag(), QORONONE);
  cls->_set_attrMask(CM_VERSIONED, SET_CHANGE_FLAG);
  EXPECT_EQ(cls->getChangeFlag(), QOROUPDATE);
  cls->markDeleted(nullptr, 0);
  EXPECT_EQ(cls->getChangeFlag(), QORODELETE);
}

TEST_F(ObjectClassesTest, HandlesShareObjectsByIdAndNameAndMakeNewOnesForTheDefaultId) {
  long before = DSRegistrar::liveObjectCount();
  // A last argument of 0 yields an empty handle that makes no object, so the live count does not
  // move.
  RVMetaClass none("v1", "<>Shop<:>", 0);
  EXPECT_FALSE(none);
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
  RVMetaClass first("v1", "<>Shop<:>", 1);
  RVMetaClass second("v1", "<>Shop<:>", 1);
  EXPECT_EQ(*first, *second);
  // Two handles by the same name share one object, which counts both uses.
  EXPECT_EQ(first->_get_useCount(), 2);
  RVMethod a("v1", ADObject::defaultObjID(), 1), b("v1", ADObject::defaultObjID(), 1);
  EXPECT_NE(*a, *b);
  // A relationship class is a class; a class is not a relationship class.
  RVRelMetaClass relClass("v1", "<>Link<:>", 1);
  // A plain class handle can open a relationship class by name, but opening a plain class as a
  // relationship class throws.
  RVMetaClass asClass("v1", "<>Link<:>", 1);
  EXPECT_EQ(*asClass, *relClass);
  auto refused = thrownBy([&] { RVRelMetaClass wrong("v1", "<>Shop<:>", 1); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->code(), CC_RSS_BAD_SET_OBJECT_TYPE);
  // A subsystem and a class may share a name.
  RVSubsystem sameName("v1", "<>Shop<:>", 1);
  // Objects of different kinds with the same name stay distinct, and each name lookup returns its
  // own kind's object.
  EXPECT_NE(static_cast<_ADObject*>(*sameName), static_cast<_ADObject*>(*first));
  EXPECT_EQ(*RVSubsystem("v1", "<>Shop<:>", 1), *sameName);
  EXPECT_EQ(*RVMetaClass("v1", "<>Shop<:>", 1), *first);
  // A new handle from createNewHandle shares the object and raises the use count to 3.
  std::unique_ptr<ADObject> copy(first->createNewHandle());
  EXPECT_EQ(**copy, *first);
  EXPECT_EQ(first->_get_useCount(), 3);
}

TEST_F(ObjectClassesTest, KindsAndTableWalkGoFromTheClassUpToTheBase) {
  RVSrcTgtAttr end("v1", ADObject::defaultObjID(), 1);
  struct Kind {
    const char* name;
    int is;
  };
  // isKindOf matches the name exactly, so "rvattribute" fails. It accepts each ancestor up to
  // ADObject, but not sibling kinds.
  for (Kind k : {Kind{"RVSrcTgtAttr", 1}, Kind{"RVRelationship", 1}, Kind{"RVAttribute", 1}, Kind{"ADAnnotatedObject", 1},
                 Kind{"ADObject", 1}, Kind{"RVMethod", 0}, Kind{"RVPart", 0}, Kind{"rvattribute", 0}})
    EXPECT_EQ(end->isKindOf(text(k.name)) != 0, k.is != 0) << k.name;
  std::vector<ADAttributeEntry*> tables;
  // A null argument starts at the class's own table, and each later call moves one level up. The
  // walk yields four tables and ends after ADAnnotatedObject's, so ADObject contributes none.
  for (ADAttributeEntry* t = end->nextAttributeTable(nullptr); t; t = end->nextAttributeTable(t)) tables.push_back(t);
  EXPECT_EQ(tables, (std::vector<ADAttributeEntry*>{_RVSrcTgtAttr::_RVSrcTgtAttr_attributeTable,
                                                     _RVRelationship::_RVRelationship_attributeTable,
                                                     _RVAttribute::_RVAttribute_attributeTable,
                                                     _ADAnnotatedObject::_ADAnnotatedObject_attributeTable}));
  EXPECT_STREQ(end->whoAmI(), "RVSrcTgtAttr");
  EXPECT_STREQ(end->getClassName(), "RVSrcTgtAttr");
  // An end made with the default id is not a named object; a class made by name is.
  EXPECT_EQ(end->isNamedObject(), 0);
  RVMetaClass cls("v1", "<>Shop<:>", 1);
  EXPECT_EQ(cls->isNamedObject(), 1);
  EXPECT_EQ(cls->isRelationshipObject(), 0);
}

TEST_F(ObjectClassesTest, RoleWalksGiveTheFarEndsInOrderAndNullAfterTheLast) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass root = makeClass("v1", "ADObject", shop, nullptr);
  // A role with no links answers null from _getFirst rather than failing.
  EXPECT_EQ(root->_getFirst_pAttribs(), nullptr);
  EXPECT_EQ(root->_getFirst_pParent(), nullptr);
  RVMetaClass order = makeClass("v1", "Order", shop, &root);
  RVMetaClass item = makeClass("v1", "Item", shop, &root);
  RVSubsystem* owner = order->_getFirst_pMetaToSys();
  ASSERT_TRUE(owner);
  EXPECT_EQ(**owner, *shop);
  EXPECT_EQ(**order->_getFirst_pParent(), *root);
  EXPECT_EQ(**root->_getFirst_pChildren(), *order);
  EXPECT_EQ(**root->_getNext_pChildren(), *item);
  // Children come back in the order they were linked, and _getNext returns null once past the
  // last.
  EXPECT_EQ(root->_getNext_pChildren(), nullptr);
  // With objectIsSource false, the far ends of the subsystem's class role are its classes, in
  // creation order.
  EXPECT_EQ(model_testing::namesOf<RVMetaClass>(shop->_get_pMetaClasses(), false), "ADObject Order Item");
}

}  // namespace
