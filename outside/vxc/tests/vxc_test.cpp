// The compiler command stand-in: its command line, the preprocessor run it
// makes, and whole runs on IDL with comments, includes and #ifdef sections.
#include <gtest/gtest.h>

#include <filesystem>

#include "testing/test_files.h"
#include "vxc_command.h"

namespace vxc {
namespace {

using testing_support::TempDir;
using testing_support::readFile;
using testing_support::writeFile;

// The editor's command line for the preprocessing of ABC_.idl.
const std::vector<std::string> kEditorOptions = {
    "-C+", "-Gd+", "-Gm+", "-G5", "-Mp", "-Q+", "-Re", "-Se", "-Su4", "-Gh+", "-Ti+", "-Tx+", "/Tm+",
    "-O-", "-Oi-", "-W3", "-Ft-", "-Tdp", "/P+", "/Pe+", "/D__QOBIDL__"};

// The source goes after all of the editor's options, so it is the last argument, as the editor
// passes it.
std::vector<std::string> editorCommand(const std::string& source) {
  std::vector<std::string> args = kEditorOptions;
  args.push_back(source);
  return args;
}

// Every editor option parses. /P+ and /Pe+ set their flags, /D__QOBIDL__ becomes one define, and
// the ignored compile options leave nothing in the Request or in the preprocessor command.
TEST(VxcCommandLine, AcceptsTheEditorsPreprocessingCommand) {
  Request r;
  std::string error;
  ASSERT_TRUE(parseCommandLine(editorCommand("ABC_.idl"), r, error)) << error;
  EXPECT_TRUE(r.preprocessOnly);
  EXPECT_TRUE(r.noLineDirectives);
  EXPECT_EQ(r.defines, std::vector<std::string>{"__QOBIDL__"});
  EXPECT_EQ(r.source, "ABC_.idl");
  // Expected order: "cpp", then "-P" because /Pe+ was given, the four fixed arguments, the
  // defines, the base folder as the last -I, and finally -o with the output and the source.
  EXPECT_EQ(preprocessorCommand(r, "/opt/idl", "ABC_.i"),
            (std::vector<std::string>{"cpp", "-P", "-undef", "-nostdinc", "-x", "c", "-D__QOBIDL__", "-I", "/opt/idl",
                                      "-o", "ABC_.i", "ABC_.idl"}));
}

// Each case must fail with its exact message. parseCommandLine stops at the first problem it
// meets, so only one reason is ever reported.
TEST(VxcCommandLine, RefusesWhatItCannotDo) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // "/D" alone leaves the one-character option "D", which the size guard keeps from the define
  // branch. It therefore ends as an unknown option, not as an empty define.
  const Case cases[] = {
      {{"/P+", "-Xyz", "a_.idl"}, "unknown option -Xyz"},
      {{"/P+", "a_.idl", "b_.idl"}, "only one source file may be given: b_.idl"},
      {{"/P+", "/D__QOBIDL__"}, "no source file given"},
      {{"/P+", "/D", "a_.idl"}, "unknown option /D"},
  };
  // A fresh Request for each case, so a source set by one case cannot make the next one report a
  // second source file.
  for (const Case& c : cases) {
    Request r;
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, r, error));
    EXPECT_EQ(error, c.error);
  }
}

// "/tmp/x/a_.idl" starts with '/' but holds another '/', so it is taken as the source and not as
// an option. Without /Pe+ no "-P" appears, and the request's folder "inc" comes before the base
// folder, so it is searched first.
TEST(VxcCommandLine, IncludeFoldersAndDefinesWithValues) {
  Request r;
  std::string error;
  ASSERT_TRUE(parseCommandLine({"/P+", "-Iinc", "/DX=1", "/tmp/x/a_.idl"}, r, error)) << error;
  EXPECT_EQ(preprocessorCommand(r, "base", "/tmp/x/a_.i"),
            (std::vector<std::string>{"cpp", "-undef", "-nostdinc", "-x", "c", "-DX=1", "-I", "inc", "-I", "base", "-o",
                                      "/tmp/x/a_.i", "/tmp/x/a_.idl"}));
}

// "a.b.idl" is cut only at its last dot. In "dir.x/abc" the last dot lies before the last slash,
// so ".i" is appended instead of cutting into the folder name. baseIdlFolder joins its strings and
// leaves ".." in place.
TEST(VxcCommandLine, PreprocessedFileReplacesTheExtension) {
  EXPECT_EQ(preprocessedName("ABC_.idl"), "ABC_.i");
  EXPECT_EQ(preprocessedName("a.b.idl"), "a.b.i");
  EXPECT_EQ(preprocessedName("dir.x/abc"), "dir.x/abc.i");
  EXPECT_EQ(baseIdlFolder("/opt/bin"), "/opt/bin/../share/vxc/idl");
}

// vxc copied into <tmp>/bin with a base IDL file in <tmp>/share/vxc/idl.
class VxcRun : public ::testing::Test {
protected:
  // The copy in bin is the program that runs. programFolder reads /proc/self/exe, so the base
  // folder resolves to <tmp>/bin/../share/vxc/idl, where base.idl was written.
  void SetUp() override {
    std::filesystem::create_directories(root_.file("bin"));
    std::filesystem::create_directories(root_.file("share/vxc/idl"));
    std::filesystem::create_directories(root_.file("work"));
    std::filesystem::copy_file(testing_support::buildProgram("vxc"), root_.file("bin/vxc"));
    writeFile(root_.file("share/vxc/idl/base.idl"), "interface Base { };\n");
  }
  // Each run has work() as its working folder, so relative source names such as "ABC_.idl" resolve
  // there.
  testing_support::RunResult run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {root_.file("bin/vxc")};
    argv.insert(argv.end(), args.begin(), args.end());
    testing_support::RunOptions options;
    options.workDir = work();
    return testing_support::runProgram(argv, options);
  }
  std::string work() const { return root_.file("work"); }

  TempDir root_;
};

// Checks a whole run. base.idl is found only through the base folder and DEP_.idl beside the
// source. The comment is dropped and the #ifdef section is kept through /D__QOBIDL__. "linux"
// stays a name because -undef drops predefined macros. With /Pe+ no '#' is left at all.
TEST_F(VxcRun, PreprocessesServerIdlForTheSchemaEmitter) {
  writeFile(work() + "/DEP_.idl", "interface Dep : Base { };\n");
  writeFile(work() + "/ABC_.idl",
            "#include <base.idl>\n"
            "#include \"DEP_.idl\"\n"
            "/* a block comment */\n"
            "interface linux : Dep\n"
            "{\n"
            "  #ifdef __QOBIDL__\n"
            "    implementation { unix; };\n"
            "  #endif\n"
            "};\n");
  testing_support::RunResult r = run(editorCommand("ABC_.idl"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string text = readFile(work() + "/ABC_.i");
  EXPECT_NE(text.find("interface Base { };"), std::string::npos) << text;
  EXPECT_NE(text.find("interface Dep : Base { };"), std::string::npos) << text;
  EXPECT_NE(text.find("interface linux : Dep"), std::string::npos) << text;
  EXPECT_NE(text.find("implementation { unix; };"), std::string::npos) << text;
  EXPECT_EQ(text.find("comment"), std::string::npos) << text;
  EXPECT_EQ(text.find('#'), std::string::npos) << text;
}

// The spaces, ';' and "$(...)" reach the preprocessor inside one argument, since runProcess starts
// it from an argument vector. The folder then holds exactly the source and its .i.
TEST_F(VxcRun, SourceNameReachesThePreprocessorUnchanged) {
  std::string name = "a b;touch x$(id)_.idl";
  writeFile(work() + "/" + name, "interface A { };\n");
  testing_support::RunResult r = run({"/P+", "/Pe+", name});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(work() + "/a b;touch x$(id)_.i"), "interface A { };\n");
  EXPECT_EQ(testing_support::listFolder(work()).size(), 2u);
}

// Three runs end with 1. A missing include makes the preprocessor fail, a missing source fails the
// status check, and "-O-" parses (it is ignored) but leaves preprocessOnly false.
TEST_F(VxcRun, FailuresEndWithStatusOneMisuseWithTwoAndNoPreprocessedFile) {
  writeFile(work() + "/BAD_.idl", "#include <missing.idl>\ninterface A { };\n");
  EXPECT_EQ(run(editorCommand("BAD_.idl")).exitCode, 1);
  EXPECT_EQ(run(editorCommand("NONE_.idl")).exitCode, 1);
  testing_support::RunResult compile = run({"-O-", "ABC_.idl"});
  EXPECT_EQ(compile.exitCode, 1);
  EXPECT_EQ(compile.err, "vxc: ABC_.idl: only preprocessing (/P+) is available\n");
  // A command line it cannot take is misuse: the reason, then the usage.
  for (const std::vector<std::string>& misuse :
       {std::vector<std::string>{"/P+", "-Zz", "ABC_.idl"}, std::vector<std::string>{}}) {
    // Misuse ends with 2 and writes nothing to standard output. The usage line names the program
    // by the path it was started as. An empty command line is refused for lacking a source.
    testing_support::RunResult refused = run(misuse);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, std::string("vxc: ") + (misuse.empty() ? "no source file given" : "unknown option -Zz") +
                               "\nUsage: " + root_.file("bin/vxc") +
                               " /P+ [/Pe+] [/Dname[=value]]... [/Idir]... file.idl\n(-h: what it does)\n");
  }
  // Only BAD_.idl is left, so none of the failed runs left a .i or a temporary output file behind.
  EXPECT_EQ(testing_support::listFolder(work()), std::vector<std::string>{"BAD_.idl"});
}

// Only a regular file has a folder beside it to take the preprocessed file.
TEST_F(VxcRun, RefusesASourceThatIsNotARegularFile) {
  std::filesystem::create_directory(work() + "/DIR_.idl");
  // Records beforehand whether /dev/null.i existed, so the check at the end sees only what these
  // runs did.
  const bool devNullI = std::filesystem::exists("/dev/null.i");
  struct Case {
    std::string source;
    std::string err;
  };
  const Case cases[] = {
      {"/dev/null", "vxc: /dev/null is not a regular file\n"},
      {"DIR_.idl", "vxc: DIR_.idl is not a regular file\n"},
      {"NONE_.idl", "vxc: NONE_.idl: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    // Each source is refused by the status check, before any output file is opened.
    testing_support::RunResult r = run(editorCommand(c.source));
    EXPECT_EQ(r.exitCode, 1) << c.source;
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(std::filesystem::exists("/dev/null.i"), devNullI);
  // No DIR_.i appears beside the folder that was offered as a source.
  EXPECT_EQ(testing_support::listFolder(work()), std::vector<std::string>{"DIR_.idl"});
}

// A link at ABC_.i is replaced, and its target keeps its content. The preprocessor writes to the
// CheckedFile's temporary path, and commit puts that file at the name.
TEST_F(VxcRun, ReplacesALinkAtThePreprocessedNameInsteadOfWritingThroughIt) {
  writeFile(root_.file("elsewhere"), "not to be touched\n");
  std::filesystem::create_symlink(root_.file("elsewhere"), work() + "/ABC_.i");
  writeFile(work() + "/ABC_.idl", "interface A { };\n");
  testing_support::RunResult r = run(editorCommand("ABC_.idl"));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(readFile(root_.file("elsewhere")), "not to be touched\n");
  EXPECT_FALSE(std::filesystem::is_symlink(work() + "/ABC_.i"));
  EXPECT_EQ(readFile(work() + "/ABC_.i"), "interface A { };\n");
  EXPECT_EQ(testing_support::listFolder(work()), (std::vector<std::string>{"ABC_.i", "ABC_.idl"}));
}

// When the preprocessor fails, the commit never happens. The earlier ABC_.i stays as it was, and
// no temporary file remains beside it.
TEST_F(VxcRun, AFailedRunLeavesAnEarlierPreprocessedFileAsItWas) {
  writeFile(work() + "/ABC_.i", "earlier\n");
  writeFile(work() + "/ABC_.idl", "#include <missing.idl>\n");
  EXPECT_EQ(run(editorCommand("ABC_.idl")).exitCode, 1);
  EXPECT_EQ(readFile(work() + "/ABC_.i"), "earlier\n");
  EXPECT_EQ(testing_support::listFolder(work()), (std::vector<std::string>{"ABC_.i", "ABC_.idl"}));
}

}  // namespace
}  // namespace vxc
