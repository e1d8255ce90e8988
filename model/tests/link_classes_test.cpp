// The link classes: making links, their ends and roles, and the rules they
// enforce (duplicates, classes and versions of the ends, cardinality traces).
#include <algorithm>
#include <functional>
#include <vector>

#include "model_builder.hpp"
#include "zagtrace.h"

namespace {

using model_testing::addAttribute;
using model_testing::makeClass;
using model_testing::makeSubsystem;
using model_testing::text;
using zalcache_testing::RepositoryTest;
using zalcache_testing::thrownBy;

// Every test runs with tracing on and stderr captured. Trace text can then be checked with
// traces().
class LinkClassesTest : public RepositoryTest {
protected:
  void SetUp() override {
    RepositoryTest::SetUp();
    TRACEFLAG = 1;
    // Capture starts before any test code runs, so the first traces() call returns everything
    // traced since SetUp.
    testing::internal::CaptureStderr();
  }
  void TearDown() override {
    traces();
    TRACEFLAG = 0;
    RepositoryTest::TearDown();
  }
  // What was traced since the last call.
  std::string traces() {
    // Reading the capture ends it, so capture is restarted at once. Each call then returns only
    // the text traced since the previous call.
    std::string text = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return text;
  }
};

// One link class: its ends, the roles at each end, containment and which ends are traced.
struct LinkCase {
  const char* name;
  const char* sourceClass;
  const char* sourceRole;
  const char* targetClass;
  const char* targetRole;
  // This is the value sourceIsControlling() is expected to return: 1 when the source contains the
  // target.
  bool contains;
};
// Eleven link classes are listed. sourceRole names the collection on the source object, and
// targetRole names the one on the target.
const LinkCase kLinks[] = {
    {"RVSubsysToSubsys", "RVSubsystem", "pDependsOnSubs", "RVSubsystem", "pDependantSubs", false},
    {"RVSubsysToMeta", "RVMetaClass", "pMetaToSys", "RVSubsystem", "pMetaClasses", false},
    {"RVMetaToMeta", "RVMetaClass", "pChildren", "RVMetaClass", "pParent", false},
    {"RVMetaToAttribs", "RVMetaClass", "pAttribs", "RVAttribute", "pAttribsMClass", true},
    {"RVMetaToRels", "RVMetaClass", "pRels", "RVRelationship", "pRelsMClass", true},
    {"RVMetaToMethods", "RVMetaClass", "pMethods", "RVMethod", "pMethodsMClass", true},
    {"RVRelMetaToSrcTgt", "RVRelMetaClass", "pSrcTgt", "RVSrcTgtAttr", "pRelMetaClass", true},
    {"RVRelToSrcTgt", "RVSrcTgtAttr", "pSrcTgtRel", "RVRelationship", "pRelSrcTgt", false},
    {"RVMetaToClassConstraints", "RVMetaClass", "pConstraints", "RVClassConstraint", "pConstrainedClass", true},
    {"RVMetaToAttrConstraints", "RVMetaClass", "pAttrConstraints", "RVAttrConstraint", "pConstrainingClass", true},
    {"RVConstraintToAttr", "RVAttrConstraint", "pConstraintAttr", "RVAttribute", "pAttrConstraint", false},
};

// The function returns a copy of the factory's handle. The unique_ptr holding the original is
// destroyed on return.
ADObject makeObject(const char* className, const char* version = "v1") {
  std::unique_ptr<ADObject> made(DSRegistrar::createObject(className, version, ADObject::defaultObjID()));
  return *made;
}

TEST_F(LinkClassesTest, EachLinkClassJoinsItsEndsThroughTheirRoles) {
  for (const LinkCase& c : kLinks) {
    ADObject source = makeObject(c.sourceClass), target = makeObject(c.targetClass);
    const ClassStruct* row = DSRegistrar::findClass(c.name);
    ASSERT_TRUE(row) << c.name;
    // A link made by id, its ends set through its table as its constructor sets them.
    ADObject link = makeObject(c.name);
    auto* fresh = static_cast<_ADLink*>(*link);
    (fresh->*zalcache::setterAs<ADObject*>(row->attributeTable[0].set))(&source, SET_CHANGE_FLAG);
    // After processChangeFlag, the source's flag reads QOROCREATE, which is checked below.
    source->processChangeFlag();
    (fresh->*zalcache::setterAs<ADObject*>(row->attributeTable[1].set))(&target, SET_NONE);
    DSModelCollection* atSource = zalcache::roleCollection(*source, c.sourceRole);
    DSModelCollection* atTarget = zalcache::roleCollection(*target, c.targetRole);
    ASSERT_TRUE(atSource && atTarget) << c.name;
    EXPECT_EQ(atSource->count(), 1) << c.name;
    EXPECT_EQ(atTarget->count(), 1) << c.name;
    // Walking from the source collection with true reaches the target. Walking from the target
    // collection with false reaches the source.
    EXPECT_EQ(*zalcache::farEnd(&atSource->at(0), true), *target) << c.name;
    EXPECT_EQ(*zalcache::farEnd(&atTarget->at(0), false), *source) << c.name;
    EXPECT_STREQ(fresh->_get_sourceAttribute(), c.sourceRole);
    EXPECT_STREQ(fresh->_get_targetAttribute(), c.targetRole);
    EXPECT_EQ(fresh->sourceIsControlling(), c.contains ? 1 : 0) << c.name;
    EXPECT_EQ(fresh->targetIsControlling(), 0);
    EXPECT_EQ(fresh->isRelationshipObject(), 1);
    EXPECT_EQ(fresh->getChangeFlag(text("source")), 0x01u) << c.name;
    EXPECT_EQ(fresh->getChangeFlag(text("target")), 0x00u) << c.name;
    EXPECT_EQ(source->getChangeFlag(), QOROCREATE);
    // Deleting the link with no log takes it out of both end collections.
    fresh->markDeleted(nullptr, 0);
    EXPECT_EQ(atSource->count(), 0) << c.name;
    EXPECT_EQ(atTarget->count(), 0) << c.name;
  }
}

TEST_F(LinkClassesTest, ASecondLinkBetweenTheSameEndsIsRefusedAndTraced) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass order = makeClass("v1", "Order", shop, nullptr);
  RVAttribute id = addAttribute(order, "id", "long");
  addAttribute(order, "date", "string");
  // This drops the traces from building the model, so only the refused link's trace is checked.
  traces();
  long before = DSRegistrar::liveObjectCount();
  auto thrown = thrownBy([&] { RVMetaToAttribs(&order, &id, 1); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_MODCOLL_DUP);
  EXPECT_STREQ(thrown->file(), "relSameTarget");
  EXPECT_STREQ(thrown->insert(0), "RVMetaToAttribs");
  // The second insert, "0", is the first link's place at the source. id was the first attribute
  // added to Order.
  EXPECT_STREQ(thrown->insert(1), "0");
  EXPECT_EQ(order->_get_pAttribs()->count(), 2);
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
  EXPECT_NE(traces().find("velmodel_:"), std::string::npos);
  // With last argument 0, the same duplicate gives an empty handle instead of a throw.
  RVMetaToAttribs nothing(&order, &id, 0);
  EXPECT_FALSE(nothing);
}

// A second link is refused whichever of its ends holds more links of the
// class, and the refusal names the first link's place at the source.
TEST_F(LinkClassesTest, ASecondLinkIsRefusedWhicheverEndHoldsMoreLinks) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass root = makeClass("v1", "Root", shop, nullptr);
  std::vector<RVMetaClass> children;
  for (const char* name : {"A", "B", "C", "D"}) children.push_back(makeClass("v1", name, shop, &root));
  std::vector<RVAttribute> attributes;
  for (const char* name : {"w", "x", "y", "z"}) attributes.push_back(addAttribute(children[1], name, "long"));
  struct Case {
    const char* what;
    std::function<void()> link;
    const char* linkClass;
    const char* place;
  };
  // Each place is the first link's index at the source. C is root's third child, so 2. z is B's
  // fourth attribute, so 3. D holds only its own pMetaToSys link, so 0, even though shop holds
  // five.
  const Case cases[] = {
      {"a child again: the source holds more", [&] { RVMetaToMeta(&root, &children[2], 1); }, "RVMetaToMeta", "2"},
      {"an attribute again", [&] { RVMetaToAttribs(&children[1], &attributes[3], 1); }, "RVMetaToAttribs", "3"},
      {"a class in its subsystem again: the target holds more", [&] { RVSubsysToMeta(&children[3], &shop, 1); },
       "RVSubsysToMeta", "0"},
  };
  for (const Case& c : cases) {
    long before = DSRegistrar::liveObjectCount();
    auto thrown = thrownBy(c.link);
    ASSERT_TRUE(thrown) << c.what;
    EXPECT_EQ(thrown->code(), CC_MODCOLL_DUP) << c.what;
    EXPECT_STREQ(thrown->insert(0), c.linkClass) << c.what;
    EXPECT_STREQ(thrown->insert(1), c.place) << c.what;
    EXPECT_EQ(DSRegistrar::liveObjectCount(), before) << c.what;
  }
  // The counts are unchanged: four children, and five classes (Root plus A to D).
  EXPECT_EQ(root->_get_pChildren()->count(), 4);
  EXPECT_EQ(shop->_get_pMetaClasses()->count(), 5);
}

TEST_F(LinkClassesTest, AnEndOfTheWrongClassIsRefusedBeforeAnythingChanges) {
  RVMetaClass cls("v1", "<>Order<:>", 1);
  RVRelationship rel("v1", ADObject::defaultObjID(), 1);
  RVMetaToAttribs accepted(&cls, &rel, 1);  // a relationship is an attribute
  EXPECT_TRUE(accepted);
  RVMethod method("v1", ADObject::defaultObjID(), 1);
  // The class check refuses the wrong end both with and without SET_IFNOCHANGE.
  for (omSetProcessing mode : {SET_VALUE, SET_VALUE | SET_IFNOCHANGE}) {
    ADObject* asEnd = &method;
    auto thrown = thrownBy([&] {
      ((*accepted)->*zalcache::setterAs<ADObject*>(_RVMetaToAttribs::_RVMetaToAttribs_attributeTable[1].set))(asEnd, mode);
    });
    ASSERT_TRUE(thrown) << "mode " << mode;
    EXPECT_EQ(thrown->code(), CC_RSS_BAD_SET_OBJECT_TYPE);
    EXPECT_STREQ(thrown->file(), "velmodel_");
    // The inserts are, in order: the required class, the given class, the link class's
    // implementation name and the role.
    const char* inserts[] = {"RVAttribute", "RVMethod", "_RVMetaToAttribs", "target"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(thrown->insert(i), inserts[i]);
  }
  // The refused setter left the first target in place, and the method gained no link.
  EXPECT_EQ(**accepted->_get_target(), *rel);
  EXPECT_EQ(method->_get_pMethodsMClass()->count(), 0);
}

TEST_F(LinkClassesTest, EndsOfDifferentVersionsAreRefusedAndNothingIsMade) {
  RVMetaClass cls("v1", "<>Order<:>", 1);
  RVAttribute attribute("v2", ADObject::defaultObjID(), 1);
  long before = DSRegistrar::liveObjectCount();
  auto thrown = thrownBy([&] { RVMetaToAttribs(&cls, &attribute, 1); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_VERSION_MISMATCH);
  // The target's version comes first, then the source's.
  EXPECT_STREQ(thrown->insert(0), "v2");
  EXPECT_STREQ(thrown->insert(1), "v1");
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
  EXPECT_EQ(cls->_get_pAttribs()->count(), 0);
  // The refused link set no change bit on the class's role.
  EXPECT_EQ(cls->getChangeFlag(text("pAttribs")), 0u);
}

TEST_F(LinkClassesTest, CardinalityBreachesAreTracedOnTheEndsThatAllowOneLink) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass a = makeClass("v1", "A", shop, nullptr), b = makeClass("v1", "B", shop, nullptr);
  RVMetaClass child = makeClass("v1", "Child", shop, &a);
  traces();
  // Child already has A as parent, so a second parent breaks the one-link rule at the target end.
  // The source end allows many, so exactly one trace line appears.
  RVMetaToMeta(&b, &child, 1);
  std::string traced = traces();
  EXPECT_NE(traced.find(": RVMetaToMeta:Cardinality violation!\n"), std::string::npos) << traced;
  EXPECT_EQ(traced.find("Cardinality", traced.find("Cardinality") + 1), std::string::npos) << "traced once";
  EXPECT_EQ(child->_get_pParent()->count(), 2);

  RVRelationship one("v1", ADObject::defaultObjID(), 1), two("v1", ADObject::defaultObjID(), 1);
  RVSrcTgtAttr end("v1", ADObject::defaultObjID(), 1), other("v1", ADObject::defaultObjID(), 1);
  // One link at each end is within the one-to-one rule, so nothing is traced.
  RVRelToSrcTgt(&end, &one, 1);
  EXPECT_EQ(traces(), "");
  RVRelToSrcTgt(&end, &two, 1);    // the source end holds two
  RVRelToSrcTgt(&other, &two, 1);  // the target end holds two
  traced = traces();
  EXPECT_EQ(std::count(traced.begin(), traced.end(), '\n'), 2) << traced;

  // RVSubsysToSubsys is many-to-many, so two dependencies from shop trace nothing.
  RVSubsystem other1 = makeSubsystem("v1", "o1"), other2 = makeSubsystem("v1", "o2");
  traces();
  RVSubsysToSubsys(&shop, &other1, 1);
  RVSubsysToSubsys(&shop, &other2, 1);
  EXPECT_EQ(traces(), "");
}

TEST_F(LinkClassesTest, MovingAnEndTakesTheLinkFromTheOldObjectToTheNew) {
  RVMetaClass a("v1", "<>A<:>", 1), b("v1", "<>B<:>", 1);
  RVAttribute attribute("v1", ADObject::defaultObjID(), 1);
  RVMetaToAttribs link(&a, &attribute, 1);
  link->clearChangeBits();
  link->_set_source(&a, SET_CHANGE_FLAG);  // the same object: no bit, no move
  EXPECT_EQ(link->getChangeFlag(text("source")), 0u);
  // Setting a different source takes the link out of a's collection and puts it in b's.
  link->_set_source(&b, SET_CHANGE_FLAG);
  EXPECT_EQ(a->_get_pAttribs()->count(), 0);
  EXPECT_EQ(b->_get_pAttribs()->count(), 1);
  // Bit 1 is the source bit, 0x01. The target's bit, checked below, is 0x02.
  EXPECT_EQ(link->getChangeFlag(text("source")), 1u);
  RVMetaClass elsewhere("v2", "<>C<:>", 1);
  // A source of another version is refused, and the link stays at b.
  auto thrown = thrownBy([&] { link->_set_source(&elsewhere, SET_CHANGE_FLAG); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_VERSION_MISMATCH);
  EXPECT_EQ(**link->_get_source(), *b);
  EXPECT_EQ(elsewhere->_get_pAttribs()->count(), 0);
  link->_set_target(&attribute, SET_SETBIT);  // the bit alone
  EXPECT_EQ(link->getChangeFlag(text("target")), 2u);
  EXPECT_EQ(attribute->_get_pAttribsMClass()->count(), 1);
  // remove_source returns 1 both times, even when the link has no source left.
  EXPECT_EQ(link->remove_source(), 1);
  EXPECT_EQ(link->remove_source(), 1);  // nothing left to remove
  EXPECT_EQ(b->_get_pAttribs()->count(), 0);
}

// The walk visits A, then B, then C, then X0, so children appended during the walk are reached.
// Adding attributes to the visited class does not move the root's cursor.
TEST_F(LinkClassesTest, MakingLinksDuringAWalkLeavesTheWalksCursorInPlace) {
  RVSubsystem shop = makeSubsystem("v1", "shop");
  RVMetaClass root = makeClass("v1", "ADObject", shop, nullptr);
  std::vector<RVMetaClass> children;
  for (const char* name : {"A", "B", "C"}) children.push_back(makeClass("v1", name, shop, &root));
  std::string visited;
  int made = 0;
  for (RVMetaClass* child = root->_getFirst_pChildren(); child; child = root->_getNext_pChildren()) {
    visited += (*child)->accessName();
    // A new child of the root, and a second link on the class being visited.
    RVMetaClass extra = makeClass("v1", ("X" + std::to_string(made++)).c_str(), shop, nullptr);
    RVMetaToMeta(&root, &extra, 1);
    addAttribute(*child, "a", "long");
    // Each visit adds another child, so the walk would not end by itself. The fourth visit stops
    // it.
    if (made == 4) break;
  }
  EXPECT_EQ(visited, "ABCX0");
}

}  // namespace
