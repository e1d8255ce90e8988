// panelexport as a program: byte-exact view tables from the view database,
// the same tables as panelbake writes from the same definition files, a
// continuation file at 5000 lines, implementation names from the class
// metadata, generated sources that compile and rebuild the stored views, and
// a read-only export beside a program that writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "repository/database.hpp"
#include "testing/test_files.h"
#include "view_dump.h"
#include "view_store.h"

using testing_support::readFile;
using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// Root of the source tree; the goldens and fixtures shared with panelbake's tests lie under
// viewtools/common/tests.
const std::string source = VELM_SOURCE_DIR;
const std::string commonTests = source + "/viewtools/common/tests";
const std::string fixtures = commonTests + "/fixtures";

// Runs one of the built view tools in folder with empty input; RV_DATABASE is assigned after the
// caller's env, so database wins over an entry of that name, and RV_METADATA and RV_VIEWS are
// passed in the list to unset.
RunResult run(const std::string& program, const std::string& folder, const std::string& database,
              std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
  args.insert(args.begin(), testing_support::buildProgram(program));
  env["RV_DATABASE"] = database;
  return testing_support::runProgram(args, {folder, "", env, {"RV_METADATA", "RV_VIEWS"}});
}

void expectFiles(const std::string& folder, const std::string& goldens, const std::vector<std::string>& names) {
  // Compares byte for byte, tagging each failure with the name of the file that differs.
  for (const auto& name : names) EXPECT_EQ(readFile(folder + "/" + name), readFile(goldens + "/" + name)) << name;
}

// A view of `elements` plain elements, written on one line.
void writeWideView(const std::string& path, const std::string& name, int elements) {
  // Elements e0 to e(elements-1), so writeWideView(path, "A", 4987) gives 4987 elements, each one
  // line of the view table.
  std::string text = "interface " + name + " { adViewDefn = (C : e0";
  for (int i = 1; i < elements; ++i) text += ", e" + std::to_string(i);
  testing_support::writeFile(path, text + "); }\n");
}

void createViewDatabase(const std::string& path) {
  // Opening a ViewStore on a new file is all this does; the tests rely on panelexport accepting
  // the result as a view database that holds no views.
  objstore::Database database(path);
  lumpane::ViewStore store(database);
}

}  // namespace

TEST(Panelexport, UsageAfterQuestionMarkOtherArgumentsAreRefused) {
  TempDir dir;
  // "?all" counts as a usage request because only the first character is checked; the check comes
  // before the database is opened, so v.db is not even created.
  RunResult usage = run("panelexport", dir.path(), dir.file("v.db"), {"?all"});
  EXPECT_EQ(usage.exitCode, 4);
  EXPECT_EQ(usage.out, "Usage: " + testing_support::buildProgram("panelexport") + "\n");
  EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());

  createViewDatabase(dir.file("v.db"));
  // An argument is misuse: it would select nothing.
  RunResult refused = run("panelexport", dir.path(), dir.file("v.db"), {"x", "y"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, testing_support::buildProgram("panelexport") + ": x: it takes no arguments and writes every "
                         "stored view\nUsage: " + testing_support::buildProgram("panelexport") + "\n(-h: what it does)\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"v.db"});
  // A database with no views still gets a full table: viewdata.cpp, viewdata.hpp and an empty
  // viewdat1.cpp, matching the empty goldens.
  RunResult empty = run("panelexport", dir.path(), dir.file("v.db"), {});
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out, "[Source File: viewdat1.cpp]\n");
  expectFiles(dir.path(), commonTests + "/goldens/empty", {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"});
}

TEST(Panelexport, ImportedFilesExportAsPanelbakeBakesThem) {
  TempDir dir;
  std::string db = dir.file("v.db");
  std::vector<std::string> files = {fixtures + "/person.vdf", fixtures + "/v.vdf"};
  ASSERT_EQ(run("panelimport", dir.path(), db, files).exitCode, 0);
  ::mkdir(dir.file("export").c_str(), 0700);
  // The export goes into its own folder, so the listing below shows only what it left beside the
  // database.
  RunResult exported = run("panelexport", dir.file("export"), db, {});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n  Company\n  Person\n  V\n");
  const std::vector<std::string> names = {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"};
  expectFiles(dir.file("export"), commonTests + "/goldens/example", names);
  // Reading leaves nothing beside the database (no -wal or -shm file).
  EXPECT_EQ(testing_support::listFolder(dir.path()), (std::vector<std::string>{"export", "v.db"}));

  ::mkdir(dir.file("bake").c_str(), 0700);
  // panelbake reads the same definition files into a third folder; past its loading lines its
  // listing, and every file byte for byte, must equal the export.
  RunResult baked = run("panelbake", dir.file("bake"), db, files);
  EXPECT_EQ(baked.exitCode, 0);
  EXPECT_EQ(baked.out.substr(baked.out.find("[Source File:")), exported.out);
  expectFiles(dir.file("bake"), dir.file("export"), names);
}

TEST(Panelexport, NextViewOpensContinuationFileTwoAtFiveThousandLines) {
  TempDir dir;
  std::string db = dir.file("v.db");
  // 7 + 4987 + 6 is exactly 5000 lines, so viewdat1.cpp is full with A alone and B opens
  // viewdat2.cpp.
  writeWideView(dir.file("a.vdf"), "A", 4987);  // 7 + 4987 + 6 lines
  testing_support::writeFile(dir.file("b.vdf"), "interface B { adViewDefn = (C : x); }\n");
  ASSERT_EQ(run("panelimport", dir.path(), db, {"a.vdf", "b.vdf"}).exitCode, 0);
  RunResult exported = run("panelexport", dir.path(), db, {});
  EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n  A\n  B\n[Source File: viewdat2.cpp]\n");
  EXPECT_EQ(exported.err, "") << "class metadata is optional: its absence is not worth a word";
  expectFiles(dir.path(), source + "/viewtools/panelexport/tests/goldens", {"viewdat2.cpp"});
  std::string first = readFile(dir.file("viewdat1.cpp"));
  // The first file holds exactly the limit, not a line more.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 5000);

  // One element fewer leaves viewdat1.cpp a line short of the limit, so B goes into it whole,
  // taking it past 5000, and the stale viewdat2.cpp is removed.
  writeWideView(dir.file("a.vdf"), "A", 4986);
  // Importing a.vdf again replaces the stored A; the export still lists A once.
  ASSERT_EQ(run("panelimport", dir.path(), db, {"a.vdf"}).exitCode, 0);
  exported = run("panelexport", dir.path(), db, {});
  EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n  A\n  B\n[Removed File: viewdat2.cpp]\n");
  EXPECT_FALSE(testing_support::fileExists(dir.file("viewdat2.cpp"))) << "viewdata.hpp no longer declares its tables";
}

TEST(Panelexport, ViewWithoutImplementationNameTakesItsClassFromMetadata) {
  TempDir dir;
  std::string db = dir.file("v.db");
  testing_support::writeFile(dir.file("d.vdf"), "interface DocView { adViewDefn = (Doc : title); }\n");
  testing_support::writeFile(dir.file("u.vdf"), "interface Unknown { adViewDefn = (Nowhere : x); }\n");
  ASSERT_EQ(run("panelimport", dir.path(), db, {"d.vdf", "u.vdf"}).exitCode, 0);
  std::string metadata = source + "/outside/zalcore/layer/tests/fixtures/shop_body.cpp";
  // Doc, the list class of DocView, has metadata in shop_body.cpp and so gives DocView the
  // implementation name "Doc"; Nowhere has none, so Unknown keeps an empty one.
  RunResult exported = run("panelexport", dir.path(), db, {}, {{"RV_METADATA", metadata}});
  EXPECT_EQ(exported.exitCode, 0);
  std::string cpp = readFile(dir.file("viewdata.cpp"));
  EXPECT_NE(cpp.find("  DocView = new DLLViewType(\"DOCVIEW\", \"Doc\", &_init_DocView);\n"), std::string::npos);
  EXPECT_NE(cpp.find("  Unknown = new DLLViewType(\"UNKNOWN\", \"\", &_init_Unknown);\n"), std::string::npos);

  // A metadata path that cannot be read fails the whole run with 1 instead of being skipped, and
  // the earlier viewdata.cpp stays.
  RunResult broken = run("panelexport", dir.path(), db, {}, {{"RV_METADATA", dir.file("none.cpp")}});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.out.find(dir.file("none.cpp") + ": cannot read the class metadata\n"), std::string::npos);
  EXPECT_EQ(readFile(dir.file("viewdata.cpp")), cpp);
}

TEST(Panelexport, OutputThatCannotBeWrittenFailsAndReplacesNothing) {
  TempDir dir;
  std::string db = dir.file("v.db");
  createViewDatabase(db);
  ASSERT_EQ(run("panelexport", dir.path(), db, {}).exitCode, 0);
  // Taken from the export of the empty database; viewdata.hpp is then replaced by a folder so that
  // creating it fails.
  std::string before = readFile(dir.file("viewdata.cpp"));
  ::unlink(dir.file("viewdata.hpp").c_str());
  ::mkdir(dir.file("viewdata.hpp").c_str(), 0700);
  // Importing v.vdf makes the next export differ, so an unchanged viewdata.cpp below shows that it
  // was not replaced even though only viewdata.hpp failed.
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/v.vdf"}).exitCode, 0);
  RunResult exported = run("panelexport", dir.path(), db, {});
  EXPECT_EQ(exported.exitCode, 1);
  EXPECT_NE(exported.out.find("cannot create ./viewdata.hpp"), std::string::npos) << exported.out;
  EXPECT_EQ(readFile(dir.file("viewdata.cpp")), before);
}

TEST(Panelexport, RefusedViewNameIsAllThatIsSaid) {
  TempDir dir;
  std::string db = dir.file("v.db");
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/v.vdf"}).exitCode, 0);
  {
    // Stored before the loader refused such names.
    objstore::Database database(db);
    lumpane::ViewStore store(database);
    database.begin(objstore::TransactionType::update);
    store.createView()->_set_adViewName("free");
    database.commit();
  }
  // The reserved name is refused while the table is written, and that refusal is the only line on
  // standard output: no listing and no table file.
  RunResult exported = run("panelexport", dir.path(), db, {});
  EXPECT_EQ(exported.exitCode, 1);
  EXPECT_EQ(exported.out, "view name \"free\" is reserved by the headers or the compiler of the view table\n");
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"v.db"});
}

TEST(Panelexport, RemovesTheTemporaryFilesThatKilledExportsLeft) {
  TempDir dir;
  std::string db = dir.file("v.db");
  createViewDatabase(db);
  // A child that exits at once and is reaped gives a process id whose process no longer runs, for
  // the temporary names of an export that died.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  std::string dead = std::to_string(gone), live = std::to_string(::getpid());
  // Names the writer makes for its own outputs, .<name>.tmp<pid>-<n>, with the dead process's id;
  // the run must remove each of them.
  const std::vector<std::string> removed = {".viewdata.cpp.tmp" + dead + "-0", ".viewdata.hpp.tmp" + dead + "-3",
                                            ".viewdat1.cpp.tmp" + dead + "-0", ".viewdat12.cpp.tmp" + dead + "-1"};
  // Kept: one under this test's live process id, one for a file the writer never makes, and one
  // for viewdat01.cpp, a number form the writer never uses.
  const std::vector<std::string> kept = {".viewdat1.cpp.tmp" + live + "-0", ".notes.txt.tmp" + dead + "-0",
                                         ".viewdat01.cpp.tmp" + dead + "-0"};
  for (const auto& name : removed) testing_support::writeFile(dir.file(name), "half");
  for (const auto& name : kept) testing_support::writeFile(dir.file(name), "half");
  RunResult exported = run("panelexport", dir.path(), db, {});
  EXPECT_EQ(exported.exitCode, 0);
  for (const auto& name : removed) EXPECT_FALSE(testing_support::fileExists(dir.file(name))) << name;
  for (const auto& name : kept) EXPECT_TRUE(testing_support::fileExists(dir.file(name))) << name;
  EXPECT_TRUE(testing_support::fileExists(dir.file("viewdat1.cpp")));
}

TEST(Panelexport, MissingDatabaseIsRefusedAndTheLastExportStays) {
  TempDir dir;
  std::string db = dir.file("v.db");
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/v.vdf"}).exitCode, 0);
  ASSERT_EQ(run("panelexport", dir.path(), db, {}).exitCode, 0);
  const std::vector<std::string> names = {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"};
  std::map<std::string, std::string> exported;
  for (const auto& name : names) exported[name] = readFile(dir.file(name));

  // The export opens the database read-only, so the missing gone.db is refused, not created, and
  // the earlier export is untouched.
  RunResult missing = run("panelexport", dir.path(), dir.file("gone.db"), {});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "database " + dir.file("gone.db") + ": no such database file\n");
  EXPECT_FALSE(testing_support::fileExists(dir.file("gone.db")));
  for (const auto& name : names) EXPECT_EQ(readFile(dir.file(name)), exported[name]) << name;
}

// "disk I/O error" alone names no cause: a folder given as the database and
// a file-size limit that the reader's shared-memory file meets are named.
TEST(Panelexport, ADatabaseThatCannotBeReadIsNamedWithTheCause) {
  TempDir dir;
  ::mkdir(dir.file("folder").c_str(), 0700);
  RunResult folder = run("panelexport", dir.path(), dir.file("folder"), {});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_EQ(folder.out, "database " + dir.file("folder") + ": disk I/O error (Is a directory)\n");

  std::string db = dir.file("v.db");
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/v.vdf"}).exitCode, 0);
  // Called directly so that a file-size limit of 8192 bytes can be set; the run must end with exit
  // 1 and a named cause, and write no viewdata.cpp.
  RunResult limited = testing_support::runProgram(
      {testing_support::buildProgram("panelexport")},
      {.workDir = dir.path(), .input = "", .setEnv = {{"RV_DATABASE", db}}, .unsetEnv = {"RV_METADATA", "RV_VIEWS"},
       .fileSizeLimit = 8192});
  EXPECT_EQ(limited.exitCode, 1);
  EXPECT_EQ(limited.out, "database " + db + ": cannot write the database: File too large\n");
  EXPECT_FALSE(testing_support::fileExists(dir.file("viewdata.cpp")));
}

TEST(Panelexport, ReadsTheLastCommitWhileAnotherProgramWrites) {
  // The read-only connection neither waits for the writer nor sees what it
  // has not committed, and the writer commits afterwards.
  TempDir dir;
  std::string db = dir.file("v.db");
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/person.vdf", fixtures + "/v.vdf"}).exitCode, 0);
  // A second connection starts an update and flushes a new view without committing, so the
  // database holds an open write transaction while the export reads.
  objstore::Database writer(db);
  lumpane::ViewStore store(writer);
  writer.begin(objstore::TransactionType::update);
  store.createView()->_set_adViewName("Uncommitted");
  store.flush();
  // Even with RV_BUSY_TIMEOUT set to 5 the export must succeed, listing only the committed views
  // and writing the same files as the example goldens.
  RunResult exported = run("panelexport", dir.path(), db, {}, {{"RV_BUSY_TIMEOUT", "5"}});
  EXPECT_EQ(exported.exitCode, 0) << exported.out;
  EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n  Company\n  Person\n  V\n");
  expectFiles(dir.path(), commonTests + "/goldens/example", {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"});
  EXPECT_NO_THROW(writer.commit());
}

TEST(Panelexport, DatabaseWithoutViewTablesIsRefusedAndTheLastExportStays) {
  struct Case {
    const char* what;
    std::string database;
  };
  TempDir dir;
  ::mkdir(dir.file("out").c_str(), 0700);
  ASSERT_EQ(run("panelimport", dir.path(), dir.file("v.db"), {fixtures + "/v.vdf"}).exitCode, 0);
  ASSERT_EQ(run("panelexport", dir.file("out"), dir.file("v.db"), {}).exitCode, 0);
  const std::vector<std::string> names = {"viewdat1.cpp", "viewdata.cpp", "viewdata.hpp"};
  std::map<std::string, std::string> exported;
  for (const auto& name : names) exported[name] = readFile(dir.file("out/" + name));

  testing_support::writeFile(dir.file("empty.db"), "");
  {
    objstore::Database repository(dir.file("r.db"));
    // Rollback-journal mode leaves this SQLite database a single file, so the listing check below
    // sees no side file from its making.
    repository.execute("PRAGMA journal_mode=DELETE; CREATE TABLE part(id INTEGER PRIMARY KEY, name TEXT);"
                       "INSERT INTO part(name) VALUES('p')");
  }
  const Case cases[] = {
      {"zero-byte file", dir.file("empty.db")},
      {"null device", "/dev/null"},
      {"database of other tables", dir.file("r.db")},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The database is read before and after, and both folders are listed, so the refusal is shown
    // to change nothing: neither the database, nor anything beside it, nor the earlier export.
    std::optional<std::string> before = testing_support::tryReadFile(test.database);
    std::vector<std::string> folder = testing_support::listFolder(dir.path());
    RunResult refused = run("panelexport", dir.file("out"), test.database, {});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "database " + test.database + ": no view tables\n");
    EXPECT_EQ(testing_support::listFolder(dir.file("out")), names);
    for (const auto& name : names) EXPECT_EQ(readFile(dir.file("out/" + name)), exported[name]) << name;
    EXPECT_EQ(testing_support::tryReadFile(test.database), before);
    EXPECT_EQ(testing_support::listFolder(dir.path()), folder);
  }
}

// The editor makes a repository with its own tables; the view tables come
// with the first view tool that writes. Until then it holds no views.
TEST(Panelexport, TheEditorsRepositoryWithoutViewTablesExportsAnEmptyTable) {
  TempDir dir;
  // RV_DATABASE is set in this process only long enough for the editor's database singleton to
  // create the repository, whose connection is closed before panelexport runs.
  const std::string repository = dir.file("repository.db");
  ::setenv("RV_DATABASE", repository.c_str(), 1);
  zalcache::Database::instance();
  zalcache::Database::closeInstance();
  ::unsetenv("RV_DATABASE");
  RunResult exported = run("panelexport", dir.path(), repository, {});
  EXPECT_EQ(exported.exitCode, 0) << exported.out;
  EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n");
  expectFiles(dir.path(), commonTests + "/goldens/empty", {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"});
  objstore::Database database(repository);
  // No table named like view% exists afterwards: the export wrote none of its tables into the
  // repository.
  auto tables = database.prepare("SELECT count(*) FROM sqlite_master WHERE name LIKE 'view%'");
  tables.step();
  EXPECT_EQ(tables.integer(0), 0) << "the export only reads";
}

// Standard output that cannot be written fails the run, which says so on
// standard error.
TEST(Panelexport, AFullStandardOutputFailsTheRun) {
  TempDir dir;
  createViewDatabase(dir.file("v.db"));
  // The shell runs the program given as $0 with standard output on /dev/full, where every write
  // fails.
  RunResult full = testing_support::runProgram(
      {"/bin/sh", "-c", "exec \"$0\" >/dev/full", testing_support::buildProgram("panelexport")},
      {dir.path(), "", {{"RV_DATABASE", dir.file("v.db")}}, {"RV_METADATA", "RV_VIEWS"}});
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err.rfind("panelexport: cannot write standard output", 0), 0u) << full.err;
}

TEST(Panelexport, GeneratedSourcesCompileAndRebuildTheStoredViews) {
  TempDir dir;
  std::string db = dir.file("v.db");
  ASSERT_EQ(run("panelimport", dir.path(), db,
                {fixtures + "/person.vdf", fixtures + "/v.vdf", fixtures + "/order.vdf"})
                .exitCode,
            0);
  ASSERT_EQ(run("panelexport", dir.path(), db, {}).exitCode, 0);

  std::string stored;
  {
    objstore::Database database(db);
    lumpane::ViewStore store(database);
    database.begin(objstore::TransactionType::read);
    std::map<std::string, std::string> byTableName;
    // Each stored view's dump, keyed by table name so that the concatenation comes out in that
    // order, is what the rebuilt program must print.
    for (auto* view : store.viewsByName()) {
      byTableName[view_dump::tableName(*view)] = view_dump::dumpView(*view, view->_get_adImpName().value_or(""));
    }
    for (const auto& [name, dump] : byTableName) stored += dump;
    // Ends the read transaction without changes.
    database.abort();
  }
  // The generated sources are compiled with the view library, the definition-file reader and
  // roundtrip_main.cpp into one program, with warnings off.
  RunResult compiled = testing_support::runProgram(
      {VELM_CXX, "-std=c++20", "-w", "-I" + source + "/outside/zalpanes", "-I" + source + "/outside/zalpanes/layer",
       "-I" + source + "/common/viewdef", "-I" + commonTests, "-o", dir.file("rebuilt"), dir.file("viewdata.cpp"),
       dir.file("viewdat1.cpp"), fixtures + "/roundtrip_main.cpp", source + "/outside/zalpanes/layer/dllview.cpp",
       source + "/outside/zalpanes/layer/view_library.cpp", source + "/common/viewdef/view_lexer.cpp",
       source + "/common/viewdef/view_file.cpp"});
  ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
  // RV_VIEWS is unset so the rebuilt program sees no definition file from the caller's environment
  // beside its compiled tables.
  RunResult rebuilt = testing_support::runProgram({dir.file("rebuilt")}, {dir.path(), "", {}, {"RV_VIEWS"}});
  EXPECT_EQ(rebuilt.exitCode, 0);
  EXPECT_EQ(rebuilt.out, stored);
  // The fixtures must include a back reference, so the round trip covers that form and not only
  // plain elements.
  EXPECT_NE(stored.find("back -> ^Customer"), std::string::npos) << stored;
}

namespace {

// Runs panelexport in `folder` as the user `user`, on `database`.
RunResult exportAsUser(uid_t user, const std::string& folder, const std::string& database) {
  // Output goes through files in a folder writable by all, since the child opens them after giving
  // up root.
  TempDir streams;
  ::chmod(streams.path().c_str(), 0777);
  pid_t child = ::fork();
  if (child == 0) {
    // Group before user: once the user id is dropped, the process can no longer change its group;
    // 126 marks this step's failure and 127 a failed chdir or exec.
    if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(126);
    int out = ::open(streams.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(streams.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::setenv("RV_DATABASE", database.c_str(), 1);
    ::unsetenv("RV_METADATA");
    std::string program = testing_support::buildProgram("panelexport");
    char* argv[] = {program.data(), nullptr};
    ::execv(argv[0], argv);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  RunResult result;
  // A child killed by a signal is mapped to 128 plus the signal, as shells report it.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = testing_support::tryReadFile(streams.file("out")).value_or("");
  result.err = testing_support::tryReadFile(streams.file("err")).value_or("");
  return result;
}

}  // namespace

// A repository that the user may only read is exported as any other: in a
// folder the user may not write (where the files that readers of the
// database share cannot be made), and as a file the user may not write.
TEST(Panelexport, ARepositoryTheUserMayOnlyReadIsExported) {
  // Only root can switch to another user id.
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root to act as another user";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string repository = dir.file("repository"), db = repository + "/v.db";
  ::mkdir(repository.c_str(), 0755);
  ASSERT_EQ(run("panelimport", dir.path(), db, {fixtures + "/person.vdf", fixtures + "/order.vdf"}).exitCode, 0);
  const std::string own = dir.file("own");
  ::mkdir(own.c_str(), 0755);
  ASSERT_EQ(run("panelexport", own, db, {}).exitCode, 0);
  // 0555 lets no one create the readers' shared files beside the database; 01777 lets anyone
  // create them, but only owners may remove them. In both cases the database file stays 0644 and
  // is owned by root, so user 65534 may only read it.
  for (mode_t folderMode : {mode_t(0555), mode_t(01777)}) {
    SCOPED_TRACE(folderMode);
    ::chmod(repository.c_str(), folderMode);
    ::chmod(db.c_str(), 0644);
    // chmod after mkdir sets 0777 whatever the umask removed from mkdir's mode.
    const std::string out = dir.file("out" + std::to_string(folderMode));
    ::mkdir(out.c_str(), 0777);
    ::chmod(out.c_str(), 0777);
    // Each export as the other user must succeed silently and write the same files as root's own
    // export.
    RunResult exported = exportAsUser(65534, out, db);
    EXPECT_EQ(exported.exitCode, 0) << exported.out << exported.err;
    EXPECT_EQ(exported.err, "");
    for (const char* name : {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp"})
      EXPECT_EQ(testing_support::tryReadFile(out + "/" + name), testing_support::tryReadFile(own + "/" + name)) << name;
  }
}
