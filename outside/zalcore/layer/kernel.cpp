// Kernel start, end and the lazily read class metadata.
#include "kernel.h"

#include <cstdio>
#include <cstdlib>

namespace zalcore {

// The database path comes from the environment; mode and open timing go straight to the
// constructor, so with whenUsed nothing is opened here.
std::unique_ptr<Kernel> Kernel::adInit(objstore::OpenMode mode, DatabaseOpen open) {
  return std::make_unique<Kernel>(objstore::Database::pathFromEnvironment(), mode, open);
}

Kernel::Kernel(const std::string& databasePath, objstore::OpenMode mode, DatabaseOpen open)
    : databasePath_(databasePath), mode_(mode) {
  if (open == DatabaseOpen::atStart) database();
}

objstore::Database& Kernel::database() {
  // The database opens on the first call only, with the busy timeout read from the environment at
  // that moment. If the constructor throws, database_ stays empty and the next call tries again.
  if (!database_)
    database_ = std::make_unique<objstore::Database>(databasePath_, objstore::Database::busyTimeoutFromEnvironment(),
                                                     mode_);
  return *database_;
}

Kernel::~Kernel() = default;

std::unique_ptr<MetadataRegistry> loadMetadataFiles(std::string_view pathList) {
  auto registry = std::make_unique<MetadataRegistry>();
  std::vector<std::string> duplicates;
  // Each colon ends one path, and empty pieces are skipped. For ":a::b", the loop takes "", "a",
  // "", then "b" with no colon left, so only a and b are read.
  while (!pathList.empty()) {
    size_t colon = pathList.find(':');
    std::string path(pathList.substr(0, colon));
    pathList.remove_prefix(colon == std::string_view::npos ? pathList.size() : colon + 1);
    if (!path.empty()) registry->addBodyFile(path, &duplicates);
  }
  // Duplicates are reported only after every file is read. The class kept is the one read first,
  // because addBodyText drops a class the registry already has.
  for (const auto& name : duplicates) {
    std::fprintf(stdout, "zalcore: class %s has metadata twice; the first is used\n", name.c_str());
  }
  return registry;
}

void Kernel::loadMetadata() {
  const char* list = std::getenv("RV_METADATA");
  // An unset variable reads as an empty list, which gives a registry with nothing loaded.
  metadata_ = loadMetadataFiles(list ? list : "");
}

const ClassMetaData* Kernel::classMetaData(std::string_view name) {
  // The registry is read once per Kernel, so later changes to RV_METADATA go unseen. A load that
  // throws leaves metadata_ empty, and the next lookup reads again.
  if (!metadata_) loadMetadata();
  return metadata_->classMetaData(name);
}

bool Kernel::hasClassMetadata() {
  if (!metadata_) loadMetadata();
  return metadata_->loadedCount() > 0;
}

}  // namespace zalcore
