// The repository database: connection, schema, statements and transactions.
#include "database.hpp"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace zalcache {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kDefaultBusyTimeoutMs = 10000;

// The tables of the cache layer are prefixed rv_; the same file holds other tools' tables.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS rv_meta(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS rv_versions(vid INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
    // One row per part: the subsystems and, inside them, their classes (container).
    "CREATE TABLE IF NOT EXISTS rv_parts(id TEXT PRIMARY KEY NOT NULL, vid INTEGER NOT NULL, type TEXT NOT NULL,"
    " name_group TEXT NOT NULL, name TEXT NOT NULL, container TEXT, revision INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE UNIQUE INDEX IF NOT EXISTS rv_parts_by_name ON rv_parts(vid, name_group, name)",
    "CREATE INDEX IF NOT EXISTS rv_parts_by_container ON rv_parts(container)",
    // One row per object with its values, and the part it is stored with.
    "CREATE TABLE IF NOT EXISTS rv_objects(id TEXT PRIMARY KEY NOT NULL, vid INTEGER NOT NULL, class TEXT NOT NULL,"
    " part TEXT NOT NULL, data BLOB) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS rv_objects_by_part ON rv_objects(part)",
    // One row per link with its position in each end's role collection;
    // controls: 1 the source contains the target, 2 the target contains the source.
    "CREATE TABLE IF NOT EXISTS rv_links(id TEXT PRIMARY KEY NOT NULL, vid INTEGER NOT NULL, class TEXT NOT NULL,"
    " src TEXT NOT NULL, tgt TEXT NOT NULL, src_pos INTEGER NOT NULL, tgt_pos INTEGER NOT NULL,"
    " controls INTEGER NOT NULL, data BLOB) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS rv_links_by_source ON rv_links(src, src_pos)",
    "CREATE INDEX IF NOT EXISTS rv_links_by_target ON rv_links(tgt, tgt_pos)",
};

std::unique_ptr<Database>& current() {
  static auto* holder = new std::unique_ptr<Database>;
  return *holder;
}

int busyTimeoutMs() {
  const char* value = std::getenv("RV_BUSY_TIMEOUT");
  int ms = value ? std::atoi(value) : 0;
  return ms > 0 ? ms : kDefaultBusyTimeoutMs;
}

}  // namespace

void throwDatabaseError(sqlite3* db, int code) {
  throw DatabaseError{code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

Query& Query::bind(int index, const std::string& text) {
  int rc = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
  return *this;
}

Query& Query::bind(int index, const char* text) {
  int rc = text ? sqlite3_bind_text(statement_, index, text, -1, SQLITE_TRANSIENT) : sqlite3_bind_null(statement_, index);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
  return *this;
}

Query& Query::bind(int index, long long number) {
  int rc = sqlite3_bind_int64(statement_, index, number);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
  return *this;
}

Query& Query::bindStatic(int index, const char* text) {
  int rc = sqlite3_bind_text(statement_, index, text, -1, SQLITE_STATIC);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
  return *this;
}

Query& Query::bindStaticBlob(int index, const std::string& bytes) {
  int rc = sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
  return *this;
}

bool Query::step() {
  int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throwDatabaseError(db_, rc);
}

std::string Query::text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

Database& Database::instance() {
  std::unique_ptr<Database>& db = current();
  if (!db) db.reset(new Database(configuredPath()));
  return *db;
}

std::string Database::configuredPath() {
  const char* path = std::getenv("RV_DATABASE");
  return path && *path ? path : "repository.db";
}

void Database::closeInstance() { current().reset(); }

Database::Database(const std::string& path) : path_(path) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    DatabaseError error{rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
    sqlite3_close(db_);
    db_ = nullptr;
    throw error;
  }
  try {
    sqlite3_busy_timeout(db_, busyTimeoutMs());
    sqlite3_extended_result_codes(db_, 1);
    setUp();
  } catch (...) {
    closeConnection();
    throw;
  }
}

// Programs that make the file at once can each hold a lock that the other
// needs while the file becomes a WAL file; SQLite then answers one of them
// "busy" at once instead of waiting. The setup is tried again until the busy
// timeout has passed.
void Database::setUp() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs());
  for (;;) {
    try {
      exec("PRAGMA journal_mode=WAL");
      exec("PRAGMA synchronous=FULL");
      createSchema();
      return;
    } catch (const DatabaseError& error) {
      if ((error.code & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Database::~Database() { closeConnection(); }

void Database::closeConnection() {
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  // What is committed goes into the database file itself, also while another
  // program keeps the file open; the last connection to close removes the log.
  if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

void Database::createSchema() {
  Transaction creating(*this, Transaction::Write);
  for (const char* sql : kSchema) exec(sql);
  long long found = 0;
  {
    Query schema = query("SELECT value FROM rv_meta WHERE key = 'schema_version'");
    if (schema.step()) found = std::atoll(schema.text(0).c_str());
  }
  if (found == 0)
    query("INSERT INTO rv_meta(key, value) VALUES('schema_version', ?1)").bind(1, std::to_string(kSchemaVersion)).run();
  else if (found != kSchemaVersion)
    throw DatabaseError{SQLITE_ERROR, "schema version " + std::to_string(found) + " is not " +
                                          std::to_string(kSchemaVersion) + ", the version this program reads"};
  creating.commit();
}

Query Database::query(const char* sql) {
  sqlite3_stmt*& statement = statements_[sql];
  if (!statement) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
      statements_.erase(sql);
      throwDatabaseError(db_, rc);
    }
  }
  return Query(db_, statement);
}

void Database::exec(const char* sql) {
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throwDatabaseError(db_, rc);
}

long long Database::versionId(const std::string& version, bool create) {
  if (create) query("INSERT OR IGNORE INTO rv_versions(name) VALUES(?1)").bind(1, version).run();
  Query found = query("SELECT vid FROM rv_versions WHERE name = ?1");
  found.bind(1, version);
  return found.step() ? found.integer(0) : 0;
}

Transaction::Transaction(Database& db, Kind kind) : db_(db) { db_.exec(kind == Write ? "BEGIN IMMEDIATE" : "BEGIN"); }

Transaction::~Transaction() {
  if (open_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  db_.exec("COMMIT");
  open_ = false;
}

}  // namespace zalcache
