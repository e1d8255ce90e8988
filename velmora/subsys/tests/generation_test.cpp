// The Generate commands through the real plug-ins into the working folder, and
// the server C++ chain through the real vxc and schemout, or through stand-ins
// that fail, with every IDL file of the person's back in its place afterwards.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "generation.h"
#include "member_dialogs.h"
#include "subsystem_fixture.h"
#include "testing/test_files.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;
using testing_support::listFolder;
using testing_support::readFile;

namespace {

// Every test starts with the base subsystems and alpha integrated. alpha's class file is removed
// again, so files() sees only what the test's own commands write.
class GenerationTest : public SubsystemTest {
protected:
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
    // The class line carries the DLL name ALPHA, so the server IDL is written as ALPHA_.idl and
    // not under the subsystem name.
    integrate(writeWorkFile("alpha_.cls", alphaFile()));
    std::filesystem::remove(workFile("alpha_.cls"));
    driver.clearMessages();
  }
  static std::string alphaFile() {
    return "Module Name: alpha_\nalpha\n"
           "    CLASS Account||ALPHA|RVPart|0|0|An account.||\n"
           "        ATTR balance|double|0|\n"
           "        METHOD deposit|void|65540|\n"
           "            METHOD_PARAM amount|double|0\n";
  }
  RVSubsystem& loaded(const std::string& name) { return *window->loadedSubsystems->findByName(name); }
  // The files of the working folder, without the repository's.
  Names files() {
    // Leaves out the repository's files (any name starting with "repository.db") and velmora.ini,
    // which no generator writes.
    Names names;
    for (const std::string& name : listFolder(folder()))
      if (name.rfind("repository.db", 0) != 0 && name != "velmora.ini") names.push_back(name);
    return names;
  }
  // Tools whose processes are recorded and answer with these exit codes ("vxc", "schemout"); -1 cannot start.
  void startWithProcesses(std::map<std::string, int> exitCodes) {
    SubsystemTools tools;
    tools.dataFolders = {VELM_SOURCE_DIR "/velmora/subsys/data"};
    // Each run is recorded in runs. The exit code comes from the map by program name, and at()
    // throws for any program not in the map. A vxc run that succeeds leaves ALPHA_.i behind, so
    // the later steps find a preprocessed file.
    tools.runProcess = [this, exitCodes](const std::vector<std::string>& argv) {
      runs.push_back(argv);
      win32::ProcessResult result;
      int code = exitCodes.at(argv.front());
      // A negative code makes the process count as never started.
      result.started = code >= 0;
      result.exitCode = code;
      if (argv.front() == "vxc" && code == 0) testing_support::writeFile(workFile("ALPHA_.i"), "preprocessed");
      return result;
    };
    startWith(tools);
  }
  // The command lines of every process run, in the order they ran; tests clear it between rounds.
  std::vector<std::vector<std::string>> runs;
};

TEST_F(GenerationTest, EachPluginCommandWritesItsFilesAndSaysSo) {
  struct Case {
    int command;
    int message;
    Names inserts;
    Names written;
  };
  // Each command must show exactly its one message, whose inserts are the files written, and each
  // of those files must be non-empty afterwards.
  const Case cases[] = {
      {6045, 4, {"alpha_.idl"}, {"alpha_.idl"}},
      {6046, 67, {"ALPHA_.idl"}, {"ALPHA_.idl"}},
      {6047, 50, {"alpha.cpp", "alpha_.cpo", "alpha_.hpp"}, {"alpha.cpp", "alpha_.cpo", "alpha_.hpp"}},
      {6006, 19, {"alpha_.cls"}, {"alpha_.cls"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    driver.clearMessages();
    chooseInSelection("alpha");
    EXPECT_TRUE(command(c.command));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(lastInserts(), c.inserts);
    for (const std::string& file : c.written) EXPECT_FALSE(readFile(workFile(file)).empty()) << file;
  }
  // The server IDL includes the base IDL file. The class file written back keeps Account's class
  // line exactly as it was read.
  EXPECT_NE(readFile(workFile("ALPHA_.idl")).find("#include <rvpart.idl>"), std::string::npos);
  EXPECT_NE(readFile(workFile("alpha_.cls")).find("CLASS Account||ALPHA|RVPart|0|0|An account.||"), std::string::npos);
}

// What a generator warns of while it writes stands in the box that says the
// files were written.
TEST_F(GenerationTest, AGeneratorsWarningStandsInTheMessageThatTheFilesWereWritten) {
  // Ledger has a delete constraint but is not a link class, which the server IDL generator warns
  // about.
  integrate(writeWorkFile("beta_.cls", "Module Name: beta_\nbeta\n"
                                       "    CLASS Ledger||BETA|RVPart|0|0|||\n"
                                       "        DEL_CONST keepIt\n"));
  const std::string warning =
      "servspec: the delete constraint \"keepIt\" of class Ledger will never run: only link classes run "
      "delete constraints";
  driver.clearMessages();
  chooseInSelection("beta");
  // The warning turns the usual message into 103. Its inserts are the file name, then the warning.
  EXPECT_TRUE(command(kGenerateServerIdlCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{103});
  EXPECT_EQ(lastInserts(), (Names{"BETA_.idl", warning}));

  // Restarted with recorded processes, so the server C++ chain runs without the real programs. The
  // warning then comes as 106, after the three file names.
  startWithProcesses({{"vxc", 0}, {"schemout", 0}});
  driver.clearMessages();
  chooseInSelection("beta");
  EXPECT_TRUE(command(kGenerateServerCppCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{106});
  EXPECT_EQ(lastInserts(), (Names{"beta.cpp", "beta.lcp", "beta.hpp", warning}));
}

TEST_F(GenerationTest, ServerIdlInsideServerCppShowsNothingAndReturnsWhetherItWrote) {
  // With false no box is shown; the call only returns whether the file was written.
  EXPECT_TRUE(generateServerIdl(context(), loaded("alpha"), false));
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_TRUE(std::filesystem::exists(workFile("ALPHA_.idl")));
}

TEST_F(GenerationTest, AFailedIntegrityCheckWritesNothing) {
  (*window->loadedSubsystems->findByName("alpha"))->_set_subsystemDll(const_cast<char*>("  "), SET_CHANGE_FLAG);
  // With a DLL name of two spaces, each of the five commands stops at the check with 56 before
  // anything is written.
  for (int id : {6045, 6046, 6047, 6006, 6048}) {
    chooseInSelection("alpha");
    EXPECT_TRUE(command(id));
  }
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{56, 56, 56, 56, 56}));
  EXPECT_EQ(files(), Names{});
}

TEST_F(GenerationTest, AMissingPluginShows14AndOneWithoutGenerateNothing) {
  SubsystemTools tools;
  // proxforge cannot be found, and tabwright is served by the tabreader library, which loads but
  // does not generate.
  tools.loadPlugin = [](std::string_view name, std::string& error) -> std::unique_ptr<win32::PluginLibrary> {
    if (name == "proxforge") return nullptr;
    if (name == "tabwright") return win32::PluginLibrary::load("tabreader", error);
    return win32::PluginLibrary::load(name, error);
  };
  startWith(tools);
  // Only the cache C++ call shows a message, 14 naming proxforge. The class-file call shows
  // nothing, and neither call writes a file.
  generateCacheCpp(context(), loaded("alpha"));
  generateClsFile(context(), loaded("alpha"));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{14});
  EXPECT_EQ(lastInserts(), Names{"proxforge"});
  EXPECT_EQ(files(), Names{});
}

TEST_F(GenerationTest, ServerIdlAndServerCppOfASubsystemWithoutClassesSaySoAndWriteNothing) {
  startWithProcesses({{"vxc", 0}, {"schemout", 0}});
  // hollow has no classes. Its DLL name is set by hand, so the server IDL file would be
  // HOLLOW_.idl, the name that message 89 carries.
  integrate(writeWorkFile("hollow_.cls", "Module Name: hollow_\nhollow\n"));
  std::filesystem::remove(workFile("hollow_.cls"));
  (*window->loadedSubsystems->findByName("hollow"))->_set_subsystemDll(const_cast<char*>("HOLLOW"), SET_CHANGE_FLAG);
  driver.clearMessages();
  // Both commands end in 89 with the same inserts, one message each. The chain neither goes on to
  // 69 nor starts vxc.
  for (int id : {6046, 6048}) {
    SCOPED_TRACE(id);
    chooseInSelection("hollow");
    EXPECT_TRUE(command(id));
    EXPECT_EQ(driver.messageNumbers().back(), 89);
    EXPECT_EQ(lastInserts(), (Names{"hollow", "HOLLOW_.idl"}));
  }
  EXPECT_EQ(driver.messageNumbers().size(), 2u) << "no message 69 besides";
  EXPECT_TRUE(runs.empty()) << "no compiler run without a server IDL file";
  EXPECT_EQ(files(), Names{});
}

TEST_F(GenerationTest, AFileTheGeneratorCouldNotWriteIsReportedWithWhatTheGeneratorSaid) {
  // A folder with the class file's name makes the write fail. The generator's own text, starting
  // "tabwright: " and naming the file, is the second insert, and it is shown in the box.
  std::filesystem::create_directory(workFile("alpha_.cls"));
  generateClsFile(context(), loaded("alpha"));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{94});
  Names inserts = lastInserts();
  ASSERT_EQ(inserts.size(), 2u);
  EXPECT_EQ(inserts[0], "alpha_.cls");
  EXPECT_EQ(inserts[1].rfind("tabwright: ", 0), 0u) << inserts[1];
  EXPECT_NE(inserts[1].find("alpha_.cls"), std::string::npos) << inserts[1];
  EXPECT_NE(driver.messages().back().text.find(inserts[1]), std::string::npos) << "the reason stands in the box";
}

// A name or type too long for the model that the generators read: nothing
// is generated, and the box says which text is too long.
TEST_F(GenerationTest, ATypeTooLongForTheModelIsReportedWithTheTypeInTheBox) {
  // Account's first attribute is given a 250-character type.
  RVAttribute* attribute = (*window->loadedClasses->findByName("Account"))->_getFirst_pAttribs();
  ASSERT_NE(attribute, nullptr);
  std::string type(250, 't');
  (*attribute)->_set_attribType(type.data(), SET_CHANGE_FLAG);
  generateClsFile(context(), loaded("alpha"));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{94});
  // The fixed reason is followed by the whole over-long type, and nothing is written.
  EXPECT_EQ(lastInserts(), (Names{"alpha_.cls", "a name or type is longer than the model holds: " + type}));
  EXPECT_EQ(files(), Names{}) << "nothing written";
}

// A class file may bring names that the generators cannot write into code:
// each generator that refuses them says why, and that is in the box.
TEST_F(GenerationTest, AGeneratorThatRefusesTheModelGivesItsReasonInTheBox) {
  // "My Class" holds a space. Integration accepts it, but both generators refuse it, and each
  // reason starts with the refusing generator's name.
  integrate(writeWorkFile("blank_.cls", "Module Name: blank_\nblank\n    CLASS My Class||BLANK|RVPart|0|0|||\n"));
  std::filesystem::remove(workFile("blank_.cls"));
  struct Case {
    int command;
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {6046, "BLANK_.idl", "servspec: BLANK_.idl not written: class \"My Class\": the name is not a C++ identifier"},
      {6047, "blank_.cpo",
       "proxforge: Module blank not generated: class \"My Class\": the name is not a C++ identifier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    driver.clearMessages();
    chooseInSelection("blank");
    EXPECT_TRUE(command(c.command));
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{94});
    EXPECT_EQ(lastInserts(), (Names{c.file, c.reason}));
  }
  EXPECT_EQ(files(), Names{}) << "nothing written";
}

// What vxc or schemout said, or why they did not run, is in the box.
TEST_F(GenerationTest, AFailedChainProgramGivesItsReasonInTheBox) {
  struct Case {
    const char* what;
    std::function<win32::ProcessResult(const std::vector<std::string>&)> run;
    int message;
    std::string reason;
  };
  const std::string missing = workFile("missing");
  // Anything a program writes to standard error is quoted, up to the first ten lines; the last
  // case writes thirty. A start failure gives its own text, and a silent failure gives its exit
  // status. vxc failures show 71 and schemout failures show 72.
  const Case cases[] = {
      {"vxc writes its error",
       [](const std::vector<std::string>&) {
         // This is written to this process's standard error while runProcess runs, and the quote
         // drops the trailing newline.
         std::fputs("ALPHA_.idl:3: error: unterminated comment\nsecond line\n", stderr);
         return win32::ProcessResult{true, 1, ""};
       },
       71, "ALPHA_.idl:3: error: unterminated comment\nsecond line"},
      {"vxc cannot start",
       [](const std::vector<std::string>&) { return win32::ProcessResult{false, -1, "vxc: program not found"}; }, 71,
       "vxc: program not found"},
      {"schemout ends without a word",
       [](const std::vector<std::string>& argv) { return win32::ProcessResult{true, argv.front() == "vxc" ? 0 : 3, ""}; },
       72, "exit status 3"},
      // A real program's standard error, as the real schemout's would be.
      {"a program's own standard error",
       [missing](const std::vector<std::string>& argv) {
         // vxc succeeds, and then a real program fails on a path never written. LC_ALL=C fixes the
         // wording of ls's error.
         return argv.front() == "vxc" ? win32::ProcessResult{true, 0, ""} : win32::runProcess({"/usr/bin/env", "LC_ALL=C", "/bin/ls", missing});
       },
       72, "/bin/ls: cannot access '" + missing + "': No such file or directory"},
      {"only the first lines",
       [](const std::vector<std::string>&) {
         for (int line = 1; line <= 30; ++line) std::fprintf(stderr, "line %d\n", line);
         return win32::ProcessResult{true, 1, ""};
       },
       71, "line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubsystemTools tools;
    tools.runProcess = c.run;
    startWith(tools);
    driver.clearMessages();
    generateServerCpp(context(), loaded("alpha"));
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(lastInserts(), Names{c.reason});
    EXPECT_NE(driver.messages().back().text.find(c.reason), std::string::npos) << driver.messages().back().text;
  }
}

TEST_F(GenerationTest, ServerCppRunsTheRealChainAndLeavesOnlyTheSchemaEmittersFiles) {
  // The person's own file with the server IDL name, and an older .xxx file, are placed first.
  // Afterwards the IDL is back with its text, ALPHA_.xxx is gone, and only the emitter's three
  // files have been added.
  testing_support::writeFile(workFile("ALPHA_.idl"), "the person's own IDL");
  testing_support::writeFile(workFile("ALPHA_.xxx"), "an older backup");
  chooseInSelection("alpha");
  EXPECT_TRUE(command(kGenerateServerCppCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{68}) << readFile(workFile("ALPHA_.idl"));
  EXPECT_EQ(lastInserts(), (Names{"alpha.cpp", "alpha.lcp", "alpha.hpp"}));
  EXPECT_EQ(files(), (Names{"ALPHA_.idl", "alpha.cpp", "alpha.hpp", "alpha.lcp"}));
  EXPECT_EQ(readFile(workFile("ALPHA_.idl")), "the person's own IDL");
  EXPECT_NE(readFile(workFile("alpha.hpp")).find("Account"), std::string::npos);
}

TEST_F(GenerationTest, TheShopsConstraintsReachTheServerIdlAndTheRealChainTakesThem) {
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  chooseInSelection("shop");
  EXPECT_TRUE(command(kGenerateServerIdlCommand));
  // The server IDL takes the DLL name zacshop. The shop's constraints appear as create, delete and
  // update statements.
  const std::string idl = readFile(workFile("zacshop_.idl"));
  for (const char* statement : {"    adCreateConstraint : checkCustomerNo, checkEmail;\n",
                                "    adDeleteConstraint : refuseWithOpenOrders;\n",
                                "    adUpdateConstraint :  number=\"checkNumber\";\n"})
    EXPECT_NE(idl.find(statement), std::string::npos) << statement << idl;
  std::filesystem::remove(workFile("zacshop_.idl"));
  driver.clearMessages();
  chooseInSelection("shop");
  EXPECT_TRUE(command(kGenerateServerCppCommand));
  // The customer's delete constraint never runs, as the server IDL generator warns.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{106});
  EXPECT_NE(lastInserts().back().find("refuseWithOpenOrders"), std::string::npos);
  EXPECT_NE(readFile(workFile("zacshop.cpp")).find("checkNumber"), std::string::npos);
}

TEST_F(GenerationTest, ServerCppOfEachExampleCompilesAgainstTheStandIns) {
  integrate(VELM_SOURCE_DIR "/examples/memo_.cls");
  expectServerCppCompiles("memo", "zacmemo");
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  // The constraint functions that the model names are the person's own,
  // declared in a header that the include list names.
  testing_support::writeFile(workFile("ZACSHOP.INC"), "shopchecks\n");
  testing_support::writeFile(workFile("shopchecks.hpp"),
                             "int checkCustomerNo(ADObject *object);\nint checkEmail(ADObject *object);\n"
                             "int checkNumber(ADObject *object);\nint checkNumber(ADObject *object, const char *attribute);\n"
                             "int refuseWithOpenOrders(ADObject *object);\n");
  expectServerCppCompiles("shop", "zacshop");
}

TEST_F(GenerationTest, ServerCppCompilesForEveryTypeTheAttributeDialogOffers) {
  const std::vector<std::string> types = {"boolean", "char", "double", "enum", "float", "long", "sequence<octet>",
                                          "short", "string", "unsigned long", "unsigned short"};
  // Each type gets two attributes through the real Attribute dialog: "v<i>" writable and "r<i>"
  // read-only.
  for (size_t i = 0; i < types.size(); ++i) {
    for (bool readOnly : {false, true}) {
      driver.expectDialog(kAttributeDialog, [&](vantri::Dialog& dialog) {
        dialog.entryField(kAttributeNameField).type((readOnly ? "r" : "v") + std::to_string(i));
        dialog.dropDownList(kAttributeTypeList).setText(types[i]);
        if (readOnly) dialog.checkBox(kAttributeReadOnlyBox).click();
        dialog.press(kOkButton);
      });
      AttributeDialog(*window, *window, *window->loadedClasses->findByName("Account"), RVAttribute()).showModally();
    }
  }
  // None of the 22 dialogs may show a message.
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{});
  expectServerCppCompiles("alpha", "alpha");
  // The last writable attribute, v10 of type unsigned short, must reach the header.
  EXPECT_NE(readFile(workFile("alpha.hpp")).find("v10"), std::string::npos);
}

// A subsystem whose classes derive from a class of another subsystem, the
// example shop, through every Generate command: what each writes is complete,
// and the code compiles as the user compiles it, the cache C++ through the
// shop's cache header, the server C++ through the shop's server IDL.
TEST_F(GenerationTest, ASubsystemBuiltOnAnotherGoesThroughEveryGenerateCommandAndCompiles) {
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  // Invoice derives from the shop's Order, and Credit from Invoice, so billing builds on the shop
  // across subsystems.
  integrate(writeWorkFile("billing_.cls", "Module Name: billing_\nbilling\n"
                                          "    CLASS Invoice||zacbill|Order|0|0|An invoice for an order.||\n"
                                          "        ATTR amountDue|double|0|\n"
                                          "        METHOD settle|void|196612|\n"
                                          "            METHOD_PARAM paid|double|0\n"
                                          "    CLASS Credit||zacbill|Invoice|0|0|||\n"
                                          "        ATTR reason|string|0|\n"));
  std::filesystem::remove(workFile("billing_.cls"));
  struct Step {
    int command;
    const char* subsystem;
    int message;
  };
  // The steps run in this order: cache IDL for both, server IDL for billing, cache C++ for both,
  // then billing's class file. Each must show its single success message.
  for (const Step& step : {Step{kGenerateCacheIdlCommand, "shop", 4}, Step{kGenerateCacheIdlCommand, "billing", 4},
                           Step{kGenerateServerIdlCommand, "billing", 67}, Step{kGenerateCacheCppCommand, "shop", 50},
                           Step{kGenerateCacheCppCommand, "billing", 50}, Step{kGenerateClsCommand, "billing", 19}}) {
    SCOPED_TRACE(testing::Message() << step.command << " " << step.subsystem);
    driver.clearMessages();
    chooseInSelection(step.subsystem);
    ASSERT_TRUE(command(step.command));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{step.message}) << testing::PrintToString(lastInserts());
  }

  // The cache IDL includes the shop's, which declares Order whole before Invoice derives from it.
  EXPECT_EQ(readFile(workFile("billing_.idl")).rfind("#include \"shop_.idl\"\n\nmodule billing\n{\n", 0), 0u)
      << readFile(workFile("billing_.idl"));
  // vxc is run directly with the preprocessing flags. This checks in billing_.i that Order is
  // declared before Invoice derives from it.
  ASSERT_EQ(context().tools.runProcess({"vxc", "/P+", "/Pe+", "/D__QOBIDL__", "billing_.idl"}).exitCode, 0);
  const std::string preprocessed = readFile(workFile("billing_.i"));
  std::size_t order = preprocessed.find("interface Order : RVPart\n"), invoice = preprocessed.find("interface Invoice : Order\n");
  ASSERT_NE(order, std::string::npos) << preprocessed;
  EXPECT_LT(order, invoice) << preprocessed;
  // billing's server IDL includes the shop's server IDL under its DLL name.
  EXPECT_NE(readFile(workFile("zacbill_.idl")).find("#include \"zacshop_.idl\"\n"), std::string::npos);
  EXPECT_NE(readFile(workFile("billing_.cls")).find("    CLASS Invoice||zacbill|Order|0|0|An invoice for an order.||\n"),
            std::string::npos);

  // The cache C++, in both forms of the registration, and the user's file.
  EXPECT_NE(readFile(workFile("billing_.hpp")).find("#include \"rvexp.hpp\"\n#include \"shop_.hpp\"\n"),
            std::string::npos);
  // The cache code is compiled as .cpo twice, once with -D__UNIX__ for the other form of
  // registration. billing.cpp is compiled with return-type warnings off.
  for (const auto& [file, extra] : {std::pair<std::string, std::vector<std::string>>{"billing_.cpo", {}},
                                    {"billing_.cpo", {"-D__UNIX__"}},
                                    {"billing.cpp", {"-Wno-return-type"}}})
    EXPECT_EQ(compileErrors(file, VELM_CACHE_INCLUDES, extra), "");

  // The shop's constraint functions are the person's own, declared in a header that the include list names.
  testing_support::writeFile(workFile("ZACSHOP.INC"), "shopchecks\n");
  testing_support::writeFile(workFile("shopchecks.hpp"),
                             "int checkCustomerNo(ADObject *object);\nint checkEmail(ADObject *object);\n"
                             "int checkNumber(ADObject *object);\nint checkNumber(ADObject *object, const char *attribute);\n"
                             "int refuseWithOpenOrders(ADObject *object);\n");
  // billing needs an include list of its own, naming the same header.
  testing_support::writeFile(workFile("ZACBILL.INC"), "shopchecks\n");
  expectServerCppCompiles("billing", "zacbill");
}

// The user default constructor: a method named like its class and marked
// Constructor, taken by the Method dialog, is written by the server IDL
// generator as "constructor" and defined by the schema emitter as the class's
// constructor, in code that compiles.
TEST_F(GenerationTest, TheConstructorGoesFromTheMethodDialogToServerCppThatCompiles) {
  // The method is named like its class and has both Constructor and Server ticked.
  driver.expectDialog(kMethodDialog, [&](vantri::Dialog& dialog) {
    dialog.entryField(kMethodNameField).type("Account");
    dialog.entryField(kReturnTypeField).type("void");
    dialog.checkBox(kConstructorMethodBox).select();
    dialog.checkBox(kServerMethodBox).select();
    dialog.press(kOkButton);
    EXPECT_TRUE(dialog.isDismissed());
  });
  MethodDialog(*window, *window, *window->loadedClasses->findByName("Account"), RVMethod()).showModally();
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{});
  chooseInSelection("alpha");
  ASSERT_TRUE(command(kGenerateServerIdlCommand));
  // The server IDL generator writes the method as "Account: constructor;".
  EXPECT_NE(readFile(workFile("ALPHA_.idl")).find("Account: constructor;"), std::string::npos)
      << readFile(workFile("ALPHA_.idl"));
  // Removed, so that the chain that follows finds no earlier ALPHA_.idl in the folder.
  std::filesystem::remove(workFile("ALPHA_.idl"));
  expectServerCppCompiles("alpha", "alpha");
  EXPECT_NE(readFile(workFile("alpha.cpp")).find("Account::Account()"), std::string::npos);
}

TEST_F(GenerationTest, ServerCppRestoresEveryBackupWhenVxcOrSchemoutFails) {
  struct Case {
    int vxc;
    int schemout;
    int message;
  };
  // vxc giving -1 or 2 shows 71, schemout giving -1 or 1 shows 72, and both giving 0 shows 68. In
  // every case only ALPHA_.idl remains, holding "mine".
  for (Case c : {Case{-1, 0, 71}, Case{2, 0, 71}, Case{0, -1, 72}, Case{0, 1, 72}, Case{0, 0, 68}}) {
    SCOPED_TRACE(testing::Message() << "vxc " << c.vxc << ", schemout " << c.schemout);
    startWithProcesses({{"vxc", c.vxc}, {"schemout", c.schemout}});
    runs.clear();
    testing_support::writeFile(workFile("ALPHA_.idl"), "mine");
    driver.clearMessages();
    generateServerCpp(context(), loaded("alpha"));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(files(), Names{"ALPHA_.idl"});
    EXPECT_EQ(readFile(workFile("ALPHA_.idl")), "mine");
    ASSERT_FALSE(runs.empty());
    // In each case the first process is vxc, run on ALPHA_.idl.
    EXPECT_EQ(runs.front(), compilerCommand("ALPHA_.idl"));
    // schemout runs on the server IDL only when vxc has ended with 0.
    if (c.vxc == 0) {
      EXPECT_EQ(runs.back(), (Names{"schemout", "ALPHA_.idl"}));
    }
  }
}

// A subsystem named like its DLL, as the global "qorwglo": the schema
// emitter's body file has the name of the code file that Cache C++ writes
// once for the person's own bodies. Server C++ does not write over it, and
// says so; a body file that the emitter wrote it replaces.
TEST_F(GenerationTest, ServerCppLeavesThePersonsCodeFileOfTheSameNameAndSaysSo) {
  // In both subsystems the emitter's body file, subsystem + ".cpp", has the name of the file that
  // Cache C++ writes. Once the person has edited it, Server C++ refuses with 94 and writes neither
  // .hpp nor .lcp.
  for (const std::string subsystem : {"qorwglo", "alpha"}) {
    SCOPED_TRACE(subsystem);
    const std::string body = subsystem + ".cpp";
    chooseInSelection(subsystem);
    ASSERT_TRUE(command(kGenerateCacheCppCommand));
    const std::string mine = readFile(workFile(body)) + "void mine() {}\n";
    // Makes sure Cache C++ wrote something, so the appended line is added to a real file.
    ASSERT_NE(mine, "void mine() {}\n") << "Cache C++ wrote the person's file";
    testing_support::writeFile(workFile(body), mine);
    driver.clearMessages();
    chooseInSelection(subsystem);
    ASSERT_TRUE(command(kGenerateServerCppCommand));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{94});
    EXPECT_EQ(lastInserts(),
              (Names{body, "the schema emitter would write its body file over " + body +
                               ", the code file that Cache C++ writes for the bodies of your own methods. Move that "
                               "file to another folder or rename it, then choose Server C++ again."}));
    EXPECT_EQ(readFile(workFile(body)), mine);
    for (const char* ext : {".hpp", ".lcp"}) EXPECT_FALSE(std::filesystem::exists(workFile(subsystem + ext))) << ext;
  }
  // With the person's alpha.cpp gone, Server C++ writes it. The second round shows that it then
  // replaces its own body file without refusing.
  std::filesystem::remove(workFile("alpha.cpp"));
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    driver.clearMessages();
    chooseInSelection("alpha");
    ASSERT_TRUE(command(kGenerateServerCppCommand));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{68});
    EXPECT_NE(readFile(workFile("alpha.cpp")).find("Account"), std::string::npos);
  }
}

// The schema emitter names the line of the preprocessed file that it refuses;
// that file is the chain's own and gone when the chain ends, so the message
// quotes the line.
TEST_F(GenerationTest, TheLineThatTheSchemaEmitterRefusesStandsInTheMessage) {
  const std::vector<std::string> lines = {"interface ADRoleCollection;", "interface Account : RVPart", "{",
                                          "  attribute double 42;", "};"};
  struct Case {
    const char* what;
    std::function<win32::ProcessResult(const std::vector<std::string>&)> schemout;
    bool quoted;
  };
  const Case cases[] = {
      {"the real schema emitter", [](const std::vector<std::string>& argv) { return win32::runProcess(argv); }, true},
      {"a line the file does not have",
       [](const std::vector<std::string>&) {
         std::fputs("In file ALPHA_.i:\nError on line 99.\nyyerror reports:no such line\n", stderr);
         return win32::ProcessResult{true, 1, ""};
       },
       false},
      {"a file outside the working folder",
       [](const std::vector<std::string>&) {
         std::fputs("In file /etc/passwd:\nError on line 1.\nyyerror reports:elsewhere\n", stderr);
         return win32::ProcessResult{true, 1, ""};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SubsystemTools tools;
    // Each vxc call writes these lines as ALPHA_.i and succeeds; every other program goes to the
    // case's schemout.
    tools.runProcess = [&](const std::vector<std::string>& argv) {
      if (argv.front() != "vxc") return c.schemout(argv);
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      testing_support::writeFile(workFile("ALPHA_.i"), text);
      return win32::ProcessResult{true, 0, ""};
    };
    startWith(tools);
    driver.clearMessages();
    generateServerCpp(context(), loaded("alpha"));
    ASSERT_EQ(driver.messageNumbers(), std::vector<int>{72});
    const std::string reason = lastInserts().at(0);
    // The line number starts right after "Error on line ", which is 14 characters.
    std::size_t at = reason.find("Error on line ");
    ASSERT_NE(at, std::string::npos) << reason;
    int line = std::atoi(reason.c_str() + at + 14);
    if (c.quoted) {
      ASSERT_TRUE(line >= 1 && line <= static_cast<int>(lines.size())) << reason;
      EXPECT_EQ(reason.substr(reason.rfind('\n') + 1),
                "Line " + std::to_string(line) + " of ALPHA_.i: " + lines[line - 1]);
    } else {
      EXPECT_EQ(reason.find("\nLine "), std::string::npos) << reason;
    }
    EXPECT_EQ(files(), Names{}) << "the preprocessed file is removed";
  }
}

TEST_F(GenerationTest, TheChainWritesEachMemberUpToTheGlobalSubsystemAndVisitsEachOnce) {
  integrate(writeWorkFile("beta_.cls", "Module Name: beta_\nbeta\n    CLASS Saving||BETA|Account|0|0|||\n"));
  integrate(writeWorkFile("gamma_.cls", "Module Name: gamma_\ngamma\n    CLASS Loan||GAMMA|Saving|0|0|||\n"));
  for (const char* name : {"beta_.cls", "gamma_.cls"}) std::filesystem::remove(workFile(name));
  // gamma -> beta -> alpha -> qorwglo, and alpha back to gamma: the cycle ends at gamma.
  RVSubsysToSubsys(&loaded("alpha"), &loaded("gamma"), 1);
  // BETA_.idl and QORWGLO_.idl are the person's own, each holding its own name as its text.
  for (const char* idl : {"BETA_.idl", "QORWGLO_.idl"}) testing_support::writeFile(workFile(idl), idl);
  std::vector<std::string> written;
  SubsystemTools tools;
  // At vxc time this records which server IDL files exist and their first five characters. Exit
  // code 3 then fails the chain.
  tools.runProcess = [&](const std::vector<std::string>& argv) {
    if (argv.front() == "vxc")
      for (const char* idl : {"GAMMA_.idl", "BETA_.idl", "ALPHA_.idl", "QORWGLO_.idl"})
        if (std::filesystem::exists(workFile(idl))) written.push_back(idl + std::string(":") + readFile(workFile(idl)).substr(0, 5));
    return win32::ProcessResult{true, 3, ""};
  };
  startWith(tools);
  generateServerCpp(context(), loaded("gamma"));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{71});
  EXPECT_EQ(written, (Names{"GAMMA_.idl:#incl", "BETA_.idl:#incl", "ALPHA_.idl:#incl", "QORWGLO_.idl:QORWG"}))
      << "generated IDL for the three members; the global subsystem's file untouched";
  // Afterwards only the two files that were there before remain, and BETA_.idl has its own text
  // back.
  EXPECT_EQ(files(), (Names{"BETA_.idl", "QORWGLO_.idl"}));
  EXPECT_EQ(readFile(workFile("BETA_.idl")), "BETA_.idl");
}

TEST_F(GenerationTest, AChainMemberThatFailsItsCheckLeavesNoBackupBehind) {
  integrate(writeWorkFile("beta_.cls", "Module Name: beta_\nbeta\n    CLASS Saving||BETA|Account|0|0|||\n"));
  std::filesystem::remove(workFile("beta_.cls"));
  // alpha, the second member, now fails its check, after its file was moved aside.
  {
    // A relationship that returns the class "Nowhere" breaks alpha's check. The block ends the
    // local handle once it is linked.
    RVRelationship broken(window->versionString.c_str(), ADObject::defaultObjID(), 1);
    broken->_set_adName(const_cast<char*>("broken"), SET_CHANGE_FLAG);
    broken->_set_relRetClass(const_cast<char*>("Nowhere"), SET_CHANGE_FLAG);
    RVMetaToRels(window->loadedClasses->findByName("Account"), &broken, 1);
  }
  testing_support::writeFile(workFile("ALPHA_.idl"), "mine");
  testing_support::writeFile(workFile("BETA_.idl"), "mine too");
  generateServerCpp(context(), loaded("beta"));
  // The check fails with 32. Both of the person's files come back unchanged, alpha's included,
  // although it had been moved aside before the failure.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{32});
  EXPECT_EQ(files(), (Names{"ALPHA_.idl", "BETA_.idl"}));
  EXPECT_EQ(readFile(workFile("ALPHA_.idl")), "mine");
  EXPECT_EQ(readFile(workFile("BETA_.idl")), "mine too");
}

TEST_F(GenerationTest, TwoChainMembersWithOneDllNameAreRefusedAndTheFileKept) {
  // beta's class line gives it the DLL name ALPHA, the same as alpha's, so both chain members
  // would write ALPHA_.idl.
  integrate(writeWorkFile("beta_.cls", "Module Name: beta_\nbeta\n    CLASS Saving||ALPHA|Account|0|0|||\n"));
  std::filesystem::remove(workFile("beta_.cls"));
  testing_support::writeFile(workFile("ALPHA_.idl"), "mine");
  SubsystemTools tools;
  bool ran = false;
  tools.runProcess = [&](const std::vector<std::string>&) {
    ran = true;
    return win32::ProcessResult{true, 0, ""};
  };
  startWith(tools);
  generateServerCpp(context(), loaded("beta"));
  // The chain is refused with 69 naming that file before any process runs, and the person's file
  // is left untouched.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{69});
  EXPECT_EQ(lastInserts(), Names{"ALPHA_.idl"});
  EXPECT_FALSE(ran);
  EXPECT_EQ(files(), Names{"ALPHA_.idl"});
  EXPECT_EQ(readFile(workFile("ALPHA_.idl")), "mine");
}

}  // namespace
