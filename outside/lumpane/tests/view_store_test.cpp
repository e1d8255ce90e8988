// The stored view classes: what is set survives a commit, absent and empty
// texts stay apart, element order holds, one object per row, the extent in
// name order, deleting a view's list leaves nothing of its structure, and no
// lookup keeps the database from other writers and checkpoints.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "testing/test_files.h"
#include "view_store.h"

using namespace lumpane;
using objstore::Database;
using objstore::TransactionType;

namespace {

// Reads the first column of the first row; every query here returns exactly one row.
int64_t count(Database& db, const char* sql) {
  auto rows = db.prepare(sql);
  rows.step();
  return rows.integer(0);
}

// Setting the owner list appends the element to that list's elements and gives it the next
// position.
ADViewElem* addElem(ViewStore& store, ADViewType* root, ADViewList* list, const char* name) {
  ADViewElem* elem = store.createElem(root);
  elem->_set_adAttribName(name);
  elem->_set_adRefViewList(list);
  return elem;
}

}  // namespace

TEST(ViewStore, KeepsFieldsOrderAndSharedListsAcrossCommit) {
  testing_support::TempDir dir;
  Database db(dir.file("v.db"));
  ViewStore store(db);
  db.begin(TransactionType::update);
  ADViewType* view = store.createView();
  view->_set_adViewName("Person");
  // The user text is set to empty and the owning tool never set, so reading them back checks that
  // "" and nullopt stay apart.
  view->_set_adImpName("");
  view->_set_adUserName("Person details");
  ADViewList* top = store.createList(view);
  top->_set_adClassName("Person");
  top->_set_adLinkObject(1);
  view->_set_adViewList(top);
  // Names are added out of alphabetical order, so the read-back checks stored position, not name
  // order.
  for (const char* name : {"c", "a", "b"}) addElem(store, view, top, name);
  ADViewList* nested = store.createList(view);
  nested->_set_adClassName("Person");
  top->_get_adViewElem()[0]->_set_adViewList(nested);
  // The nested list's element points back at the nested list itself, a cycle that must resolve to
  // the same object after the commit.
  addElem(store, view, nested, "parent")->_set_adViewList(nested);
  // The second element refers to the view that owns it.
  top->_get_adViewElem()[1]->_set_adViewType(view);
  top->_get_adViewElem()[2]->_set_adAttribDerived(0);
  db.commit();

  db.begin(TransactionType::read);
  ADViewType* again = store.findView("Person");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->_get_adImpName(), "");
  EXPECT_EQ(again->_get_adOwningTool(), std::nullopt);
  EXPECT_EQ(again->_get_adUserName(), "Person details");
  ADViewList* list = again->_get_adViewList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->_get_adLinkObject(), 1);
  const auto& elems = list->_get_adViewElem();
  ASSERT_EQ(elems.size(), 3u);
  EXPECT_EQ(elems[0]->_get_adAttribName(), "c");
  EXPECT_EQ(elems[1]->_get_adAttribName(), "a");
  EXPECT_EQ(elems[2]->_get_adAttribName(), "b");
  EXPECT_EQ(elems[1]->_get_adViewType(), again);
  EXPECT_EQ(elems[2]->_get_adAttribDerived(), 0);
  ADViewList* inner = elems[0]->_get_adViewList();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->_get_adViewElem().at(0)->_get_adViewList(), inner);
  EXPECT_EQ(elems[0]->_get_adRefViewList(), list);
  db.commit();
}

TEST(ViewStore, ExtentComesInByteOrderOfNames) {
  testing_support::TempDir dir;
  Database db(dir.file("o.db"));
  ViewStore store(db);
  db.runRetried(TransactionType::update, [&] {
    for (const char* name : {"b", "B", "a", "_x"}) store.createView()->_set_adViewName(name);
  });
  std::vector<std::string> names;
  db.runRetried(TransactionType::read, [&] {
    for (ADViewType* view : store.viewsByName()) names.push_back(*view->_get_adViewName());
  });
  // Byte order puts 'B' (0x42) before '_' (0x5F) before 'a' (0x61) before 'b'.
  EXPECT_EQ(names, (std::vector<std::string>{"B", "_x", "a", "b"}));
}

TEST(ViewStore, DeletingAViewsListRemovesItsWholeStructureOnly) {
  testing_support::TempDir dir;
  Database db(dir.file("d.db"));
  ViewStore store(db);
  db.begin(TransactionType::update);
  ADViewType* other = store.createView();
  ADViewList* otherList = store.createList(other);
  other->_set_adViewList(otherList);
  addElem(store, other, otherList, "kept");
  ADViewType* view = store.createView();
  ADViewList* top = store.createList(view);
  view->_set_adViewList(top);
  ADViewElem* loop = addElem(store, view, top, "loop");
  ADViewList* nested = store.createList(view);
  loop->_set_adViewList(nested);
  addElem(store, view, nested, "back")->_set_adViewList(nested);
  // This list is not reachable from top, yet the counts below show it is deleted too.
  store.createList(view);  // left over from an earlier build
  // The counts after the commit show that deleting top also took nested, its looping element and
  // the leftover list, while only other's list, its element and its list reference remain.
  store.deleteList(top);
  EXPECT_EQ(view->_get_adViewList(), nullptr);
  db.commit();
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_list"), 1);
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_elem"), 1);
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_type WHERE list_id IS NOT NULL"), 1);
}

TEST(ViewStore, RollbackDropsEverythingCachedAndStoredInTheStep) {
  testing_support::TempDir dir;
  Database db(dir.file("s.db"));
  ViewStore store(db);
  db.begin(TransactionType::update);
  store.createView()->_set_adViewName("first");
  db.savepoint();
  store.createView()->_set_adViewName("second");
  store.findView("first")->_set_adUserName("changed");
  // Rolling back removes the view created after the savepoint from the cache and restores the
  // first view's user name to absent.
  db.rollbackToSavepoint();
  EXPECT_EQ(store.findView("second"), nullptr);
  ASSERT_NE(store.findView("first"), nullptr);
  EXPECT_EQ(store.findView("first")->_get_adUserName(), std::nullopt);
  db.commit();
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_type"), 1);
}

TEST(ViewStore, LookupsLetOtherProgramsWriteAndCheckpointAfterTheirTransaction) {
  using Lookup = std::function<void(ViewStore&)>;
  auto inReadTransaction = [](Lookup lookup) {
    return Lookup([lookup](ViewStore& store) {
      store.database().runRetried(TransactionType::read, [&] { lookup(store); });
    });
  };
  // Each lookup runs once against a new database. Afterwards a second connection must be able to
  // insert and run a TRUNCATE checkpoint, whose first column is 0 only when it was not blocked.
  const Lookup lookups[] = {
      inReadTransaction([](ViewStore& store) { EXPECT_EQ(store.viewCount(), 1); }),
      inReadTransaction([](ViewStore& store) { EXPECT_NE(store.findView("V"), nullptr); }),
      inReadTransaction([](ViewStore& store) { EXPECT_EQ(store.viewsByName().size(), 1u); }),
      inReadTransaction([](ViewStore& store) { EXPECT_NE(store.findView("V")->_get_adViewList(), nullptr); }),
      [](ViewStore& store) { ViewStore again(store.database()); },  // the schema's version check
  };
  for (const auto& lookup : lookups) {
    testing_support::TempDir dir;
    Database db(dir.file("v.db"), 10);
    ViewStore store(db);
    db.runRetried(TransactionType::update, [&] {
      ADViewType* view = store.createView();
      view->_set_adViewName("V");
      view->_set_adViewList(store.createList(view));
    });
    lookup(store);
    Database other(dir.file("v.db"), 10);
    other.execute("INSERT INTO view_type(name) VALUES('W')");
    auto checkpoint = other.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.step());
    EXPECT_EQ(checkpoint.integer(0), 0) << "the checkpoint could not finish";
    checkpoint.reset();
    EXPECT_NO_THROW(db.runRetried(TransactionType::update, [&] { store.createView()->_set_adViewName("X"); }));
    // Three rows: V from the setup, W from the other connection and X.
    EXPECT_EQ(count(db, "SELECT count(*) FROM view_type"), 3);
  }
}

TEST(ViewStore, IdsOfDeletedElementsAreNeverHandedOutAgain) {
  testing_support::TempDir dir;
  Database db(dir.file("i.db"));
  ViewStore store(db);
  int64_t kept = 0;
  db.runRetried(TransactionType::update, [&] {
    ADViewType* view = store.createView();
    view->_set_adViewName("V");
    ADViewList* list = store.createList(view);
    view->_set_adViewList(list);
    kept = addElem(store, view, list, "kept")->id();
    store.deleteElem(addElem(store, view, list, "never written"));
  });
  // The deleted element never reached the table, yet it used id 2, and the sequence records 2.
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(count(db, "SELECT seq FROM sqlite_sequence WHERE name='view_elem'"), 2);
  db.runRetried(TransactionType::update, [&] {
    ADViewElem* stored = store.findView("V")->_get_adViewList()->_get_adViewElem().at(0);
    stored->_set_adAttribName("changed, then deleted");
    store.deleteElem(stored);
    // The stored element is deleted although it was changed first, and the new element gets 3,
    // above every id used before. Afterwards the table holds only that new element, with a null
    // name.
    EXPECT_EQ(store.createElem(store.findView("V"))->id(), 3);
  });
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_elem"), 1);
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_elem WHERE id=3 AND attrib_name IS NULL"), 1);
  EXPECT_EQ(count(db, "SELECT seq FROM sqlite_sequence WHERE name='view_elem'"), 3);
}

TEST(ViewStore, ObjectsAreMadeOnlyInsideATransaction) {
  // Outside a transaction no other program is kept from taking the same id.
  testing_support::TempDir dir;
  Database db(dir.file("t.db"));
  ViewStore store(db);
  // RowIds::next throws outside a transaction, before anything is written. Inside one, the first
  // id is 1.
  EXPECT_THROW(store.createView(), std::logic_error);
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_type"), 0);
  db.runRetried(TransactionType::update, [&] { EXPECT_EQ(store.createView()->id(), 1); });
  EXPECT_EQ(count(db, "SELECT count(*) FROM view_type"), 1);
}
