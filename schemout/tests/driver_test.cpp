// The driver: command line, input file, exit status, the model check, and
// the order and atomicity of the output files, with stand-in emitters that
// write a line per class under the three output names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "member_descriptor.h"
#include "schemout_driver.h"
#include "test_support.h"
#include "testing/test_files.h"

namespace schemout {
namespace {

using testing_support::TempDir;
using testing_support::listFolder;
using testing_support::readFile;
using testing_support::writeFile;

// Errors as a run writes them for an input without line markers: each after
// the name of the input, whose lines it counts.
std::string inFile(const std::string& input, const std::string& errors) {
  std::string named;
  for (size_t at = 0; at < errors.size();) {
    size_t next = errors.find("Error on line ", at + 1);
    if (next == std::string::npos) next = errors.size();
    named += "In file " + input + ":\n" + errors.substr(at, next - at);
    at = next;
  }
  return named;
}

enum class Output { Header, Body, Marking };

// Writes "<file> of <module>" and one line per class, each attribute's type
// through the type column, so that an over-long type is a fault.
class StandInEmitter : public OutputEmitter {
public:
  explicit StandInEmitter(Output output) : output_(output) {}
  std::string fileName(const EmitContext& context) const override {
    return output_ == Output::Header ? context.names.headerFile
           : output_ == Output::Body ? context.names.bodyFile
                                     : context.names.markingFile;
  }
  void compose(EmitContext& context, TextPrinter& out) override {
    std::string text = fileName(context) + " of " + *context.model.moduleName + "\n";
    for (const ClassRecord& cls : context.model.classes) {
      text += cls.name;
      for (const AttributeRecord& a : cls.attributes) text += " " + formatTypeColumn(a.typeText, 0, a.line, context.state.errors);
      text += "\n";
    }
    out.add(text);
  }

private:
  Output output_;
};

EmitterList standIns() {
  EmitterList list;
  for (Output o : {Output::Header, Output::Body, Output::Marking}) list.push_back(std::make_unique<StandInEmitter>(o));
  return list;
}

struct RunOutcome {
  int status;
  std::string out;
  std::string err;
};

RunOutcome run(const TempDir& dir, std::vector<std::string> args) {
  std::ostringstream out, err;
  EmitterList emitters = standIns();
  args.insert(args.begin(), "schemout");
  int status = runSchemout(args, {dir.path(), &out, &err}, emitters);
  return {status, out.str(), err.str()};
}

const char* const kDone = "Done with parsing...Done with emitting\n";

// Without a file argument the run is refused as misuse: the error the
// parser's reporting gives, then the usage.
TEST(SchemoutDriver, WithoutArgumentReportsNoParametersAndTheUsage) {
  TempDir dir;
  RunOutcome r = run(dir, {});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Error on line 0.\nyyerror reports:No parameters specified.\nUsage: schemout ABC_.idl\n(-h: what it does)\n");
  EXPECT_TRUE(listFolder(dir.path()).empty());
  // One IDL file at a time: a second is misuse, refused before anything is read.
  RunOutcome two = run(dir, {"a_.idl", "b_.idl"});
  EXPECT_EQ(two.status, 2);
  EXPECT_EQ(two.err, "schemout: one IDL file at a time: b_.idl is a second\nUsage: schemout ABC_.idl\n(-h: what it does)\n");
  EXPECT_TRUE(listFolder(dir.path()).empty());
}

TEST(SchemoutDriver, InputThatCannotBeOpenedTouchesNoOutput) {
  TempDir dir;
  RunOutcome missing = run(dir, {"abc_.idl"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "ERROR!  Can't open file abc_.i.\n"
            "abc_.i is the IDL preprocessed by vxc, which writes it beside its source: vxc /P+ /Pe+ /D__QOBIDL__ abc_.idl\n");
  // A source in another folder: the advice preprocesses a copy here, with the
  // include lists beside the source and its folder on the include path, so
  // that nothing is written beside it.
  std::filesystem::create_directory(dir.file("models.v2"));
  for (const char* argument : {"models.v2/abc_.idl", "models.v2/abc_.i", "models.v2/abc_"}) {
    RunOutcome elsewhere = run(dir, {argument});
    EXPECT_EQ(elsewhere.status, 1);
    EXPECT_EQ(elsewhere.err, "ERROR!  Can't open file models.v2/abc_.i.\n"
                             "models.v2/abc_.i is the IDL preprocessed by vxc, which writes it beside its source; to "
                             "leave models.v2 as it is, preprocess a copy in this folder: cp models.v2/abc_.idl . && "
                             "vxc /P+ /Pe+ /D__QOBIDL__ -Imodels.v2 abc_.idl && schemout abc_.idl\n");
  }
  writeFile(dir.file("models.v2/ABC.INC"), "abcextra\n");
  std::filesystem::create_directory(dir.file("it's here"));
  writeFile(dir.file("it's here/ABC.INC"), "abcextra\n");
  writeFile(dir.file("it's here/notes.txt"), "");
  struct Case {
    const char* argument;
    const char* advice;
  } cases[] = {
      {"models.v2/abc_.idl", "cp models.v2/abc_.idl models.v2/ABC.INC . && vxc /P+ /Pe+ /D__QOBIDL__ -Imodels.v2 "
                             "abc_.idl && schemout abc_.idl"},
      {"it's here/abc_.idl", "cp 'it'\\''s here/abc_.idl' 'it'\\''s here/ABC.INC' . && vxc /P+ /Pe+ /D__QOBIDL__ "
                             "'-Iit'\\''s here' abc_.idl && schemout abc_.idl"},
  };
  for (const Case& c : cases) {
    RunOutcome listed = run(dir, {c.argument});
    EXPECT_EQ(listed.status, 1);
    EXPECT_NE(listed.err.find(std::string("preprocess a copy in this folder: ") + c.advice + "\n"), std::string::npos)
        << listed.err;
  }
  std::filesystem::create_directory(dir.file("abc_.i"));
  RunOutcome folder = run(dir, {"abc_.idl"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "ERROR!  Can't open file abc_.i.\nabc_.i: Is a directory\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"abc_.i", "it's here", "models.v2"}));
}

TEST(SchemoutDriver, OutputsAreNamedFromModuleOrInputStem) {
  struct Case {
    const char* argument;
    const char* input;
    const char* idl;
    std::vector<std::string> outputs;
  };
  const Case cases[] = {
      {"abc_.idl", "abc_.i", "interface A { };", {"abc.cpp", "abc.hpp", "abc.lcp"}},
      {"ABC_.idl", "ABC_.i", "interface A { };", {"abc.cpp", "abc.hpp", "abc.lcp"}},
      {"abc", "abc.i", "interface A { };", {"abc.cpp", "abc.hpp", "abc.lcp"}},
      {"abc.x.y", "abc.i", "typedef long Count;", {"abc.cpp", "abc.hpp", "abc.lcp"}},
      {"anything_.idl", "anything_.i", "module m_part { interface A { }; };", {"m.cpp", "m.hpp", "m.lcp"}},
      {"two_.idl", "two_.i", "module a { }; module b_c { };", {"b.cpp", "b.hpp", "b.lcp"}},
      {"adcp_int_tools_x.idl", "adcp_int_tools_x.i", "typedef long Count;", {"adcp.cpp", "tools.hpp", "tools.lcp"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file(c.input), c.idl);
    RunOutcome r = run(dir, {c.argument});
    EXPECT_EQ(r.status, 0) << c.argument << r.err;
    EXPECT_EQ(r.out, kDone);
    std::vector<std::string> expected = c.outputs;
    expected.push_back(c.input);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listFolder(dir.path()), expected) << c.argument;
  }
}

// The stem is cut at the first "." of the file name, not of a folder name,
// and the files are named after the file, in the current folder.
TEST(SchemoutDriver, StemOfAnArgumentWithFoldersKeepsTheFolders) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("dir.x"));
  writeFile(dir.file("dir.x/abc_.i"), "interface A { };");
  RunOutcome r = run(dir, {"dir.x/abc_.idl"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFile(dir.file("abc.hpp")), "abc.hpp of abc_\nA\n");
  EXPECT_EQ(inputStem("./abc_.idl"), "./abc_");
  EXPECT_EQ(inputStem("dir.x/abc.idl"), "dir.x/abc");
  EXPECT_EQ(inputStem("abc"), "abc");
}

TEST(SchemoutDriver, WritesTheFilesInOrderWithWhatTheEmittersComposed) {
  TempDir dir;
  writeFile(dir.file("abc_.i"), "interface A { attribute long x; };\r\ninterface B { };\x1a garbage");
  RunOutcome r = run(dir, {"abc_.idl"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kDone);
  EXPECT_EQ(r.err, "");
  std::string column = "long" + std::string(26, ' ');
  EXPECT_EQ(readFile(dir.file("abc.hpp")), "abc.hpp of abc_\nA " + column + "\nB\n");
  EXPECT_EQ(readFile(dir.file("abc.cpp")), "abc.cpp of abc_\nA " + column + "\nB\n");
  EXPECT_EQ(readFile(dir.file("abc.lcp")), "abc.lcp of abc_\nA " + column + "\nB\n");
}

// Prints a long text and notes, half way, what the folder holds beside the
// files of an earlier run: the text printed so far is on the disk already,
// not held whole in memory.
class LongEmitter : public StandInEmitter {
public:
  LongEmitter(Output output, std::string folder, bool fault)
      : StandInEmitter(output), folder_(std::move(folder)), fault_(fault) {}
  void compose(EmitContext& context, TextPrinter& out) override {
    const std::string line(99, 'w');
    for (int i = 0; i < 20000; ++i) {
      out.add(line);
      out.add('\n');
      if (i == 10000) bytesOnDiskHalfWay = bytesBeside(fileName(context));
    }
    if (fault_) context.state.errors.push_back({1, "fault after printing"});
  }
  uintmax_t bytesOnDiskHalfWay = 0;

private:
  uintmax_t bytesBeside(const std::string& name) const {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.path().filename().string().find(name) != std::string::npos && entry.path().filename() != name)
        bytes += entry.file_size();
    return bytes;
  }
  std::string folder_;
  bool fault_;
};

TEST(SchemoutDriver, TextGoesToDiskWhilePrintedAndReplacesTheTargetsOnlyWhenAllAreWhole) {
  for (bool fault : {false, true}) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), "interface A { };");
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) writeFile(dir.file(name), "old");
    EmitterList emitters;
    std::vector<LongEmitter*> longs;
    for (Output o : {Output::Header, Output::Body, Output::Marking}) {
      auto emitter = std::make_unique<LongEmitter>(o, dir.path(), fault && o == Output::Marking);
      longs.push_back(emitter.get());
      emitters.push_back(std::move(emitter));
    }
    std::ostringstream out, err;
    int status = runSchemout({"schemout", "abc_.idl"}, {dir.path(), &out, &err}, emitters);
    EXPECT_EQ(status, fault ? 1 : 0) << err.str();
    for (LongEmitter* emitter : longs) EXPECT_GT(emitter->bytesOnDiskHalfWay, 500000u);
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"abc.cpp", "abc.hpp", "abc.lcp", "abc_.i"}));
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"})
      EXPECT_EQ(std::filesystem::file_size(dir.file(name)), fault ? 3u : 2000000u) << name;
  }
}

TEST(SchemoutDriver, ParseErrorLeavesEarlierOutputsAsTheyWere) {
  TempDir dir;
  for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) writeFile(dir.file(name), "old");
  writeFile(dir.file("abc_.i"), "interface A {\n  attribute enum x;\n};\n");
  RunOutcome r = run(dir, {"abc_.idl"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "In file abc_.i:\nError on line 2.\nyyerror reports:syntax error: expected a type, found \"enum\"\n");
  for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) EXPECT_EQ(readFile(dir.file(name)), "old");
}

TEST(SchemoutDriver, TypeTooLongForItsColumnWritesNoFile) {
  TempDir dir;
  std::string type(51, 'T');
  writeFile(dir.file("abc_.i"), "interface A {\n attribute " + type + " x; };");
  RunOutcome r = run(dir, {"abc_.idl"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Done with parsing...") << "nothing was emitted";
  // Each of the three files met the type; it is told once, at its line.
  EXPECT_EQ(r.err, "In file abc_.i:\nError on line 2.\nyyerror reports:ERROR: " + type + " is too long\n");
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"abc_.i"});
}

// A folder in a file's place: no file is written, and the files of an
// earlier run stay as they were, so that the three never come from two runs.
TEST(SchemoutDriver, WritesNoFileWhenOneCannotBeCreated) {
  for (const char* blocked : {"abc.hpp", "abc.cpp", "abc.lcp"}) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), "interface A { };");
    std::vector<std::string> expected = {"abc_.i"};
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) {
      if (std::string(name) == blocked) std::filesystem::create_directory(dir.file(name));
      else writeFile(dir.file(name), "old");
      expected.push_back(name);
    }
    RunOutcome r = run(dir, {"abc_.idl"});
    EXPECT_EQ(r.status, 1) << blocked;
    EXPECT_EQ(r.out, "Done with parsing...") << "nothing was emitted";
    EXPECT_EQ(r.err, std::string("ERROR!  Can't open file ") + blocked + ".\ncannot create " + dir.file(blocked) +
                         ": Is a directory\n");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listFolder(dir.path()), expected) << blocked;
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) {
      if (std::string(name) != blocked) {
        EXPECT_EQ(readFile(dir.file(name)), "old") << blocked;
      }
    }
  }
}

// An input without a single interface or declaration (an empty file, one of
// blanks and line markers only) is far likelier a failed preprocessing step
// than a model: it is refused and the earlier files stay.
TEST(SchemoutDriver, AnInputWithoutAnyInterfaceOrDeclarationIsRefused) {
  struct Case {
    const char* input;
    std::string err;
  };
  const std::string refusal = "yyerror reports:The input holds no interface and no declaration: no file is written.\n";
  const Case cases[] = {
      {"", "In file abc_.i:\nError on line 1.\n" + refusal},
      {"\n\n \n", "In file abc_.i:\nError on line 3.\n" + refusal},
      {"# 1 \"abc_.idl\"\n\n\n", "In file abc_.idl:\nError on line 2.\n" + refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    TempDir dir;
    writeFile(dir.file("abc_.i"), c.input);
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) writeFile(dir.file(name), "old");
    RunOutcome r = run(dir, {"abc_.idl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Done with parsing...");
    EXPECT_EQ(r.err, c.err);
    for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"}) EXPECT_EQ(readFile(dir.file(name)), "old") << name;
    EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"abc.cpp", "abc.hpp", "abc.lcp", "abc_.i"}));
  }
  // A declaration or a module statement alone is a model: its files are written.
  for (const char* input : {"typedef long Count;\n", "module m { };\n"}) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), input);
    RunOutcome r = run(dir, {"abc_.idl"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kDone);
  }
}

// A run as another user than root, whom permissions do not stop: its exit
// status and what it wrote on standard error.
RunOutcome runAsNobody(const TempDir& dir, std::vector<std::string> args) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {-1, "", "no pipe"};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(126);
    RunOutcome r = run(dir, std::move(args));
    size_t written = 0;
    while (written < r.err.size()) {
      ssize_t n = ::write(pipeEnds[1], r.err.data() + written, r.err.size() - written);
      if (n <= 0) break;
      written += size_t(n);
    }
    ::_exit(r.status);
  }
  ::close(pipeEnds[1]);
  std::string err;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, size_t(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", err};
}

// An input or output that cannot be opened is named with the reason.
TEST(SchemoutDriver, OpenFailuresGiveTheReason) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as root to act as another user";
  TempDir dir;
  writeFile(dir.file("abc_.i"), "interface A { };");
  ::chmod(dir.file("abc_.i").c_str(), 0);
  ::chmod(dir.path().c_str(), 0777);
  RunOutcome unreadable = runAsNobody(dir, {"abc_.idl"});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, "ERROR!  Can't open file abc_.i.\nabc_.i: Permission denied\n");
  ::chmod(dir.file("abc_.i").c_str(), 0644);
  ::chmod(dir.path().c_str(), 0555);
  RunOutcome closed = runAsNobody(dir, {"abc_.idl"});
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "ERROR!  Can't open file abc.hpp.\ncannot create " + dir.file("abc.hpp") + ": Permission denied\n");
  EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"abc_.i"});
}

TEST(SchemoutDriver, ModelFaultsAreReportedBeforeAnyFileIsOpened) {
  struct Case {
    const char* idl;
    std::string err;
  };
  const Case cases[] = {
      {"interface L\n{ implementation { dllname = abc; adSource = \"A::b\"; }; };",
       "Error on line 1.\nyyerror reports:Link class L needs both adSource and adTarget.\n"},
      {"interface ADLink { };\ninterface L : ADLink { implementation { dllname = other; adSource = \"A\"; adTarget = \"B::\"; }; };",
       "Error on line 2.\nyyerror reports:Link class L: adSource must name a class and a member (Class::member).\n"
       "Error on line 2.\nyyerror reports:Link class L: adTarget must name a class and a member (Class::member).\n"},
      {"interface A { implementation { dllname = ABC; }; };\ninterface B { };\n"
       "interface A { implementation { dllname = abc; }; };",
       "Error on line 3.\nyyerror reports:Class A is defined twice.\n"},
      {"interface A {\n attribute A m;\n implementation { dllname = abc; m: setIndex = \"p, E\"; }; };",
       "Error on line 1.\nyyerror reports:setIndex of A::m needs a path, an element class and kinds.\n"},
      {"interface A {\n attribute long a;\n implementation { dllname = abc; adUpdateConstraint: check, a = m; }; };",
       "Error on line 1.\nyyerror reports:adUpdateConstraint of class A must begin with attribute=method.\n"},
      {"interface \"A b\" { implementation { dllname = other; }; };",
       "Error on line 1.\nyyerror reports:Class name \"A b\" of class A b is no C++ name.\n"},
      {"interface A {\n attribute long \"x-y\";\n long f(in long \"1a\");\n"
       " implementation { dllname = abc; adToolInterface = \"A::B\"; }; };",
       "Error on line 2.\nyyerror reports:Attribute \"x-y\" of class A is no C++ name.\n"
       "Error on line 3.\nyyerror reports:Parameter \"1a\" of class A is no C++ name.\n"
       "Error on line 1.\nyyerror reports:Tool interface \"A::B\" of class A is no C++ name.\n"},
      {"interface B { };\ninterface A {\n attribute B b;\n implementation { dllname = abc; b: adRel = \"target(B::a)\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A needs a cardinality (card).\n"},
      // Constructs whose server C++ cannot compile, refused at the line of the class or member.
      {"interface RVCollectorClass { };\ninterface A { attribute ADRoleCollection b; };\ninterface B { attribute A c; };\n"
       "interface L : RVCollectorClass { implementation { dllname = abc; adSource = \"A::b\"; adTarget = \"B::c\"; }; };",
       "Error on line 4.\nyyerror reports:Link class L names its ends (adSource, adTarget) but does not derive from "
       "ADLink; derive it from ADLink.\n"
       "Error on line 4.\nyyerror reports:Link class L cannot be a collector class.\n"
       "Error on line 4.\nyyerror reports:Link class L: adSource names A::b, which is no relationship (card).\n"
       "Error on line 4.\nyyerror reports:Link class L: adTarget names B::c, which is no relationship (card).\n"},
      {"interface L { implementation { dllname = abc; versionClass = LV; adSource = \"A::b\"; adTarget = \"B::c\"; }; };",
       "Error on line 1.\nyyerror reports:Link class L names its ends (adSource, adTarget) but does not derive from "
       "ADLink; derive it from ADLink.\n"
       "Error on line 1.\nyyerror reports:Link class L cannot be a collector class.\n"
       "Error on line 1.\nyyerror reports:Link class L: adSource names class A, which this file does not define.\n"
       "Error on line 1.\nyyerror reports:Link class L: adTarget names class B, which this file does not define.\n"
       "Error on line 1.\nyyerror reports:Class L names versionClass LV, but only a collector has a version class: "
       "derive L from RVCollectorClass or drop versionClass.\n"},
      {"interface B { };\ninterface A {\n attribute B b;\n"
       " implementation { dllname = abc; b: adControlling=onLast, card=\"N-1\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A: an owned relationship to a shared object needs its "
       "far end (adTarget=\"Class::member\").\n"},
      {"interface B { attribute long a; };\ninterface A {\n attribute B b;\n"
       " implementation { dllname = abc; collector = Doc; b: versioned, adTarget=\"B::a\", card=\"N-1\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A: a version class declared apart from its collector "
       "cannot hold a relationship with a far end or a link class.\n"},
      {"interface RVCollectorClass { };\ninterface A : RVCollectorClass {\n attribute ADRoleCollection b;\n attribute A c;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"A::c\", card=\"1-N\";\n"
       " c: nonVersioned, adLink=L, adTarget=\"A::b\", card=\"N-1\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A: a versioned link cannot reach another collector; "
       "mark it nonVersioned.\n"
       "Error on line 3.\nyyerror reports:Relationship b of class A: adLink names class L, which this file does not "
       "define; define the link class L.\n"
       "Error on line 4.\nyyerror reports:Relationship c of class A: adLink names class L, which this file does not "
       "define; define the link class L.\n"},
      {"interface RVCollectorClass { };\ninterface A;\ninterface B { attribute A c; };\n"
       "interface A : RVCollectorClass {\n attribute ADRoleCollection b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"B::c\", card=\"1-N\", virtual; }; };",
       "Error on line 5.\nyyerror reports:Relationship b of class A: a versioned link cannot be virtual; mark it "
       "nonVersioned.\n"
       "Error on line 5.\nyyerror reports:Relationship b of class A: adLink names class L, which this file does not "
       "define; define the link class L.\n"},
      // A version class declared beside the collector that writes it, before or after it.
      {"interface RVCollectorClass { };\ninterface D : RVCollectorClass {\n attribute long pages;\n"
       " implementation { dllname = abc; versionClass = DR; }; };\n"
       "interface DR {\n attribute long extra;\n implementation { dllname = abc; collector = D; extra: versioned; }; };",
       "Error on line 5.\nyyerror reports:Class DR is defined twice: its collector D writes it as its version class; "
       "declare its members in D instead.\n"},
      {"interface RVCollectorClass { };\ninterface D;\ninterface D_version {\n attribute long extra;\n"
       " implementation { dllname = abc; collector = D; extra: versioned; }; };\n"
       "interface D : RVCollectorClass {\n attribute long pages;\n implementation { dllname = abc; }; };",
       "Error on line 3.\nyyerror reports:Class D_version is defined twice: its collector D writes it as its version "
       "class; declare its members in D instead.\n"},
      // A version class declared apart keeps versioned members and methods alone.
      {"interface D;\ninterface DR {\n attribute long kept;\n attribute string lost;\n long keep();\n long drop();\n"
       " implementation { dllname = abc; collector = D; kept: versioned; keep: versioned; }; };",
       "Error on line 4.\nyyerror reports:Attribute lost of version class DR would be lost: a version class declared "
       "apart from its collector keeps only versioned members; mark it versioned.\n"
       "Error on line 6.\nyyerror reports:Method drop of version class DR would be lost: a version class declared "
       "apart from its collector keeps only versioned methods; mark it versioned.\n"},
      // A collector's constructor with parameters cannot move into its
      // version class; one marked constructor stays out of it.
      {"interface RVCollectorClass { };\ninterface D : RVCollectorClass {\n void D(in long n);\n"
       " implementation { dllname = abc; D: versioned; }; };",
       "Error on line 3.\nyyerror reports:Method D of class D is named like its class, a constructor, which versioned "
       "would move into the version class D_version, where it is no constructor; drop versioned.\n"},
      // A version class declared apart is built from its collector and a
      // predecessor: neither imbedded nor derived from as a class of its own.
      {"interface D;\ninterface V {\n attribute long n;\n implementation { dllname = abc; collector = D; n: versioned; }; };\n"
       "interface H {\n attribute V v;\n implementation { dllname = abc; v: imbed=yes; }; };\n"
       "interface S : V {\n implementation { dllname = abc; }; };\n"
       "interface E;\ninterface W : V {\n implementation { dllname = abc; collector = E; }; };\n"
       "interface K : V {\n implementation { dllname = abc; collector = D; }; };",
       "Error on line 6.\nyyerror reports:Attribute v of class H: V is a version class, built from its collector, and "
       "cannot be imbedded; hold it by reference instead.\n"
       "Error on line 8.\nyyerror reports:Class S derives from version class V, which is built from its collector D: "
       "mark S collector = D.\n"
       "Error on line 11.\nyyerror reports:Class W derives from version class V, which is built from its collector D: "
       "mark W collector = D.\n"},
      // A collector writes its version class before it, under a name formed
      // from its own or given by versionClass: a class of the code that no
      // other class or member takes, and that a versionParent names only
      // once it is declared.
      {"interface RVCollectorClass { };\ninterface D : RVCollectorClass {\n attribute long D_version;\n long EV();\n"
       " implementation { dllname = abc; }; };\n"
       "interface E : RVCollectorClass { implementation { dllname = abc; versionClass = EV; }; };",
       "Error on line 3.\nyyerror reports:Attribute D_version of class D is named like the version class D_version that "
       "the code writes for collector D; name it otherwise.\n"
       "Error on line 4.\nyyerror reports:Method EV of class D is named like the version class EV that the code writes "
       "for collector E; name it otherwise.\n"},
      {"interface RVCollectorClass { };\n"
       "interface A : RVCollectorClass { implementation { dllname = abc; versionClass = AV; }; };\n"
       "interface B : A { implementation { dllname = abc; versionParent = A_version; }; };\n"
       "interface C : RVCollectorClass { implementation { dllname = abc; versionParent = Later; }; };\n"
       "interface Later { implementation { dllname = abc; collector = C; }; };",
       "Error on line 3.\nyyerror reports:Class B: versionParent A_version is no version class declared before B; write "
       "versionParent = AV or leave it out.\n"
       "Error on line 4.\nyyerror reports:Class C: versionParent Later is no version class declared before C; write "
       "versionParent = RVCollectorClass_version or leave it out.\n"},
      {"interface RVCollectorClass { };\ninterface D : RVCollectorClass { implementation { dllname = abc; }; };\n"
       "interface D_version { implementation { dllname = abc; }; };\n"
       "interface E : RVCollectorClass { implementation { dllname = abc; versionClass = D_version; }; };",
       "Error on line 4.\nyyerror reports:Class E writes the version class D_version, which collector D writes too; "
       "give E a versionClass of its own.\n"
       "Error on line 3.\nyyerror reports:Class D_version is named like the version class that the code writes for "
       "collector D; name it otherwise.\n"},
      // The source end of a link class is the end marked adPrimary.
      {"interface A {\n attribute ADRoleCollection b;\n"
       " implementation { dllname = abc; b: adInverse, adLink=L, adTarget=\"B::c\", card=\"1-N\"; }; };\n"
       "interface B {\n attribute A c;\n"
       " implementation { dllname = abc; c: adPrimary, adLink=L, adTarget=\"A::b\", card=\"N-1\"; }; };\n"
       "interface ADLink { }; interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"B::c\"; }; };",
       "Error on line 2.\nyyerror reports:Relationship b of class A is the source end of link class L: mark it "
       "adPrimary.\n"
       "Error on line 5.\nyyerror reports:Relationship c of class B is the target end of link class L: adPrimary "
       "belongs on its source end A::b, not here.\n"},
      // Init and term functions are written as the constructor's and the destructor's bodies.
      {"interface E {\n long boot(in long level);\n void halt();\n void stop();\n"
       " implementation { dllname = abc; boot: initFunc; halt: termFunc, static; stop: initFunc; }; };",
       "Error on line 2.\nyyerror reports:Method boot of class E: an init function takes no parameters, returns void "
       "and is neither static nor const.\n"
       "Error on line 3.\nyyerror reports:Method halt of class E: a term function takes no parameters, returns void "
       "and is neither static nor const.\n"},
      {"interface E {\n void E();\n implementation { dllname = abc; E: initFunc; }; };",
       "Error on line 2.\nyyerror reports:Method E of class E is named like its class: a constructor is neither the "
       "init nor the term function.\n"},
      // Keywords are no names.
      {"interface A {\n attribute long delete;\n short char(in long int);\n implementation { dllname = abc; }; };",
       "Error on line 2.\nyyerror reports:Attribute \"delete\" of class A is no C++ name.\n"
       "Error on line 3.\nyyerror reports:Method \"char\" of class A is no C++ name.\n"
       "Error on line 3.\nyyerror reports:Parameter \"int\" of class A is no C++ name.\n"},
      // Member names of their own.
      {"interface K {\n attribute long size;\n attribute long get;\n attribute short isA;\n attribute long size;\n"
       " attribute long K;\n long size();\n void materialize();\n implementation { dllname = abc; }; };",
       "Error on line 2.\nyyerror reports:Attribute size of class K is named like a method of the class.\n"
       "Error on line 3.\nyyerror reports:Attribute get of class K is named like a member of the kernel's classes.\n"
       "Error on line 4.\nyyerror reports:Attribute isA of class K is named like a member of the kernel's classes.\n"
       "Error on line 5.\nyyerror reports:Attribute size of class K is declared twice.\n"
       "Error on line 6.\nyyerror reports:Attribute K of class K is named like its class.\n"
       "Error on line 8.\nyyerror reports:Method materialize of class K is named like a member of the kernel's "
       "classes.\n"},
      // Two declarations that C++ cannot tell apart.
      {"interface K {\n void go();\n string go();\n long goX();\n void go(in long n);\n"
       " implementation { dllname = abc; goX: overload; }; };",
       "Error on line 3.\nyyerror reports:Method go of class K is declared twice with the same parameters.\n"
       "Error on line 4.\nyyerror reports:Method goX of class K is declared as go, like method go of the class with "
       "the same parameters; name it otherwise.\n"},
      // A method over a virtual one of the same parameters returns what it
      // returns, or a pointer to a class derived from the one it points to.
      {"interface A {\n long run();\n A* make();\n long go();\n"
       " implementation { dllname = abc; run: virtual; make: virtual; go: virtual; }; };\n"
       "interface B : A {\n void run();\n B* make();\n long go() ;\n long run(in long n);\n"
       " implementation { dllname = abc; go: const; }; };\n"
       "interface C : A {\n A run();\n implementation { dllname = abc; run: star; }; };\n"
       "interface D : A {\n void go();\n implementation { dllname = abc; go: api; }; };",
       "Error on line 7.\nyyerror reports:Method run of class B returns void, but class A declares it virtual with the "
       "same parameters, returning long: return what it returns, or give it other parameters or another name.\n"
       "Error on line 13.\nyyerror reports:Method run of class C returns A, but class A declares it virtual with the "
       "same parameters, returning long: return what it returns, or give it other parameters or another name.\n"
       "Error on line 16.\nyyerror reports:Method go of class D returns void, but class A declares it virtual with the "
       "same parameters, returning long: return what it returns, or give it other parameters or another name.\n"},
      // Returned by reference, a pointer is no covariant type.
      {"interface A {\n A* make(in long n);\n implementation { dllname = abc; make: virtual, ref=\"n,return\"; }; };\n"
       "interface B : A {\n B* make(in long n);\n implementation { dllname = abc; make: ref=\"n,return\"; }; };",
       "Error on line 5.\nyyerror reports:Method make of class B returns B*, but class A declares it virtual with the "
       "same parameters, returning A*: return what it returns, or give it other parameters or another name.\n"},
      // A versioned link end of a collector is written into the collector's
      // version class, and names its classes as any end does.
      {"interface RVCollectorClass { };\ninterface ADLink { };\ninterface P;\n"
       "interface C : RVCollectorClass {\n attribute ADRoleCollection parts;\n"
       " implementation { dllname = abc; parts: adPrimary, adLink=L, card=\"1-N\"; }; };\n"
       "interface P {\n attribute C owner;\n"
       " implementation { dllname = abc; owner: adInverse, adLink=L, adTarget=\"C::parts\", card=\"N-1\"; }; };\n"
       "interface L : ADLink { implementation { dllname = abc; adSource=\"C::parts\"; adTarget=\"P::owner\"; }; };",
       "Error on line 5.\nyyerror reports:Relationship parts of class C: through link class L it joins C to "
       "ADRoleCollection, but link class L joins C to P (adSource, adTarget); name the far end with "
       "adTarget=\"Class::member\" and mark adPrimary on the source end.\n"},
      // An API's request stub keeps req and params for itself.
      {"interface A {\n void go(in long params);\n void run(in long n, in long req);\n void ok(in long reqs);\n"
       " implementation { dllname = abc; go: api; run: api; ok: api; }; };",
       "Error on line 2.\nyyerror reports:Method go of class A: an API's request stub takes the request as req and "
       "fills the structure params with the parameters, and parameter params takes one of those names; name it "
       "otherwise.\n"
       "Error on line 3.\nyyerror reports:Method run of class A: an API's request stub takes the request as req and "
       "fills the structure params with the parameters, and parameter req takes one of those names; name it "
       "otherwise.\n"},
      // ... and names the parameters' types and the return type after them.
      {"interface A {\n A* go(in B* to, in long B);\n B* run(in long B);\n void ok(in B* to, in string string);\n"
       " implementation { dllname = abc; go: api; run: api; ok: api; }; };\ninterface B { };",
       "Error on line 2.\nyyerror reports:Method go of class A: an API's request stub names the types of its "
       "parameters and its return type after the parameters, and parameter B is named like a word of one of them; "
       "name it otherwise.\n"
       "Error on line 3.\nyyerror reports:Method run of class A: an API's request stub names the types of its "
       "parameters and its return type after the parameters, and parameter B is named like a word of one of them; "
       "name it otherwise.\n"},
      // A parameter's name hides a type of that name after it.
      {"interface K {\n void go(in long K, in K other, in string string, in string s);\n"
       " implementation { dllname = abc; }; };",
       "Error on line 2.\nyyerror reports:Parameter \"K\" of class K: the name is a word of the type \"K\" of a "
       "parameter after it, where the name would hide that type.\n"},
      // An overloaded method is declared without the last character of its name.
      {"interface K {\n attribute long size;\n long sizeX();\n implementation { dllname = abc; sizeX: overload; }; };",
       "Error on line 2.\nyyerror reports:Attribute size of class K is named like a method of the class.\n"},
      // ... which leaves a name of one character none; a name given in code is a C++ name.
      {"interface K {\n void p();\n void q();\n implementation { dllname = abc; p: overload; q: methodName=\"a b\"; }; };",
       "Error on line 2.\nyyerror reports:Method p of class K: an overloaded method is declared without its name's last "
       "character, which leaves it no name.\n"
       "Error on line 3.\nyyerror reports:Method name \"a b\" of class K is no C++ name.\n"},
      {"interface A {\n attribute sequence<OIDstruct> s;\n implementation { dllname = abc; }; };",
       "Error on line 2.\nyyerror reports:Sequence s of class A: a sequence holds octets, strings or numbers, not "
       "OIDstruct; hold objects in a relationship instead (attribute ADRoleCollection s; s: card=\"1-N\").\n"},
      // The code forms an update constraint from a member's name beside its
      // accessors: a method of such a name clashes. (The link functions it
      // forms are free functions, called by their qualified names.)
      {"interface K {\n attribute long n;\n long _setrel_K_n();\n long Kn_verify();\n"
       " implementation { dllname = abc; }; };",
       "Error on line 4.\nyyerror reports:Method Kn_verify of class K is named like the update constraint the code "
       "writes for attribute n; name it otherwise.\n"},
      // A method whose name begins with "x_" is declared without its "x":
      // beside a method of that name with the same parameters, or an accessor.
      {"interface K {\n attribute long a;\n void _foo(in long n);\n void x_foo(in long m);\n long x_get_a();\n"
       " implementation { dllname = abc; }; };",
       "Error on line 4.\nyyerror reports:Method x_foo of class K is declared as _foo, like method _foo of the class "
       "with the same parameters; name it otherwise.\n"
       "Error on line 5.\nyyerror reports:Method x_get_a of class K is declared as _get_a, which is named like the "
       "accessor the code writes for attribute a; name it otherwise.\n"},
      // An API's request stub holds its parameters by value inside its class.
      {"interface Early { implementation { dllname = abc; }; };\ninterface Late;\n"
       "interface K {\n long f(in K k);\n long g(in Late l);\n long h(in Early e, in K* k);\n"
       " implementation { dllname = abc; f: api; g: api; h: api; }; };\n"
       "interface Late { implementation { dllname = abc; }; };",
       "Error on line 4.\nyyerror reports:Method f of class K: an API's request stub holds parameter k by value "
       "inside its class, where class K is not yet complete; pass it by pointer (in K* k).\n"
       "Error on line 5.\nyyerror reports:Method g of class K: an API's request stub holds parameter l by value "
       "inside its class, where class Late is not complete: the header does not declare it before K; pass it by "
       "pointer (in Late* l).\n"},
      // Only a class of the file can be imbedded, held by value.
      {"interface A {\n attribute RSCollection c;\n implementation { dllname = abc; c: imbed=yes; }; };",
       "Error on line 2.\nyyerror reports:Attribute c of class A: an imbedded RSCollection must be a class this file "
       "defines; define interface RSCollection before A or hold it by pointer (RSCollection*).\n"},
      // Default values: on the last parameters only, and on in parameters.
      {"interface A {\n long f(in long a, in long b);\n long g(out long a, inout long b, in long c);\n"
       " implementation { dllname = abc; f: a=1; g: a=1, b=2, c=3; }; };",
       "Error on line 2.\nyyerror reports:Parameter a of method f of class A has a default value, but b after it has "
       "none; give b one too or drop a's.\n"
       "Error on line 3.\nyyerror reports:Parameter a of method g of class A is out and takes no default value; drop "
       "a=1.\n"
       "Error on line 3.\nyyerror reports:Parameter b of method g of class A is inout and takes no default value; drop "
       "b=2.\n"},
      // The marks of an inherited method and the child's together.
      {"interface A {\n long f();\n implementation { dllname = abc; f: static; }; };\n"
       "interface B : A {\n implementation { dllname = abc;\n f: const; }; };",
       "Error on line 6.\nyyerror reports:Method f of class B is static where it is inherited from and const here: a "
       "static method cannot be const; drop const.\n"},
      // A static method in place of a virtual one of a base class; an
      // accessor named like a member of the kernel; a set index on a member
      // without data.
      {"interface A {\n long f(in long n);\n implementation { dllname = abc; f: virtual; }; };\n"
       "interface B : A {\n long f(in long n);\n implementation { dllname = abc; f: static; }; };\n"
       "interface C : A {\n implementation { dllname = abc;\n f: static; }; };\n"
       "interface D {\n attribute long OID;\n attribute long oid1;\n implementation { dllname = abc; }; };\n"
       "interface E {\n attribute ADRoleCollection s;\n"
       " implementation { dllname = abc; s: noData, setIndex=\"s, E, ordered\"; }; };",
       "Error on line 5.\nyyerror reports:Method f of class B is static, but class A declares it virtual: a static "
       "method cannot take the place of a virtual one; drop static.\n"
       "Error on line 9.\nyyerror reports:Method f of class C is static, but class A declares it virtual: a static "
       "method cannot take the place of a virtual one; drop static here.\n"
       "Error on line 11.\nyyerror reports:Attribute \"OID\" of class D: the name forms the name \"_get_OID\" in the "
       "generated code, which the kernel's class \"ADObject\" declares.\n"
       "Error on line 12.\nyyerror reports:Attribute \"oid1\" of class D: the name forms the name \"_set_oid1\" in the "
       "generated code, which the kernel's class \"ADObject\" declares.\n"
       "Error on line 15.\nyyerror reports:Attribute s of class E keeps no data (noData), but setIndex indexes its "
       "set; drop noData or setIndex.\n"},
      // A relationship's far end and link class are classes of the file.
      {"interface A {\n attribute ADRoleCollection r;\n attribute ADRoleCollection s;\n"
       " implementation { dllname = abc; r: adTarget=\"Nowhere::x\", card=\"N-1\";\n"
       " s: adPrimary, adLink=L, adTarget=\"A::r\", card=\"1-N\"; }; };",
       "Error on line 2.\nyyerror reports:Relationship r of class A: adTarget names class Nowhere, which this file does "
       "not define; define interface Nowhere or name a class it defines.\n"
       "Error on line 3.\nyyerror reports:Relationship s of class A: adLink names class L, which this file does not "
       "define; define the link class L.\n"},
      // The far end of a link is a member of its class.
      {"interface B { implementation { dllname = abc; }; };\ninterface A {\n attribute B b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"B::x\", card=\"N-1\"; }; };\n"
       "interface ADLink { }; interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"B::x\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A: its far end B has no member x.\n"
       "Error on line 5.\nyyerror reports:Link class L: adTarget names B::x, but class B declares no member x of its "
       "own.\n"},
      // The code reads a link through the members ADLink gives it.
      {"interface RVPart { };\ninterface A {\n attribute A b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"A::b\", card=\"1-1\"; }; };\n"
       "interface L : RVPart { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"A::b\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A: adLink names class L, which does not derive from "
       "ADLink; derive L from ADLink.\n"
       "Error on line 5.\nyyerror reports:Link class L names its ends (adSource, adTarget) but does not derive from "
       "ADLink; derive it from ADLink.\n"},
      // Both declare the link's end readers: the member with its own class and
      // its far end's, the link class with its ends'.
      {"interface ADLink { };\ninterface B { attribute A c;\n"
       " implementation { dllname = abc; c: adLink=L, adTarget=\"A::b\", card=\"N-1\"; }; };\n"
       "interface A {\n attribute ADRoleCollection b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, card=\"1-N\"; }; };\n"
       "interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"B::c\"; }; };",
       "Error on line 5.\nyyerror reports:Relationship b of class A: through link class L it joins A to "
       "ADRoleCollection, but link class L joins A to B (adSource, adTarget); name the far end with "
       "adTarget=\"Class::member\" and mark adPrimary on the source end.\n"},
      // A collector's version class finds a versioned link's functions through
      // the far end's class, which holds no end of that link here.
      {"interface RVCollectorClass { }; interface ADLink { };\ninterface B { implementation { dllname = abc; }; };\n"
       "interface A : RVCollectorClass {\n attribute B b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, card=\"1-1\"; }; };\n"
       "interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"B::c\"; }; };",
       "Error on line 4.\nyyerror reports:Relationship b of class A: a versioned link of a collector needs its far "
       "end B to hold a relationship through link class L; give B one or mark b nonVersioned.\n"
       "Error on line 6.\nyyerror reports:Link class L: adTarget names B::c, but class B declares no member c of its "
       "own.\n"},
      // The link class hooks itself into each end through the relationship
      // functions that the end's class writes for a relationship of its own.
      {"interface ADLink { };\ninterface P {\n attribute ADRoleCollection b;\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"B::c\", card=\"1-N\"; }; };\n"
       "interface A : P { };\ninterface B {\n attribute A c;\n"
       " implementation { dllname = abc; c: adLink=L, adTarget=\"A::b\"; }; };\n"
       "interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"B::c\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class P: through link class L it joins P to B, but link "
       "class L joins A to B (adSource, adTarget); name the far end with adTarget=\"Class::member\" and mark "
       "adPrimary on the source end.\n"
       "Error on line 9.\nyyerror reports:Link class L: adSource names A::b, but class A declares no member b of its "
       "own.\n"
       "Error on line 9.\nyyerror reports:Link class L: adTarget names B::c, which is no relationship (card).\n"},
      // Each end of a direct relationship calls the other's functions by the
      // cardinality it reads from its own.
      {"interface B;\ninterface A {\n attribute B b;\n"
       " implementation { dllname = abc; b: adTarget=\"B::a\", card=\"N-1\"; }; };\n"
       "interface B {\n attribute A a;\n implementation { dllname = abc; a: adTarget=\"A::b\", card=\"N-1\"; }; };",
       "Error on line 3.\nyyerror reports:Relationship b of class A has card=\"N-1\", but its far end B::a has "
       "card=\"N-1\"; the far end's cardinality mirrors this one's: card=\"1-N\".\n"
       "Error on line 6.\nyyerror reports:Relationship a of class B has card=\"N-1\", but its far end A::b has "
       "card=\"N-1\"; the far end's cardinality mirrors this one's: card=\"1-N\".\n"},
      // The setters make links with the functions a link class writes for the
      // ends it names; a constructor returns nothing.
      {"interface ADLink { };\ninterface L : ADLink { };\ninterface A {\n attribute A b;\n attribute A c;\n"
       " void A(in long n);\n"
       " implementation { dllname = abc; b: adPrimary, adLink=L, adTarget=\"A::c\", card=\"1-1\";\n"
       " c: adLink=L, adTarget=\"A::b\", card=\"1-1\"; A: ref=\"n,return\"; }; };",
       "Error on line 6.\nyyerror reports:Method A of class A is named like its class: a constructor returns nothing "
       "by reference; drop return from ref.\n"
       "Error on line 4.\nyyerror reports:Relationship b of class A: link class L names none of its ends; name them "
       "there (adSource=\"Class::member\", adTarget=\"Class::member\").\n"
       "Error on line 5.\nyyerror reports:Relationship c of class A: link class L names none of its ends; name them "
       "there (adSource=\"Class::member\", adTarget=\"Class::member\").\n"},
      // Marked in a derived class, a constructor would be declared there as a
      // method named like its class. An attribute named like an ancestor's
      // hides it, as C++ does.
      {"interface P {\n attribute long size;\n void P(in long n);\n"
       " implementation { dllname = abc; P: constructor; }; };\n"
       "interface C : P {\n attribute string size;\n implementation { dllname = abc;\n P: override; }; };",
       "Error on line 8.\nyyerror reports:Method P of class C is the constructor of class P, which C does not "
       "inherit; drop its marks here.\n"},
      // An overloaded method is declared without its name's last character.
      {"interface B { };\ninterface A {\n void int2(in long a);\n void run2();\n void B1();\n void A9();\n"
       " implementation { dllname = abc; int2: overload; run2: overload; B1: overload; A9: overload; }; };",
       "Error on line 3.\nyyerror reports:Method int2 of class A: an overloaded method is declared without its name's "
       "last character, as int, and that name is no C++ name; name it otherwise.\n"
       "Error on line 5.\nyyerror reports:Method B1 of class A is declared as B, which is named like class B of the "
       "file; name it otherwise.\n"},
      // An inherited copy marked star would return a pointer in place of a
      // virtual method's value; a static one is no virtual method.
      {"interface B {\n double f();\n double g();\n implementation { dllname = abc; f: virtual; g: virtual, static; }; };\n"
       "interface A : B {\n implementation { dllname = abc; f: star; g: star; }; };",
       "Error on line 6.\nyyerror reports:Method f of class A: star makes it return a pointer, but class B declares it "
       "virtual, returning a value; drop star here.\n"},
      // A link class's ends are written with it.
      {"interface A {\n attribute A b;\n attribute ADRoleCollection c;\n implementation { dllname = abc; adcp;\n"
       " b: adPrimary, adLink=L, adTarget=\"A::c\", card=\"N-1\"; c: adInverse, adLink=L, adTarget=\"A::b\", card=\"1-N\"; }; };\n"
       "interface ADLink { }; interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"A::c\"; }; };",
       "Error on line 6.\nyyerror reports:Link class L: adSource names class A, which adcp leaves out of the written "
       "files; drop adcp from A.\n"
       "Error on line 6.\nyyerror reports:Link class L: adTarget names class A, which adcp leaves out of the written "
       "files; drop adcp from A.\n"},
      // The body defines the init and term functions, which the header would leave out.
      {"interface A {\n void _set_x();\n void qobDone();\n"
       " implementation { dllname = abc; _set_x: termFunc; qobDone: initFunc; }; };",
       "Error on line 2.\nyyerror reports:Method _set_x of class A: a term function is defined by the code, but the "
       "header declares no method whose name begins with _get_, _set_ or qobD; name it otherwise.\n"
       "Error on line 3.\nyyerror reports:Method qobDone of class A: an init function is defined by the code, but the "
       "header declares no method whose name begins with _get_, _set_ or qobD; name it otherwise.\n"},
      // Only a collector has a version class, written from its versioned members.
      {"interface RVCollectorClass { };\ninterface A {\n attribute long n;\n"
       " implementation { dllname = abc; versionClass = AV; }; };\n"
       "interface C : RVCollectorClass { implementation { dllname = abc; }; };\n"
       "interface B {\n attribute long n;\n"
       " implementation { dllname = abc; collector = C; versionClass = BV; n: versioned; }; };",
       "Error on line 2.\nyyerror reports:Class A names versionClass AV, but only a collector has a version class: "
       "derive A from RVCollectorClass or drop versionClass.\n"
       "Error on line 6.\nyyerror reports:Class B names versionClass BV, but only a collector has a version class: "
       "derive B from RVCollectorClass or drop versionClass.\n"},
      // What the dialect's breadth drew into the random models.
      {"interface RVCollectorClass { };\n"
       "interface P { void f(); implementation { dllname = abc; f: initFunc; }; };\n"
       "interface A : RVCollectorClass { implementation { dllname = abc; }; };\n"
       "interface B : RVCollectorClass { implementation { dllname = abc; versionParent = A_version; }; };\n"
       "interface C {\n"
       " attribute long n;\n"
       " long _get_n();\n"
       " attribute long A;\n"
       " long g(out long a);\n"
       " void h();\n"
       " void C(in long x);\n"
       " implementation { dllname = abc; g: api; h: termFunc, star; C: api, constructor; }; };\n"
       "interface D : P { implementation { dllname = abc; f: const; }; };\n"
       "interface E { attribute long n; implementation { dllname = abc; adcp; }; };\n"
       "interface F : E { attribute F r; implementation { dllname = abc; r: adTarget=\"F::r\", card=\"1-1\", static, userData; }; };",
       "Error on line 4.\nyyerror reports:Class B: versionParent A_version is the version class of collector A, which B does not derive from; write versionParent = RVCollectorClass_version or leave it out.\n"
       "Error on line 8.\nyyerror reports:Attribute A of class C is named like class A of the file; name it otherwise.\n"
       "Error on line 7.\nyyerror reports:Method _get_n of class C is named like the accessor the code writes for attribute n; name it otherwise.\n"
       "Error on line 9.\nyyerror reports:Method g of class C: an API takes in parameters only, and a is out.\n"
       "Error on line 10.\nyyerror reports:Method h of class C: an init or term function returns void; drop star.\n"
       "Error on line 11.\nyyerror reports:Method C of class C is named like its class: a constructor is no API; drop api.\n"
       "Error on line 13.\nyyerror reports:Method f of class D: an init or term function is neither static nor const, with the marks it inherits; drop static and const here.\n"
       "Error on line 15.\nyyerror reports:Class F derives from E, which adcp leaves out of the written files; drop adcp from E.\n"
       "Error on line 15.\nyyerror reports:Relationship r of class F cannot be static; drop static.\n"
       "Error on line 15.\nyyerror reports:Relationship r of class F keeps no data (userData), but its far end or link class writes to it; drop userData.\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), c.idl);
    RunOutcome r = run(dir, {"abc_.idl"});
    EXPECT_EQ(r.status, 1) << c.idl;
    EXPECT_EQ(r.out, "Done with parsing...");
    EXPECT_EQ(r.err, inFile("abc_.i", c.err));
    EXPECT_EQ(listFolder(dir.path()), std::vector<std::string>{"abc_.i"});
  }
}

// A delete constraint runs when a link goes: on any other class it is said,
// and the files are written.
TEST(SchemoutDriver, DeleteConstraintOfAClassThatIsNoLinkIsAWarning) {
  TempDir dir;
  writeFile(dir.file("abc_.i"), "interface A { attribute ADRoleCollection b; attribute A c;\n implementation { "
                                "dllname = abc; adDeleteConstraint : gone, went;\n b: adPrimary, adLink=L, "
                                "adTarget=\"A::c\", card=\"1-N\"; c: adLink=L, adTarget=\"A::b\", card=\"N-1\"; }; };\n"
                                "interface ADLink { }; interface L : ADLink { implementation { dllname = abc; adSource=\"A::b\"; adTarget=\"A::c\";\n"
                                " adDeleteConstraint : kept; }; };");
  RunOutcome r = run(dir, {"abc_.idl"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kDone);
  EXPECT_EQ(r.err, "In file abc_.i:\nWarning on line 1.\nThe delete constraint gone,went of class A will never run: "
                   "only link classes run delete constraints.\n");
  EXPECT_EQ(listFolder(dir.path()), (std::vector<std::string>{"abc.cpp", "abc.hpp", "abc.lcp", "abc_.i"}));
}

// What the body would not write twice, and link classes it does not write.
TEST(SchemoutDriver, FaultsOutsideTheWrittenClassesAreNoFaults) {
  TempDir dir;
  writeFile(dir.file("abc_.i"),
            "interface A { implementation { dllname = other; }; };\ninterface B { };\n"
            "interface A { implementation { dllname = other; }; };\n"
            "interface L { implementation { adSource = \"A::b\"; }; };\n"
            "interface K { implementation { dllname = abc; adcp; adTarget = \"A::b\"; }; };\n");
  RunOutcome r = run(dir, {"abc_.idl"});
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST(SchemoutDriver, ProgramRunsOnTheServspecFixture) {
  TempDir dir;
  testing_support::RunOptions inDir;
  inDir.workDir = dir.path();
  writeFile(dir.file("ABC_.i"), testing::readFixture("server_idl.i"));
  auto ok = testing_support::runProgram({testing_support::buildProgram("schemout"), "ABC_.idl"}, inDir);
  EXPECT_EQ(ok.exitCode, 0) << ok.err;
  EXPECT_EQ(ok.out, kDone);
  writeFile(dir.file("bad_.i"), "interface A : A { };");
  auto bad = testing_support::runProgram({testing_support::buildProgram("schemout"), "bad_.idl"}, inDir);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "In file bad_.i:\nError on line 1.\nyyerror reports:Class cannot be its own ancestor!\n");
}

// With the preprocessor's line markers left in (the compiler command without
// /Pe+), an error names the file the line came from and counts its lines
// there; the files written are the same as without the markers.
TEST(SchemoutDriver, LineMarkersPointErrorsAtTheFileTheUserWrote) {
  const std::string body = "interface A {\n  attribute long a;\n  implementation { dllname = abc; }; };\n";
  const std::string marked = "# 0 \"abc_.idl\"\n# 1 \"/idl/base.idl\" 1\ninterface B { };\n"
                             "# 3 \"abc_.idl\" 2\n\n" + body;
  TempDir plainDir, markedDir;
  writeFile(plainDir.file("abc_.i"), "interface B { };\n" + body);
  ASSERT_EQ(run(plainDir, {"abc_.idl"}).status, 0);
  writeFile(markedDir.file("abc_.i"), marked);
  RunOutcome ok = run(markedDir, {"abc_.idl"});
  ASSERT_EQ(ok.status, 0) << ok.err;
  for (const char* name : {"abc.hpp", "abc.cpp", "abc.lcp"})
    EXPECT_EQ(readFile(markedDir.file(name)), readFile(plainDir.file(name))) << name;

  struct Case {
    std::string idl;
    std::string err;
  };
  const Case cases[] = {
      {"# 0 \"abc_.idl\"\n# 1 \"/idl/base.idl\" 1\ninterface B { };\n# 3 \"abc_.idl\" 2\n\ninterface A {\n"
       "  attribute enum x;\n};\n",
       "In file abc_.idl:\nError on line 5.\nyyerror reports:syntax error: expected a type, found \"enum\"\n"},
      {"# 1 \"abc_.idl\"\n# 1 \"/idl/base.idl\" 1\ninterface B {\n  $\n",
       "In file /idl/base.idl:\nError on line 2.\nyyerror reports:Unexpected token given to LEX\n"},
      {"# 1 \"abc_.idl\"\ninterface RVCollectorClass { };\n\ninterface A {\n  attribute sequence<OIDstruct> s;\n"
       "  implementation { dllname = abc; }; };\n",
       "In file abc_.idl:\nError on line 4.\nyyerror reports:Sequence s of class A: a sequence holds octets, strings or "
       "numbers, not OIDstruct; hold objects in a relationship instead (attribute ADRoleCollection s; s: "
       "card=\"1-N\").\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), c.idl);
    RunOutcome r = run(dir, {"abc_.idl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
  }
}

// The editor's server C++ chain: the compiler command preprocesses the
// server IDL, then schemout reads the result.
TEST(SchemoutDriver, ReadsWhatTheCompilerCommandPreprocessed) {
  TempDir dir;
  for (const char* name : {"ABC_.idl", "DEP_.idl"})
    writeFile(dir.file(name), testing::readFixture(std::string("chain/") + name));
  testing_support::RunOptions inDir;
  inDir.workDir = dir.path();
  auto vxc = testing_support::runProgram({testing_support::buildProgram("vxc"), "-C+", "-O-", "/P+", "/Pe+",
                                          "/D__QOBIDL__", "ABC_.idl"},
                                         inDir);
  ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
  auto run = testing_support::runProgram({testing_support::buildProgram("schemout"), "ABC_.idl"}, inDir);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, kDone);

  SchemaModel model;
  testing::parseOrFail(readFile(dir.file("ABC_.i")), model);
  ASSERT_EQ(model.classes.size(), 2u);
  const ClassRecord& part = model.classes[1];
  ASSERT_EQ(part.passthrus.size(), 2u);
  EXPECT_EQ(part.passthrus[1].text, "\tstatic const char *sep = \"/\"; /* not a comment here */");
  EXPECT_EQ(*modifierValue(part.modifiers, "adCreateConstraint"), "checkName");
}

// A user in a folder of their own, the model in another: the commands that
// schemout advises run there as they stand, write the input and the files in
// that folder, with the include list beside the model counted, and leave the
// model's folder exactly as it was.
TEST(SchemoutDriver, TheAdvisedCommandsRunInTheUsersFolderAndLeaveTheModelsFolderAlone) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("models"));
  for (const char* name : {"ABC_.idl", "DEP_.idl"})
    writeFile(dir.file(std::string("models/") + name), testing::readFixture(std::string("chain/") + name));
  writeFile(dir.file("models/ABC.INC"), "abcextra\n");
  std::filesystem::create_directory(dir.file("user"));
  testing_support::RunOptions inUserFolder;
  inUserFolder.workDir = dir.file("user");
  const std::string schemoutProgram = testing_support::buildProgram("schemout");
  const std::vector<std::string> modelsBefore = listFolder(dir.file("models"));

  auto first = testing_support::runProgram({schemoutProgram, "../models/ABC_.idl"}, inUserFolder);
  EXPECT_EQ(first.exitCode, 1);
  const std::string lead = "preprocess a copy in this folder: ";
  const std::string advice = "cp ../models/ABC_.idl ../models/ABC.INC . && " + testing_support::buildProgram("vxc") +
                             " /P+ /Pe+ /D__QOBIDL__ -I../models ABC_.idl && " + schemoutProgram + " ABC_.idl";
  ASSERT_EQ(first.err, "ERROR!  Can't open file ../models/ABC_.i.\n../models/ABC_.i is the IDL preprocessed by vxc, "
                       "which writes it beside its source; to leave ../models as it is, " + lead + advice + "\n");

  // The advice as a user's shell runs it: each command after the other while they succeed.
  std::vector<std::vector<std::string>> commands(1);
  std::istringstream words(advice);
  for (std::string word; words >> word;) {
    if (word == "&&") commands.emplace_back();
    else commands.back().push_back(word);
  }
  ASSERT_EQ(commands.size(), 3u);
  ASSERT_EQ(commands[0].front(), "cp");
  for (size_t i = 1; i + 1 < commands[0].size(); ++i)
    std::filesystem::copy_file(dir.file("user/" + commands[0][i]), dir.file("user/" + std::filesystem::path(commands[0][i]).filename().string()));
  auto vxc = testing_support::runProgram(commands[1], inUserFolder);
  ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
  auto second = testing_support::runProgram(commands[2], inUserFolder);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.out, kDone);
  EXPECT_NE(readFile(dir.file("user/abc.cpp")).find("#include \"abc.hpp\"\n#include \"abcextra.hpp\"\n"), std::string::npos);
  EXPECT_EQ(listFolder(dir.file("user")),
            (std::vector<std::string>{"ABC.INC", "ABC_.i", "ABC_.idl", "abc.cpp", "abc.hpp", "abc.lcp"}));
  EXPECT_EQ(listFolder(dir.file("models")), modelsBefore);
}

TEST(SchemoutDriver, TheProgramWithoutArgumentIsRefusedWithItsUsage) {
  TempDir dir;
  testing_support::RunOptions inDir;
  inDir.workDir = dir.path();
  const std::string program = testing_support::buildProgram("schemout");
  auto run = testing_support::runProgram({program}, inDir);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Error on line 0.\nyyerror reports:No parameters specified.\nUsage: " + program +
                         " ABC_.idl\n(-h: what it does)\n");
  EXPECT_TRUE(listFolder(dir.path()).empty());
}

}  // namespace
}  // namespace schemout
