// Transactions on the view database: retries rerun the whole body, a busy
// database ends in the retry error, savepoints undo one step, an open
// transaction is never committed by closing, a statement lets go of the
// database when its use ends, a read-only open changes nothing, and
// connections that make the file at once all open it.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <future>
#include <latch>
#include <stdexcept>
#include <vector>

#include "database.h"
#include "testing/test_files.h"

using objstore::Database;
using objstore::DatabaseError;
using objstore::TransactionType;

namespace {

// The Statement is destroyed on return, which resets it, so the read does not outlast the call.
int64_t countRows(Database& db) {
  auto count = db.prepare("SELECT count(*) FROM t");
  // The result of step is not checked because count(*) without GROUP BY always gives exactly one
  // row.
  count.step();
  return count.integer(0);
}

void makeTable(Database& db) { db.execute("CREATE TABLE IF NOT EXISTS t(v TEXT)"); }

// Bind on the temporary gives it back as an rvalue, so the whole use is one expression; the
// temporary dies at the end of it, which resets it.
void insert(Database& db, const char* value) { db.prepare("INSERT INTO t(v) VALUES(?1)").bind(1, std::string_view(value)).run(); }

}  // namespace

TEST(Database, RetriedBodyRunsAgainFromItsStartWhileBusy) {
  testing_support::TempDir dir;
  Database db(dir.file("r.db"), 10);
  makeTable(db);
  int runs = 0;
  db.runRetried(TransactionType::update, [&] {
    ++runs;
    insert(db, "x");
    // The first three runs throw a busy error after inserting; each rerun starts again from a new
    // transaction, so only the fourth run's row stays: one row.
    if (runs < 4) throw DatabaseError("busy", SQLITE_BUSY);
  });
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(countRows(db), 1);
}

TEST(Database, StaysBusyPastTheRetriesWithTheRetryMessage) {
  testing_support::TempDir dir;
  Database holder(dir.file("b.db"), 10);
  makeTable(holder);
  // While holder keeps its update transaction open, db cannot take the write lock.
  holder.begin(TransactionType::update);
  Database db(dir.file("b.db"), 1);
  int runs = 0;
  try {
    db.runRetried(TransactionType::update, [&] { ++runs; });
    FAIL() << "no error";
  } catch (const objstore::TooManyRetries& error) {
    EXPECT_EQ(std::string(error.what()),
              "database " + dir.file("b.db") + ": The transaction was retried more than 10 times");
  }
  // The body never ran: every try failed busy at the begin, before the body started.
  EXPECT_EQ(runs, 0);
  holder.abort();
}

TEST(Database, OtherFailuresRollBackWithoutRetry) {
  testing_support::TempDir dir;
  Database db(dir.file("f.db"));
  makeTable(db);
  int runs = 0;
  EXPECT_THROW(db.runRetried(TransactionType::update,
                             [&] {
                               ++runs;
                               insert(db, "x");
                               // A missing table is not a busy error, so runRetried rolls back
                               // once and rethrows; the insert before it is undone.
                               db.execute("SELECT * FROM missing_table");
                             }),
               DatabaseError);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(db.inTransaction());
  EXPECT_EQ(countRows(db), 0);
}

TEST(Database, RollbackToSavepointUndoesOnlyTheStep) {
  testing_support::TempDir dir;
  Database db(dir.file("s.db"));
  makeTable(db);
  db.begin(TransactionType::update);
  insert(db, "kept");
  db.savepoint();
  insert(db, "dropped");
  // This undoes only "dropped"; "kept too" is released into the transaction, so the commit keeps
  // two rows.
  db.rollbackToSavepoint();
  db.savepoint();
  insert(db, "kept too");
  db.releaseSavepoint();
  db.commit();
  EXPECT_EQ(countRows(db), 2);
}

TEST(Database, ClosingNeverCommitsAnOpenTransaction) {
  testing_support::TempDir dir;
  {
    Database db(dir.file("c.db"));
    makeTable(db);
    db.begin(TransactionType::update);
    insert(db, "x");
  }
  // The first connection was destroyed with its transaction still open; a new one must see none of
  // its rows.
  Database db(dir.file("c.db"));
  EXPECT_EQ(countRows(db), 0);
  auto mode = db.prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  // The WAL mode is stored in the file, so it is still there after reopening.
  EXPECT_EQ(mode.text(0), "wal");
}

TEST(Database, UnopenablePathIsAnErrorNamingIt) {
  testing_support::TempDir dir;
  try {
    // The folders in the path do not exist, so the open must fail with the path in its message.
    Database db(dir.file("no/such/folder.db"));
    FAIL() << "opened";
  } catch (const DatabaseError& error) {
    EXPECT_NE(std::string(error.what()).find(dir.file("no/such/folder.db")), std::string::npos) << error.what();
  }
}

TEST(Database, StatementLetsGoOfTheDatabaseWhenItsUseEnds) {
  // However a use ends, another connection can then write and checkpoint
  // the whole log, and this one can take the write lock after it.
  const std::function<void(Database&)> uses[] = {
      [](Database& db) { EXPECT_EQ(countRows(db), 1); },
      [](Database& db) {
        try {
          // The exception is thrown while the statement is on a row; its destructor resets it
          // during unwinding.
          auto rows = db.prepare("SELECT v FROM t");
          while (rows.step()) throw std::runtime_error("stop");
        } catch (const std::runtime_error&) {
        }
      },
      [](Database& db) {
        db.runRetried(TransactionType::read, [&] { EXPECT_EQ(countRows(db), 1); });
      },
  };
  for (const auto& use : uses) {
    testing_support::TempDir dir;
    // Each use gets a new folder and a new database file, so no round sees another round's log.
    Database reader(dir.file("w.db"), 10);
    makeTable(reader);
    insert(reader, "x");
    Database writer(dir.file("w.db"), 10);
    use(reader);
    insert(writer, "y");
    // A TRUNCATE checkpoint can finish only once no reader is left on an older snapshot; its first
    // column is 0 when it was not blocked.
    auto checkpoint = writer.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.step());
    EXPECT_EQ(checkpoint.integer(0), 0) << "the checkpoint could not finish";
    // The writer's own checkpoint statement is reset here, so the writer does not hold the
    // database during the reader's begin.
    checkpoint.reset();
    EXPECT_NO_THROW(reader.begin(TransactionType::update));
    reader.abort();
  }
}

TEST(Database, ReadOnlyOpenRefusesAMissingFileAndWritesNothing) {
  testing_support::TempDir dir;
  try {
    Database db(dir.file("missing.db"), 10, objstore::OpenMode::readOnly);
    FAIL() << "opened";
  } catch (const DatabaseError& error) {
    EXPECT_EQ(std::string(error.what()), "database " + dir.file("missing.db") + ": no such database file");
  }
  EXPECT_FALSE(testing_support::fileExists(dir.file("missing.db")));

  sqlite3* plain = nullptr;
  // The file is made with plain SQLite calls, so no setup done by Database touches it before the
  // read-only open.
  ASSERT_EQ(sqlite3_open(dir.file("plain.db").c_str(), &plain), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(plain, "CREATE TABLE t(v TEXT); INSERT INTO t VALUES('x')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(plain);
  std::string before = testing_support::readFile(dir.file("plain.db"));
  {
    Database db(dir.file("plain.db"), 10, objstore::OpenMode::readOnly);
    EXPECT_TRUE(db.readOnly());
    EXPECT_EQ(countRows(db), 1);
    EXPECT_THROW(insert(db, "y"), DatabaseError);
  }
  // The file's bytes are unchanged: the read-only open and the refused insert wrote nothing, not
  // even a change of journal mode.
  EXPECT_EQ(testing_support::readFile(dir.file("plain.db")), before);
}

TEST(Database, ConnectionsMakingTheFileAtOnceAllOpenIt) {
  // Each opens a file that does not exist yet at the same moment as the
  // others, and turns it into a WAL file; none may fail busy.
  testing_support::TempDir dir;
  constexpr int connections = 4;
  // Forty rounds give the race between the openers many chances to show.
  for (int round = 0; round < 40; ++round) {
    std::string path = dir.file("new" + std::to_string(round) + ".db");
    // Every thread waits at the latch until all four have arrived, so the opens start together.
    std::latch start(connections);
    std::vector<std::future<std::string>> opening;
    for (int i = 0; i < connections; ++i) {
      // The lambda takes path and start by reference; both outlive it because every future is
      // waited on by get before the round ends.
      opening.push_back(std::async(std::launch::async, [&] {
        start.arrive_and_wait();
        try {
          Database db(path, 5000);
          return std::string();
        } catch (const DatabaseError& error) {
          return std::string(error.what());
        }
      }));
    }
    // An empty string means that connection opened without an error.
    for (auto& opened : opening) EXPECT_EQ(opened.get(), "") << "round " << round;
  }
}
