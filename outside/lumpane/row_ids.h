// The ids of new rows of one view table, handed out by the store inside a
// transaction as AUTOINCREMENT would hand them out: one above the largest id
// the table ever used, never again after a commit, so the rows get the ids
// they would get if each were inserted when it was made. An id whose object
// is deleted before its row is written stays used, as if the row had been
// inserted and deleted again.
#pragma once
#include <cstdint>
#include <string>

#include "database.h"

namespace lumpane {

class RowIds {
public:
  explicit RowIds(const char* table);

  // Only inside a transaction that may write: no other program can take the same id.
  int64_t next(objstore::Database& db);
  // An object of an id handed out went without its row being written.
  void dropped() { recordNeeded_ = true; }
  // After the rows are written: the table's sequence counts every id handed out.
  void record(objstore::Database& db);
  // At the end of the transaction or savepoint step: read anew at the next use.
  void forget() {
    last_ = -1;
    recordNeeded_ = false;
  }

private:
  const char* table_;
  std::string lastUsedSql_;  // the largest id the table ever used
  int64_t last_ = -1;  // -1: not read in this transaction
  bool recordNeeded_ = false;
};

}  // namespace lumpane
