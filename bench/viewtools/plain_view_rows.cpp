// Reading and inserting the view rows with the plain SQLite interface.
#include "plain_view_rows.h"

#include <sqlite3.h>

#include <map>

#include "database.h"
#include "view_store.h"

namespace {

// The first column of each row is the id of its view.
std::vector<StoredRow> readTable(sqlite3* db, const char* sql, const std::map<int64_t, size_t>& batchOf) {
  std::vector<StoredRow> rows;
  sqlite3_stmt* select = nullptr;
  // A statement that fails to prepare yields an empty vector and no error, which the caller sees
  // only as missing rows.
  if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) return rows;
  while (sqlite3_step(select) == SQLITE_ROW) {
    StoredRow row;
    // at() throws std::out_of_range for a view id that view_type did not list, so every list and
    // element row must belong to a known view.
    row.batch = batchOf.at(sqlite3_column_int64(select, 0));
    // Column 0 is the view id that the SELECT puts in front of the table's own columns, so the
    // stored values start at 1 and match the table's columns one for one.
    for (int column = 1; column < sqlite3_column_count(select); ++column) {
      StoredValue value;
      value.type = sqlite3_column_type(select, column);
      if (value.type == SQLITE_INTEGER) value.integer = sqlite3_column_int64(select, column);
      if (value.type == SQLITE_FLOAT) value.real = sqlite3_column_double(select, column);
      if (value.type == SQLITE_TEXT) {
        // The text is copied with its byte count, so it does not depend on a terminating zero.
        value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                          sqlite3_column_bytes(select, column));
      }
      row.values.push_back(std::move(value));
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(select);
  return rows;
}

bool insertRow(sqlite3_stmt* insert, const StoredRow& row) {
  for (size_t i = 0; i < row.values.size(); ++i) {
    const StoredValue& value = row.values[i];
    // SQLite numbers its parameters from 1, so value i goes to ?(i+1).
    int index = static_cast<int>(i + 1);
    if (value.type == SQLITE_INTEGER) sqlite3_bind_int64(insert, index, value.integer);
    if (value.type == SQLITE_FLOAT) sqlite3_bind_double(insert, index, value.real);
    if (value.type == SQLITE_TEXT) {
      // SQLITE_STATIC makes SQLite use the string in place. The row lives in the caller's vector
      // until the step and reset below are done.
      sqlite3_bind_text(insert, index, value.text.data(), int(value.text.size()), SQLITE_STATIC);
    }
    if (value.type == SQLITE_NULL) sqlite3_bind_null(insert, index);
  }
  bool done = sqlite3_step(insert) == SQLITE_DONE;
  // The reset makes the statement ready for the next row. The bound values stay until they are
  // bound again.
  sqlite3_reset(insert);
  return done;
}

}  // namespace

StoredViewRows readViewRows(const std::string& databasePath, int batchSize) {
  StoredViewRows rows;
  sqlite3* db = nullptr;
  // On a failed open the rows stay empty. The close below still runs, as SQLite accepts a null
  // handle and frees one a failed open returned.
  if (sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    std::map<int64_t, size_t> batchOf;
    sqlite3_stmt* views = nullptr;
    sqlite3_prepare_v2(db, "SELECT id FROM view_type ORDER BY id", -1, &views, nullptr);
    // The batches follow view id order, and integer division groups them. With batchSize 50, views
    // 0 to 49 fall in batch 0, views 50 to 99 in batch 1, and so on.
    for (size_t i = 0; sqlite3_step(views) == SQLITE_ROW; ++i) batchOf[sqlite3_column_int64(views, 0)] = i / batchSize;
    sqlite3_finalize(views);
    // The id is selected twice: once as the batch key in column 0, and once among the table's own
    // columns. Lists and elements use their root_view as the key.
    rows.views = readTable(db, "SELECT id, * FROM view_type ORDER BY id", batchOf);
    rows.lists = readTable(db, "SELECT root_view, * FROM view_list ORDER BY id", batchOf);
    rows.elems = readTable(db, "SELECT root_view, * FROM view_elem ORDER BY id", batchOf);
  }
  sqlite3_close(db);
  return rows;
}

bool insertViewRows(const std::string& databasePath, const StoredViewRows& rows) {
  {
    // The view tables are created through the project's own schema code, so tables and indexes
    // match panelseed's. The inner scope closes that connection before the raw one opens.
    objstore::Database tables(databasePath);
    lumpane::ensureViewSchema(tables);
  }
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(databasePath.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
  const char* const sql[] = {"INSERT INTO view_type VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                             "INSERT INTO view_list VALUES(?1, ?2, ?3, ?4)",
                             "INSERT INTO view_elem VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"};
  // Handles start null, so finalizing one that never got prepared does nothing.
  sqlite3_stmt* inserts[3] = {};
  for (int t = 0; t < 3 && ok; ++t) ok = sqlite3_prepare_v2(db, sql[t], -1, &inserts[t], nullptr) == SQLITE_OK;
  const std::vector<StoredRow>* tables[] = {&rows.views, &rows.lists, &rows.elems};
  size_t next[3] = {};
  // The last view's batch plus one gives the batch count. This relies on the views being in id
  // order.
  size_t batches = rows.views.empty() ? 0 : rows.views.back().batch + 1;
  for (size_t batch = 0; batch < batches && ok; ++batch) {
    ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int t = 0; t < 3 && ok; ++t) {
      const auto& table = *tables[t];
      // next[t] is a cursor kept across batches, so each table is walked once. A row whose batch
      // comes out of order ends the walk early, and the count check below then reports the
      // failure.
      for (; next[t] < table.size() && table[next[t]].batch == batch && ok; ++next[t]) {
        ok = insertRow(inserts[t], table[next[t]]);
      }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  // The whole insert succeeds only if every row of all three tables was inserted.
  for (int t = 0; t < 3; ++t) ok = ok && next[t] == tables[t]->size();
  for (auto* insert : inserts) sqlite3_finalize(insert);
  sqlite3_close(db);
  return ok;
}
