// What a failed SQLite call tells the user. A file that could not grow (a
// full disk, a quota, the file-size limit) is said in plain words; SQLite
// itself says only "disk I/O error" or "database or disk is full" for them.
#pragma once
#include <string>

struct sqlite3;

namespace objstore {

// `message` is SQLite's own text for the result `rc` of a call on `db`.
std::string failureText(sqlite3* db, int rc, const std::string& message);

}  // namespace objstore
