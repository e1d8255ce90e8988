// Description texts and their link: both ends walk to each other, and the
// text goes with its object when the object is deleted.
#include "repository_fixture.hpp"

namespace {

using zalcache_testing::RepositoryTest;
using zalcache_testing::text;
using zalcache_testing::thrownBy;

using TextsTest = RepositoryTest;

// The link makes each end visible from the other. Only the controlling source end is flagged
// (0x01), and the target stays 0x00.
TEST_F(TextsTest, ALinkJoinsBothEndsAndMarksOnlyItsSourceEndChanged) {
  RVPart part("v1", "<>Shop<:>", 1);
  ADAnnotationText note("v1", ADObject::defaultObjID(), 1);
  note->_set_contents(text("Sells things"), SET_CHANGE_FLAG);
  ADLinkADAnnotObj2AnnotTxt link(&part, &note, 1);
  ASSERT_TRUE(link);
  EXPECT_EQ(part->_get_pAnnotationText()->count(), 1);
  EXPECT_STREQ(part->_getFirst_pAnnotationText()->operator->()->_get_contents(), "Sells things");
  EXPECT_EQ(**note->_getFirst_pAnnotatedObject(), *part);
  EXPECT_EQ(link->getChangeFlag(text("source")), 0x01u);
  EXPECT_EQ(link->getChangeFlag(text("target")), 0x00u);
  EXPECT_EQ(link->sourceIsControlling(), 1);
  // The source end's member name is pAnnotationText, the collection that the part reads its texts
  // from.
  EXPECT_STREQ(link->_get_sourceAttribute(), "pAnnotationText");
}

TEST_F(TextsTest, DeletingAnObjectTakesItsTextsAndLinksIntoTheLog) {
  RVPart part("v1", "<>Shop<:>", 1);
  ADAnnotationText note("v1", ADObject::defaultObjID(), 1);
  ADLinkADAnnotObj2AnnotTxt(&part, &note, 1);
  ADAnnotatedObject other("v1", ADObject::defaultObjID(), 1);
  DSModelCollection log;
  // Deleting the part takes its linked text with it but leaves the unlinked object alone, and it
  // empties the collections on both ends.
  part->markDeleted(&log, 1);
  EXPECT_TRUE(part->isDeleted());
  EXPECT_TRUE(note->isDeleted());
  EXPECT_FALSE(other->isDeleted());
  EXPECT_EQ(part->_get_pAnnotationText()->count(), 0);
  EXPECT_EQ(note->_get_pAnnotatedObject()->count(), 0);
  // The text, the link and the part, each once.
  EXPECT_EQ(log.count(), 3);
  EXPECT_EQ(part->getChangeFlag(), QOROCREATE);  // created outranks deleted
}

// An empty target handle is refused with an empty class insert (insert 1) and "target" as insert
// 3. A text in another version is refused with its own version first (v2) and then the part's
// (v1).
TEST_F(TextsTest, ALinkWithAnEmptyOrWrongEndIsRefusedAndNothingIsMade) {
  RVPart part("v1", "<>Shop<:>", 1);
  ADAnnotationText note("v1", ADObject::defaultObjID(), 1);
  ADAnnotationText empty;
  long before = DSRegistrar::liveObjectCount();
  auto noTarget = thrownBy([&] { ADLinkADAnnotObj2AnnotTxt(&part, &empty, 1); });
  ASSERT_TRUE(noTarget);
  EXPECT_EQ(noTarget->code(), CC_RSS_BAD_SET_OBJECT_TYPE);
  EXPECT_STREQ(noTarget->insert(1), "");
  EXPECT_STREQ(noTarget->insert(3), "target");
  ADAnnotationText otherVersion("v2", ADObject::defaultObjID(), 1);
  // The v2 text itself is a live object, so it is counted before the failed link is tried.
  ++before;
  auto mismatch = thrownBy([&] { ADLinkADAnnotObj2AnnotTxt(&part, &otherVersion, 1); });
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->code(), CC_RSS_VERSION_MISMATCH);
  EXPECT_STREQ(mismatch->insert(0), "v2");
  EXPECT_STREQ(mismatch->insert(1), "v1");
  EXPECT_EQ(DSRegistrar::liveObjectCount(), before);
  // Neither refused link left an entry on the part.
  EXPECT_EQ(part->_get_pAnnotationText()->count(), 0);
}

}  // namespace
