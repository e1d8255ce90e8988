// The programs that write a set of files replace the earlier set whole or not
// at all: under a file-size limit that stops each file of the set in turn,
// when killed at any moment, and when two exports write into one folder at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "file_set.h"
#include "journal_planting.h"
#include "lock_holder.h"
#include "testing/test_files.h"

namespace {

using testing_support::buildProgram;
using testing_support::fileExists;
using testing_support::listFolder;
using testing_support::readFile;
using testing_support::RunResult;
using testing_support::TempDir;
using testing_support::tryReadFile;
using testing_support::writeFile;

using Snapshot = std::map<std::string, std::optional<std::string>>;

Snapshot snapshot(const std::string& folder, const std::vector<std::string>& names) {
  Snapshot files;
  for (const std::string& name : names) files[name] = tryReadFile(folder + "/" + name);
  return files;
}

Snapshot snapshot(const TempDir& work, const std::vector<std::string>& names) { return snapshot(work.path(), names); }

// The names of the files a run left that are neither ours to compare nor
// traces of the run itself: the inputs and the database beside it.
std::vector<std::string> hiddenFiles(const TempDir& work) {
  std::vector<std::string> hidden;
  for (const std::string& name : listFolder(work.path()))
    if (name[0] == '.') hidden.push_back(name);
  return hidden;
}

RunResult runWithLimit(const std::vector<std::string>& argv, const TempDir& work, rlim_t limit) {
  return testing_support::runProgram(
      argv, {.workDir = work.path(), .input = "", .setEnv = {{"RV_DATABASE", work.file("v.db")}},
             .unsetEnv = {"RV_METADATA", "RV_VIEWS"}, .fileSizeLimit = limit});
}

RunResult run(const std::vector<std::string>& argv, const std::string& folder, const std::string& database) {
  return testing_support::runProgram(argv, {.workDir = folder, .input = "", .setEnv = {{"RV_DATABASE", database}},
                                            .unsetEnv = {"RV_METADATA", "RV_VIEWS"}});
}

// The base name of every file that a message says could not be written.
std::set<std::string> failedFiles(const std::string& messages) {
  std::set<std::string> names;
  for (size_t at = messages.find("cannot write "); at != std::string::npos;
       at = messages.find("cannot write ", at + 1)) {
    size_t start = at + 13, end = messages.find(": ", start);
    std::string path = messages.substr(start, end - start);
    names.insert(path.substr(path.rfind('/') + 1));
  }
  return names;
}

std::string view(const std::string& name, const std::string& body) {
  return "interface " + name + " {" + body + "}\n";
}

std::string wideList(int elements) {
  std::string text = " adViewDefn = (C : e0";
  for (int i = 1; i < elements; ++i) text += ", e" + std::to_string(i);
  return text + ");";
}

// View definition files whose table has four files of rising size, each
// written while the smaller ones are already whole: the header (one line per
// view), two continuation files (the second with a wide view) and the source
// (long implementation names). Short file names keep the loading messages
// below the smallest limit.
std::vector<std::string> writeLadderViews(const TempDir& work) {
  std::vector<std::string> files;
  auto add = [&](const std::string& file, const std::string& name, const std::string& body) {
    writeFile(work.file(file), view(name, body));
    files.push_back(file);
  };
  for (int i = 0; i < 300; ++i) {
    add(std::to_string(i) + ".vdf", "V" + std::to_string(1000 + i) + std::string(100, 'n'),
        " adViewDefn = (C); adImpName = I" + std::string(300, 'm') + ";");
  }
  add("w.vdf", "W", wideList(3000));
  return files;
}

std::string cacheModule(const std::string& module, int classes, int attributes) {
  std::string text = "Module Name: " + module + "_\n" + module + "\n";
  for (int c = 0; c < classes; ++c) {
    text += "    CLASS C" + std::to_string(c) + "||M|ADObject|0|0|||\n";
    for (int a = 0; a < attributes; ++a) text += "        ATTR a" + std::to_string(a) + "|long|0|\n";
  }
  return text;
}

std::string schemaModule(int classes) {
  std::string text = "interface ADObject\n{\n  implementation\n  {\n    dllname = zalcore;\n  };\n};\n";
  for (int i = 0; i < classes; ++i)
    text += "interface Class" + std::to_string(i) + " : ADObject\n{\n  attribute string name;\n"
            "  attribute long count;\n  implementation\n  {\n    dllname = big;\n  };\n};\n";
  return text;
}

// A run the test kills at a random moment may be killed in the middle of the
// leak check a sanitized program makes as it exits, which then leaves a
// half-written report behind. Such runs skip that check; every run that ends
// by itself still makes it.
enum class Ending { byItself, mayBeKilled };

// Starts a program in `folder` with its output thrown away; the caller waits.
pid_t start(const std::vector<std::string>& argv, const std::string& folder, const std::string& database,
            Ending ending = Ending::byItself) {
  const char* sanitizerOptions = ::getenv("ASAN_OPTIONS");
  std::string withoutLeakCheck = sanitizerOptions && *sanitizerOptions ? std::string(sanitizerOptions) + ":" : "";
  withoutLeakCheck += "detect_leaks=0";
  pid_t child = ::fork();
  if (child == 0) {
    if (ending == Ending::mayBeKilled) ::setenv("ASAN_OPTIONS", withoutLeakCheck.c_str(), 1);
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::setenv("RV_DATABASE", database.c_str(), 1);
    ::unsetenv("RV_METADATA");
    ::unsetenv("RV_VIEWS");
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return child;
}

int waitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A view database of `wide` views of 3000 elements each, and one small view:
// its table has one continuation file per two wide views.
void importViews(const TempDir& work, const std::string& database, int wide, const std::string& small) {
  std::vector<std::string> argv = {buildProgram("panelimport")};
  for (int i = 0; i < wide; ++i) {
    std::string name = small + "Wide" + std::to_string(i);
    writeFile(work.file(name + ".vdf"), view(name, wideList(3000)));
    argv.push_back(work.file(name + ".vdf"));
  }
  writeFile(work.file(small + ".vdf"), view(small, wideList(3)));
  argv.push_back(work.file(small + ".vdf"));
  RunResult imported = run(argv, work.path(), database);
  ASSERT_EQ(imported.exitCode, 0) << imported.out;
}

const std::vector<std::string> tableFiles = {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp", "viewdat2.cpp",
                                             "viewdat3.cpp"};

// The view table that panelexport writes from `database` alone into a fresh folder.
Snapshot exportedAlone(const std::string& database) {
  TempDir alone;
  RunResult exported = run({buildProgram("panelexport")}, alone.path(), database);
  EXPECT_EQ(exported.exitCode, 0) << exported.out;
  return snapshot(alone, tableFiles);
}

struct LadderCase {
  const char* program;
  std::vector<std::string> outputs;                // the files of the set
  std::function<void(const TempDir&)> writeOld;   // puts the earlier set in place
  std::function<std::vector<std::string>(const TempDir&)> prepareNew;  // the new run's arguments
  // How many files of the new set the limits of the ladder cut short, from
  // the largest alone to all above the lowest limit.
  std::set<size_t> cuts;
};

}  // namespace

// Each limit of a rising ladder stops the run at another file, until the
// whole set fits: every run leaves either the earlier set or the whole new one.
TEST(OutputSets, AFileSizeLimitAtAnyFileLeavesTheOldSetOrTheNewOne) {
  const LadderCase cases[] = {
      {"panelbake",
       {"viewdata.cpp", "viewdata.hpp", "viewdat1.cpp", "viewdat2.cpp"},
       [](const TempDir& w) {
         writeFile(w.file("old.vdf"), view("Old", wideList(10)));
         ASSERT_EQ(run({buildProgram("panelbake"), "old.vdf"}, w.path(), w.file("v.db")).exitCode, 0);
       },
       writeLadderViews,
       {1, 2, 3, 4}},
      {"forgedrv",
       {"m_.hpp", "m_.cpo", "m.cpp"},
       [](const TempDir& w) {
         writeFile(w.file("m_.cls"), cacheModule("m", 1, 1));
         ASSERT_EQ(run({buildProgram("forgedrv"), "m_.cls"}, w.path(), w.file("v.db")).exitCode, 0);
         ::unlink(w.file("m.cpp").c_str());
       },
       [](const TempDir& w) {
         writeFile(w.file("m_.cls"), cacheModule("m", 40, 30));
         return std::vector<std::string>{"m_.cls"};
       },
       {1, 2}},
      {"schemout",
       {"big.cpp", "big.hpp", "big.lcp"},
       [](const TempDir& w) {
         writeFile(w.file("big_.i"), schemaModule(1));
         ASSERT_EQ(run({buildProgram("schemout"), "big_.idl"}, w.path(), w.file("v.db")).exitCode, 0);
       },
       [](const TempDir& w) {
         writeFile(w.file("big_.i"), schemaModule(300));
         return std::vector<std::string>{"big_.idl"};
       },
       {1, 2}},
  };
  for (const LadderCase& c : cases) {
    SCOPED_TRACE(c.program);
    TempDir work;
    c.writeOld(work);
    const Snapshot old = snapshot(work, c.outputs);
    std::vector<std::string> argv = {buildProgram(c.program)};
    for (const std::string& arg : c.prepareNew(work)) argv.push_back(arg);
    std::map<rlim_t, std::string> failures;  // limit: the file named
    std::optional<Snapshot> whole;
    for (rlim_t limit = 16384; !whole; limit = limit * 5 / 4) {
      SCOPED_TRACE(limit);
      RunResult result = runWithLimit(argv, work, limit);
      Snapshot now = snapshot(work, c.outputs);
      if (result.exitCode == 0) {
        whole = now;
        for (const auto& [name, text] : now) EXPECT_TRUE(text) << name;
      } else {
        EXPECT_EQ(result.exitCode, 1) << result.out << result.err;
        EXPECT_EQ(now, old) << result.out << result.err;
        std::set<std::string> named = failedFiles(result.out + result.err);
        EXPECT_EQ(named.size(), 1u) << result.out << result.err;
        if (!named.empty()) failures[limit] = *named.begin();
      }
      EXPECT_EQ(hiddenFiles(work), std::vector<std::string>{});
      ASSERT_LT(limit, rlim_t(64) << 20) << "the set never fit";
    }
    std::set<size_t> cuts;
    for (const auto& [limit, name] : failures) {
      size_t cut = 0;
      for (const auto& [file, text] : *whole) cut += text->size() > limit;
      cuts.insert(cut);
      EXPECT_GT(whole->at(name)->size(), limit) << name << " was named, but it fits";
    }
    EXPECT_EQ(cuts, c.cuts);
    RunResult unlimited = runWithLimit(argv, work, RLIM_INFINITY);
    EXPECT_EQ(unlimited.exitCode, 0);
    EXPECT_EQ(snapshot(work, c.outputs), *whole) << "the limited run wrote what an unlimited one writes";
  }
}

// An export killed at any moment leaves the earlier table or the new one, or
// a journal of moves that gives the new one once finished, a longer table
// replacing a shorter one and the other way round; what the
// killed run left behind (its temporary files, the lock file) keeps no later
// export from writing its table and is gone after it.
TEST(OutputSets, AnExportKilledAtAnyMomentLeavesTheOldTableOrTheNewOne) {
  TempDir work;
  importViews(work, work.file("short.db"), 1, "Short");
  importViews(work, work.file("long.db"), 5, "Long");
  const std::map<std::string, Snapshot> tables = {{"short.db", exportedAlone(work.file("short.db"))},
                                                  {"long.db", exportedAlone(work.file("long.db"))}};
  ASSERT_TRUE(tables.at("long.db").at("viewdat3.cpp"));
  const std::string folder = work.file("out");
  ::mkdir(folder.c_str(), 0700);
  auto state = [&] { return snapshot(folder, tableFiles); };
  auto exportFrom = [&](const std::string& database, Ending ending = Ending::byItself) {
    return start({buildProgram("panelexport")}, folder, work.file(database), ending);
  };

  auto began = std::chrono::steady_clock::now();
  ASSERT_EQ(waitFor(exportFrom("long.db")), 0);
  auto duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
  std::mt19937 random(20261214);
  int killed = 0;
  for (int round = 0; round < 20; ++round) {
    const std::string from = round % 2 ? "long.db" : "short.db", to = round % 2 ? "short.db" : "long.db";
    ASSERT_EQ(waitFor(exportFrom(from)), 0);
    ASSERT_EQ(state(), tables.at(from));
    pid_t child = exportFrom(to, Ending::mayBeKilled);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (duration.count() + 1)));
    ::kill(child, SIGKILL);
    if (waitFor(child) == 128 + SIGKILL) ++killed;
    // A kill between two moves leaves the journal of the moves; the next
    // export finishes them before anything else, as this does.
    bool unfinished = false;
    for (const std::string& name : listFolder(folder)) unfinished |= name.rfind(".viewdata.commit.", 0) == 0;
    if (!unfinished) {
      EXPECT_TRUE(state() == tables.at(from) || state() == tables.at(to)) << "round " << round << ": a mix without a journal";
    }
    FileSet next(folder, {"viewdata", [](char, std::string_view name) { return name.starts_with("viewdat"); }}, [](const std::string&) {});
    next.prepareFolder();
    Snapshot now = state();
    std::string differences;  // which file comes from which table
    for (const auto& [name, text] : now) {
      differences += name + (text == tables.at(from).at(name) ? " old" : "") +
                     (text == tables.at(to).at(name) ? " new" : "") + (text ? "; " : " absent; ");
    }
    EXPECT_TRUE(now == tables.at(from) || now == tables.at(to)) << "round " << round << " from " << from << ": " << differences;
  }
  EXPECT_GT(killed, 0);
  ASSERT_EQ(waitFor(exportFrom("short.db")), 0);
  EXPECT_EQ(state(), tables.at("short.db"));
  for (const std::string& name : listFolder(folder))
    EXPECT_NE(name[0], '.') << name << ": the last export sweeps what killed ones left";
}

// Two exports into one folder at once: each puts its whole table in place in
// turn, so the folder holds one of the two tables, never a mix.
TEST(OutputSets, TwoExportsAtOnceLeaveOneWholeTable) {
  TempDir work;
  importViews(work, work.file("long.db"), 5, "Long");
  importViews(work, work.file("short.db"), 0, "Short");
  const Snapshot longer = exportedAlone(work.file("long.db"));
  const Snapshot shorter = exportedAlone(work.file("short.db"));
  const std::string folder = work.file("out");
  ::mkdir(folder.c_str(), 0700);
  auto state = [&] { return snapshot(folder, tableFiles); };
  for (int round = 0; round < 16; ++round) {
    pid_t first = start({buildProgram("panelexport")}, folder, work.file(round % 2 ? "long.db" : "short.db"));
    pid_t second = start({buildProgram("panelexport")}, folder, work.file(round % 2 ? "short.db" : "long.db"));
    EXPECT_EQ(waitFor(first), 0);
    EXPECT_EQ(waitFor(second), 0);
    Snapshot now = state();
    EXPECT_TRUE(now == longer || now == shorter) << "round " << round;
  }
  for (const std::string& name : listFolder(folder)) EXPECT_NE(name[0], '.') << name;
}

namespace {

// Every file of the folder, hidden ones too, with what it holds.
Snapshot everything(const std::string& folder) { return snapshot(folder, listFolder(folder)); }

// A run of a writer: its arguments (after the program) and its database.
struct WriterRun {
  std::vector<std::string> args;
  std::string database;
};

// A writer of a set of files, with a run that writes an earlier set and one
// that replaces it with a new set.
struct Writer {
  std::string program;
  std::string owner;  // names the lock file and the journal
  std::vector<std::string> outputs;
  WriterRun earlier, later;
};

RunResult runWriter(const Writer& writer, const WriterRun& how, const std::string& folder,
                    std::map<std::string, std::string> setEnv = {}) {
  std::vector<std::string> argv = {buildProgram(writer.program)};
  argv.insert(argv.end(), how.args.begin(), how.args.end());
  setEnv["RV_DATABASE"] = how.database;
  return testing_support::runProgram(argv, {.workDir = folder, .input = "", .setEnv = setEnv,
                                            .unsetEnv = {"RV_METADATA", "RV_VIEWS", "VELM_FILESET_KILL_AT_MOVE"}});
}

// The four writers of sets, their inputs in `inputs`: each new set has a file
// the earlier one lacked or lacks one the earlier one had.
std::vector<Writer> fourWriters(const TempDir& inputs) {
  writeFile(inputs.file("m1_.cls"), cacheModule("m", 1, 1));
  writeFile(inputs.file("m2_.cls"), cacheModule("m", 3, 2));
  ::mkdir(inputs.file("s1").c_str(), 0700);
  ::mkdir(inputs.file("s2").c_str(), 0700);
  writeFile(inputs.file("s1/big_.i"), schemaModule(1));
  writeFile(inputs.file("s2/big_.i"), schemaModule(3));
  writeFile(inputs.file("wide1.vdf"), view("WideOne", wideList(3000)));
  writeFile(inputs.file("wide2.vdf"), view("WideTwo", wideList(3000)));
  writeFile(inputs.file("small.vdf"), view("Small", wideList(3)));
  importViews(inputs, inputs.file("long.db"), 5, "Long");
  importViews(inputs, inputs.file("short.db"), 0, "Short");
  const std::string none = inputs.file("none.db");
  return {
      {"panelbake", "viewdata", tableFiles, {{inputs.file("wide1.vdf"), inputs.file("wide2.vdf")}, none},
       {{inputs.file("small.vdf")}, none}},
      {"panelexport", "viewdata", tableFiles, {{}, inputs.file("long.db")}, {{}, inputs.file("short.db")}},
      {"forgedrv", "proxforge", {"m_.hpp", "m_.cpo", "m.cpp"}, {{inputs.file("m1_.cls")}, none},
       {{inputs.file("m2_.cls")}, none}},
      {"schemout", "schemout", {"big.hpp", "big.cpp", "big.lcp"}, {{inputs.file("s1/big_.idl")}, none},
       {{inputs.file("s2/big_.idl")}, none}},
  };
}

bool holdsJournalOf(const std::string& folder, const std::string& owner) {
  for (const std::string& name : listFolder(folder))
    if (name.rfind("." + owner + ".commit.", 0) == 0) return true;
  return false;
}

}  // namespace

// A writer killed between any two moves of its commit leaves its journal; a
// writer of another set in the same folder leaves all of it alone, and the
// next run of the same writer finishes the commit first, says so, and leaves
// its own new set whole with nothing hidden beside it.
TEST(OutputSets, AWriterKilledBetweenAnyTwoMovesIsFinishedByItsNextRunAlone) {
  TempDir inputs;
  const std::vector<Writer> writers = fourWriters(inputs);
  const std::map<std::string, std::string> others = {
      {"panelbake", "forgedrv"}, {"panelexport", "schemout"}, {"forgedrv", "schemout"}, {"schemout", "panelbake"}};
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.program);
    const Writer& other = *std::find_if(writers.begin(), writers.end(),
                                        [&](const Writer& w) { return w.program == others.at(writer.program); });
    auto setUp = [&](const TempDir& folder) {
      EXPECT_EQ(runWriter(writer, writer.earlier, folder.path()).exitCode, 0);
      if (writer.program == "forgedrv") ::unlink(folder.file("m.cpp").c_str());  // the new set creates it
      return snapshot(folder, writer.outputs);
    };
    Snapshot newSet;
    {
      TempDir alone;
      setUp(alone);
      ASSERT_EQ(runWriter(writer, writer.later, alone.path()).exitCode, 0);
      newSet = snapshot(alone, writer.outputs);
    }
    int kills = 0;
    for (int killAt = 0; killAt < 20; ++killAt) {
      SCOPED_TRACE(killAt);
      TempDir folder;
      const Snapshot earlier = setUp(folder);
      ASSERT_NE(earlier, newSet);
      RunResult killed = runWriter(writer, writer.later, folder.path(), {{"VELM_FILESET_KILL_AT_MOVE", std::to_string(killAt)}});
      if (killed.exitCode == 0) {
        EXPECT_EQ(snapshot(folder, writer.outputs), newSet) << "every move was made";
        break;
      }
      ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.out << killed.err;
      ++kills;
      EXPECT_TRUE(holdsJournalOf(folder.path(), writer.owner));
      const Snapshot left = everything(folder.path());
      RunResult another = runWriter(other, other.later, folder.path());
      EXPECT_EQ(another.exitCode, 0) << another.out << another.err;
      EXPECT_EQ(another.out.find("killed run"), std::string::npos) << another.out;
      EXPECT_EQ(another.err.find("killed run"), std::string::npos) << another.err;
      Snapshot leftNow = everything(folder.path());
      std::erase_if(leftNow, [&](const auto& file) { return !left.count(file.first); });
      EXPECT_EQ(leftNow, left) << other.program << " touched what the killed " << writer.program << " left";

      RunResult next = runWriter(writer, writer.later, folder.path());
      EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
      EXPECT_NE((next.out + next.err).find("finished the commit of a killed run"), std::string::npos) << next.out << next.err;
      EXPECT_EQ(snapshot(folder, writer.outputs), newSet);
      for (const std::string& name : listFolder(folder.path())) EXPECT_NE(name[0], '.') << name;
    }
    EXPECT_GE(kills, 3) << "a kill before each move";
  }
}

// A holder of a folder's lock that is stopped holds each writer up only for
// RV_LOCK_TIMEOUT: it says which lock file it waits for, then gives up with
// exit code 1 and leaves the earlier set; once the holder is gone it writes.
TEST(OutputSets, AStoppedLockHolderHoldsEachWriterUpForABoundedTime) {
  TempDir inputs;
  for (const Writer& writer : fourWriters(inputs)) {
    SCOPED_TRACE(writer.program);
    TempDir folder;
    ASSERT_EQ(runWriter(writer, writer.earlier, folder.path()).exitCode, 0);
    const Snapshot earlier = snapshot(folder, writer.outputs);
    const std::string lockFile = "." + writer.owner + ".lock";
    pid_t holder = lock_holder::startHolding(folder.file(lockFile), lock_holder::Holding::stopped);
    ASSERT_GT(holder, 0);
    RunResult waited = runWriter(writer, writer.later, folder.path(), {{"RV_LOCK_TIMEOUT", "200"}});
    lock_holder::kill(holder);
    EXPECT_EQ(waited.exitCode, 1);
    const std::string said = waited.out + waited.err;
    EXPECT_NE(said.find("waiting for the lock file "), std::string::npos) << said;
    EXPECT_NE(said.find(lockFile + "\", which another run holds"), std::string::npos) << said;
    EXPECT_NE(said.find("gave up after waiting 200 ms for the lock file "), std::string::npos) << said;
    EXPECT_EQ(snapshot(folder, writer.outputs), earlier);
    RunResult free = runWriter(writer, writer.later, folder.path(), {{"RV_LOCK_TIMEOUT", "200"}});
    EXPECT_EQ(free.exitCode, 0) << free.out << free.err;
  }
}

// panelbake, forgedrv and schemout killed at random moments, as the export
// above: without a journal the folder holds the earlier set or the new one;
// with one, finishing it gives the new set; the next run of the same writer
// leaves its set whole and nothing hidden beside it.
TEST(OutputSets, TheOtherWritersKilledAtAnyMomentLeaveTheOldSetOrTheNewOne) {
  TempDir inputs;
  std::mt19937 random(20261215);
  for (const Writer& writer : fourWriters(inputs)) {
    if (writer.program == "panelexport") continue;
    SCOPED_TRACE(writer.program);
    TempDir folder;
    auto runEarlier = [&] {
      ASSERT_EQ(runWriter(writer, writer.earlier, folder.path()).exitCode, 0);
      if (writer.program == "forgedrv") ::unlink(folder.file("m.cpp").c_str());  // the new set creates it
    };
    runEarlier();
    const Snapshot earlier = snapshot(folder, writer.outputs);
    std::vector<std::string> argv = {buildProgram(writer.program)};
    argv.insert(argv.end(), writer.later.args.begin(), writer.later.args.end());
    auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(runWriter(writer, writer.later, folder.path()).exitCode, 0);
    auto duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    const Snapshot later = snapshot(folder, writer.outputs);
    int killed = 0;
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(round);
      runEarlier();
      ASSERT_EQ(snapshot(folder, writer.outputs), earlier);
      pid_t child = start(argv, folder.path(), writer.later.database, Ending::mayBeKilled);
      std::this_thread::sleep_for(std::chrono::microseconds(random() % (duration.count() + 1)));
      ::kill(child, SIGKILL);
      if (waitFor(child) == 128 + SIGKILL) ++killed;
      Snapshot now = snapshot(folder, writer.outputs);
      if (holdsJournalOf(folder.path(), writer.owner)) {
        FileSet next(folder.path(), {writer.owner, [](char, std::string_view) { return true; }}, [](const std::string&) {});
        EXPECT_TRUE(next.prepareFolder());
        EXPECT_EQ(snapshot(folder, writer.outputs), later) << "the journal finishes the new set";
      } else {
        EXPECT_TRUE(now == earlier || now == later) << "a mix without a journal";
      }
      RunResult rerun = runWriter(writer, writer.later, folder.path());
      EXPECT_EQ(rerun.exitCode, 0) << rerun.out << rerun.err;
      EXPECT_EQ(snapshot(folder, writer.outputs), later);
      for (const std::string& name : listFolder(folder.path())) EXPECT_NE(name[0], '.') << name;
    }
    EXPECT_GT(killed, 0);
  }
}

namespace {

using journal_planting::deadProcess;
using journal_planting::fields;

// Runs a writer in `folder` as a child whose id `beforeStart` learns before
// the program starts (exec keeps the id), so that it can leave files under it.
RunResult runWithItsId(const Writer& writer, const WriterRun& how, const std::string& folder,
                       const std::function<void(pid_t)>& beforeStart) {
  TempDir streams;
  int go[2];
  if (::pipe(go) != 0) return {};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(go[1]);
    char byte = 0;
    if (::read(go[0], &byte, 1) != 1) ::_exit(127);
    int out = ::open(streams.file("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(streams.file("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    ::setenv("RV_DATABASE", how.database.c_str(), 1);
    for (const char* name : {"RV_METADATA", "RV_VIEWS", "VELM_FILESET_KILL_AT_MOVE"}) ::unsetenv(name);
    std::vector<std::string> argv = {buildProgram(writer.program)};
    argv.insert(argv.end(), how.args.begin(), how.args.end());
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(go[0]);
  beforeStart(child);
  char byte = 1;
  if (::write(go[1], &byte, 1) != 1) ADD_FAILURE() << "the child did not start";
  ::close(go[1]);
  RunResult result;
  result.exitCode = waitFor(child);
  result.out = tryReadFile(streams.file("out")).value_or("");
  result.err = tryReadFile(streams.file("err")).value_or("");
  return result;
}

// Every occurrence of `from` in the text replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Gives the journal and the temporary files of the writer `from` to the
// process `to`, as if that had been the killed writer's id.
void moveToProcess(const std::string& folder, const std::string& owner, pid_t from, pid_t to) {
  const std::string was = "tmp" + std::to_string(from) + "-", is = "tmp" + std::to_string(to) + "-";
  const std::string journal = "." + owner + ".commit.";
  for (const std::string& name : listFolder(folder)) {
    if (name == journal + std::to_string(from)) {
      writeFile(folder + "/" + journal + std::to_string(to), replaced(readFile(folder + "/" + name), was, is));
      ::unlink((folder + "/" + name).c_str());
    } else if (name.find(was) != std::string::npos) {
      ::rename((folder + "/" + name).c_str(), (folder + "/" + replaced(name, was, is)).c_str());
    }
  }
}

// The id of the writer that left a journal of `owner` in the folder, or 0.
pid_t journalWriterIn(const std::string& folder, const std::string& owner) {
  const std::string prefix = "." + owner + ".commit.";
  for (const std::string& name : listFolder(folder))
    if (name.rfind(prefix, 0) == 0) return std::stoi(name.substr(prefix.size()));
  return 0;
}

}  // namespace

// A writer killed after its first move whose id comes back: to the next run
// of its set (as in a container started again), or to a process that writes
// nothing. The next run holds the lock, so the journal is a dead writer's
// whatever runs under its id: it is finished and the set is whole.
TEST(OutputSets, AKilledWriterWhoseIdComesBackIsFinishedByTheNextRun) {
  TempDir inputs;
  for (const Writer& writer : fourWriters(inputs)) {
    SCOPED_TRACE(writer.program);
    Snapshot newSet;
    {
      TempDir alone;
      ASSERT_EQ(runWriter(writer, writer.earlier, alone.path()).exitCode, 0);
      ASSERT_EQ(runWriter(writer, writer.later, alone.path()).exitCode, 0);
      newSet = snapshot(alone, writer.outputs);
    }
    for (bool nextRun : {true, false}) {
      SCOPED_TRACE(nextRun ? "the next run has the id" : "a process that writes nothing has the id");
      TempDir folder;
      ASSERT_EQ(runWriter(writer, writer.earlier, folder.path()).exitCode, 0);
      if (writer.program == "forgedrv") ::unlink(folder.file("m.cpp").c_str());  // the new set creates it
      RunResult killed = runWriter(writer, writer.later, folder.path(), {{"VELM_FILESET_KILL_AT_MOVE", "1"}});
      ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.out << killed.err;
      const pid_t dead = journalWriterIn(folder.path(), writer.owner);
      ASSERT_GT(dead, 0);
      ASSERT_NE(snapshot(folder, writer.outputs), newSet) << "a mix of two sets";
      RunResult next;
      pid_t id = 0;
      if (nextRun) {
        next = runWithItsId(writer, writer.later, folder.path(), [&](pid_t child) {
          id = child;
          moveToProcess(folder.path(), writer.owner, dead, child);
        });
      } else {
        id = ::fork();
        if (id == 0) {
          for (;;) ::pause();
        }
        moveToProcess(folder.path(), writer.owner, dead, id);
        next = runWriter(writer, writer.later, folder.path());
      }
      EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
      EXPECT_NE((next.out + next.err).find("finished the commit of a killed run (process " + std::to_string(id) + ")"),
                std::string::npos)
          << next.out << next.err;
      EXPECT_EQ(snapshot(folder, writer.outputs), newSet);
      // The killed writer's second names of its earlier files stay while a
      // process runs under its id; the journal and what it named are gone.
      for (const std::string& name : listFolder(folder.path())) {
        if (name[0] == '.') {
          EXPECT_NE(name.find(".tmp" + std::to_string(id) + "-"), std::string::npos) << name;
        }
      }
      if (!nextRun) {
        ::kill(id, SIGKILL);
        waitFor(id);
      }
      ASSERT_EQ(runWriter(writer, writer.later, folder.path()).exitCode, 0);
      EXPECT_EQ(snapshot(folder, writer.outputs), newSet);
      for (const std::string& name : listFolder(folder.path())) EXPECT_NE(name[0], '.') << name;
    }
  }
}

// A journal planted in the folder that names what this run of its writer
// does not write (another tool's files, another module's, the user's own
// files, removals the writer never makes) is refused by name: nothing it names
// changes, it stays, and the run writes its own set.
TEST(OutputSets, AJournalNamingWhatItsWriterDoesNotWriteIsRefusedAndChangesNothing) {
  TempDir inputs;
  const std::string dead = std::to_string(deadProcess());
  auto temporary = [&](const std::string& target) { return "." + target + ".tmp" + dead + "-0"; };
  auto replaces = [&](const std::string& target) { return std::vector<std::string>{"R", temporary(target), target}; };
  auto creates = [&](const std::string& target) { return std::vector<std::string>{"C", temporary(target), target}; };
  using Records = std::vector<std::string>;
  const std::map<std::string, std::vector<Records>> planted = {
      {"forgedrv",
       {{"D", "viewdata.cpp", "D", "main.cpp"}, {"D", "m.cpp"}, replaces("m.cpp"), replaces("viewdat1.cpp"),
        replaces("big.hpp"), replaces("other_.hpp"), creates("m_.hpp")}},
      {"schemout", {{"D", "big.hpp"}, replaces("main.cpp"), replaces("m_.hpp"), replaces("other.cpp"), creates("big.lcp")}},
      {"panelbake", {{"D", "main.cpp"}, {"D", "viewdat9.cpp"}, replaces("main.cpp"), replaces("m_.hpp"), creates("viewdata.cpp")}},
      {"panelexport", {{"D", "viewdata.hpp"}, {"D", "viewdat9.cpp"}, replaces("big.cpp"), creates("viewdat1.cpp")}},
  };
  const std::map<std::string, std::string> owned = {
      {"main.cpp", "int main() {}\n"}, {"m.cpp", "// the user's method bodies\n"}, {"viewdat9.cpp", "// written by hand\n"},
      {"other_.hpp", "// another module\n"}, {"other.cpp", "// another dll\n"}};
  for (const Writer& writer : fourWriters(inputs)) {
    for (const Records& records : planted.at(writer.program)) {
      SCOPED_TRACE(writer.program + " " + records[0] + " " + records.back());
      TempDir folder;
      ASSERT_EQ(runWriter(writer, writer.earlier, folder.path()).exitCode, 0);
      for (const auto& [name, text] : owned) writeFile(folder.file(name), text);
      // Another tool's files: of the view table, of a module, of a dll.
      for (const char* name : {"viewdata.cpp", "viewdat1.cpp", "m_.hpp", "big.hpp", "big.cpp"})
        if (!fileExists(folder.file(name))) writeFile(folder.file(name), "// another tool's " + std::string(name) + "\n");
      for (size_t i = 0; i < records.size(); ++i)
        if (records[i] == "R" || records[i] == "C") writeFile(folder.file(records[i + 1]), "planted\n");
      Records journal = {"fileset 2", writer.owner};
      journal.insert(journal.end(), records.begin(), records.end());
      const std::string journalName = "." + writer.owner + ".commit." + dead;
      writeFile(folder.file(journalName), fields(journal));
      std::vector<std::string> named = {journalName};
      for (size_t i = 2; i < journal.size(); ++i)
        if (journal[i].size() > 1) named.push_back(journal[i]);
      const Snapshot before = snapshot(folder, named);
      RunResult run = runWriter(writer, writer.later, folder.path());
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
      const std::string said = run.out + run.err;
      EXPECT_NE(said.find("refused the journal "), std::string::npos) << said;
      EXPECT_NE(said.find(journalName + "\": it would "), std::string::npos) << said;
      EXPECT_NE(said.find("; nothing of it was carried out"), std::string::npos) << said;
      EXPECT_EQ(said.find("finished the commit"), std::string::npos) << said;
      Snapshot after = snapshot(folder, named), kept = before;
      // What the run writes itself changes; everything else the journal names stays.
      for (const std::string& output : writer.outputs) {
        after.erase(output);
        kept.erase(output);
      }
      EXPECT_EQ(after, kept);
      for (const auto& [name, text] : owned) EXPECT_EQ(readFile(folder.file(name)), text) << name;
    }
  }
}

// The four writers at once in one folder, two of them (panelbake and
// panelexport) writing the same set under the same lock file: every run
// succeeds, each set is whole (the view table one of the two), and nothing
// hidden is left.
TEST(OutputSets, TheFourWritersAtOnceInOneFolderLeaveWholeSets) {
  TempDir inputs;
  const std::vector<Writer> writers = fourWriters(inputs);
  std::map<std::string, Snapshot> alone;  // program: its set written alone
  for (const Writer& writer : writers) {
    TempDir folder;
    ASSERT_EQ(runWriter(writer, writer.later, folder.path()).exitCode, 0);
    alone[writer.program] = snapshot(folder, writer.outputs);
  }
  TempDir folder;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    std::vector<pid_t> children;
    for (const Writer& writer : writers) {
      std::vector<std::string> argv = {buildProgram(writer.program)};
      argv.insert(argv.end(), writer.later.args.begin(), writer.later.args.end());
      children.push_back(start(argv, folder.path(), writer.later.database));
    }
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(waitFor(children[i]), 0) << writers[i].program;
    const Snapshot table = snapshot(folder, tableFiles);
    EXPECT_TRUE(table == alone.at("panelbake") || table == alone.at("panelexport"));
    for (const char* program : {"forgedrv", "schemout"}) {
      const Writer& writer = *std::find_if(writers.begin(), writers.end(), [&](const Writer& w) { return w.program == program; });
      EXPECT_EQ(snapshot(folder, writer.outputs), alone.at(program)) << program;
    }
    for (const std::string& name : listFolder(folder.path())) EXPECT_NE(name[0], '.') << name;
  }
}
