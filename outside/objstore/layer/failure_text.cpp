// See failure_text.h.
#include "failure_text.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace objstore {

namespace {

// SQLite's results of a file that did not take what was written to it.
bool isWriteFailure(int rc) {
  switch (rc) {
    case SQLITE_FULL:
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_SHMSIZE:
      return true;
    default:
      return (rc & 0xff) == SQLITE_FULL;
  }
}

}  // namespace

std::string failureText(sqlite3* db, int rc, const std::string& message) {
  int cause = db ? sqlite3_system_errno(db) : 0;
  // "disk I/O error" alone does not say which: the reason the system gave does.
  if (!isWriteFailure(rc)) return (rc & 0xff) == SQLITE_IOERR && cause ? message + " (" + std::strerror(cause) + ")" : message;
  if (cause == EFBIG || cause == ENOSPC || cause == EDQUOT || cause == EIO) {
    return std::string("cannot write the database: ") + std::strerror(cause);
  }
  return "cannot write the database: the disk is full or the file has reached its size limit";
}

}  // namespace objstore
