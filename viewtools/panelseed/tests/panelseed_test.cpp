// panelseed as a program: the default views of hand-written class metadata,
// patterns and batches, failed classes that keep their old view, the class
// stack limit, reruns, missing metadata, and several seeders and loaders
// writing one database at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <future>
#include <latch>

#include "testing/test_files.h"
#include "view_dump.h"
#include "view_store.h"

using testing_support::readFile;
using testing_support::RunResult;
using testing_support::TempDir;

namespace {

const std::string source = VELM_SOURCE_DIR;
// Two body files joined by a colon, the form RV_METADATA takes; tests that pass no metadata of
// their own read the classes of both.
const std::string shopMetadata = source + "/outside/zalcore/layer/tests/fixtures/shop_body.cpp:" + VELM_TEST_DIR +
                                 "/fixtures/more_body.cpp";

// Runs the built program in dir with the given arguments after its path, always against dir's
// v.db. RV_METADATA is removed from the inherited environment and set again only when metadata is
// non-empty, so an empty string runs with no RV_METADATA at all.
RunResult run(const TempDir& dir, const std::string& program, std::vector<std::string> args,
              const std::string& metadata = shopMetadata) {
  args.insert(args.begin(), testing_support::buildProgram(program));
  std::map<std::string, std::string> env = {{"RV_DATABASE", dir.file("v.db")}};
  if (!metadata.empty()) env["RV_METADATA"] = metadata;
  return testing_support::runProgram(args, {dir.path(), "", env, {"RV_METADATA"}});
}

std::string dumpAll(const TempDir& dir) {
  objstore::Database db(dir.file("v.db"));
  lumpane::ViewStore store(db);
  std::string out;
  db.runRetried(objstore::TransactionType::read, [&] {
    // The body can run more than once when the read is retried, so output from an attempt that did
    // not finish is dropped first.
    out.clear();
    for (auto* view : store.viewsByName()) out += view_dump::dumpView(*view, view->_get_adImpName());
  });
  return out;
}

// Opens a connection of its own and reads only the first column of the first row; every query
// passed here is written to yield exactly one row.
int64_t count(const TempDir& dir, const char* sql) {
  objstore::Database db(dir.file("v.db"));
  auto rows = db.prepare(sql);
  rows.step();
  return rows.integer(0);
}

// Metadata tables of classes whose members are given as rows.
std::string metadataTable(const std::string& cls, const std::string& parent, const std::vector<std::string>& rows) {
  // Writes the two tables the schema emitter puts in a body file: the member rows closed by a zero
  // row, then the class record with its create function, name, parent and size, pointing at those
  // rows. For example, metadataTable("Link", "ADLink", {}) gives a class with no members whose
  // parent is ADLink.
  std::string text = "static ADObject_memberData _attr_" + cls + "[] = {\n";
  for (const auto& row : rows) text += "  " + row + ",\n";
  text += "  {0,0,0,0,0}\n};\n\nstatic ADObject_metaData _meta_" + cls + "(\n  (cFn *) &" + cls +
          "::_create,\n  (vFn *) 0,\n  (extFn *) 0,\n  \"" + cls + "\",\n  0,\n  \"" + parent + "\",\n  sizeof(" + cls +
          "),\n  _attr_" + cls + "\n);\n\n";
  return text;
}

// Every hand-written body below starts with this RVPart table, since without RVPart the seeder
// stops before storing anything; RVPart then counts as a part class itself and gets a view too.
const std::string partTable = metadataTable("RVPart", "ADObject", {"{\"adName\", \"char *\", \"\", \"\", ADObject::STAR}"});

}  // namespace

// No pattern means "*", so every part class is seeded, with RVPart last because the matching list
// is the descendants followed by the root. Broken fails on its undefined type, giving status 1.
// Loose's undefined link class is only a warning, and its view is still made.
TEST(Panelseed, BuildsTheDefaultViewOfEveryPartClass) {
  TempDir dir;
  RunResult seeded = run(dir, "panelseed", {});
  EXPECT_EQ(seeded.exitCode, 1);
  EXPECT_EQ(seeded.out,
            "Processing Doc\nProcessing Chapter\nProcessing Appendix\nProcessing Folder\nProcessing Broken\n"
            "  -- errorx: reference to an undefined type: Ghost\nProcessing Loose\n"
            "  -- Warning: reference to an undefined class: MissingLink\nProcessing RVPart\n");
  EXPECT_EQ(dumpAll(dir), readFile(std::string(VELM_TEST_DIR) + "/goldens/shop_views.txt"));
}

TEST(Panelseed, MatchesThePatternAndCommitsInBatches) {
  TempDir dir;
  // The pattern ?o* matches names whose second letter is o: Doc, Folder and Loose, giving 3 views.
  // With batches of 2, the empty line after Folder marks the first commit; Loose is committed
  // alone at the end, with no empty line.
  RunResult seeded = run(dir, "panelseed", {"-2", "-q", "?o*"});
  EXPECT_EQ(seeded.exitCode, 0);
  EXPECT_EQ(seeded.out,
            "\nTransaction batch size set to 2.\n\nUnrecognized option \"-q\" ignored.\n"
            "Processing Doc\nProcessing Folder\n\nProcessing Loose\n"
            "  -- Warning: reference to an undefined class: MissingLink\n");
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), 3);
  // A first argument starting with ? prints the usage and stores nothing.
  EXPECT_EQ(run(dir, "panelseed", {"?"}).out, "Usage: " + testing_support::buildProgram("panelseed") +
                                                  " [-<n>] [classNamePattern]\n");
  // A second pattern is misuse, refused with the usage before anything is stored.
  RunResult second = run(dir, "panelseed", {"-2", "C*", "D*"});
  // Status 2 comes from refuseCommandLine, and the count still being 3 shows that the refused run
  // wrote nothing.
  EXPECT_EQ(second.exitCode, 2);
  EXPECT_EQ(second.err, testing_support::buildProgram("panelseed") + ": one class-name pattern at most: D* is a second\n"
                        "Usage: " + testing_support::buildProgram("panelseed") + " [-<n>] [classNamePattern]\n"
                        "(-h: what it does)\n");
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), 3);
}

TEST(Panelseed, FailedClassKeepsItsOldViewAndTheBatchGoesOn) {
  TempDir dir;
  // The imported Broken view has a user name and a hand-made list. Seeding Broken fails on Ghost
  // and its savepoint is rolled back, so the imported view must come through unchanged.
  testing_support::writeFile(dir.file("broken.vdf"), "interface Broken { adViewDefn = (Hand : x); adUserName = mine; }\n");
  ASSERT_EQ(run(dir, "panelimport", {"broken.vdf"}).exitCode, 0);
  // With batches of 3, Broken fails while Folder is already in the same open transaction. Only
  // Broken's savepoint is rolled back and the batch goes on, so Folder and Loose still get their
  // views.
  RunResult seeded = run(dir, "panelseed", {"-3"});
  EXPECT_EQ(seeded.exitCode, 1);
  std::string views = dumpAll(dir);
  EXPECT_NE(views.find("view BROKEN imp - user \"mine\" tool -\n  list Hand link 0\n    x\n"), std::string::npos)
      << views;
  EXPECT_NE(views.find("view FOLDER"), std::string::npos);
  EXPECT_NE(views.find("view LOOSE"), std::string::npos);
  // No list is left whose root view does not exist: neither the rolled-back build nor the old list
  // it had deleted leaves a list without its view.
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_list WHERE root_view NOT IN (SELECT id FROM view_type)"), 0);
}

TEST(Panelseed, RerunGivesNewListsAndLeavesOtherViewsAlone) {
  TempDir dir;
  // The imported person view never matches the Doc pattern and must stay exactly as imported.
  ASSERT_EQ(run(dir, "panelimport", {source + "/viewtools/common/tests/fixtures/person.vdf"}).exitCode, 0);
  ASSERT_EQ(run(dir, "panelseed", {"Doc"}).exitCode, 0);
  std::string first = dumpAll(dir);
  int64_t lists = count(dir, "SELECT count(*) FROM view_list");
  int64_t elems = count(dir, "SELECT count(*) FROM view_elem");
  int64_t oldList = count(dir, "SELECT list_id FROM view_type WHERE name='Doc'");
  // The rerun deletes Doc's old list before building the new one. The dump and the row counts
  // therefore stay the same, but Doc points at a new list id.
  ASSERT_EQ(run(dir, "panelseed", {"Doc"}).exitCode, 0);
  EXPECT_EQ(dumpAll(dir), first);
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_list"), lists);
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_elem"), elems);
  EXPECT_NE(count(dir, "SELECT list_id FROM view_type WHERE name='Doc'"), oldList);
  EXPECT_NE(first.find("view PERSON imp \"PersonView\""), std::string::npos);
}

namespace {

// Every stored row of the view tables with its id and the type of each
// value, and the next ids the tables hand out.
std::string dumpRows(const TempDir& dir) {
  // quote() keeps NULL, text and numbers apart. sqlite_sequence holds the highest id each
  // AUTOINCREMENT table has handed out, so a change in which ids get used also changes the dump.
  const char* const queries[] = {
      "SELECT 'type '||id||' '||quote(name)||' '||quote(imp_name)||' '||quote(user_name)||' '||quote(owning_tool)"
      "||' '||quote(list_id) FROM view_type ORDER BY id",
      "SELECT 'list '||id||' '||quote(root_view)||' '||quote(class_name)||' '||quote(link_object) FROM view_list"
      " ORDER BY id",
      "SELECT 'elem '||id||' '||quote(root_view)||' '||quote(owner_list)||' '||quote(seq)||' '||quote(attrib_name)"
      "||' '||quote(attrib_view_name)||' '||quote(derived)||' '||quote(nested_list)||' '||quote(view_ref)"
      " FROM view_elem ORDER BY id",
      "SELECT 'sequence '||name||' '||seq FROM sqlite_sequence ORDER BY name",
  };
  objstore::Database db(dir.file("v.db"));
  std::string out;
  for (const char* sql : queries) {
    auto rows = db.prepare(sql);
    while (rows.step()) out += *rows.text(0) + "\n";
  }
  return out;
}

}  // namespace

// The golden file fixes the row ids too, so a change in the order in which rows are created or
// deleted shows up here even when the views look the same.
TEST(Panelseed, StoresTheSameRowsWithTheSameIdsRunAfterRun) {
  // An imported view, a batch with a failed class, a rerun of one class and
  // a failed class alone: the rows and the ids they get are fixed.
  TempDir dir;
  testing_support::writeFile(dir.file("broken.vdf"), "interface Broken { adViewDefn = (Hand : x); adUserName = mine; }\n");
  ASSERT_EQ(run(dir, "panelimport", {"broken.vdf"}).exitCode, 0);
  EXPECT_EQ(run(dir, "panelseed", {"-3"}).exitCode, 1);
  EXPECT_EQ(run(dir, "panelseed", {"Doc"}).exitCode, 0);
  EXPECT_EQ(run(dir, "panelseed", {"Broken"}).exitCode, 1);
  EXPECT_EQ(dumpRows(dir), readFile(std::string(VELM_TEST_DIR) + "/goldens/shop_rows.txt"));
}

TEST(Panelseed, ClassStackOverNinetyNineListsFailsTheClass) {
  TempDir dir;
  // C1 to C101 each point through Link to the next class; C101 has no member, so the chain ends
  // there.
  std::string body = partTable + metadataTable("Link", "ADLink", {});
  for (int i = 1; i <= 101; ++i) {
    std::vector<std::string> rows;
    if (i < 101) {
      rows.push_back("{\"next\", \"C" + std::to_string(i + 1) +
                     "\", \"Link\", \"\", ADObject::REL | ADObject::RELOBJ | ADObject::CONT}");
    }
    body += metadataTable("C" + std::to_string(i), "RVPart", rows);
  }
  testing_support::writeFile(dir.file("chain.cpp"), body);
  // Building C1 puts C1 to C100 on the class stack, one entry per nested class. The Link list in
  // between is popped before the next class is reached. The check for C101 therefore finds 100
  // entries, more than 99, and the class fails.
  RunResult failed = run(dir, "panelseed", {"C1"}, dir.file("chain.cpp"));
  EXPECT_EQ(failed.exitCode, 1);
  std::string expected =
      "Processing C1\n  -- errorx: class stack limit exceeded\n     Attempting to add: C101\n"
      "     Current classes on the stack:\n";
  for (int i = 1; i <= 100; ++i) expected += "       C" + std::to_string(i) + "\n";
  EXPECT_EQ(failed.out, expected + "\n");
  // The failed class was the only one in its transaction, so the transaction is aborted and no
  // view is left.
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), 0);
  // Seeding from C2, the stack holds only C2 to C100, 99 entries, when C101 is checked, which is
  // within the limit.
  EXPECT_EQ(run(dir, "panelseed", {"C2"}, dir.file("chain.cpp")).exitCode, 0);
}

// A class whose name the view table cannot take gets no view, so that the
// next export is not refused; the other classes get theirs.
TEST(Panelseed, ClassNamedLikeAViewTableWordFailsAndTheExportStillRuns) {
  TempDir dir;
  // The seeder's view-name check refuses free before any transaction begins; Kept, after it, is
  // seeded as usual.
  const std::string body = partTable + metadataTable("free", "RVPart", {}) + metadataTable("Kept", "RVPart", {});
  testing_support::writeFile(dir.file("names.cpp"), body);
  RunResult seeded = run(dir, "panelseed", {}, dir.file("names.cpp"));
  EXPECT_EQ(seeded.exitCode, 1) << seeded.out;
  EXPECT_NE(seeded.out.find("Processing free\n  -- errorx: view name \"free\" is reserved"), std::string::npos)
      << seeded.out;
  // RVPart, itself a part class, and Kept.
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), 2);
  // The export succeeds because no view named free was stored.
  RunResult exported = run(dir, "panelexport", {});
  EXPECT_EQ(exported.exitCode, 0) << exported.out << exported.err;
}

TEST(Panelseed, FailureCountNeverReadsAsSuccess) {
  TempDir dir;
  std::string body = partTable;
  // There are 300 classes, each failing on the undefined type Ghost. seedViews clamps the count to
  // 255; unclamped, 300 would reach the shell as 300 mod 256 = 44, and 256 failures as 0.
  for (int i = 0; i < 300; ++i) {
    body += metadataTable("B" + std::to_string(i), "RVPart",
                          {"{\"ghost\", \"Ghost\", \"L\", \"\", ADObject::REL | ADObject::RELOBJ | ADObject::CONT}"});
  }
  testing_support::writeFile(dir.file("broken.cpp"), body);
  EXPECT_EQ(run(dir, "panelseed", {"B*"}, dir.file("broken.cpp")).exitCode, 255);
}

TEST(Panelseed, MissingPartClassIsAnErrorBeforeAnyChange) {
  TempDir dir;
  // Without any metadata, that is the cause named, not the part class: none
  // named, or files that hold none.
  TempDir inputs;
  testing_support::writeFile(inputs.file("empty.cpp"), "");
  testing_support::writeFile(inputs.file("plain.cpp"), "int main() { return 0; }\n");
  // None of these gives the kernel any class metadata: no RV_METADATA, an empty list of files, an
  // empty file, an empty device, and C++ with no tables.
  for (const std::string& metadata :
       {std::string(), std::string(":"), inputs.file("empty.cpp"), std::string("/dev/null"), inputs.file("plain.cpp")}) {
    SCOPED_TRACE(metadata);
    RunResult none = run(dir, "panelseed", {}, metadata);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out,
              "  RV_METADATA names no body file with metadata tables: set it to the schema\n"
              "  emitter's body files (abc.cpp), colon-separated, among them the file that holds\n"
              "  RVPart's metadata table (the examples' qorwglo.cpp).\n");
    EXPECT_EQ(none.err, "");
  }
  // With metadata of other classes only, the part class is what is missing.
  testing_support::writeFile(dir.file("other.cpp"), metadataTable("Other", "ADObject", {}));
  RunResult run1 = run(dir, "panelseed", {}, dir.file("other.cpp"));
  EXPECT_EQ(run1.exitCode, 1);
  EXPECT_EQ(run1.out,
            "  RVPart, the root of every part class, is in no body file of RV_METADATA: add the\n"
            "  file that holds its metadata table (the examples' qorwglo.cpp) to RV_METADATA.\n");
  EXPECT_EQ(run1.err, "");
  // A class with metadata twice is said on standard output too, with the rest.
  testing_support::writeFile(dir.file("again.cpp"), metadataTable("Other", "ADObject", {}));
  // The duplicate notice starts the output, but RVPart is still missing, so the run fails.
  RunResult twice = run(dir, "panelseed", {}, dir.file("other.cpp") + ":" + dir.file("again.cpp"));
  EXPECT_EQ(twice.exitCode, 1);
  EXPECT_EQ(twice.out.rfind("zalcore: class Other has metadata twice; the first is used\n", 0), 0u) << twice.out;
  EXPECT_EQ(twice.err, "");
  // Removing both files leaves dir empty for the listFolder checks below.
  std::remove(dir.file("again.cpp").c_str());
  std::remove(dir.file("other.cpp").c_str());
  // A named file that cannot be read is reported with its path.
  RunResult broken = run(dir, "panelseed", {}, dir.file("missing.cpp"));
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.out, dir.file("missing.cpp") + ": cannot read the class metadata\n");
  // A run that stores nothing makes no database.
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{});
  // With the shop metadata but a pattern that matches no part class, seedViews returns 0 before
  // creating the view store, so no database file appears either.
  RunResult none = run(dir, "panelseed", {"NoSuchClass*"});
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{}) << "nor one whose pattern matches no class";
}

namespace {

// Twenty part classes, each with a plain member and a reference to the next
// one through a link class, so that every view nests another.
std::string chainedClasses() {
  // Each K class points to the next, and K19 points back to K0 since (19 + 1) % 20 = 0. Every
  // build therefore comes round to a class already on the stack and reuses its list.
  std::string body = partTable + metadataTable("Next", "ADLink", {});
  for (int i = 0; i < 20; ++i) {
    body += metadataTable("K" + std::to_string(i), "RVPart",
                          {"{\"size\", \"long\", \"\", \"\", ADObject::STDTYPE}",
                           "{\"next\", \"K" + std::to_string((i + 1) % 20) +
                               "\", \"Next\", \"\", ADObject::REL | ADObject::RELOBJ | ADObject::CONT}"});
  }
  return body;
}

constexpr int filesPerLoader = 15;

}  // namespace

TEST(Panelseed, SeedersAndLoadersRunningAtOnceAllSucceed) {
  struct Case {
    int loaders;
    int seeders;
  };
  // Loaders alone, seeders alone, and both together, each in small and large numbers.
  const Case cases[] = {{2, 0}, {8, 0}, {0, 2}, {0, 8}, {4, 4}};
  TempDir reference;
  testing_support::writeFile(reference.file("classes.cpp"), chainedClasses());
  // A seeder alone in a fresh database gives the row counts that any number of concurrent seeders
  // must end with, since a rerun replaces a class's list rather than adding one.
  ASSERT_EQ(run(reference, "panelseed", {}, reference.file("classes.cpp")).exitCode, 0);
  const int64_t seededViews = count(reference, "SELECT count(*) FROM view_type");
  const int64_t seededLists = count(reference, "SELECT count(*) FROM view_list");
  const int64_t seededElems = count(reference, "SELECT count(*) FROM view_elem");
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.loaders) + " loaders, " + std::to_string(test.seeders) + " seeders");
    TempDir dir;
    std::string metadata = reference.file("classes.cpp");
    std::vector<std::vector<std::string>> loaderArgs(test.loaders);
    for (int k = 0; k < test.loaders; ++k) {
      for (int i = 0; i < filesPerLoader; ++i) {
        std::string name = "L" + std::to_string(k) + "_" + std::to_string(i);
        testing_support::writeFile(dir.file(name + ".vdf"), "interface " + name + " { adViewDefn = (C : a); }\n");
        loaderArgs[k].push_back(name + ".vdf");
      }
    }
    // A connection of our own stays open, so that the log outlives the runs.
    objstore::Database watcher(dir.file("v.db"));
    lumpane::ViewStore store(watcher);
    // Every process waits at the latch, so all of them start writing at about the same time.
    std::latch start(test.loaders + test.seeders);
    std::vector<std::future<RunResult>> runs;
    for (int k = 0; k < test.loaders + test.seeders; ++k) {
      bool loader = k < test.loaders;
      runs.push_back(std::async(std::launch::async, [&, k, loader] {
        start.arrive_and_wait();
        // Each loader runs panelimport on its own 15 files; every seeder seeds the same twenty
        // classes.
        return loader ? run(dir, "panelimport", loaderArgs[k]) : run(dir, "panelseed", {}, metadata);
      }));
    }
    for (auto& each : runs) {
      RunResult result = each.get();
      // Every run must end with status 0 even though the others write the same database.
      EXPECT_EQ(result.exitCode, 0) << result.out;
    }
    // Each imported file adds exactly one view, one list and one element. The seeders add the
    // reference counts once, however many of them ran.
    int64_t loaded = int64_t{test.loaders} * filesPerLoader;
    bool seeded = test.seeders > 0;
    EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), loaded + (seeded ? seededViews : 0));
    EXPECT_EQ(count(dir, "SELECT count(*) FROM view_list"), loaded + (seeded ? seededLists : 0));
    EXPECT_EQ(count(dir, "SELECT count(*) FROM view_elem"), loaded + (seeded ? seededElems : 0));
    // No view is left without a list.
    EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type WHERE list_id IS NULL"), 0);

    // A TRUNCATE checkpoint copies the log into the database and empties it; its first column is 0
    // only when no other connection kept it from finishing.
    auto checkpoint = watcher.prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.step());
    EXPECT_EQ(checkpoint.integer(0), 0) << "the checkpoint could not finish";
    checkpoint.reset();
    struct stat log {};
    ASSERT_EQ(::stat(dir.file("v.db-wal").c_str(), &log), 0);
    // An empty log shows that every run ended its transactions and let go of the database.
    EXPECT_EQ(log.st_size, 0);
  }
}

// A database that cannot grow (here the file-size limit) fails the run with
// the database's name and the cause in plain words, and stores nothing.
TEST(Panelseed, ADatabaseThatCannotGrowIsNamedWithTheCause) {
  TempDir dir;
  std::string body = partTable;
  for (int i = 0; i < 400; ++i) {
    body += metadataTable("Grown" + std::to_string(i), "RVPart",
                          {"{\"first\", \"long\", \"\", \"\", ADObject::STDTYPE}",
                           "{\"second\", \"char *\", \"\", \"\", ADObject::STAR}"});
  }
  testing_support::writeFile(dir.file("grown.cpp"), body);
  // runProgram is called directly so that a 48 KiB file-size limit can be set, which the 400
  // two-member classes outgrow; RV_METADATA names only the generated file.
  RunResult limited = testing_support::runProgram(
      {testing_support::buildProgram("panelseed")},
      {.workDir = dir.path(), .input = "", .setEnv = {{"RV_DATABASE", dir.file("v.db")}, {"RV_METADATA", dir.file("grown.cpp")}},
       .unsetEnv = {}, .fileSizeLimit = 48 * 1024});
  EXPECT_EQ(limited.exitCode, 1);
  EXPECT_NE(limited.out.find("database " + dir.file("v.db") + ": cannot write the database: "),
            std::string::npos)
      << limited.out;
  // The failure leaves no view_type row behind.
  EXPECT_EQ(count(dir, "SELECT count(*) FROM view_type"), 0);
}
