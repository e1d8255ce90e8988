// Handles, use counts, the registrar's lookups, ids, names and the class-name hash.
#include "repository_fixture.hpp"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using zalcache_testing::RepositoryTest;
using zalcache_testing::text;
using zalcache_testing::thrownBy;

using ObjectsTest = RepositoryTest;

// Three handles, made by copy construction and by assignment, count as three uses of one body but
// as only one live object. The live count returns to its starting value only after the last handle
// goes out of scope.
TEST_F(ObjectsTest, HandleCopiesShareOneObjectAndTheLastReleaseFreesIt) {
  long before = DSRegistrar::liveObjectCount();
  {
    ADAnnotationText first("v1", ADObject::defaultObjID(), 1);
    EXPECT_EQ(first->_get_useCount(), 1);
    ADAnnotationText second = first;
    ADObject third;
    third = second;
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(first->_get_useCount(), 3);
    // Emptying one handle gives up only that handle's share: the use count falls from 3 to 2, and
    // the object stays alive.
    third = static_cast<ADObject*>(nullptr);
    EXPECT_FALSE(third);
    EXPECT_EQ(first->_get_useCount(), 2);
    EXPECT_EQ(DSRegistrar::liveObjectCount(), before + 1);
  }
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
}

// A default id makes a new object each time. The id of a live object finds that same object again
// in the same version and adds one use.
TEST_F(ObjectsTest, DefaultIdMakesANewObjectAndAGivenIdFindsTheLiveOne) {
  ADAnnotationText a("v1", ADObject::defaultObjID(), 1);
  ADAnnotationText b("v1", ADObject::defaultObjID(), 1);
  EXPECT_NE(*a, *b);
  EXPECT_NE(std::string(a->getObjectId()), b->getObjectId());
  ADAnnotationText again("v1", a->getObjectId(), 1);
  EXPECT_EQ(*again, *a);
  EXPECT_EQ(a->_get_useCount(), 2);
  // The same id in another version does not find the v1 object.
  ADAnnotationText otherVersion("v2", a->getObjectId(), 1);
  EXPECT_NE(*otherVersion, *a);
  ADAnnotationText none("v1", a->getObjectId(), 0);
  EXPECT_FALSE(none);
}

// The name built from the single part "Shop" is "<>Shop<:>". findObj matches the named class or an
// ancestor class (ADAnnotatedObject finds the RVPart) in the given version only.
TEST_F(ObjectsTest, PartsAreFoundByTheirCurrentNameAndNeverWhenDeleted) {
  DSUserObjectName name;
  name.setFullName(nullptr, "Shop", nullptr, nullptr);
  EXPECT_STREQ(name.getFullName(), "<>Shop<:>");
  RVPart part("v1", name.getFullName(), 1);
  EXPECT_STREQ(part->_get_adName(), "<>Shop<:>");
  EXPECT_EQ(DSRegistrar::findObj("RVPart", "<>Shop<:>", "v1"), *part);
  EXPECT_EQ(DSRegistrar::findObj("ADAnnotatedObject", "<>Shop<:>", "v1"), *part);
  EXPECT_EQ(DSRegistrar::findObj("ADAnnotationText", "<>Shop<:>", "v1"), nullptr);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", "<>Shop<:>", "v2"), nullptr);

  // Each name set is counted, so anything that caches parts by name can tell that a name changed.
  std::uint64_t renames = DSRegistrar::renameCount();
  part->_set_adName(text("<>Store<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(DSRegistrar::renameCount(), renames + 1) << "whoever keeps parts by name sees that a name was set";
  EXPECT_EQ(DSRegistrar::findObj("RVPart", "<>Shop<:>", "v1"), nullptr);
  RVPart renamed("v1", "<>Store<:>", 1);
  EXPECT_EQ(*renamed, *part);

  // Once deleted, the part is found neither by its name nor by its id. A new handle on the same
  // name then makes a separate object that is not deleted.
  part->markDeleted(part->_get_deleteLog(), 1);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", "<>Store<:>", "v1"), nullptr);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", part->getObjectId(), "v1"), nullptr);
  RVPart fresh("v1", "<>Store<:>", 1);
  EXPECT_NE(*fresh, *part);
  EXPECT_FALSE(fresh->isDeleted());
}

// A name that begins as the layer's own ids do is still a name.
TEST_F(ObjectsTest, APartNamedLikeAnIdIsFoundByItsName) {
  // Ids start with '#', so the name built from the id plus "x" looks like an id. The lookups must
  // still treat it as a name, and the id itself must still resolve.
  RVPart part("v1", "<>Shop<:>", 1);
  std::string id = part->getObjectId();
  ASSERT_EQ(id[0], '#');
  std::string name = id + "x";
  part->_set_adName(text(name.c_str()), SET_CHANGE_FLAG);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", name.c_str(), "v1"), *part);
  EXPECT_EQ(DSRegistrar::findAnyObj(name.c_str(), "v1"), *part);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", id.c_str(), "v1"), *part);
  // After a rename, the old id-like name finds nothing, and the new name finds the part.
  part->_set_adName(text("<>Store<:>"), SET_CHANGE_FLAG);
  EXPECT_EQ(DSRegistrar::findAnyObj(name.c_str(), "v1"), nullptr);
  EXPECT_EQ(DSRegistrar::findObj("RVPart", "<>Store<:>", "v1"), *part);
}

// Opening an RVPart handle on the id of an ADAnnotationText throws. Insert 0 names the requested
// class and insert 1 the actual one, and the failed attempt leaves no extra live object.
TEST_F(ObjectsTest, AHandleOnTheIdOfAnObjectOfAnotherClassIsRefused) {
  ADAnnotationText note("v1", ADObject::defaultObjID(), 1);
  long before = DSRegistrar::liveObjectCount();
  auto thrown = thrownBy([&] { RVPart wrong("v1", note->getObjectId(), 1); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_BAD_SET_OBJECT_TYPE);
  EXPECT_STREQ(thrown->insert(0), "RVPart");
  EXPECT_STREQ(thrown->insert(1), "ADAnnotationText");
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
}

TEST_F(ObjectsTest, ClassNameHashUsesUnsignedCodes) {
  struct Case {
    const char* name;
    int hash;
  };
  // "A" hashes to its code, 65. The expected 86953 for "RV\xE9" equals 82*1024 + 86*32 + 233, so
  // the last byte counts as 233 and not as a negative signed char. In the same way, "RVMethod" and
  // "RVMethpD" collide, because 'o'->'p' adds 32 and 'd'->'D' takes away 32.
  for (Case c : {Case{"", 0}, Case{"A", 65}, Case{"RVMethod", 114141}, Case{"RVMethpD", 114141},
                 Case{"RV\xE9", 86953}, Case{"RVSubsystem", 203366}, Case{"RVConstraintToAttr", 692496}})
    EXPECT_EQ(DSRegistrar::hashFn(c.name), c.hash) << c.name;
}

TEST_F(ObjectsTest, ExceptionTextsPutInsertsInPlaceAndNeverReadThemAsFormats) {
  // The "%s" in an insert appears word for word in the text. Inserts fill their places in the
  // message for the code, and the text begins with RV and the code.
  RVException conflict("zalcache_", CC_RSS_PART_CHANGED, "<>100%s<:>", "v1", "it was changed");
  EXPECT_STREQ(conflict.text(), "RV2352: part <>100%s<:> in version v1 cannot be stored: it was changed");
  RVException wrong("velmodel_", CC_RSS_BAD_SET_OBJECT_TYPE, "RVAttribute", "RVMethod", "_RVMetaToAttribs", "target");
  EXPECT_STREQ(wrong.text(), "RV2337: the target end of _RVMetaToAttribs must be a RVAttribute, not \"RVMethod\"");
  EXPECT_STREQ(wrong.file(), "velmodel_");
  // A code with no message text gives the file name and the inserts joined by spaces, with the
  // long 7 written as "7".
  RVException unknown("x.cpp", 9999, "a", 7L);
  EXPECT_STREQ(unknown.text(), "RV9999: x.cpp a 7");
}

}  // namespace

namespace {

// Objects made and freed in a shuffled order, thousands at a time: every live
// one is found by its id, every freed one is not, however their ids collide in the registrar's table.
TEST_F(ObjectsTest, EveryLiveObjectIsFoundByIdWhileOthersComeAndGo) {
  // The fixed seed makes the rounds repeat exactly. Each round frees about a third of the slots
  // (random() % 3 == 0) and rebuilds empty slots with their old id, so ids are freed and used
  // again many times.
  std::mt19937 random(11);
  std::vector<std::unique_ptr<ADAnnotationText>> live(6000);
  auto idOf = [](size_t i) { return "note" + std::to_string(i); };
  for (int round = 0; round < 6; ++round) {
    for (size_t i = 0; i < live.size(); ++i) {
      bool keep = random() % 3 != 0;
      if (!keep)
        live[i].reset();
      else if (!live[i])
        live[i] = std::make_unique<ADAnnotationText>("v1", text(idOf(i).c_str()), 1);
    }
    for (size_t i = 0; i < live.size(); ++i) {
      // The lookup must give the body of the live handle, or null for a freed slot.
      _ADObject* found = DSRegistrar::findObj(text("ADAnnotationText"), idOf(i).c_str(), "v1");
      ASSERT_EQ(found, live[i] ? **live[i] : nullptr) << "round " << round << ", object " << i;
    }
  }
}

}  // namespace
