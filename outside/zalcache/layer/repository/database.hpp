// The repository database: one SQLite file (RV_DATABASE, default
// "repository.db" in the working directory), opened on first use and created
// with its schema, in WAL mode with synchronous=FULL and a busy timeout.
// Every value is bound; no SQL text is ever built from data.
#pragma once
#include <sqlite3.h>

#include <unordered_map>
#include <string>

namespace zalcache {

// A prepared statement of the connection, reset when the query ends. One
// query may run many times: reset() makes it ready for new values.
class Query {
public:
  Query(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  ~Query() { reset(); }
  void reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& bind(int index, const std::string& text);
  Query& bind(int index, const char* text);  // null binds NULL
  Query& bind(int index, long long number);
  // Binds without a copy: the text must outlive the step.
  Query& bindStatic(int index, const char* text);
  Query& bindStaticBlob(int index, const std::string& bytes);
  // Steps once: true when a row is there; throws on an error.
  bool step();
  void run() { while (step()) {} }

  long long integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const;
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  const void* blob(int column) const { return sqlite3_column_blob(statement_, column); }
  int bytes(int column) const { return sqlite3_column_bytes(statement_, column); }

private:
  sqlite3* db_;
  sqlite3_stmt* statement_;
};

// Thrown inside the layer for an SQLite failure; the callers turn it into an RVException.
struct DatabaseError {
  int code;
  std::string message;
};

class Database {
public:
  // The connection of this process, opened on first use.
  static Database& instance();
  // Closes it; the next use opens RV_DATABASE again.
  static void closeInstance();
  // RV_DATABASE, or "repository.db" in the working directory.
  static std::string configuredPath();

  // The statement is prepared once and kept: sql must be a literal.
  Query query(const char* sql);
  void exec(const char* sql);
  const std::string& path() const { return path_; }
  sqlite3* handle() { return db_; }
  long long versionId(const std::string& version, bool create);  // 0 when absent and not created

  ~Database();

private:
  explicit Database(const std::string& path);
  void setUp();
  void createSchema();
  void closeConnection();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

// A transaction of the connection, rolled back unless committed.
class Transaction {
public:
  enum Kind { Read, Write };
  Transaction(Database& db, Kind kind);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

private:
  Database& db_;
  bool open_ = true;
};

[[noreturn]] void throwDatabaseError(sqlite3* db, int code);

}  // namespace zalcache
