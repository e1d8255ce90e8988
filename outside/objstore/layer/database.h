// The view database: one SQLite file shared with the repository's other
// layers (RV_DATABASE, default "repository.db"), in WAL mode with full sync
// and a busy timeout. Update transactions take the write lock at their start
// (BEGIN IMMEDIATE); a retried transaction reruns its whole body while the
// database is busy, up to maxRetries more times. A program that only reads
// opens an existing database read-only and never creates one.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "database_error.h"
#include "statement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace objstore {

enum class TransactionType { read, update };
enum class OpenMode { readWrite, readOnly };

// Objects cached over the database (an identity map) hear of the transaction's
// course: they write what they hold before a commit or savepoint, and drop
// what they hold when the transaction ends or rolls back to a savepoint.
class TransactionListener {
public:
  virtual ~TransactionListener() = default;
  virtual void flush() = 0;
  virtual void forget() = 0;
};

class Database {
public:
  static constexpr int maxRetries = 10;
  static constexpr int defaultBusyTimeoutMs = 5000;

  // RV_DATABASE, else "repository.db" in the working directory.
  static std::string pathFromEnvironment();
  // RV_BUSY_TIMEOUT (milliseconds), else defaultBusyTimeoutMs.
  static int busyTimeoutFromEnvironment();

  // readWrite creates a missing database and puts it in WAL mode; readOnly
  // refuses a missing one and changes nothing in the file.
  explicit Database(const std::string& path, int busyTimeoutMs = busyTimeoutFromEnvironment(),
                    OpenMode mode = OpenMode::readWrite);
  // An open transaction is rolled back, never committed.
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }
  bool readOnly() const { return readOnly_; }

  // A plain transaction: not retried. An update transaction that cannot get
  // the write lock within the busy timeout throws a busy DatabaseError.
  void begin(TransactionType type);
  // begin, tried again while the database is busy; after maxRetries retries: TooManyRetries.
  void beginRetried(TransactionType type);
  void commit();
  void abort();
  bool inTransaction() const;

  // One savepoint at a time inside a transaction.
  void savepoint();
  void releaseSavepoint();
  void rollbackToSavepoint();

  // Runs begin, body, commit; while the database is busy the transaction is
  // rolled back and the body runs again from its start. After maxRetries
  // retries: TooManyRetries. Other failures roll back and pass on.
  template <class Body>
  void runRetried(TransactionType type, Body&& body) {
    for (int retries = 0;; ++retries) {
      try {
        begin(type);
        body();
        commit();
        return;
      } catch (const DatabaseError& error) {
        if (inTransaction()) abort();
        if (!error.busy()) throw;
        if (retries >= maxRetries) throw TooManyRetries(path_, maxRetries);
      } catch (...) {
        if (inTransaction()) abort();
        throw;
      }
    }
  }

  // A use of the statement, which the connection keeps prepared for its life;
  // the use ends, and the statement is reset, when the returned object goes.
  // One use at a time of each SQL text.
  Statement prepare(const char* sql);
  // Runs SQL text that takes no values.
  void execute(const char* sql);

  void addListener(TransactionListener* listener) { listeners_.push_back(listener); }
  void removeListener(TransactionListener* listener);

private:
  // Opens the connection, or throws naming the file.
  void open(const std::string& name, int flags);
  // Sets the connection up; on failure closes it and throws.
  void setUpOrClose(int busyTimeoutMs);
  void setUp(int busyTimeoutMs);
  void finalizeStatements();
  void flushListeners();
  void forgetListeners();

  std::string path_;
  bool readOnly_;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::vector<TransactionListener*> listeners_;
};

}  // namespace objstore
