// panelimport as a program: its messages and exit codes, files committed in
// batches, a syntax error or a busy database that leaves the open batch
// uncommitted, and a loader killed or signalled in the middle of a batch.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "testing/test_files.h"
#include "view_dump.h"
#include "view_store.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// Shared fixture folder in the source tree; the example file person.vdf is read from it.
const std::string fixtures = std::string(VELM_SOURCE_DIR) + "/viewtools/common/tests/fixtures";

// Runs the built panelimport with args after the program name and with the temp folder as working
// directory, so relative names such as f1 resolve there; RV_DATABASE is set to views.db in that
// folder, overriding any value given in env.
RunResult import(const TempDir& dir, std::vector<std::string> args, std::map<std::string, std::string> env = {}) {
  args.insert(args.begin(), testing_support::buildProgram("panelimport"));
  env["RV_DATABASE"] = dir.file("views.db");
  return testing_support::runProgram(args, {dir.path(), "", env, {}});
}

// The names of the stored views that have a list, in name order.
std::string storedViews(const TempDir& dir) {
  objstore::Database db(dir.file("views.db"));
  lumpane::ViewStore store(db);
  std::string names;
  // Clearing inside the lambda keeps a retried read transaction from listing the names twice.
  db.runRetried(objstore::TransactionType::read, [&] {
    names.clear();
    for (auto* view : store.viewsByName()) {
      // Views stored only as link targets have no list and are skipped, as Company in the example
      // file is.
      if (view->_get_adViewList()) names += *view->_get_adViewName() + " ";
    }
  });
  return names;
}

// Writes f1 to fcount, each defining Vi with one list C holding a; a later call rewrites the same
// files with the same text.
void writeViews(const TempDir& dir, int count) {
  for (int i = 1; i <= count; ++i) {
    testing_support::writeFile(dir.file("f" + std::to_string(i)),
                               "interface V" + std::to_string(i) + " { adViewDefn = (C : a); }\n");
  }
}

}  // namespace

TEST(Panelimport, UsageTextAfterQuestionMarkAndMisuseWithoutArguments) {
  TempDir dir;
  const std::string usage = "Usage: " + testing_support::buildProgram("panelimport") + " [-<n>] [-nowarn] file.vdf...\n";
  // Any first argument starting with "?" gives the usage on standard output and exit 4, even when
  // a file follows it.
  for (auto args : {std::vector<std::string>{"?"}, {"?x", "f"}}) {
    RunResult run = import(dir, args);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.out, usage);
  }
  // Without a file the command line is misuse: the usage on standard error, exit 2.
  RunResult none = import(dir, {});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, testing_support::buildProgram("panelimport") + ": no view definition file given\n" + usage +
                          "(-h: what it does)\n");
  // Neither path reaches the database, so no database file is created.
  EXPECT_FALSE(testing_support::fileExists(dir.file("views.db")));
}

TEST(Panelimport, LoadsTheExampleFileAsDefined) {
  TempDir dir;
  RunResult run = import(dir, {fixtures + "/person.vdf"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "\nProcessing " + fixtures + "/person.vdf\nWarning: Duplicate identifier \"name\" found on line 2.\n");
  objstore::Database db(dir.file("views.db"));
  lumpane::ViewStore store(db);
  // A read transaction around the lookups; the abort at the end releases it without writing.
  db.begin(objstore::TransactionType::read);
  EXPECT_EQ(view_dump::dumpView(*store.findView("Person"), store.findView("Person")->_get_adImpName()),
            "view PERSON imp \"PersonView\" user \"Person details\" tool \"Modeler\"\n"
            "  list Person link 0\n"
            "    name\n"
            "    age as \"years\" #0\n"
            "    employer -> view Company\n"
            "    children ->\n"
            "      list Person link 0\n"
            "        name\n"
            "        parent -> ^Person\n");
  // Company is stored only as the target of employer, with no imp name, user name, tool or list.
  EXPECT_EQ(view_dump::dumpView(*store.findView("Company"), std::nullopt), "view Company imp - user - tool -\n");
  db.abort();
}

TEST(Panelimport, CommitsInBatchesAndPrintsTheirEnds) {
  TempDir dir;
  writeViews(dir, 7);
  // Trace with -nowarn and -3: Processing lines have no leading blank line; after f3 and after f6
  // the batch commits and prints a blank line; f7 is left open, -x and missing are reported, and
  // the final commit of f7 prints nothing. The missing file makes the exit code 1.
  RunResult run = import(dir, {"-nowarn", "-3", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "-x", "missing"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "\nTransaction batch size set to 3.\nProcessing f1\nProcessing f2\nProcessing f3\n\n"
            "Processing f4\nProcessing f5\nProcessing f6\n\nProcessing f7\n"
            "\nUnrecognized option \"-x\" ignored.\n\nUnable to open missing\n");
  // f7 is committed at the end of the run despite the earlier open failure.
  EXPECT_EQ(storedViews(dir), "V1 V2 V3 V4 V5 V6 V7 ");

  RunResult late = import(dir, {"f1", "-nowarn", "-2", "f2", "f3"});
  // f1 loads with warnings still on and batch size 1, so its commit prints no blank line; -nowarn
  // and -2 apply only to f2 and f3, whose commit after f3 prints one.
  EXPECT_EQ(late.out, "\nProcessing f1\n\nTransaction batch size set to 2.\nProcessing f2\nProcessing f3\n\n");
  RunResult optionsOnly = import(dir, {"-0", "missing"});
  EXPECT_EQ(optionsOnly.exitCode, 1);
  // A batch size of 0 is accepted and echoed; no file loads, so only the open failure decides the
  // exit code.
  EXPECT_EQ(optionsOnly.out, "\nTransaction batch size set to 0.\n\nUnable to open missing\n");
}

TEST(Panelimport, SyntaxErrorLosesOnlyTheOpenBatch) {
  TempDir dir;
  writeViews(dir, 6);
  // f5 has a digit where a field name belongs, which the parser rejects at its second line.
  testing_support::writeFile(dir.file("f5"), "interface V5 {\nadViewDefn = (C : 9);\n}\n");
  RunResult run = import(dir, {"-nowarn", "-3", "f1", "f2", "f3", "f4", "f5", "f6"});
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.out.substr(run.out.find("Processing f5")),
            "Processing f5\nError found on line 2:\nadViewDefn = (C : 9);\n\n");
  // f1 to f3 were committed as the first batch; f4 shared the open batch with f5 and was aborted
  // with it, and f6 was never read.
  EXPECT_EQ(storedViews(dir), "V1 V2 V3 ");
}

TEST(Panelimport, EverySyntaxErrorPrintsItsLineAndEndsWithMinusOne) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"interface P {\nadViewDefn (P);\n}\n", "Error found on line 2:\nadViewDefn (P);\n\n"},
      {"interface P {\nadViewDefn = (P : a;\n}\n", "Error found on line 3:\n}\n\n"},
      {"interface P {\nadViewDefn = (P : 9);\n}\n", "Error found on line 2:\nadViewDefn = (P : 9);\n\n"},
      {"interface P {\nadViewDefn = (P : a -> &b);\n}\n", "Error found on line 2:\nadViewDefn = (P : a -> &b);\n\n"},
      {"interface P {\nadViewDefn = (P);\nadImpName = X", "Error found on line 3:\nadImpName = X\n"},
      {"interface P {\nadUserName = x;\n}\n", "Error found on line 4:\n\n"},
      {"view P { }\n", "Error found on line 2:\n\n"},
      {"", "Error found on line 1:\n\n"},
  };
  for (const auto& test : cases) {
    TempDir dir;
    testing_support::writeFile(dir.file("bad.vdf"), test.text);
    RunResult run = import(dir, {"-nowarn", "bad.vdf"});
    EXPECT_EQ(run.exitCode, 255) << test.text;
    // With -nowarn the Processing line has no leading blank line, both on the early empty-file
    // path and on the parser path.
    EXPECT_EQ(run.out, std::string("Processing bad.vdf\n") + test.message) << test.text;
    EXPECT_EQ(storedViews(dir), "");
  }
}

// An empty input alone is a syntax error at its first line, and the run
// makes no database for it.
TEST(Panelimport, AnEmptyFileOrDevNullAloneMakesNoDatabase) {
  // An empty regular file and /dev/null both give EOF at the first read, before any database is
  // opened.
  for (const std::string input : {"empty.vdf", "/dev/null"}) {
    TempDir dir;
    testing_support::writeFile(dir.file("empty.vdf"), "");
    RunResult run = import(dir, {input});
    EXPECT_EQ(run.exitCode, 255) << input;
    EXPECT_EQ(run.out, "\nProcessing " + input + "\nError found on line 1:\n\n");
    // Only the input file is in the folder: no database file was made.
    EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"empty.vdf"}) << input;
  }
}

TEST(Panelimport, BusyDatabaseEndsWithTheRetryMessageAndStoresNothing) {
  TempDir dir;
  writeViews(dir, 1);
  // The first run commits V1, so the database exists before another connection takes it.
  ASSERT_EQ(import(dir, {"f1"}).exitCode, 0);
  writeViews(dir, 2);
  objstore::Database holder(dir.file("views.db"));
  // This connection's update transaction stays open for the whole second run.
  holder.begin(objstore::TransactionType::update);
  RunResult run = import(dir, {"f2"}, {{"RV_BUSY_TIMEOUT", "5"}});
  holder.abort();
  EXPECT_EQ(run.exitCode, 1);
  // Processing f2 is printed before the failure, so the run got past opening the database; the
  // DatabaseError message follows and importViews exits 1.
  EXPECT_EQ(run.out,
            "\nProcessing f2\ndatabase " + dir.file("views.db") + ": The transaction was retried more than 10 times\n");
  // V2 is absent: only the first run's commit is stored.
  EXPECT_EQ(storedViews(dir), "V1 ");
}

namespace {

// Starts panelimport on a committed file and a pipe, feeds the pipe the
// first line of a definition and waits until the loader has read it, so that
// the loader stands in the middle of its batch; then sends the signal.
RunResult interruptMidBatch(const TempDir& dir, int signal) {
  // f2 and the pipe form one batch of two, so f2 is still uncommitted when the signal arrives.
  writeViews(dir, 2);
  std::string pipe = dir.file("pipe.vdf");
  // A FIFO lets the test decide when the loader's reads find more data, keeping it blocked in the
  // middle of the pipe file.
  if (::mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
  std::string program = testing_support::buildProgram("panelimport");
  std::vector<std::string> args = {program, "-2", "f2", pipe};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string dbEnv = "RV_DATABASE=" + dir.file("views.db");
  char* envp[] = {dbEnv.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output goes to a file in the folder, to be read once the process has ended.
  posix_spawn_file_actions_addopen(&actions, 1, dir.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Changes into the folder so that the relative name f2 opens there; this call is a glibc
  // extension.
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("spawn");
  // Opening a FIFO for writing blocks until the loader opens it for reading, and the loader does
  // that only after f2 has been loaded into the batch.
  int feed = ::open(pipe.c_str(), O_WRONLY);
  const char line[] = "interface Piped {\n";
  ssize_t written = ::write(feed, line, sizeof line - 1);
  EXPECT_EQ(written, ssize_t(sizeof line - 1));
  // Waits up to 500 rounds of 10 ms until the pipe holds no unread bytes, meaning the loader has
  // taken the first line.
  for (int waited = 0; waited < 500; ++waited) {
    int pending = 0;
    ::ioctl(feed, FIONREAD, &pending);
    if (pending == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Gives the loader further time after the bytes leave the pipe, before the signal is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, signal);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(feed);
  RunResult result;
  // A process ended by a signal is reported as 128 plus the signal number, as shells do; SIGKILL
  // gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = testing_support::readFile(dir.file("out"));
  return result;
}

std::string integrity(const TempDir& dir) {
  objstore::Database db(dir.file("views.db"));
  // SQLite's integrity check returns a single row reading ok when it finds no damage.
  auto check = db.prepare("PRAGMA integrity_check");
  check.step();
  return check.text(0).value_or("");
}

}  // namespace

TEST(Panelimport, KilledLoaderLeavesTheDatabaseAsItsLastCommit) {
  TempDir dir;
  writeViews(dir, 1);
  ASSERT_EQ(import(dir, {"f1"}).exitCode, 0);
  // SIGKILL cannot be caught, so no handler runs and the open batch is never committed.
  RunResult run = interruptMidBatch(dir, SIGKILL);
  EXPECT_EQ(run.exitCode, 128 + SIGKILL);
  EXPECT_NE(run.out.find("Processing " + dir.file("pipe.vdf")), std::string::npos) << run.out;
  EXPECT_EQ(integrity(dir), "ok");
  EXPECT_EQ(storedViews(dir), "V1 ");
  objstore::Database db(dir.file("views.db"));
  // Unlike storedViews, counting view_type rows also sees views without a list; one row is what
  // the first run left.
  auto count = db.prepare("SELECT count(*) FROM view_type");
  count.step();
  EXPECT_EQ(count.integer(0), 1);
}

TEST(Panelimport, SignalInTheMiddleOfABatchIsReportedAndCommitsNothing) {
  TempDir dir;
  writeViews(dir, 1);
  ASSERT_EQ(import(dir, {"f1"}).exitCode, 0);
  RunResult run = interruptMidBatch(dir, SIGSEGV);
  // The loader reports the signal on standard output and exits with code 8 instead of dying by the
  // signal.
  EXPECT_EQ(run.exitCode, 8);
  EXPECT_EQ(run.out.substr(run.out.find("Processing " + dir.file("pipe.vdf"))),
            "Processing " + dir.file("pipe.vdf") + "\nSignal 11 received\n");
  EXPECT_EQ(integrity(dir), "ok");
  EXPECT_EQ(storedViews(dir), "V1 ");
}

TEST(Panelimport, FolderArgumentCannotBeOpenedAndTheRunGoesOn) {
  TempDir dir;
  writeViews(dir, 2);
  ::mkdir(dir.file("folder").c_str(), 0700);
  RunResult run = import(dir, {"-nowarn", "f1", "folder", "f2"});
  EXPECT_EQ(run.exitCode, 1);
  // A folder is reported like a missing file; with batch size 1 each file commits by itself and no
  // blank lines are added.
  EXPECT_EQ(run.out, "Processing f1\n\nUnable to open folder\nProcessing f2\n");
  EXPECT_EQ(storedViews(dir), "V1 V2 ");
}

TEST(Panelimport, ExpandsWildcardsItselfAndTakesExistingNamesLiterally) {
  TempDir dir;
  writeViews(dir, 3);
  testing_support::writeFile(dir.file("f*"), "interface Star { adViewDefn = (C : a); }\n");
  testing_support::writeFile(dir.file("-g1"), "interface G1 { adViewDefn = (C : a); }\n");
  // f? matches f*, f1, f2 and f3 in that order; f* names an existing file and is taken as that
  // file, not expanded; *g1 matches -g1, which is loaded as a file despite its dash; x* matches
  // nothing and is tried as a name that cannot be opened.
  RunResult run = import(dir, {"-nowarn", "-5", "f?", "f*", "*g1", "x*"});
  EXPECT_EQ(run.exitCode, 1);
  // The second f* is the fifth file and fills the batch of 5, and the blank line marks that
  // commit; -g1 is committed at the end without one.
  EXPECT_EQ(run.out,
            "\nTransaction batch size set to 5.\nProcessing f*\nProcessing f1\nProcessing f2\nProcessing f3\n"
            "Processing f*\n\nProcessing -g1\n\nUnable to open x*\n");
  // Star was loaded twice but is listed once.
  EXPECT_EQ(storedViews(dir), "G1 Star V1 V2 V3 ");
}

TEST(Panelimport, DeepNestingIsASyntaxErrorNotACrash) {
  TempDir dir;
  std::string text = "interface Deep {\nadViewDefn = ";
  // Builds 20000 nested lists, each linking field e to the next, closed by an innermost (C) and
  // 20000 parentheses.
  for (int i = 0; i < 20000; ++i) text += "(C : e -> ";
  testing_support::writeFile(dir.file("deep.vdf"), text + "(C)" + std::string(20000, ')') + ";\n}\n");
  RunResult run = import(dir, {"-nowarn", "deep.vdf"});
  EXPECT_EQ(run.exitCode, 255);
  // rfind from position 0 tests for a prefix, since the echoed line is very long; on failure the
  // first 200 characters are shown.
  EXPECT_EQ(run.out.rfind("Processing deep.vdf\nError found on line 2:\nadViewDefn = (C : e -> ", 0), 0u)
      << run.out.substr(0, 200);
  EXPECT_EQ(storedViews(dir), "");
}

TEST(Panelimport, ControlZEndsAFile) {
  TempDir dir;
  // Text after the Control-Z byte, including an unbalanced parenthesis, is not read, so the view
  // before it is stored and the run exits 0.
  testing_support::writeFile(dir.file("z.vdf"), "interface Z { adViewDefn = (C : a); }\r\n\x1a\x01garbage(\n");
  RunResult run = import(dir, {"-nowarn", "z.vdf"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(storedViews(dir), "Z ");
}

TEST(Panelimport, InputThatCannotBeOpenedFailsTheRunAfterTheOtherFiles) {
  struct Case {
    const char* what;
    std::string argument;
  };
  TempDir dir;
  ::mkdir(dir.file("folder").c_str(), 0700);
  testing_support::writeFile(dir.file("locked"), "interface L { adViewDefn = (C : a); }\n");
  ::chmod(dir.file("locked").c_str(), 0);
  std::vector<Case> cases = {{"missing file", "missing.vdf"}, {"pattern without match", "none*.vdf"},
                             {"folder", "folder"}};
  // Whoever may read any file (root) can open it after all.
  if (::access(dir.file("locked").c_str(), R_OK) != 0) cases.push_back({"unreadable file", "locked"});
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ::unlink(dir.file("views.db").c_str());
    // Rewrites f1 and f2 after the previous case's database has been removed.
    writeViews(dir, 2);
    RunResult run = import(dir, {"-nowarn", "-2", "f1", test.argument, "f2"});
    EXPECT_EQ(run.exitCode, 1);
    // f1 opens the batch of two, the failure is reported without closing it, and f2 completes it;
    // that commit prints the blank line.
    EXPECT_EQ(run.out, "\nTransaction batch size set to 2.\nProcessing f1\n\nUnable to open " + test.argument +
                           "\nProcessing f2\n\n");
    EXPECT_EQ(storedViews(dir), "V1 V2 ");
    // Given only this input, the run stores nothing and makes no database.
    ::unlink(dir.file("views.db").c_str());
    RunResult alone = import(dir, {test.argument});
    EXPECT_EQ(alone.exitCode, 1);
    // Warnings are on here, so the message starts with a blank line; no Processing line is printed
    // for input that cannot be opened.
    EXPECT_EQ(alone.out, "\nUnable to open " + test.argument + "\n");
    EXPECT_FALSE(testing_support::fileExists(dir.file("views.db")));
  }
}

TEST(Panelimport, ViewNameTheViewTableCannotTakeIsRefusedAndTheOtherViewsAreStored) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message names the line where the refused name appears, which for a link target is the
  // line of that link.
  const Case cases[] = {
      {"interface free { adViewDefn = (C : a); }\n",
       "bad.vdf:1: view name \"free\" is reserved by the headers or the compiler of the view table\n"},
      {"\ninterface\nclass {\nadViewDefn = (C : a);\n}\n", "bad.vdf:3: view name \"class\" is a C++ keyword\n"},
      {"interface a.b { adViewDefn = (C : a); }\n", "bad.vdf:1: view name \"a.b\" is not a C++ identifier\n"},
      {"interface Bad {\nadViewDefn = (C : a,\n  b -> L0);\n}\n",
       "bad.vdf:3: view name \"L0\" is a name the view table declares itself\n"},
      {"interface V1 {\nadViewDefn = (C : x -> (D : y -> std));\n}\n",
       "bad.vdf:2: view name \"std\" is reserved by the headers or the compiler of the view table\n"},
      {"interface V1 {\nadViewDefn = (C : x -> V2, y -> v);\n}\n",
       "bad.vdf:2: view name \"v\" is a name the view table declares itself\n"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    TempDir dir;
    writeViews(dir, 3);
    ASSERT_EQ(import(dir, {"f1"}).exitCode, 0);
    testing_support::writeFile(dir.file("bad.vdf"), test.text);
    // bad.vdf sits between f2 and f3 in one batch of three, so rolling back its savepoint must
    // keep f2 while f3 still loads and all three commit together.
    RunResult run = import(dir, {"-nowarn", "-3", "f2", "bad.vdf", "f3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, std::string("\nTransaction batch size set to 3.\nProcessing f2\nProcessing bad.vdf\n") +
                           test.message + "Processing f3\n\n");
    // V1 comes from the first run; V2 and V3 come from this batch.
    EXPECT_EQ(storedViews(dir), "V1 V2 V3 ");

    // V1 keeps its list and no view of the refused file is left: the export goes through.
    objstore::Database db(dir.file("views.db"));
    lumpane::ViewStore store(db);
    db.begin(objstore::TransactionType::read);
    EXPECT_EQ(store.viewCount(), 3);
    // Cases that redefine V1 are rolled back as well, so V1 keeps the list from f1.
    EXPECT_EQ(view_dump::dumpView(*store.findView("V1"), std::nullopt),
              "view V1 imp - user - tool -\n  list C link 0\n    a\n");
    db.abort();
    // panelexport must also read the whole database and list the three views.
    RunResult exported = testing_support::runProgram({testing_support::buildProgram("panelexport")},
                                                     {dir.path(), "", {{"RV_DATABASE", dir.file("views.db")}}, {}});
    EXPECT_EQ(exported.exitCode, 0) << exported.out;
    EXPECT_EQ(exported.out, "[Source File: viewdat1.cpp]\n  V1\n  V2\n  V3\n");
  }
}
