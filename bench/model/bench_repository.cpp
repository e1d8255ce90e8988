// Store and retrieve of one subsystem of N classes with 10 attributes each
// through the cache services, beside plain SQLite inserting and reading as
// many rows as the store wrote, in a file with the same settings.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ds_repository.hpp"
#include "velmodel.hpp"

namespace {

const char kVersion[] = "bench|1|work";

char* text(const std::string& value) { return const_cast<char*>(value.c_str()); }

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A subsystem with a root class and N classes under it, each with 10 attributes.
RVSubsystem buildSubsystem(int classes) {
  RVSubsystem subsystem(kVersion, "<>bench<:>", 1);
  subsystem->_set_subsystemDll(text("zacbenc"), SET_CHANGE_FLAG);
  RVMetaClass root(kVersion, "<>ADObject<:>", 1);
  RVSubsysToMeta(&root, &subsystem, 1);
  for (int c = 0; c < classes; ++c) {
    RVMetaClass cls(kVersion, text("<>Class" + std::to_string(c) + "<:>"), 1);
    cls->_set_attrMask(CM_UNVERSIONED, SET_CHANGE_FLAG);
    cls->_set_cHppPassText(text(""), SET_CHANGE_FLAG);
    RVSubsysToMeta(&cls, &subsystem, 1);
    RVMetaToMeta(&root, &cls, 1);
    for (int a = 0; a < 10; ++a) {
      RVAttribute attribute(kVersion, ADObject::defaultObjID(), 1);
      attribute->_set_adName(text("attribute" + std::to_string(a)), SET_CHANGE_FLAG);
      attribute->_set_attribType(text(a % 2 ? "long" : "string"), SET_CHANGE_FLAG);
      attribute->_set_attrMask(0, SET_CHANGE_FLAG);
      RVMetaToAttribs(&cls, &attribute, 1);
    }
  }
  return subsystem;
}

long countRows(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  long rows = 0;
  for (const char* sql : {"SELECT count(*) FROM rv_objects", "SELECT count(*) FROM rv_links", "SELECT count(*) FROM rv_parts"}) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) rows += sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

struct Timing {
  double store = 0, retrieve = 0;
  long rows = 0;
};

Timing measureRepository(const std::string& path, int classes) {
  ::setenv("RV_DATABASE", path.c_str(), 1);
  DSRepository::close();
  Timing timing;
  {
    RVSubsystem subsystem = buildSubsystem(classes);
    auto start = std::chrono::steady_clock::now();
    subsystem->store("RVSubsystemClassView", 0, 0, 1, nullptr, kVersion);
    timing.store = secondsSince(start);
  }
  DSRegistrar::purgeAll();
  {
    auto start = std::chrono::steady_clock::now();
    std::unique_ptr<DSModelCollection> parts(_RVPart::list("RVSubsystemClassView", "<>bench<:>", kVersion));
    RVSubsystem subsystem = *static_cast<RVSubsystem*>(parts->first());
    subsystem->retrieve("RVSubsystemClassView", 0, 1, 1, kVersion);
    timing.retrieve = secondsSince(start);
    if (subsystem->_get_pMetaClasses()->count() != classes + 1) std::fprintf(stderr, "retrieve lost classes\n");
  }
  DSRegistrar::purgeAll();
  DSRepository::close();
  timing.rows = countRows(path);
  return timing;
}

// Plain SQLite: the same number of rows, each an id, an owner and a value blob, in one transaction.
Timing measureBaseline(const std::string& path, long rows) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE rows(id TEXT PRIMARY KEY NOT NULL, owner TEXT NOT NULL, data BLOB) WITHOUT ROWID;"
               "CREATE INDEX rows_by_owner ON rows(owner);", nullptr, nullptr, nullptr);
  Timing timing;
  timing.rows = rows;
  auto start = std::chrono::steady_clock::now();
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO rows(id, owner, data) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  std::string data(40, 'v');
  for (long i = 0; i < rows; ++i) {
    std::string id = "#base" + std::to_string(i);
    sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, "#owner", -1, SQLITE_STATIC);
    sqlite3_bind_blob(insert, 3, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  timing.store = secondsSince(start);
  start = std::chrono::steady_clock::now();
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT id, owner, data FROM rows WHERE owner = ?1", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, "#owner", -1, SQLITE_STATIC);
  long read = 0;
  while (sqlite3_step(select) == SQLITE_ROW) read += sqlite3_column_bytes(select, 2) > 0;
  sqlite3_finalize(select);
  timing.retrieve = secondsSince(start);
  sqlite3_close(db);
  if (read != rows) std::fprintf(stderr, "baseline read %ld of %ld rows\n", read, rows);
  return timing;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = std::filesystem::temp_directory_path() / ("velmbench-repository-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int largest = argc > 1 ? std::atoi(argv[1]) : 5000;
  double storeAt[2] = {0, 0}, retrieveAt[2] = {0, 0};
  const int sizes[2] = {largest / 5, largest};
  for (int s = 0; s < 2; ++s) {
    int classes = sizes[s];
    Timing repository = measureRepository(folder + "/repository" + std::to_string(classes) + ".db", classes);
    Timing baseline = measureBaseline(folder + "/baseline" + std::to_string(classes) + ".db", repository.rows);
    std::printf("%d classes, 10 attributes each: %ld rows\n", classes, repository.rows);
    std::printf("  store     %.4f s   plain SQLite insert %.4f s   ratio %.2f\n", repository.store, baseline.store,
                repository.store / baseline.store);
    std::printf("  retrieve  %.4f s   plain SQLite read   %.4f s   ratio %.2f\n", repository.retrieve, baseline.retrieve,
                repository.retrieve / baseline.retrieve);
    storeAt[s] = repository.store;
    retrieveAt[s] = repository.retrieve;
  }
  std::printf("growth from %d to %d classes (linear: 5): store %.2f, retrieve %.2f\n", sizes[0], sizes[1],
              storeAt[1] / storeAt[0], retrieveAt[1] / retrieveAt[0]);
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory %ld KiB\n", usage.ru_maxrss);
  std::filesystem::remove_all(folder);
  return 0;
}
