// The checks that the random-input tests hold every run to: each broken
// promise is seen, and a kept one passes.
#include "run_promise.h"

#include <gtest/gtest.h>

#include "testing/test_files.h"

namespace schemout::testing {
namespace {

using testing_support::TempDir;
using testing_support::writeFile;

// A well-formed refusal as a run writes it: the "In file" line naming the input, an error line
// number above zero and the yyerror message. Most cases below change one part of it, and the
// change decides whether the promise holds.
const char* const kRefusal = "In file abc_.i:\nError on line 3.\nyyerror reports:syntax error\n";

// refusalFault returns an empty text when a refused run keeps its promise. Here that means a
// failing status, a report naming abc_.i with a line above zero, and no file left beside the
// input. Warnings alone, another file's name, a missing "In file" header, other messages, an empty
// stderr, status 139 or status 2 each make the promise broken.
TEST(RunPromise, ARefusalNamesTheInputAndALineAndLeavesTheFolderAsItWas) {
  struct Case {
    int status;
    std::string err;
    const char* leftFile;  // written after the run, or null
    bool kept;
  };
  // The first three cases are kept: one report, two reports in a row, and a warning followed by a
  // report. Every later case breaks one rule, for example a leftover abc.hpp or a half-written
  // .abc.cpp.tmp.
  const Case cases[] = {
      {1, kRefusal, nullptr, true},
      {1, std::string(kRefusal) + kRefusal, nullptr, true},
      // Warnings before the errors.
      {1, std::string("In file abc_.i:\nWarning on line 2.\nThe delete constraint d of class A will never run.\n") +
              kRefusal,
       nullptr, true},
      {1, "In file abc_.i:\nWarning on line 2.\nThe delete constraint d of class A will never run.\n", nullptr, false},
      {1, kRefusal, "abc.hpp", false},
      {1, kRefusal, ".abc.cpp.tmp", false},
      {1, "In file abc_.i:\nError on line 0.\nyyerror reports:syntax error\n", nullptr, false},
      {1, "Error on line 3.\nyyerror reports:syntax error\n", nullptr, false},
      {1, "In file other_.i:\nError on line 3.\nyyerror reports:syntax error\n", nullptr, false},
      {1, "ERROR: T is too long\n", nullptr, false},
      {1, "\nscanner error: input buffer overflow\n", nullptr, false},
      {1, "", nullptr, false},
      {139, kRefusal, nullptr, false},
      {2, kRefusal, nullptr, false},
  };
  // Each case gets a fresh TempDir, so a file left by one case cannot spoil the next.
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), "");
    // The run is described after abc_.i exists, and abc_.i is named in it. A leftFile is written
    // only afterwards, as something the run itself would have left.
    FinishedRun run{c.status, "", c.err, dir.path(), {"abc_.i"}};
    if (c.leftFile) writeFile(dir.file(c.leftFile), "");
    // The stderr text and the left file are streamed so that a failing case can be told apart in
    // the output.
    EXPECT_EQ(refusalFault(run, "abc_.i").empty(), c.kept) << c.err << (c.leftFile ? c.leftFile : "");
  }
}

// A success needs status 0, the full "Done with parsing...Done with emitting" line on stdout,
// nothing but warnings on stderr, and exactly the three outputs. A missing output, an extra
// temporary file, a cut-off stdout or status 1 each break it.
TEST(RunPromise, ASuccessWritesTheOutputsAndNothingElse) {
  const std::vector<std::string> outputs = {"abc.hpp", "abc.cpp", "abc.lcp"};
  const std::string done = "Done with parsing...Done with emitting\n";
  const std::string warning = "In file abc_.i:\nWarning on line 2.\nThe delete constraint x of class A will never run.\n";
  struct Case {
    int status;
    std::string out;
    std::string err;
    std::vector<std::string> written;
    bool kept;
  };
  const Case cases[] = {
      {0, done, "", outputs, true},
      {0, done, warning, outputs, true},
      {0, done, "ERROR: T is too long\n", outputs, false},
      {0, done, "", {"abc.hpp", "abc.cpp"}, false},
      {0, done, "", {"abc.hpp", "abc.cpp", "abc.lcp", ".abc.lcp.tmp"}, false},
      {0, "Done with parsing...", "", outputs, false},
      {1, done, "", outputs, false},
  };
  for (const Case& c : cases) {
    TempDir dir;
    writeFile(dir.file("abc_.i"), "");
    // These files stand for what the run wrote; abc_.i is already there as the input.
    for (const std::string& name : c.written) writeFile(dir.file(name), "");
    FinishedRun run{c.status, c.out, c.err, dir.path(), {"abc_.i"}};
    // The number of written files in the message tells the output-set cases apart.
    EXPECT_EQ(successFault(run, "abc_.i", outputs).empty(), c.kept) << c.err << c.written.size();
  }
}

// What nm lists as undefined: generated code the body lacks is named, what
// the user, another module or the schema compiler writes is not.
TEST(RunPromise, UndefinedGeneratedSymbolsNameWhatTheBodyLacks) {
  // A and B are both declared in the header as deriving from ADObject, so symbols of either class
  // count as generated code.
  const std::string header = "class A : public ADObject {\n};\nclass B : public ADObject {\n};\n";
  // The lines mimic nm's undefined-symbol listing: a padded "U" and then a demangled name.
  const std::string undefined =
      "                 U _setrel_A_b(A*, L*)\n"
      "                 U _setrel_A_u(A*, L*)\n"
      "                 U A::~A()\n"
      "                 U A::count\n"
      "                 U A::_get_kept() const\n"
      "                 U A::userMethod()\n"
      "                 U A::get_os_typespec()\n"
      "                 U B::isA(char const*) const\n"
      "                 U ADObject::isA(char const*) const\n"
      "                 U vtable for A\n"
      "                 U strcmp\n";
  // With no exclusions, only these are named: the _setrel_ functions, A's destructor and A::count,
  // A::_get_kept and B::isA. A::userMethod, get_os_typespec, ADObject::isA, the vtable and strcmp
  // are left out. The result starts with a space, and a space separates each name.
  EXPECT_EQ(undefinedGeneratedSymbols(undefined, header, {}),
            " _setrel_A_b(A*, L*) _setrel_A_u(A*, L*) A::~A() A::count A::_get_kept() const B::isA(char const*) const");
  // Entries beginning with one of the given strings are dropped here. "B::" removes every B
  // member, and the other two remove one entry each.
  EXPECT_EQ(undefinedGeneratedSymbols(undefined, header, {"_setrel_A_u", "A::_get_kept", "B::"}),
            " _setrel_A_b(A*, L*) A::~A() A::count");
}

}  // namespace
}  // namespace schemout::testing
