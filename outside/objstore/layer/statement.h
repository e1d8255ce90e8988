// A prepared SQL statement: values are always bound, never formatted into the text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace objstore {

class Statement {
public:
  Statement(sqlite3* db, const std::string& databasePath, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Clears the bindings and rewinds the statement for a new use.
  Statement& start();
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, const std::optional<std::string>& text);  // absent: NULL
  Statement& bindNull(int index);

  // Runs to the next row: true while a row is there.
  bool step();
  // Runs a statement that returns no rows.
  void run();

  bool isNull(int column) const;
  int64_t integer(int column) const;
  std::optional<std::string> text(int column) const;  // NULL: absent

private:
  [[noreturn]] void fail(int rc) const;

  sqlite3* db_;
  const std::string& path_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace objstore
