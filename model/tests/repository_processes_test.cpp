// Several programs on one repository: a store of a part that another program
// changed in the meantime is refused, stores of different parts are all
// kept, and a program killed in the middle of a store leaves the old part or the new one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

#include "ds_repository.hpp"
#include "repository_support.hpp"

namespace {

using namespace model_testing;
using testing_support::buildProgram;
using testing_support::runProgram;
using zalcache_testing::thrownBy;

class ProcessesTest : public ModelRepositoryTest {
protected:
  testing_support::RunResult helper(std::vector<std::string> arguments, const std::string& database = "") {
    arguments.insert(arguments.begin(), buildProgram("velmodel_repository_helper"));
    testing_support::RunOptions options;
    options.setEnv["RV_DATABASE"] = database.empty() ? databasePath() : database;
    return runProgram(arguments, options);
  }
  // Runs the helper once per argument list, all at the same moment, and gives their results in order.
  std::vector<testing_support::RunResult> helpersAtOnce(const std::vector<std::vector<std::string>>& runs,
                                                        const std::string& database = "") {
    std::vector<std::future<testing_support::RunResult>> running;
    for (const std::vector<std::string>& arguments : runs)
      running.push_back(std::async(std::launch::async, [this, arguments, database] { return helper(arguments, database); }));
    std::vector<testing_support::RunResult> results;
    for (auto& run : running) results.push_back(run.get());
    return results;
  }
  void storeShop(int classes) {
    RVSubsystem shop = makeSubsystem(kVersion, "shop");
    for (int i = 0; i < classes; ++i) {
      RVMetaClass cls = makeClass(kVersion, ("C" + std::to_string(i)).c_str(), shop, nullptr);
      cls->_set_sCppPassText(text("gen0"), SET_CHANGE_FLAG);
      for (const char* name : {"x", "y", "z"}) addAttribute(cls, name, "long");
    }
    store(shop);
  }
};

TEST_F(ProcessesTest, AStoreOfAPartChangedByAnotherProgramIsRefusedAndChangesNothing) {
  storeShop(2);
  RVSubsystem shop = reload("shop");
  auto other = helper({"retrieve-and-set-dll", kVersion, "shop", "OTHERDLL"});
  ASSERT_EQ(other.exitCode, 0) << other.err;
  std::string theirs = tableContents();

  shop->_set_subsystemDll(text("MINE"), SET_CHANGE_FLAG);
  RVMetaClass c0(kVersion, "<>C0<:>", 1);
  {
    RVAttribute first = *c0->_getFirst_pAttribs();
    first->markDeleted(c0->_get_deleteLog(), 1);
  }
  auto thrown = thrownBy([&] { store(shop); });
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), CC_RSS_PART_CHANGED);
  // The editor shows the part's name from between the first '>' and the next '<'.
  EXPECT_EQ(velm::accessNameOf(std::strstr(thrown->text(), "<>")), "shop") << thrown->text();
  EXPECT_EQ(tableContents(), theirs);
  EXPECT_STREQ(shop->_get_subsystemDll(), "MINE");
  EXPECT_EQ(shop->getChangeFlag(text("subsystemDll")), 0x01u);
  EXPECT_EQ(c0->_get_deleteLog()->count(), 2);
  shop = RVSubsystem();
  c0 = RVMetaClass();
  EXPECT_STREQ(reload("shop")->_get_subsystemDll(), "OTHERDLL");
}

TEST_F(ProcessesTest, StoresOfDifferentPartsByTwoProgramsAreAllKept) {
  storeShop(1);
  auto first = helper({"store-new", kVersion, "north", "40"});
  RVSubsystem shop = reload("shop");
  auto second = helper({"store-new", kVersion, "south", "40"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  shop->_set_subsystemDll(text("MINE"), SET_CHANGE_FLAG);
  store(shop);
  EXPECT_EQ(listed("RVSubsystemClassView", "<>%<:>"), "north shop south");
  EXPECT_EQ(reload("south")->_get_pMetaClasses()->count(), 40);
  EXPECT_EQ(reload("north")->_get_pMetaClasses()->count(), 40);
}

// Programs started at the same moment, each storing a subsystem of its own:
// every store waits for the others and is kept; two that store a new part of
// one name conflict for real, and exactly one of them is refused with 2352.
TEST_F(ProcessesTest, ProgramsStoringAtOnceAllSucceedUnlessTheyStoreTheSamePart) {
  storeShop(1);
  struct Case {
    std::vector<std::string> names;
    int refused;
  };
  for (const Case& c : {Case{{"east", "west"}, 0}, Case{{"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}, 0},
                        Case{{"twin", "twin"}, 1}}) {
    std::vector<std::vector<std::string>> runs;
    for (const std::string& name : c.names) runs.push_back({"store-new", kVersion, name, "200"});
    int refused = 0;
    for (const testing_support::RunResult& result : helpersAtOnce(runs)) {
      if (result.exitCode == 0) continue;
      ++refused;
      EXPECT_EQ(result.exitCode, 2) << result.err;
      EXPECT_NE(result.err.find("2352 RV2352: part <>twin<:> in version"), std::string::npos) << result.err;
    }
    EXPECT_EQ(refused, c.refused) << c.names.front();
    for (const std::string& name : c.names) {
      RVSubsystem stored = reload(name);
      ASSERT_TRUE(stored) << name;
      EXPECT_EQ(stored->_get_pMetaClasses()->count(), 200) << name;
    }
    EXPECT_EQ(singleValue("PRAGMA integrity_check"), "ok");
  }
}

// Programs that are the first to use a repository file, at the same moment:
// one makes the file and its tables while the other waits, and both stores are kept.
TEST_F(ProcessesTest, ProgramsMakingTheRepositoryAtOnceBothStore) {
  for (int round = 0; round < 25; ++round) {
    std::string database = folder() + "/new" + std::to_string(round) + ".db";
    auto results = helpersAtOnce({{"store-new", kVersion, "east", "20"}, {"store-new", kVersion, "west", "20"}}, database);
    for (const testing_support::RunResult& result : results) EXPECT_EQ(result.exitCode, 0) << "round " << round << ": " << result.err;
  }
}

// The values of the stored part: every class's generation mark and its attributes, one class a line.
std::string generationsOf(RVSubsystem& shop) {
  std::string out;
  DSModelCollection* classes = shop->_get_pMetaClasses();
  for (int i = 0; i < classes->size(); ++i) {
    auto* cls = static_cast<RVMetaClass*>(zalcache::farEnd(&classes->at(i), false));
    out += std::string((*cls)->_get_sCppPassText()) + ":";
    for (RVAttribute* a = (*cls)->_getFirst_pAttribs(); a; a = (*cls)->_getNext_pAttribs())
      out += std::string(" ") + (*a)->_get_adName();
    out += "\n";
  }
  return out;
}

TEST_F(ProcessesTest, AProgramKilledInTheMiddleOfAStoreLeavesTheOldPartOrTheNewOne) {
  storeShop(150);
  std::mt19937 random(7);
  for (int round = 0; round < 4; ++round) {
    DSRepository::close();
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    std::string program = buildProgram("velmodel_repository_helper");
    std::string database = "RV_DATABASE=" + databasePath();
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(output[1], 1);
      ::close(output[0]);
      ::putenv(database.data());
      ::execl(program.c_str(), program.c_str(), "rewrite-loop", kVersion, "shop", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(output[1]);
    // Let it store at least once, then kill it at some point of a later store.
    char buffer[64];
    ASSERT_GT(::read(output[0], buffer, sizeof buffer), 0) << "the helper stored nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(output[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the helper ended by itself";

    EXPECT_EQ(singleValue("PRAGMA integrity_check"), "ok") << "round " << round;
    RVSubsystem shop = reload("shop");
    ASSERT_TRUE(shop);
    std::string generations = generationsOf(shop);
    // One generation for every class: the same mark and attributes on each line.
    std::string first = generations.substr(0, generations.find('\n') + 1);
    std::string expected;
    for (int i = 0; i < 150; ++i) expected += first;
    EXPECT_EQ(generations, expected) << "round " << round;
    EXPECT_NE(first, "gen0: x y z\n") << "round " << round;
  }
}

}  // namespace
