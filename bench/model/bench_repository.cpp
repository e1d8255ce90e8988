// Store and retrieve of one subsystem of N classes with 10 attributes each
// through the cache services, beside plain SQLite doing the same work: the
// store (building the model included) beside inserting the rows it wrote into
// the same tables with the same indexes, and the retrieve (list included)
// beside the same queries reading each column of those rows where SQLite
// holds it. Prints each ratio
// to plain SQLite and the growth from the first size to the second.
//   bench_repository [classes...]     default 1000 10000 20000
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "help_option.h"
#include "ds_repository.hpp"
#include "velmodel.hpp"

namespace {

const char kVersion[] = "bench|1|work";
const char* const kTables[] = {"rv_parts", "rv_objects", "rv_links"};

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

struct Timing {
  double store = 0, retrieve = 0;
  long rows = 0;
  double build = 0;  // of the store, building the model
};

Timing measureRepository(const std::string& path, int classes) {
  ::setenv("RV_DATABASE", path.c_str(), 1);
  DSRepository::close();
  // The database is opened and its tables made before the clock starts, as for plain SQLite.
  delete _RVPart::list("RVSubsystemClassView", "<>bench<:>", kVersion);
  Timing timing;
  {
    auto start = std::chrono::steady_clock::now();
    RVSubsystem subsystem = buildSubsystem(classes);
    timing.build = secondsSince(start);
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
  return timing;
}

// A row of a table as SQLite gives it: each column's type and bytes.
struct Value {
  int type;
  long long number;
  std::string bytes;
};
using Row = std::vector<Value>;

struct Table {
  std::string name;
  std::vector<std::string> schema;  // CREATE TABLE and CREATE INDEX statements
  std::vector<Row> rows;
};

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "%s: %s\n", sql.c_str(), sqlite3_errmsg(db));
  return statement;
}

// The rows the store wrote and the statements that made their tables and indexes.
std::vector<Table> storedTables(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  std::vector<Table> tables;
  for (const char* name : kTables) {
    Table table{name, {}, {}};
    sqlite3_stmt* schema = prepare(db, "SELECT sql FROM sqlite_master WHERE tbl_name = ?1 AND sql IS NOT NULL"
                                       " ORDER BY type DESC");
    sqlite3_bind_text(schema, 1, name, -1, SQLITE_STATIC);
    while (sqlite3_step(schema) == SQLITE_ROW)
      table.schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
    sqlite3_finalize(schema);
    sqlite3_stmt* rows = prepare(db, std::string("SELECT * FROM ") + name);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < sqlite3_column_count(rows); ++c) {
        int type = sqlite3_column_type(rows, c);
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(rows, c));
        row.push_back({type, sqlite3_column_int64(rows, c),
                       bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(rows, c))) : std::string()});
      }
      table.rows.push_back(std::move(row));
    }
    sqlite3_finalize(rows);
    tables.push_back(std::move(table));
  }
  sqlite3_close(db);
  return tables;
}

void bindValue(sqlite3_stmt* statement, int index, const Value& value) {
  switch (value.type) {
    case SQLITE_INTEGER: sqlite3_bind_int64(statement, index, value.number); break;
    case SQLITE_TEXT:
      sqlite3_bind_text(statement, index, value.bytes.data(), static_cast<int>(value.bytes.size()), SQLITE_STATIC);
      break;
    case SQLITE_BLOB:
      sqlite3_bind_blob(statement, index, value.bytes.data(), static_cast<int>(value.bytes.size()), SQLITE_STATIC);
      break;
    default: sqlite3_bind_null(statement, index);
  }
}

// Every column of the row read where SQLite holds it: its bytes are looked
// at, not copied, which is the least a reader can do with them.
std::size_t readRow(sqlite3_stmt* statement) {
  std::size_t sum = 0;
  for (int c = 0; c < sqlite3_column_count(statement); ++c) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, c));
    int size = sqlite3_column_bytes(statement, c);
    sum += static_cast<std::size_t>(size) + (bytes && size > 0 ? bytes[size - 1] : 0);
  }
  return sum;
}

// Plain SQLite: the same rows into the same tables and indexes in one
// transaction, with the repository's settings; then the subsystem's objects
// and links read with the queries of a retrieve.
Timing measureBaseline(const std::string& path, const std::vector<Table>& tables, const std::string& partId) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  for (const Table& table : tables)
    for (const std::string& sql : table.schema) sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  Timing timing;
  auto start = std::chrono::steady_clock::now();
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const Table& table : tables) {
    if (table.rows.empty()) continue;
    std::string sql = "INSERT INTO " + table.name + " VALUES(?";
    for (size_t c = 1; c < table.rows.front().size(); ++c) sql += ", ?";
    sqlite3_stmt* insert = prepare(db, sql + ")");
    for (const Row& row : table.rows) {
      for (size_t c = 0; c < row.size(); ++c) bindValue(insert, static_cast<int>(c) + 1, row[c]);
      if (sqlite3_step(insert) != SQLITE_DONE) std::fprintf(stderr, "baseline insert: %s\n", sqlite3_errmsg(db));
      sqlite3_reset(insert);
      ++timing.rows;
    }
    sqlite3_finalize(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  timing.store = secondsSince(start);

  start = std::chrono::steady_clock::now();
  std::size_t bytesSeen = 0;
  long read = 0;
  for (const char* sql :
       {"SELECT id, class, data FROM rv_objects WHERE part = ?1",
        "SELECT l.id, l.class, l.src, l.tgt, l.src_pos, l.tgt_pos, l.data FROM rv_objects o"
        " JOIN rv_links l ON l.src = o.id WHERE o.part = ?1",
        "SELECT l.id, l.class, l.src, l.tgt, l.src_pos, l.tgt_pos, l.data FROM rv_objects o"
        " JOIN rv_links l ON l.tgt = o.id LEFT JOIN rv_objects s ON s.id = l.src"
        " WHERE o.part = ?1 AND (s.part IS NULL OR s.part <> ?1)"}) {
    sqlite3_stmt* select = prepare(db, sql);
    sqlite3_bind_text(select, 1, partId.c_str(), -1, SQLITE_STATIC);
    while (sqlite3_step(select) == SQLITE_ROW) {
      bytesSeen += readRow(select);
      ++read;
    }
    sqlite3_finalize(select);
  }
  timing.retrieve = secondsSince(start);
  sqlite3_close(db);
  long expected = static_cast<long>(tables[1].rows.size() + tables[2].rows.size());
  if (read != expected || bytesSeen == 0) std::fprintf(stderr, "baseline read %ld of %ld rows\n", read, expected);
  return timing;
}

std::string subsystemId(const std::vector<Table>& tables) {
  for (const Row& row : tables.front().rows)
    if (row.size() > 5 && row[5].type == SQLITE_NULL) return row[0].bytes;  // the part without a container
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const char* const arguments = "[classes...]";
  bool small = false;
  if (int code = benchUsage(argc, argv, arguments,
                            "Stores and retrieves one subsystem of N classes with 10 attributes each\n"
                            "(default N: 1000 10000 20000) through the cache services, in SQLite files of a\n"
                            "temporary folder, beside plain SQLite inserting and querying the same rows;\n"
                            "best of 5 runs each: the times, which side took longer, the growth from the first N to\n"
                            "the second, and this process's peak memory over all runs.\n",
                            small);
      code >= 0)
    return code;
  std::vector<int> sizes;
  for (int i = small ? argc : 1; i < argc; ++i) {
    char* end = nullptr;
    long classes = std::strtol(argv[i], &end, 10);
    if (*argv[i] == '\0' || *end != '\0' || classes < 1 || classes > 10000000) {
      std::fprintf(stderr, "%s: not a number of classes (1 to 10000000): %s\nUsage: %s [--small] %s\n", argv[0], argv[i],
                   argv[0], arguments);
      return kMisuseExitStatus;
    }
    sizes.push_back(static_cast<int>(classes));
  }
  if (sizes.empty()) sizes = small ? std::vector<int>{50, 200} : std::vector<int>{1000, 10000, 20000};
  std::string folder = std::filesystem::temp_directory_path() / ("velmbench-repository-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::vector<Timing> measured;
  // Best of five runs of each, on new files every time: the machine's other work only ever adds time.
  for (int classes : sizes) {
    Timing repository{1e300, 1e300, 0, 0}, baseline{1e300, 1e300, 0, 0};
    for (int run = 0; run < 5; ++run) {
      std::string name = std::to_string(classes) + "-" + std::to_string(run) + ".db";
      Timing ours = measureRepository(folder + "/repository" + name, classes);
      std::vector<Table> tables = storedTables(folder + "/repository" + name);
      Timing plain = measureBaseline(folder + "/baseline" + name, tables, subsystemId(tables));
      for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::remove(file.path());
      if (ours.store < repository.store) repository.build = ours.build;
      repository = {std::min(repository.store, ours.store), std::min(repository.retrieve, ours.retrieve), 0,
                    repository.build};
      baseline = {std::min(baseline.store, plain.store), std::min(baseline.retrieve, plain.retrieve), plain.rows, 0};
    }
    std::printf("%d classes, 10 attributes each: %ld rows\n", classes, baseline.rows);
    std::printf("  store: build the model and store it %.4f s (building %.4f s); plain SQLite inserts of the same rows"
                " %.4f s; %s\n",
                repository.store, repository.build, baseline.store,
                longerSide("the repository", repository.store, "plain SQLite", baseline.store).c_str());
    std::printf("  retrieve: list and retrieve into the cache %.4f s; plain SQLite queries reading each column in"
                " place %.4f s; %s\n",
                repository.retrieve, baseline.retrieve,
                longerSide("the repository", repository.retrieve, "plain SQLite", baseline.retrieve).c_str());
    std::fflush(stdout);
    measured.push_back(repository);
  }
  if (measured.size() > 1) {
    printGrowth("store time", sizes[0], sizes[1], "classes", measured[1].store / measured[0].store);
    printGrowth("retrieve time", sizes[0], sizes[1], "classes", measured[1].retrieve / measured[0].retrieve);
  }
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory of this process over all runs: %ld KiB\n", usage.ru_maxrss);
  std::filesystem::remove_all(folder);
  return 0;
}
