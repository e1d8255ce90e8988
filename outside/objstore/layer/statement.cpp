// Thin checked wrapper over one use of a sqlite3_stmt.
#include "statement.h"

#include <sqlite3.h>

#include "database_error.h"
#include "failure_text.h"

namespace objstore {

// Clearing the bindings makes every parameter that this use does not bind read as NULL, not as a
// value left by an earlier use of the same prepared statement.
Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, const std::string& databasePath)
    : db_(db), stmt_(stmt), path_(databasePath) {
  sqlite3_clear_bindings(stmt_);
}

Statement::~Statement() { reset(); }

void Statement::reset() {
  // A moved-from Statement has a null stmt_, so its destructor's reset does nothing.
  if (stmt_) sqlite3_reset(stmt_);
}

void Statement::fail(int rc) const {
  // The SQLite result code is kept in the error, so DatabaseError::busy can later judge whether a
  // rerun may help.
  throw DatabaseError("database " + path_ + ": " + failureText(db_, rc, sqlite3_errmsg(db_)), rc);
}

void Statement::bindValue(int index, int64_t value) {
  int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) fail(rc);
}

void Statement::bindValue(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need only live through this call;
  // the size is passed, so the text needs no terminating NUL.
  int rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) fail(rc);
}

void Statement::bindValue(int index, const std::optional<std::string>& text) {
  if (text) {
    bindValue(index, std::string_view(*text));
  } else {
    bindNull(index);
  }
}

Statement& Statement::bindNull(int index) & {
  int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) fail(rc);
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The message is read before the reset, which keeps the text of this step's failure, and the
  // reset lets go of the database before the throw.
  std::string message = failureText(db_, rc, sqlite3_errmsg(db_));
  sqlite3_reset(stmt_);
  throw DatabaseError("database " + path_ + ": " + message, rc);
}

void Statement::run() {
  // Any rows are stepped through and thrown away until SQLITE_DONE; an error ends the loop with
  // the exception from step.
  while (step()) {
  }
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::optional<std::string> Statement::text(int column) const {
  if (isNull(column)) return std::nullopt;
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The length comes from sqlite3_column_bytes, so embedded NUL bytes are kept; the null guard
  // turns a null pointer for a non-NULL value into "".
  return std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt_, column));
}

}  // namespace objstore
