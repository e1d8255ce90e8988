// The repository kernel as the view tools use it: adInit opens the view
// database (RV_DATABASE; read-only for programs that only read), adExit (the destructor) closes it without
// committing anything left open; the class metadata is read at the first
// lookup from the body files named in RV_METADATA (colon-separated).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "class_metadata.h"
#include "database.h"

namespace zalcore {

// Whether adInit opens (and, for writing, makes) the database at once, or at
// the first use of database(), so that a run that stores nothing makes none.
enum class DatabaseOpen { atStart, whenUsed };

class Kernel {
public:
  // Throws objstore::DatabaseError when the database cannot be opened; a
  // read-only database must exist.
  static std::unique_ptr<Kernel> adInit(objstore::OpenMode mode = objstore::OpenMode::readWrite,
                                        DatabaseOpen open = DatabaseOpen::atStart);
  explicit Kernel(const std::string& databasePath, objstore::OpenMode mode = objstore::OpenMode::readWrite,
                  DatabaseOpen open = DatabaseOpen::atStart);
  ~Kernel();

  // Opened here when adInit left it for its first use (and may then throw as adInit does).
  objstore::Database& database();

  // The metadata of the class, or none. The first call reads RV_METADATA:
  // a MetadataError for an unreadable or malformed file. A program that
  // cannot work without metadata says so itself (hasClassMetadata).
  const ClassMetaData* classMetaData(std::string_view name);

  // Whether a body file of RV_METADATA held a metadata table; the first call
  // reads RV_METADATA as classMetaData does.
  bool hasClassMetadata();

private:
  void loadMetadata();

  std::string databasePath_;
  objstore::OpenMode mode_;
  std::unique_ptr<objstore::Database> database_;
  std::unique_ptr<MetadataRegistry> metadata_;
};

// Reads the body files of a colon-separated list into a new registry; the
// names of classes met twice go to standard error.
std::unique_ptr<MetadataRegistry> loadMetadataFiles(std::string_view pathList);

}  // namespace zalcore
