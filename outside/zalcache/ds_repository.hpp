// The repository database as a whole: which file it is, and closing it.
#pragma once
#include <string>

class DSRepository {
public:
  // The database file: RV_DATABASE, or "repository.db" in the working directory.
  static std::string databasePath();
  // Closes the connection; the next repository call opens RV_DATABASE again.
  static void close();
};
