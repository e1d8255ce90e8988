// SQLite connection setup and the transaction calls of the view tools.
#include "database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#include "failure_text.h"

namespace objstore {

bool DatabaseError::busy() const {
  int primary = code_ & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

TooManyRetries::TooManyRetries(const std::string& databasePath, int maxRetries)
    : DatabaseError("database " + databasePath + ": The transaction was retried more than " +
                        std::to_string(maxRetries) + " times",
                    SQLITE_BUSY) {}

std::string Database::pathFromEnvironment() {
  const char* path = std::getenv("RV_DATABASE");
  return path && *path ? path : "repository.db";
}

int Database::busyTimeoutFromEnvironment() {
  const char* text = std::getenv("RV_BUSY_TIMEOUT");
  if (!text || !*text) return defaultBusyTimeoutMs;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end || value < 0 || value > 3600000) return defaultBusyTimeoutMs;
  return static_cast<int>(value);
}

namespace {

// A file name as the path of an SQLite URI.
std::string uriPath(const std::string& path) {
  std::string text;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char hex[] = "0123456789abcdef";
      text += '%';
      text += hex[static_cast<unsigned char>(c) >> 4];
      text += hex[c & 0xf];
    } else {
      text += c;
    }
  }
  return text;
}

// Whether a reader failed because it may not make the files that reading a
// WAL database shares with other readers (its -shm file).
bool cannotShareTheLog(const DatabaseError& error) {
  int primary = error.code() & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
}

}  // namespace

Database::Database(const std::string& path, int busyTimeoutMs, OpenMode mode)
    : path_(path), readOnly_(mode == OpenMode::readOnly) {
  if (!readOnly_) {
    open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    setUpOrClose(busyTimeoutMs);
    return;
  }
  // A reader opens an existing file for writing, but writes nothing
  // (query_only): so, the last to close, it removes the -wal and -shm files
  // that reading a WAL database makes, which a read-only connection leaves.
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK && db_ && sqlite3_system_errno(db_) != ENOENT) {
    // Where the file may not be written, it is read as it is.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    open(path, SQLITE_OPEN_READONLY);
  } else if (rc != SQLITE_OK) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    open(path, SQLITE_OPEN_READWRITE);
  }
  setUpOrClose(busyTimeoutMs);
  // Only where the folder takes no new file may the files that readers share
  // be missing for good.
  std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, std::max<size_t>(path.rfind('/'), 1));
  if (::access(folder.c_str(), W_OK) == 0) return;
  try {
    prepare("SELECT count(*) FROM sqlite_master").run();
    return;
  } catch (const DatabaseError& error) {
    // Any other failure is the first read's to report, in its own words.
    if (!cannotShareTheLog(error)) return;
  }
  finalizeStatements();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  // A WAL database in a folder we may not write, without the -shm file that
  // readers share: no writer has it open (a writer makes that file), so the
  // database file holds everything and is read as a file nobody changes.
  open("file:" + uriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  setUpOrClose(busyTimeoutMs);
}

void Database::open(const std::string& name, int flags) {
  int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc == SQLITE_OK) return;
  bool missing = readOnly_ && db_ && sqlite3_system_errno(db_) == ENOENT;
  std::string message = missing ? "no such database file" : db_ ? failureText(db_, rc, sqlite3_errmsg(db_)) : sqlite3_errstr(rc);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  throw DatabaseError("database " + path_ + ": " + message, rc);
}

void Database::setUpOrClose(int busyTimeoutMs) {
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  try {
    setUp(busyTimeoutMs);
  } catch (...) {
    finalizeStatements();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

// Programs that make the file at once can each hold a lock that the other
// needs while the file becomes a WAL file; SQLite then answers one of them
// "busy" at once instead of waiting. The setup is tried again until the busy
// timeout has passed.
void Database::setUp(int busyTimeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
  for (;;) {
    try {
      if (!readOnly_) {
        // journal_mode answers with a row; synchronous answers nothing.
        prepare("PRAGMA journal_mode=WAL").run();
        execute("PRAGMA synchronous=FULL");
      }
      if (readOnly_) execute("PRAGMA query_only=ON");
      execute("PRAGMA foreign_keys=ON");
      // Savepoint journals stay in memory instead of temporary files: one step of a
      // transaction (a class of panelseed) changes little.
      execute("PRAGMA temp_store=MEMORY");
      return;
    } catch (const DatabaseError& error) {
      if (!error.busy() || std::chrono::steady_clock::now() >= deadline) throw;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

Database::~Database() {
  if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  finalizeStatements();
  sqlite3_close_v2(db_);
}

void Database::finalizeStatements() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
}

Statement Database::prepare(const char* sql) {
  auto [slot, added] = statements_.try_emplace(sql, nullptr);
  if (added) {
    int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &slot->second, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = failureText(db_, rc, sqlite3_errmsg(db_));
      statements_.erase(slot);
      throw DatabaseError("database " + path_ + ": " + message, rc);
    }
  }
  return Statement(db_, slot->second, path_);
}

void Database::execute(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string text = failureText(db_, rc, message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    throw DatabaseError("database " + path_ + ": " + text, rc);
  }
}

bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

void Database::begin(TransactionType type) {
  execute(type == TransactionType::update ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

void Database::beginRetried(TransactionType type) {
  for (int retries = 0;; ++retries) {
    try {
      begin(type);
      return;
    } catch (const DatabaseError& error) {
      if (!error.busy()) throw;
      if (retries >= maxRetries) throw TooManyRetries(path_, maxRetries);
    }
  }
}

void Database::commit() {
  flushListeners();
  execute("COMMIT");
  forgetListeners();
}

void Database::abort() {
  if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  forgetListeners();
}

void Database::savepoint() {
  flushListeners();
  execute("SAVEPOINT view_step");
}

void Database::releaseSavepoint() {
  flushListeners();
  execute("RELEASE SAVEPOINT view_step");
}

void Database::rollbackToSavepoint() {
  forgetListeners();
  execute("ROLLBACK TO SAVEPOINT view_step");
  execute("RELEASE SAVEPOINT view_step");
}

void Database::removeListener(TransactionListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Database::flushListeners() {
  for (auto* listener : listeners_) listener->flush();
}

void Database::forgetListeners() {
  for (auto* listener : listeners_) listener->forget();
}

}  // namespace objstore
