// Reading and recording the AUTOINCREMENT sequence of a view table.
#include "row_ids.h"

#include <stdexcept>

namespace lumpane {

// Takes the larger of the table's sqlite_sequence entry and its largest id, each 0 when absent, so
// ids used by rows already deleted are not handed out again.
RowIds::RowIds(const char* table)
    : table_(table),
      lastUsedSql_(std::string("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name='") + table +
                   "'), 0), coalesce((SELECT max(id) FROM " + table + "), 0))") {}

int64_t RowIds::next(objstore::Database& db) {
  if (!db.inTransaction()) throw std::logic_error("view objects are made inside a transaction");
  // Read once per transaction; forget sets last_ back to -1.
  if (last_ < 0) {
    auto lastUsed = db.prepare(lastUsedSql_.c_str());
    last_ = lastUsed.step() ? lastUsed.integer(0) : 0;
  }
  return ++last_;
}

void RowIds::record(objstore::Database& db) {
  if (!recordNeeded_) return;
  // The table may have no sequence entry yet, so one is inserted with seq 0. The update then only
  // ever raises seq, never lowers it.
  db.prepare("INSERT INTO sqlite_sequence(name, seq) SELECT ?1, 0 WHERE NOT EXISTS"
             " (SELECT 1 FROM sqlite_sequence WHERE name=?1)")
      .bind(1, std::string_view(table_))
      .run();
  db.prepare("UPDATE sqlite_sequence SET seq=?2 WHERE name=?1 AND seq<?2")
      .bind(1, std::string_view(table_))
      .bind(2, last_)
      .run();
  recordNeeded_ = false;
}

}  // namespace lumpane
