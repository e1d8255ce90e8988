// Runs the globscan program on listings and compares both output streams byte
// for byte, and checks that failed reads and writes are not reported as success.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "testing/test_files.h"

using testing_support::buildProgram;
using testing_support::runProgram;

namespace {

// Each warning line on standard error is this prefix followed by the symbol's name.
const std::string kWarning = "WARNING: Found use of global variable: ";

// One run of the program: the name labels the test, input is fed to standard input, and out and
// err are the exact bytes expected on standard output and standard error.
struct ListingCase {
  const char* name;
  std::string input;
  std::string out;
  std::string err;
};

// A line whose name runs to its end and which is lineLength bytes long before
// its "\n": "8 4 External | _nnn...".
std::string lineWithBareName(std::size_t lineLength) {
  // This prefix is 16 bytes, so lineLength must be at least 16. The program drops the leading
  // underscore of a bare name, so lineLength 4093 leaves 4093 - 16 = 4077 'n's in the name.
  std::string prefix = "8 4 External | _";
  return prefix + std::string(lineLength - prefix.size(), 'n') + "\n";
}

// In the long-line cases the piece limit is 4094 bytes. With lineLength 4094, the first piece is
// the 4094 bytes before the "\n", so the name is 4078 'n's and gets its line end added by the
// writer. The second piece is the "\n" alone, which names nothing. With lineLength 4095, the
// second piece "n\n" is dropped the same way. In PieceOfLongLineIsReadAsLineOfItsOwn, "1 " plus
// 4092 'a's fills the first piece exactly, so "2 4 External | _second" is read as a line of its
// own.
const ListingCase kCases[] = {
    // Which lines name a symbol, and which symbols are warned about.
    {"UndefinedSymbolWithZeroValueIsSkipped", "9 0 UNDEF () External | _printf\n", "", ""},
    {"UndefinedSymbolWithValueIsListedAndWarned", "10 4 UNDEF External | _counter\n", "    counter\n",
     kWarning + "counter\n"},
    {"ZeroValueIsListedWithoutWarning", "8 0 External | _table\n", "    table\n", ""},
    {"ParenthesesMarkAFunction", "16 16 () External | _main\n", "    main\n", ""},
    {"NameWithReadableFormKeepsFirstCharacter", "20 8 notype External | ?g@@3HA (int g)\n", "    ?g@@3HA\n",
     kWarning + "?g@@3HA\n"},
    {"MemberFunctionIsNotWarned", "20 8 notype () External | ?f@A@@QAEXXZ (public: void __thiscall A::f(void))\n",
     "    ?f@A@@QAEXXZ\n", ""},
    {"StaticMemberVariableIsWarned", "20 8 notype External | ?x@A@@2HA (public: static int A::x)\n",
     "    ?x@A@@2HA\n", kWarning + "?x@A@@2HA\n"},
    {"ParenthesisBeforeScopeDoesNotMarkAFunction", "21 C notype External | ?s@@3US@N@@A (struct N::S s)\n",
     "    ?s@@3US@N@@A\n", kWarning + "?s@@3US@N@@A\n"},
    {"ParenthesesCountOnlyForNameAtLineEnd", "22 10 notype () External | ?h@@YAXXZ (void __cdecl h(void))\n",
     "    ?h@@YAXXZ\n", kWarning + "?h@@YAXXZ\n"},
    {"ExternalWithoutBarIsSkipped", "7 3 External _z\n", "", ""},
    {"BarBeforeExternalIsNotUsed", "7 3 | _z External\n", "", ""},
    {"BarEndingTheLineIsSkipped", "7 3 External |\n7 3 External |   \n7 3 External |  ", "", ""},
    {"LineWithoutExternalIsSkipped", "7 3 SECT1 notype Static | _s\n", "", ""},
    {"LineWithoutBlankHasZeroValue", "External|_q\n", "    q\n", ""},
    {"BlanksBeforeValueAreSkipped", "3   0 External | _w\n3  1A External | _v\n", "    w\n    v\n",
     kWarning + "v\n"},
    {"EmptyInputGivesNothing", "", "", ""},
    {"LastLineWithoutLineEndGetsOne", "30 4 External | _last", "    last\n", kWarning + "last\n"},

    // Values are hexadecimal, as listings print them.
    {"HexValueWithZeroBeforeLetterIsNonZero", "5 0000000C External | _x\n", "    x\n", kWarning + "x\n"},
    {"HexValueOfSixteenIsNonZero", "5 00000010 External | _y\n", "    y\n", kWarning + "y\n"},
    {"HexValueOfZeroIsZero", "5 00000000 External | _z\n", "    z\n", ""},
    {"UndefinedSymbolWithHexLetterValueIsKept", "9 0000000A UNDEF notype External | _common\n", "    common\n",
     kWarning + "common\n"},

    // A whole listing: each stream keeps the order of its lines.
    {"ListingWritesNamesAndWarningsInOrder",
     "COFF SYMBOL TABLE\n"
     "000 00AB766F ABS    notype       Static       | @comp.id\n"
     "003 00000000 SECT1  notype       Static       | .text\n"
     "008 00000000 SECT2  notype       External     | _table\n"
     "009 00000004 SECT2  notype       External     | _counter\n"
     "00A 00000000 SECT1  notype ()    External     | _main\n"
     "00B 00000000 UNDEF  notype ()    External     | _printf\n"
     "00C 00000008 SECT2  notype       External     | ?g@@3HA (int g)\n"
     "00D 00000010 SECT1  notype ()    External     | ?f@A@@QAEXXZ (public: void __thiscall A::f(void))\n"
     "00E 0000000C SECT2  notype       External     | _limit\n"
     "\n"
     "String Table Size = 0x0 bytes\n",
     "    table\n    counter\n    main\n    ?g@@3HA\n    ?f@A@@QAEXXZ\n    limit\n",
     kWarning + "counter\n" + kWarning + "?g@@3HA\n" + kWarning + "limit\n"},

    // The input is read in text mode.
    {"CrLfReadsAsLineEnd", "10 4 External | _c\r\n8 4 External | _d (d)\r\n", "    c\n    _d\n",
     kWarning + "c\n" + kWarning + "_d\n"},
    {"ControlZEndsTheInput", "10 4 External | _a\n\x1a" "10 4 External | _b\n", "    a\n", kWarning + "a\n"},

    // Lines longer than the 4096-byte buffer come in pieces of 4094 bytes.
    {"LineThatFitsTheBufferIsWhole", lineWithBareName(4093), "    " + std::string(4077, 'n') + "\n",
     kWarning + std::string(4077, 'n') + "\n"},
    {"LineEndAloneInSecondPieceChangesNothing", lineWithBareName(4094), "    " + std::string(4078, 'n') + "\n",
     kWarning + std::string(4078, 'n') + "\n"},
    {"LongerLineLosesTheRestOfItsName", lineWithBareName(4095), "    " + std::string(4078, 'n') + "\n",
     kWarning + std::string(4078, 'n') + "\n"},
    {"PieceOfLongLineIsReadAsLineOfItsOwn", "1 " + std::string(4092, 'a') + "2 4 External | _second\n",
     "    second\n", kWarning + "second\n"},
    {"NameBeforeLongReadableFormIsKept", "8 4 External | _n (" + std::string(9000, 'r') + ")\n", "    _n\n",
     kWarning + "_n\n"},
};

// Only the case name is printed, so a failure message does not dump inputs of several thousand
// bytes.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class GlobscanListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(GlobscanListing, WritesNamesAndWarningsByteForByte) {
  const ListingCase& c = GetParam();
  testing_support::RunOptions options;
  options.input = c.input;
  auto result = runProgram({buildProgram("globscan")}, options);
  // Every listing case, including the empty and malformed ones, must end with status 0.
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

// Test names are taken from the case names, so each name must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GlobscanListing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs globscan with its standard input and output opened on the given paths
// and standard error on a file of dir; returns the exit status and the errors.
std::pair<int, std::string> runWithStreams(const std::string& inPath, const std::string& outPath,
                                           const testing_support::TempDir& dir) {
  // Standard error goes to a file of dir, so the messages can be read back after the child has
  // exited.
  std::string errPath = dir.file("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  // Standard output is opened without O_CREAT, so outPath must already exist, as /dev/full and
  // /dev/null do and as the "out" file written beforehand does.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string program = buildProgram("globscan");
  char* argv[] = {program.data(), nullptr};
  char* envp[] = {nullptr};
  pid_t pid = 0;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  // The status -1 cannot come from an exit code, so a failed spawn fails every status check.
  if (rc != 0) return {-1, "cannot start globscan"};
  int status = 0;
  // The wait is repeated when a signal interrupts it, so the status is not read before the child
  // has ended.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal reports 128 plus the signal number, as shells do, so death by a
  // signal can never pass as status 1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), testing_support::readFile(errPath)};
}

TEST(GlobscanFailures, NamesThatCannotBeWrittenEndTheRunWithStatusOne) {
  testing_support::TempDir dir;
  testing_support::writeFile(dir.file("in"), "8 0 External | _table\n");
  // Every write to /dev/full fails with ENOSPC, whose message is "No space left on device".
  auto [status, err] = runWithStreams(dir.file("in"), "/dev/full", dir);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "globscan: cannot write standard output: No space left on device\n");
}

TEST(GlobscanFailures, FileSizeLimitEndsTheRunWithStatusOneNotASignal) {
  testing_support::TempDir dir;
  std::string listing;
  // Each output line is at least 11 bytes ("    table0\n"), so 2000 of them pass the 4096-byte
  // limit.
  for (int i = 0; i < 2000; ++i) listing += "8 0 External | _table" + std::to_string(i) + "\n";
  // The input file is written before the limit is lowered, because it is itself larger than 4096
  // bytes.
  testing_support::writeFile(dir.file("in"), listing);
  testing_support::writeFile(dir.file("out"), "");
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit lowered = saved;
  // Only the soft limit is lowered, so it can be raised back afterwards. The spawned child
  // inherits the lowered limit.
  lowered.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &lowered);
  // Past the limit, a write would raise SIGXFSZ. Because the program ignores that signal, the
  // write fails with EFBIG instead, and the child exits with status 1 rather than dying.
  auto [status, err] = runWithStreams(dir.file("in"), dir.file("out"), dir);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "globscan: cannot write standard output: File too large\n");
}

// Opening a directory read-only succeeds, but reading from it fails with EISDIR, so the failure
// shows up only when the listing is read.
TEST(GlobscanFailures, InputThatCannotBeReadEndsTheRunWithStatusOne) {
  testing_support::TempDir dir;
  auto [status, err] = runWithStreams(dir.path(), "/dev/null", dir);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(err, "globscan: cannot read standard input: Is a directory\n");
}

}  // namespace

// A file name given in place of "<" is refused with the usage and exit 2,
// before standard input is read: nobody waits on a silent program, and no
// misuse ends as success.
TEST(GlobscanArguments, AnyArgumentIsRefusedWithTheUsageAndStandardInputIsNotScanned) {
  testing_support::TempDir dir;
  // The file exists in the working directory, which is what selects the message advising "<
  // shop.sym".
  testing_support::writeFile(dir.file("shop.sym"), "8 0 External | _table\n");
  testing_support::RunOptions options;
  // If this input were scanned, standard output would hold "    table". The empty output expected
  // below therefore shows that standard input was never read.
  options.input = "8 0 External | _table\n";
  options.workDir = dir.path();
  const std::string program = buildProgram("globscan");
  const std::string usage = "Usage: " + program + " < listing\n(-h: what it does)\n";
  // The advice "globscan < file" only for a file that is there to be read.
  const std::string readable = ": the listing comes from standard input, not from an argument: " + program + " < ";
  // Only the first argument chooses the message. An empty argument is neither an option nor a
  // readable file, so it gets the no-argument message with an empty name.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"shop.sym"}, "globscan: shop.sym" + readable + "shop.sym\n"},
      {{"shop.sym", "other.sym"}, "globscan: shop.sym" + readable + "shop.sym\n"},
      {{"other.sym"}, "globscan: other.sym: it takes no argument, the listing comes from standard input\n"},
      {{"-x"}, "globscan: unknown option -x: it takes none, the listing comes from standard input\n"},
      {{""}, "globscan: : it takes no argument, the listing comes from standard input\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto result = runProgram(argv, options);
    // Streaming the first argument identifies which case failed.
    EXPECT_EQ(result.exitCode, 2) << c.args[0];
    EXPECT_EQ(result.out, "") << c.args[0];
    EXPECT_EQ(result.err, c.message + usage);
  }
}
