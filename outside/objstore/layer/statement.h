// One use of a prepared SQL statement: values are always bound, never
// formatted into the text, and the statement is reset when the use ends,
// however it ends. A statement left on a row would keep its connection on a
// read snapshot past COMMIT: the next BEGIN IMMEDIATE would then fail busy at
// once, without waiting, and no checkpoint could finish meanwhile.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace objstore {

class Statement {
public:
  // Clears the statement's bindings for this use; the connection keeps it prepared.
  Statement(sqlite3* db, sqlite3_stmt* stmt, const std::string& databasePath);
  ~Statement();
  Statement(Statement&& other) noexcept
      : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), path_(other.path_) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  // Binding on a temporary gives the temporary back, so that a use can be
  // written in one expression but a reference to it cannot outlive it.
  template <class Value>
  Statement& bind(int index, const Value& value) & {
    bindValue(index, value);
    return *this;
  }
  template <class Value>
  Statement&& bind(int index, const Value& value) && {
    bindValue(index, value);
    return std::move(*this);
  }
  Statement& bindNull(int index) &;
  Statement&& bindNull(int index) && { return std::move(bindNull(index)); }

  // Runs to the next row: true while a row is there.
  bool step();
  // Runs a statement that returns no rows.
  void run();
  // Ends the use early: the statement lets go of the database.
  void reset();

  bool isNull(int column) const;
  int64_t integer(int column) const;
  std::optional<std::string> text(int column) const;  // NULL: absent

private:
  void bindValue(int index, int64_t value);
  void bindValue(int index, std::string_view text);
  void bindValue(int index, const std::optional<std::string>& text);  // absent: NULL
  [[noreturn]] void fail(int rc) const;

  sqlite3* db_;
  sqlite3_stmt* stmt_;
  const std::string& path_;
};

}  // namespace objstore
