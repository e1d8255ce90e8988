// The repository file and the part operations of the layer on its own
// classes: parts with description texts.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "ds_repository.hpp"
#include "repository/database.hpp"
#include "repository_fixture.hpp"

namespace {

using zalcache_testing::RepositoryTest;
using zalcache_testing::text;
using zalcache_testing::thrownBy;

// Two part types on RVPart, so a listing can be limited by type. The helper below stores under
// TestPart unless told otherwise.
DSPartType testParts("TestPart", "RVPart", "RVPart");
DSPartType otherParts("OtherPart", "RVPart", "Other");

// A read of the repository file with SQLite alone.
std::string firstValue(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  // Opened without SQLITE_OPEN_CREATE, so a missing file is never created here. Any failure to
  // prepare, or a statement with no row, leaves "(none)".
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string value = "(none)";
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
    value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  // Finalizing or closing a null handle does nothing in SQLite, so this clean-up also runs after a
  // failed prepare.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

class PartsTest : public RepositoryTest {
protected:
  void storeNew(const char* name, const char* type = "TestPart") {
    RVPart part("v1", name, 1);
    // Stores the newly made part under the given type in version v1.
    part->store(type, 0, 0, 1, nullptr, "v1");
  }
  std::string listed(const char* types, const char* pattern) {
    // list returns null rather than an empty collection when nothing matches, so the names then
    // stay "".
    std::unique_ptr<DSModelCollection> parts(_RVPart::list(types, pattern, "v1"));
    std::string names;
    for (ADObject* part = parts ? parts->first() : nullptr; part; part = parts->next())
      names += std::string(static_cast<_RVPart*>(**part)->_get_adName()) + " ";
    return names;
  }
};

TEST_F(PartsTest, TheDatabaseIsMadeOnFirstUseWithItsSchemaVersionInWalMode) {
  EXPECT_EQ(DSRepository::databasePath(), databasePath());
  // The first call creates the file, and it finds nothing.
  EXPECT_EQ(_RVPart::list("TestPart", "<>%<:>", "v1"), nullptr);
  EXPECT_EQ(firstValue(databasePath(), "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(firstValue(databasePath(), "SELECT value FROM rv_meta WHERE key = 'schema_version'"), "1");
  // The '!' escape makes '_' literal, so this counts tables whose names do not start with "rv_",
  // and there must be none.
  EXPECT_EQ(firstValue(databasePath(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'rv!_%' ESCAPE '!'"), "0");
  // The settings of the layer's own connection: synchronous FULL (2) and a busy timeout.
  zalcache::Database& db = zalcache::Database::instance();
  // synchronous 2 is FULL, and the busy timeout is 10000 milliseconds.
  for (auto [sql, expected] : {std::pair{"PRAGMA synchronous", 2LL}, std::pair{"PRAGMA busy_timeout", 10000LL}}) {
    zalcache::Query setting = db.query(sql);
    ASSERT_TRUE(setting.step());
    EXPECT_EQ(setting.integer(0), expected) << sql;
  }
}

// The database file copied alone, as a person backs it up, holds what was
// stored once the layer has closed it, whether or not another program still
// keeps the file open.
TEST_F(PartsTest, AfterCloseTheDatabaseFileAloneHoldsEveryStoredPart) {
  for (bool otherProgramOpen : {false, true}) {
    SCOPED_TRACE(otherProgramOpen ? "another program keeps the file open" : "the layer alone");
    sqlite3* other = nullptr;
    if (otherProgramOpen) {
      ASSERT_EQ(sqlite3_open(databasePath().c_str(), &other), SQLITE_OK);
      // The query makes the other connection actually read the file, so it holds the file open as
      // a reader while the layer closes.
      sqlite3_exec(other, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    std::string name = otherProgramOpen ? "<>Second<:>" : "<>First<:>";
    storeNew(name.c_str());
    DSRepository::close();
    std::string copy = databasePath() + ".copy";
    std::filesystem::remove(copy);
    // Only the main file is copied. The stored row must therefore already be in it, and not only
    // in the -wal file.
    std::filesystem::copy_file(databasePath(), copy);
    EXPECT_EQ(firstValue(copy, ("SELECT count(*) FROM rv_parts WHERE name = '" + name + "'").c_str()), "1");
    std::filesystem::remove(copy);
    // Closed after the layer, so in that case this connection is the last one on the file.
    if (other) sqlite3_close(other);
  }
  EXPECT_FALSE(std::filesystem::exists(databasePath() + "-wal")) << "the last connection removes the log";
}

TEST_F(PartsTest, ADatabaseOfAnotherSchemaVersionIsRefusedWithItsPath) {
  storeNew("<>Shop<:>");
  DSRepository::close();
  sqlite3* db = nullptr;
  sqlite3_open(databasePath().c_str(), &db);
  // Written outside the layer while it is closed, so the next open has to check the version again.
  sqlite3_exec(db, "UPDATE rv_meta SET value = '2' WHERE key = 'schema_version'", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // The error text must hold the database path, so the user can tell which file was refused.
  auto thrown = thrownBy([&] { _RVPart::list("TestPart", "<>%<:>", "v1"); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_DATABASE_ERROR);
  EXPECT_NE(std::string(thrown->text()).find(databasePath()), std::string::npos) << thrown->text();
}

TEST_F(PartsTest, PercentIsTheOnlyWildcardAndLetterCaseCounts) {
  // The names mix '_', '*', '[1]', '%' and case. Under TestPart, "<>a%<:>" must match a_b and axb
  // but not A_b, and '_', '*', '?' and brackets match only themselves.
  for (const char* name : {"<>a_b<:>", "<>axb<:>", "<>A_b<:>", "<>x*y<:>", "<>xzy<:>", "<>x[1]<:>", "<>x1<:>", "<>50%<:>"})
    storeNew(name);
  storeNew("<>a_c<:>", "OtherPart");
  struct Case {
    const char* types;
    const char* pattern;
    const char* names;
  };
  for (Case c : {Case{"TestPart", "<>a_b<:>", "<>a_b<:> "}, Case{"TestPart", "<>a%<:>", "<>a_b<:> <>axb<:> "},
                 Case{"TestPart", "<>x*y<:>", "<>x*y<:> "}, Case{"TestPart", "<>x[1]<:>", "<>x[1]<:> "},
                 Case{"TestPart", "<>x?y<:>", ""}, Case{"TestPart", "<>50%<:>", "<>50%<:> "},
                 Case{"TestPart OtherPart", "<>a_%<:>", "<>a_b<:> <>a_c<:> "}, Case{"OtherPart", "<>A%<:>", ""}})
    EXPECT_EQ(listed(c.types, c.pattern), c.names) << c.types << " " << c.pattern;
}

TEST_F(PartsTest, APartComesBackWithItsTextsInOrder) {
  std::string before;
  {
    RVPart part("v1", "<>Shop<:>", 1);
    part->_set_component(text("store"), SET_CHANGE_FLAG);
    // The three texts include quotes and an empty string, so the stored text and the order of the
    // texts must both survive the round trip.
    for (const char* words : {"first", "second, with \"quotes\"", ""}) {
      ADAnnotationText note("v1", ADObject::defaultObjID(), 1);
      note->_set_contents(text(words), SET_CHANGE_FLAG);
      ADLinkADAnnotObj2AnnotTxt(&part, &note, 1);
    }
    part->store("TestPart", 0, 0, 1, nullptr, "v1");
    // A successful store clears the part's change flag.
    EXPECT_EQ(part->getChangeFlag(), QORONONE);
    before = zalcache_testing::dumpGraph({*part});
  }
  // Purging leaves nothing in the cache, so the retrieved graph can come only from the database.
  DSRegistrar::purgeAll();
  ASSERT_EQ(DSRegistrar::liveObjectCount(), 0);
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("TestPart", "<>Shop<:>", "v1"));
  ASSERT_TRUE(parts);
  RVPart part = *static_cast<RVPart*>(parts->first());
  part->retrieve("TestPart", 0, 1, 1, "v1");
  EXPECT_EQ(zalcache_testing::dumpGraph({*part}), before);
  EXPECT_STREQ(part->_get_component(), "store");
}

}  // namespace

namespace {

// The statements of the layer's connection that are still stepping, and
// whether a transaction is open: either would hold a read snapshot of the
// file past the operation, and another program's commit would then make
// this connection's next write fail at once instead of waiting.
std::string heldByTheConnection() {
  sqlite3* db = zalcache::Database::instance().handle();
  std::string held;
  // sqlite3_stmt_busy is true for a statement that has been stepped but not reset or run to its
  // end, and autocommit is off while a transaction is open.
  for (sqlite3_stmt* statement = sqlite3_next_stmt(db, nullptr); statement; statement = sqlite3_next_stmt(db, statement))
    if (sqlite3_stmt_busy(statement)) held += std::string(sqlite3_sql(statement)) + "\n";
  if (!sqlite3_get_autocommit(db)) held += "an open transaction\n";
  return held;
}

TEST_F(PartsTest, NoStatementStaysActiveAfterAnyOperation) {
  struct Case {
    const char* operation;
    std::function<void()> run;
    bool throws;
  };
  // A listed part, or a new one of that name when none is listed.
  auto retrieve = [](const char* name) {
    std::unique_ptr<DSModelCollection> parts(_RVPart::list("TestPart", name, "v1"));
    // When nothing is listed, a new handle of that name is made. For "<>None<:>" the retrieve then
    // throws.
    RVPart part = parts ? *static_cast<RVPart*>(parts->first()) : RVPart("v1", name, 1);
    part->retrieve("TestPart", 0, 1, 1, "v1");
  };
  const Case cases[] = {
      {"store a new part", [&] { storeNew("<>Shop<:>"); }, false},
      {"store another", [&] { storeNew("<>Stock<:>"); }, false},
      {"list by pattern", [&] { listed("TestPart", "<>S%<:>"); }, false},
      {"list one part", [&] { listed("TestPart", "<>Shop<:>"); }, false},
      {"list nothing", [&] { listed("TestPart", "<>None<:>"); }, false},
      {"retrieve", [&] { retrieve("<>Shop<:>"); }, false},
      {"retrieve a missing part", [&] { retrieve("<>None<:>"); }, true},
      {"store a part taken meanwhile", [&] { storeNew("<>Shop<:>"); }, true},
      {"store a changed part",
       [&] {
         std::unique_ptr<DSModelCollection> parts(_RVPart::list("TestPart", "<>Stock<:>", "v1"));
         RVPart part = *static_cast<RVPart*>(parts->first());
         part->_set_component(text("changed"), SET_CHANGE_FLAG);
         part->store("TestPart", 0, 0, 1, nullptr, "v1");
       },
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(thrownBy(c.run) != nullptr, c.throws) << c.operation;
    EXPECT_EQ(heldByTheConnection(), "") << "after: " << c.operation;
    // Purged between cases, so each case starts with an empty cache.
    DSRegistrar::purgeAll();
  }
}

}  // namespace
