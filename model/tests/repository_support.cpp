// Repository helpers of the model's tests.
#include "repository_support.hpp"

#include <sqlite3.h>

#include <memory>

namespace model_testing {

namespace {

// Opens its own connection to the repository file for reading and writing, without creating it,
// and closes it on destruction. Copying is deleted because two copies would close the same handle.
class RawDatabase {
public:
  explicit RawDatabase(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;
  // Joins the columns of each row with '|' and ends each row with a newline. When the statement
  // cannot be prepared, it returns SQLite's error message in place of rows. A given parameter is
  // bound to ?1.
  std::string rows(const std::string& sql, const char* parameter = nullptr) {
    std::string out;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db_);
    if (parameter) sqlite3_bind_text(statement, 1, parameter, -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // Each value is read as bytes, so NULL and empty values both give an empty field.
        const void* bytes = sqlite3_column_blob(statement, i);
        out += (i ? "|" : "") + std::string(static_cast<const char*>(bytes ? bytes : ""),
                                            static_cast<size_t>(sqlite3_column_bytes(statement, i)));
      }
      out += '\n';
    }
    sqlite3_finalize(statement);
    return out;
  }
  // A failure is reported as a nonfatal test failure naming the SQL and SQLite's message, and the
  // message buffer is freed.
  void run(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
      sqlite3_free(error);
    }
  }

private:
  sqlite3* db_ = nullptr;
};

}  // namespace

RVSubsystem ModelRepositoryTest::reload(const std::string& name) {
  // Purging first makes retrieve read from the repository rather than from objects still in
  // memory.
  DSRegistrar::purgeAll();
  std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", partName(name).c_str(), kVersion));
  if (!parts) return RVSubsystem();
  RVSubsystem subsystem = *static_cast<RVSubsystem*>(parts->first());
  subsystem->retrieve("RVSubsystemClassView", 0, 1, 1, kVersion);
  return subsystem;
}

std::string ModelRepositoryTest::tableContents() const {
  RawDatabase db(databasePath());
  std::string out;
  // Each table is ordered by its first column, so two calls give equal text whenever the tables
  // hold the same rows.
  for (const char* table : {"rv_versions", "rv_parts", "rv_objects", "rv_links"})
    out += std::string(table) + ":\n" + db.rows(std::string("SELECT * FROM ") + table + " ORDER BY 1");
  return out;
}

long ModelRepositoryTest::rowCount(const char* table, const char* className) const {
  RawDatabase db(databasePath());
  // The optional class filter is bound as ?1. The result text is like "8\n", and atol reads it as
  // 8.
  std::string sql = std::string("SELECT count(*) FROM ") + table + (className ? " WHERE class = ?1" : "");
  return std::atol(db.rows(sql, className).c_str());
}

std::string ModelRepositoryTest::singleValue(const char* sql) const {
  RawDatabase db(databasePath());
  std::string rows = db.rows(sql);
  // Keeps the text before the first newline, that is, the first row only.
  return rows.substr(0, rows.find('\n'));
}

void ModelRepositoryTest::runSql(const char* sql) const {
  RawDatabase db(databasePath());
  db.run(sql);
}

std::string ModelRepositoryTest::listed(const char* types, const char* pattern) {
  std::unique_ptr<DSModelCollection> parts(_RVPart::list(types, pattern, kVersion));
  std::string names;
  // A null collection from the listing gives an empty result.
  for (ADObject* part = parts ? parts->first() : nullptr; part; part = parts->next())
    names += (names.empty() ? "" : " ") + velm::accessNameOf(static_cast<_RVPart*>(**part)->_get_adName());
  return names;
}

}  // namespace model_testing
