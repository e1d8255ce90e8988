// The view tables live beside the repository's own tables in the same file,
// under names of their own, with a schema version of their own. Row ids are
// never reused, so a stale reference can never reach a newer object.
#include "view_store.h"

namespace lumpane {

namespace {

constexpr int64_t schemaVersion = 1;

const char* const createTables =
    "CREATE TABLE IF NOT EXISTS view_schema(version INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS view_type(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, imp_name TEXT,"
    " user_name TEXT, owning_tool TEXT, list_id INTEGER);"
    "CREATE INDEX IF NOT EXISTS view_type_by_name ON view_type(name, id);"
    "CREATE TABLE IF NOT EXISTS view_list(id INTEGER PRIMARY KEY AUTOINCREMENT, root_view INTEGER NOT NULL,"
    " class_name TEXT, link_object INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX IF NOT EXISTS view_list_by_root ON view_list(root_view);"
    "CREATE TABLE IF NOT EXISTS view_elem(id INTEGER PRIMARY KEY AUTOINCREMENT, root_view INTEGER NOT NULL,"
    " owner_list INTEGER, seq INTEGER NOT NULL DEFAULT 0, attrib_name TEXT, attrib_view_name TEXT,"
    " derived INTEGER NOT NULL DEFAULT 0, nested_list INTEGER, view_ref INTEGER);"
    "CREATE INDEX IF NOT EXISTS view_elem_by_owner ON view_elem(owner_list, seq);"
    "CREATE INDEX IF NOT EXISTS view_elem_by_root ON view_elem(root_view);";

bool hasSchemaTable(objstore::Database& db) {
  auto probe = db.prepare("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='view_schema'");
  probe.step();
  return probe.integer(0) > 0;
}

}  // namespace

bool holdsRepositoryTables(objstore::Database& db) {
  bool present = false;
  db.runRetried(objstore::TransactionType::read, [&] {
    auto probe = db.prepare(
        "SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('rv_meta', 'rv_parts', 'rv_objects')");
    probe.step();
    present = probe.integer(0) == 3;
  });
  return present;
}

bool ensureViewSchema(objstore::Database& db) {
  bool present = false;
  db.runRetried(objstore::TransactionType::read, [&] {
    present = hasSchemaTable(db);
    if (!present) return;
    auto version = db.prepare("SELECT max(version) FROM view_schema");
    if (version.step() && version.integer(0) > schemaVersion) {
      throw objstore::DatabaseError("database " + db.path() + ": view tables of schema version " +
                                        std::to_string(version.integer(0)) + " are newer than this program",
                                    1);
    }
  });
  if (present || db.readOnly()) return present;
  // Readers never wait for a writer: only the first use takes the write lock.
  db.runRetried(objstore::TransactionType::update, [&] {
    if (hasSchemaTable(db)) return;
    db.execute(createTables);
    db.prepare("INSERT INTO view_schema(version) VALUES(?1)").bind(1, schemaVersion).run();
  });
  return true;
}

}  // namespace lumpane
