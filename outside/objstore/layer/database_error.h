// Failures of the object database: every one names the database file; a busy
// database (another program holds the lock) can be retried.
#pragma once
#include <stdexcept>
#include <string>

namespace objstore {

class DatabaseError : public std::runtime_error {
public:
  DatabaseError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  // True for the results that a rerun of the transaction may cure.
  bool busy() const;

private:
  int code_;
};

// A retried transaction that stayed busy through every try.
class TooManyRetries : public DatabaseError {
public:
  TooManyRetries(const std::string& databasePath, int maxRetries);
};

}  // namespace objstore
