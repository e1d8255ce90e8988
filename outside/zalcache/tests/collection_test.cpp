// Model collections: insertion order, one cursor, and walks of the library
// that leave the cursor on its element.
#include "repository_fixture.hpp"

namespace {

using zalcache_testing::RepositoryTest;

class CollectionTest : public RepositoryTest {
protected:
  // Five texts "a" to "e" in a collection; the names come back through names().
  void fill(DSModelCollection& items, const char* names = "abcde") {
    for (const char* c = names; *c; ++c) {
      ADAnnotationText item("v", ADObject::defaultObjID(), 1);
      char value[2] = {*c, 0};
      item->_set_contents(value, SET_VALUE);
      items.addLast(&item);
    }
  }
  static std::string names(DSModelCollection& items) {
    std::string out;
    for (int i = 0; i < items.size(); ++i) out += static_cast<_ADAnnotationText*>(*items.at(i))->_get_contents();
    return out;
  }
  static std::string nameOf(ADObject* handle) {
    return handle ? static_cast<_ADAnnotationText*>(**handle)->_get_contents() : "none";
  }
};

TEST_F(CollectionTest, CursorWalksInInsertionOrderAndEndsWithNull) {
  DSModelCollection items;
  EXPECT_EQ(items.first(), nullptr);
  fill(items);
  std::string walked;
  for (ADObject* item = items.first(); item; item = items.next()) walked += nameOf(item);
  EXPECT_EQ(walked, "abcde");
  EXPECT_EQ(items.next(), nullptr);
  EXPECT_EQ(items.count(), 5);
}

TEST_F(CollectionTest, RemoveUnderCursorLeavesNextOnTheFollowingElement) {
  struct Case {
    int steps;        // next() calls after first()
    const char* left;
    const char* next;
  };
  for (Case c : {Case{0, "bcde", "b"}, Case{2, "abde", "d"}, Case{4, "abcd", "none"}}) {
    DSModelCollection items;
    fill(items);
    items.first();
    for (int i = 0; i < c.steps; ++i) items.next();
    items.remove();
    EXPECT_EQ(names(items), c.left);
    EXPECT_EQ(nameOf(items.next()), c.next) << "after removing element " << c.steps;
  }
}

TEST_F(CollectionTest, LibraryInsertsAndErasesKeepTheCursorOnItsElement) {
  DSModelCollection items;
  fill(items);
  items.first();
  items.next();
  items.next();  // on "c"
  ADObject extra = items.at(4);
  items.eraseAt(0);
  items.insertAt(0, extra);
  items.insertAt(1, extra);
  items.eraseAt(4);  // "d", after the cursor
  EXPECT_EQ(nameOf(&items.at(items.indexOf())), "c");
  EXPECT_EQ(nameOf(items.next()), "e");
}

TEST_F(CollectionTest, AddFirstAfterAndMoveAfterPlaceElementsAndMarkTheOrderChanged) {
  DSModelCollection items;
  fill(items, "abc");
  EXPECT_FALSE(items.reordered());
  ADObject c = items.at(2), a = items.at(0);
  items.addFirst(&c);
  EXPECT_EQ(names(items), "cabc");
  items.addAfter(&a, items.indexOf(&items.at(2)));
  EXPECT_EQ(names(items), "cabac");
  EXPECT_TRUE(items.reordered());
  items.first();
  items.moveAfter(&items.at(4));  // the same object as the one under the cursor: nothing moves
  EXPECT_EQ(names(items), "cabac");
  items.moveAfter(&items.at(2));  // after "b"
  EXPECT_EQ(names(items), "abcac");
  EXPECT_EQ(items.indexOf(), 2);
  items.moveAfter(nullptr);
  EXPECT_EQ(names(items), "cabac");
}

}  // namespace
