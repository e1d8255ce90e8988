// The rules of the repository: deleted objects stay deleted, a retrieve starts
// a part over, deletion takes what an object contains, role order survives,
// links across parts and renamed parts are kept, and a failed store changes nothing.
#include "repository_support.hpp"

namespace {

using namespace model_testing;
using zalcache_testing::thrownBy;

// Adds to the shared repository fixture a builder for one stored subsystem and lookups that read
// names back in role order.
class RulesTest : public ModelRepositoryTest {
protected:
  // A subsystem "shop" with the root class and classes A, B, C; A has attributes a1, a2, a3.
  void storeShop() {
    // The last argument of makeClass is the parent class, or null for the root: C is made a child
    // of A, which the role-order test later expects among A's children.
    RVSubsystem shop = makeSubsystem(kVersion, "shop");
    RVMetaClass root = makeClass(kVersion, "ADObject", shop, nullptr);
    RVMetaClass a = makeClass(kVersion, "A", shop, &root);
    makeClass(kVersion, "B", shop, &root);
    makeClass(kVersion, "C", shop, &a);
    // The attributes are added in the order a1, a2, a3, and every later check of A's attributes
    // compares against this role order.
    for (const char* name : {"a1", "a2", "a3"}) addAttribute(a, name, "long");
    store(shop);
  }
  // Makes a new handle from the class's part name. Tests call it again after every reload, because
  // reload purges every object that earlier handles referred to.
  static RVMetaClass classNamed(const char* name) { return RVMetaClass(kVersion, partName(name).c_str(), 1); }
  // Joins the names of the class's attributes with single spaces, in the order the role walk
  // returns them. The result is empty for a class without attributes, as B ends up in the
  // role-order test.
  static std::string attributesOf(const char* cls) {
    std::string names;
    RVMetaClass found = classNamed(cls);
    // _getFirst_pAttribs restarts the walk and _getNext_pAttribs continues it; the loop ends at
    // the first null.
    for (RVAttribute* a = found->_getFirst_pAttribs(); a; a = found->_getNext_pAttribs())
      names += (names.empty() ? "" : " ") + std::string((*a)->_get_adName());
    return names;
  }
  static std::string classesOf(const RVSubsystem& subsystem) { return namesOf<RVMetaClass>(subsystem->_get_pMetaClasses(), false); }
};

// A deleted class disappears from the registry at once, from the repository after the store, and a
// lookup after a reload makes a new object instead of finding the old one.
TEST_F(RulesTest, DeletedObjectsAreNeverFoundAgain) {
  storeShop();
  RVSubsystem shop = reload("shop");
  {
    RVMetaClass b = classNamed("B");
    // The handle b lives only inside this block, so it has gone out of scope before the lookups
    // below run.
    b->markDeleted(shop->_get_deleteLog(), 1);
  }
  // Marking alone is enough: nothing has been stored yet, and the registry already has no B.
  EXPECT_EQ(DSRegistrar::findObj("RVMetaClass", "<>B<:>", kVersion), nullptr);
  EXPECT_EQ(classesOf(shop), "ADObject A C");
  store(shop);
  EXPECT_EQ(listed("RVMetaClassView", "<>B<:>"), "");
  shop = reload("shop");
  EXPECT_EQ(classesOf(shop), "ADObject A C");
  // After the reload, B's name yields only a newly created object (flag QOROCREATE), so nothing of
  // the stored B was read back.
  RVMetaClass fresh = classNamed("B");
  EXPECT_EQ(fresh->getChangeFlag(), QOROCREATE);
}

TEST_F(RulesTest, ARetrieveAfterEverythingWasMarkedDeletedStartsClean) {
  storeShop();
  std::string stored = tableContents();
  RVSubsystem shop = reload("shop");
  // Clear All: every class into its subsystem's log, then the subsystem into its own.
  while (RVMetaClass* first = shop->_getFirst_pMetaClasses()) {
    RVMetaClass cls = *first;
    cls->markDeleted(shop->_get_deleteLog(), 1);
  }
  shop->markDeleted(shop->_get_deleteLog(), 1);
  // Nothing has been stored yet, so the repository still lists shop even though it is marked
  // deleted.
  EXPECT_EQ(listed("RVSubsystemClassView", "<>%<:>"), "shop");
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", "<>shop<:>", kVersion));
  RVSubsystem again = *static_cast<RVSubsystem*>(parts->first());
  // The listing gives a different object from the deleted one still held in memory.
  EXPECT_NE(*again, *shop);
  // The retrieve reads the stored state back, so the marks made in memory above do not carry over
  // to it.
  again->retrieve("RVSubsystemClassView", 0, 1, 1, kVersion);
  EXPECT_FALSE(again->isDeleted());
  EXPECT_EQ(classesOf(again), "ADObject A B C");
  EXPECT_EQ(attributesOf("A"), "a1 a2 a3");
  store(again);
  EXPECT_EQ(listed("RVMetaClassView", "<>%<:>"), "A ADObject B C");
  // Eight rows: the subsystem, its four classes and A's three attributes.
  EXPECT_EQ(rowCount("rv_objects"), 8);
}

TEST_F(RulesTest, DeletingAClassTakesEverythingItContains) {
  {
    RVSubsystem shop = makeSubsystem(kVersion, "shop");
    RVMetaClass root = makeClass(kVersion, "ADObject", shop, nullptr);
    RVRelMetaClass line = makeRelationshipClass(kVersion, "Line", shop, &root);
    addAttribute(line, "qty", "long");
    addRelationship(line, "rel", "ADObject", RM_REL | RM_CARD_N1);
    addMethod(line, "m", "void", "");
    RVClassConstraint constraint(kVersion, ADObject::defaultObjID(), 1);
    RVMetaToClassConstraints(&line, &constraint, 1);
    RVAttrConstraint update(kVersion, ADObject::defaultObjID(), 1);
    RVMetaToAttrConstraints(&line, &update, 1);
    describe(line, "a line");
    store(shop);
  }
  // Line and everything made for it account for 9 of these 11 rows; after the deletion only 2 are
  // left.
  EXPECT_EQ(rowCount("rv_objects"), 11);
  RVSubsystem shop = reload("shop");
  {
    RVRelMetaClass line(kVersion, "<>Line<:>", 1);
    // The relationship end is fetched before the deletion so that afterwards it can be checked as
    // marked too. Contained objects are marked in memory at once, not only when the store runs.
    RVSrcTgtAttr end = *line->_getFirst_pSrcTgt();
    line->markDeleted(shop->_get_deleteLog(), 1);
    EXPECT_TRUE(end->isDeleted());
  }
  store(shop);
  // Left: the subsystem and the root class, with the link between them.
  EXPECT_EQ(rowCount("rv_objects"), 2);
  EXPECT_EQ(rowCount("rv_links"), 1);
  EXPECT_EQ(rowCount("rv_parts"), 2);
}

TEST_F(RulesTest, DeletingASubsystemDeletesItsPartEvenWhereItsObjectsAreNotLoaded) {
  storeShop();
  {
    RVSubsystem other = makeSubsystem(kVersion, "other");
    makeClass(kVersion, "Other", other, nullptr);
    store(other);
  }
  // The part is only listed, never retrieved, so none of shop's classes are loaded when it is
  // deleted.
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", "<>shop<:>", kVersion));
  RVSubsystem shop = *static_cast<RVSubsystem*>(parts->first());
  shop->markDeleted(shop->_get_deleteLog(), 1);
  store(shop);
  // Only the other subsystem and its one class remain, under both listed types.
  EXPECT_EQ(listed("RVSubsystemClassView RVMetaClassView", "<>%<:>"), "Other other");
  EXPECT_EQ(rowCount("rv_objects"), 2);
  EXPECT_EQ(rowCount("rv_links"), 1);
}

TEST_F(RulesTest, RoleOrderSurvivesStoreAndRetrieve) {
  storeShop();
  RVSubsystem shop = reload("shop");
  RVMetaClass a = classNamed("A"), b = classNamed("B");
  EXPECT_EQ(attributesOf("A"), "a1 a2 a3");
  // Out of the middle, two new at the end, and one moved over from B.
  {
    // Positions the walk on a1, so that _getNext_pAttribs returns a2, the middle attribute.
    a->_getFirst_pAttribs();
    RVAttribute a2 = *a->_getNext_pAttribs();
    a2->markDeleted(a->_get_deleteLog(), 1);
  }
  addAttribute(a, "a4", "long");
  // b1 is made on B and then moved to A by resetting the source of its link. A's expected order a1
  // a3 a4 a5 b1 puts b1 after a5, although b1 was made before a5.
  RVAttribute b1 = addAttribute(b, "b1", "long");
  addAttribute(a, "a5", "long");
  static_cast<RVMetaToAttribs*>(b1->_get_pAttribsMClass()->first())->operator->()->_set_source(&a, SET_CHANGE_FLAG);
  // D is a new child of A, so A's children should read C D after the reload.
  makeClass(kVersion, "D", shop, &a);
  store(shop);
  shop = reload("shop");
  EXPECT_EQ(attributesOf("A"), "a1 a3 a4 a5 b1");
  EXPECT_EQ(attributesOf("B"), "");
  EXPECT_EQ(classesOf(shop), "ADObject A B C D");
  EXPECT_EQ(namesOf<RVMetaClass>(classNamed("A")->_get_pChildren(), true), "C D");
  // Appended after a reload: after every stored one.
  RVMetaClass again = classNamed("A");
  // a6 is added after the reload and lands after b1, the last stored attribute.
  addAttribute(again, "a6", "long");
  store(shop);
  reload("shop");
  EXPECT_EQ(attributesOf("A"), "a1 a3 a4 a5 b1 a6");
}

TEST_F(RulesTest, ReparentingAcrossSubsystemsIsStoredWithTheClassesSubsystem) {
  storeShop();
  {
    RVSubsystem other = makeSubsystem(kVersion, "other");
    RVMetaClass root = classNamed("ADObject");
    makeClass(kVersion, "Base", other, &root);
    store(other);
  }
  RVSubsystem shop = reload("shop");
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", "<>other<:>", kVersion));
  RVSubsystem other = *static_cast<RVSubsystem*>(parts->first());
  // other must be retrieved so that classNamed can find Base.
  other->retrieve("RVSubsystemClassView", 0, 1, 1, kVersion);
  // C leaves A (in shop) for Base (in other): the old link goes to A's log, as the editor does it.
  RVMetaClass c = classNamed("C"), a = classNamed("A"), base = classNamed("Base");
  {
    ADObject oldLink = *c->_get_pParent()->first();
    oldLink->markDeleted(a->_get_deleteLog(), 1);
  }
  // Links Base as C's new parent after the old link has gone into A's log.
  RVMetaToMeta(&base, &c, 1);
  // After this call and the store, shop lists other among the subsystems it depends on, as checked
  // below.
  shop->resetDependencies();
  store(shop);
  shop = reload("shop");
  EXPECT_EQ(namesOf<RVMetaClass>(classNamed("C")->_get_pParent(), false), "Base");
  EXPECT_EQ(namesOf<RVSubsystem>(shop->_get_pDependsOnSubs(), true), "other");
  EXPECT_EQ(namesOf<RVMetaClass>(classNamed("A")->_get_pChildren(), true), "");
}

TEST_F(RulesTest, AClassMovedToAnotherSubsystemIsFoundThere) {
  storeShop();
  {
    RVSubsystem other = makeSubsystem(kVersion, "other");
    store(other);
  }
  RVSubsystem shop = reload("shop");
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", "<>other<:>", kVersion));
  RVSubsystem other = *static_cast<RVSubsystem*>(parts->first());
  other->retrieve("RVSubsystemClassView", 0, 1, 1, kVersion);
  RVMetaClass b = classNamed("B");
  {
    ADObject oldLink = *b->_get_pMetaToSys()->first();
    // Here the old subsystem link goes into B's own log, not into the log of the subsystem it
    // leaves.
    oldLink->markDeleted(b->_get_deleteLog(), 1);
  }
  RVSubsysToMeta(&b, &other, 1);
  // Both subsystems are stored, the one B leaves and the one it joins, before either is reloaded.
  store(shop);
  store(other);
  EXPECT_EQ(classesOf(reload("shop")), "ADObject A C");
  EXPECT_EQ(classesOf(reload("other")), "B");
}

TEST_F(RulesTest, ARenamedPartIsFoundUnderItsNewName) {
  storeShop();
  RVSubsystem shop = reload("shop");
  // Both renames set change flags, and the registry finds shop under its new name before anything
  // is stored.
  shop->_set_adName(text("<>store<:>"), SET_CHANGE_FLAG);
  RVMetaClass a = classNamed("A");
  a->_set_adName(text("<>Alpha<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(DSRegistrar::findObj("RVSubsystem", "<>store<:>", kVersion), *shop);
  store(shop);
  EXPECT_EQ(listed("RVSubsystemClassView", "<>%<:>"), "store");
  // The pattern A% matches ADObject and Alpha, so no class named A remains.
  EXPECT_EQ(listed("RVMetaClassView", "<>A%<:>"), "ADObject Alpha");
  RVSubsystem renamed = reload("store");
  ASSERT_TRUE(renamed);
  EXPECT_EQ(classesOf(renamed), "ADObject Alpha B C");
  // reload returns an empty handle when nothing is listed under the old name.
  EXPECT_FALSE(reload("shop"));
}

TEST_F(RulesTest, ANameTakenByAnotherPartIsAConflictAndNothingIsWritten) {
  storeShop();
  std::string stored = tableContents();
  // After the purge, the second shop is a new object that the repository does not know, although a
  // stored part already has its name.
  DSRegistrar::purgeAll();
  RVSubsystem second = makeSubsystem(kVersion, "shop");
  auto thrown = thrownBy([&] { store(second); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_PART_CHANGED);
  EXPECT_NE(std::string(thrown->text()).find("<>shop<:>"), std::string::npos);
  // The tables are byte for byte as before, and the new subsystem keeps its create flag for a
  // later attempt.
  EXPECT_EQ(tableContents(), stored);
  EXPECT_EQ(second->getChangeFlag(), QOROCREATE);
}

TEST_F(RulesTest, AFailureInTheMiddleOfAStoreLeavesDatabaseAndObjectsAsTheyWere) {
  storeShop();
  std::string stored = tableContents();
  RVSubsystem shop = reload("shop");
  RVMetaClass a = classNamed("A");
  {
    RVAttribute first = *a->_getFirst_pAttribs();
    // Deletes a1, the first attribute, into A's log before the failing store.
    first->markDeleted(a->_get_deleteLog(), 1);
  }
  for (const char* name : {"n1", "n2", "n3"}) addAttribute(a, name, "long");
  a->_set_cCppPassText(text("changed"), SET_CHANGE_FLAG);
  // The third new link fails, after deletions and objects were written.
  runSql("CREATE TRIGGER fail_third AFTER INSERT ON rv_links WHEN (SELECT count(*) FROM rv_links) > 11"
         " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  // The store fails with a database error that carries SQLite's message from the trigger.
  auto thrown = thrownBy([&] { store(shop); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_DATABASE_ERROR);
  EXPECT_NE(std::string(thrown->text()).find("disk full"), std::string::npos) << thrown->text();
  runSql("DROP TRIGGER fail_third");
  // The tables are unchanged, and the delete log, the field flag and the subsystem's flag show the
  // objects were left as they were before the store.
  EXPECT_EQ(tableContents(), stored);
  EXPECT_EQ(a->_get_deleteLog()->count(), 2);
  EXPECT_EQ(a->getChangeFlag(text("cCppPassText")), 0x04u);
  EXPECT_EQ(shop->getChangeFlag(), QORONONE);
  // The retry writes everything, and A's attributes read back as a2 a3 n1 n2 n3 both before and
  // after the reload.
  store(shop);
  EXPECT_EQ(attributesOf("A"), "a2 a3 n1 n2 n3");
  reload("shop");
  EXPECT_EQ(attributesOf("A"), "a2 a3 n1 n2 n3");
  EXPECT_STREQ(classNamed("A")->_get_cCppPassText(), "changed");
}

}  // namespace
