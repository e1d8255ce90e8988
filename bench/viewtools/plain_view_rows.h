// The plain baseline of the panelseed benchmark: the rows a run stored, read
// back, and inserted again into a fresh database with the same tables,
// indexes and settings, with nothing but prepared INSERTs and the same commit
// batches (every `batchSize` views with their lists and elements).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StoredValue {
  int type = 0;  // SQLite's fundamental type
  int64_t integer = 0;
  double real = 0;
  std::string text;
};

struct StoredRow {
  size_t batch = 0;  // the commit batch of its view
  std::vector<StoredValue> values;
};

struct StoredViewRows {
  std::vector<StoredRow> views, lists, elems;  // each in id order
  size_t count() const { return views.size() + lists.size() + elems.size(); }
};

// The rows of a database that panelseed filled, each with the batch that
// held its view: batches of `batchSize` views in the order the views were made.
StoredViewRows readViewRows(const std::string& databasePath, int batchSize);

// Creates the view tables in a new database and inserts the rows batch by
// batch; false on any failure.
bool insertViewRows(const std::string& databasePath, const StoredViewRows& rows);
