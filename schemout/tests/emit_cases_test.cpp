// Edge cases of the three emitters on small models: which classes each file
// takes, names taken from the module, the include list, bases and hand-on
// targets, and the lines a single modifier changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "schemout_driver.h"
#include "testing/test_files.h"

namespace schemout {
namespace {

using testing_support::TempDir;
using testing_support::readFile;
using testing_support::writeFile;

// A minimal kernel: both base interfaces carry dllname zalcore, so they can be inherited from yet,
// as the ADObject case below checks, are not emitted into another module's files.
const char* const kKernel =
    "interface ADObject { implementation { dllname = zalcore; }; };\n"
    "interface QOBObject { implementation { dllname = zalcore; }; };\n";

// Exit status, the texts of the three emitted files and the error stream; a file that was not
// written stays an empty string.
struct Outputs {
  int status;
  std::string header, body, marking, err;
};

// Runs schemout on "<argument>" with the IDL text and extra files in a fresh folder.
Outputs run(const std::string& stem, const std::string& idl,
            const std::vector<std::pair<std::string, std::string>>& files = {}) {
  // A new temporary folder per call keeps files from earlier runs out of the extension scan below.
  TempDir dir;
  // The model is written as the .i file while the argument names .idl, so the run must find its
  // input through that name.
  writeFile(dir.file(stem + ".i"), idl);
  for (const auto& [name, text] : files) writeFile(dir.file(name), text);
  std::ostringstream out, err;
  EmitterList emitters = standardEmitters();
  Outputs o;
  // The run's base folder is the temporary folder, so every output lands beside the input.
  o.status = runSchemout({"schemout", stem + ".idl"}, {dir.path(), &out, &err}, emitters);
  o.err = err.str();
  // Outputs are told apart only by extension; the input .i and any .INC file match none of the
  // three, and if two files shared an extension the last one listed would win.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    std::string name = entry.path().filename().string();
    // The size check keeps a name such as ".hpp" out; "abc.hpp", seven characters long, compares
    // its last four.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".hpp") == 0) o.header = readFile(entry.path().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".cpp") == 0) o.body = readFile(entry.path().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".lcp") == 0) o.marking = readFile(entry.path().string());
  }
  return o;
}

// A plain substring search, so an expected text may span several lines.
bool has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

// Only A goes to all three files: its dllname ABC matches the stem abc_ despite the case, B with
// another dllname only reaches the header, and C without an implementation, D marked ADCP, the
// QOB-prefixed QOBX and the kernel class reach none.
TEST(EmitterCases, EachFileTakesItsOwnClasses) {
  Outputs o = run("abc_", std::string(kKernel) +
                              "interface A : ADObject { implementation { dllname = ABC; }; };\n"
                              "interface B : ADObject { implementation { dllname = other; }; };\n"
                              "interface C : ADObject { };\n"
                              "interface D : ADObject { implementation { dllname = abc; ADCP; }; };\n"
                              "interface QOBX : ADObject { implementation { dllname = abc; }; };\n");
  ASSERT_EQ(o.status, 0) << o.err;
  struct Case {
    const char* cls;
    bool header, body, marking;
  };
  const Case cases[] = {
      {"A", true, true, true},     {"B", true, false, false},  {"C", false, false, false},
      {"D", false, false, false},  {"QOBX", false, false, false}, {"ADObject", false, false, false},
  };
  for (const Case& c : cases) {
    std::string banner = std::string("/************************* class ") + c.cls + " *************************/\n";
    EXPECT_EQ(has(o.header, banner), c.header) << c.cls;
    EXPECT_EQ(has(o.body, banner), c.body) << c.cls;
    EXPECT_EQ(has(o.marking, std::string("  OS_MARK_SCHEMA_TYPE (") + c.cls + ");\n"), c.marking) << c.cls;
  }
  // The schema marks sit inside one dummy function, here with A's mark as its only line.
  EXPECT_TRUE(has(o.marking, "void dummy() {\n  OS_MARK_SCHEMA_TYPE (A);\n}\n"));
}

TEST(EmitterCases, NamesComeFromTheModule) {
  // With a stem of "abc" the guards add a double underscore before HPP and CPP.
  Outputs plain = run("abc", "typedef long Count;\n");
  EXPECT_TRUE(has(plain.header, "#ifndef ABC__HPP\n#define ABC__HPP\n\n"));
  EXPECT_TRUE(has(plain.body, "#ifndef ABC__CPP\n#define ABC__CPP\n\n"));
  EXPECT_TRUE(has(plain.body, "*  See source file abc.idl\n"));
  // The body includes the header that the same run writes.
  Outputs tools = run("x_", "module adcp_int_tools_x { };");
  EXPECT_TRUE(has(tools.header, "*  See source file tools.idl\n"));
  EXPECT_TRUE(has(tools.body, "#include \"vorq.h\"\n#include \"tools.hpp\"\n#include <ostore/coll/policy.hh>\n"));
  EXPECT_TRUE(has(tools.marking, "#include \"tools.hpp\"\n"));
  // A kernel-module stem includes zalcore1.hpp rather than the kernel header itself.
  Outputs kernel = run("zalcore_", "typedef long Count;\n");
  EXPECT_TRUE(has(kernel.header, "#include \"zalcore1.hpp\"\nclass ADRelAttributeData;\n"));
}

TEST(EmitterCases, IncludeListGivesOneIncludePerWord) {
  // Words are split on any blanks and empty lines are skipped, so "one", "two" and "three" each
  // give one include after the module's own header.
  Outputs o = run("abc_", "typedef long Count;\n", {{"ABC.INC", "one\ntwo  three\n\n"}});
  EXPECT_TRUE(has(o.body, "#include \"abc.hpp\"\n#include \"one.hpp\"\n#include \"two.hpp\"\n#include \"three.hpp\"\n"
                          "#include <ostore/coll/policy.hh>\n"));
  // The lower-case list name is not read, so only the module header precedes the policy include.
  Outputs lower = run("abc_", "typedef long Count;\n", {{"abc.inc", "one\n"}});
  EXPECT_TRUE(has(lower.body, "#include \"abc.hpp\"\n#include <ostore/coll/policy.hh>\n"));
}

// The input named with a folder, as vxc wrote it beside its source: the
// include list of the current folder counts; without one, the list beside the
// input; without either, none.
TEST(EmitterCases, IncludeListBesideTheInputCountsWhenTheCurrentFolderHasNone) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> lists;  // file in the run's folder, its words
    bool absoluteArgument;
    const char* includes;
  };
  // The last case gives no includes because the lower-case list beside the input is not read
  // either.
  const Case cases[] = {
      {"beside the input only", {{"models/ABC.INC", "one two\n"}}, false, "#include \"one.hpp\"\n#include \"two.hpp\"\n"},
      {"beside the input, named by a whole path", {{"models/ABC.INC", "one\n"}}, true, "#include \"one.hpp\"\n"},
      {"in both folders", {{"ABC.INC", "here\n"}, {"models/ABC.INC", "there\n"}}, false, "#include \"here.hpp\"\n"},
      {"in neither", {{"models/abc.inc", "lower\n"}}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::create_directory(dir.file("models"));
    writeFile(dir.file("models/abc_.i"), "typedef long Count;\n");
    for (const auto& [name, words] : c.lists) writeFile(dir.file(name), words);
    std::ostringstream out, err;
    EmitterList emitters = standardEmitters();
    const std::string argument = c.absoluteArgument ? dir.file("models/abc_.idl") : "models/abc_.idl";
    ASSERT_EQ(runSchemout({"schemout", argument}, {dir.path(), &out, &err}, emitters), 0) << err.str();
    EXPECT_TRUE(has(readFile(dir.file("abc.cpp")),
                    std::string("#include \"abc.hpp\"\n") + c.includes + "#include <ostore/coll/policy.hh>\n"));
    // Output goes to the run's folder, never beside the input in models.
    EXPECT_FALSE(std::filesystem::exists(dir.file("models/abc.cpp")));
  }
}

// A class based on QOBObject is emitted with ADObject as its base: its isA tests only its own name
// and its hooks and accessors call ADObject's.
TEST(EmitterCases, RootClassOfTheObjectModelIsTheKernelsObject) {
  Outputs o = run("abc_", std::string(kKernel) +
                              "interface A : QOBObject { attribute long n; implementation { dllname = abc; }; };\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(has(o.header, "class A : public ADObject {\n"));
  EXPECT_TRUE(has(o.body, "   return !::strcmp(name,\"A\");\n}\n"));
  EXPECT_TRUE(has(o.body, "  ADObject::adRunCreateConstraints();\n"));
  EXPECT_TRUE(has(o.body, "  return ADObject::get(name);\n"));
  EXPECT_TRUE(has(o.body, "  ADObject::set(name,value);\n"));
  EXPECT_TRUE(has(o.body, "  ADObject::assign(name,value);\n"));
  EXPECT_TRUE(has(o.body, "  \"ADObject\",\n  sizeof(A),\n"));
}

TEST(EmitterCases, ClassModifiersChangeTheirLines) {
  struct Case {
    const char* modifiers;
    const char* expected;
  };
  // A blank item in the prototype list still gives an include, here ".hpp"; a trailing comma in
  // the create list adds no call.
  const Case cases[] = {
      {"adConstraintPrototype: \"a,,b\";", "#include \"a.hpp\"\n#include \".hpp\"\n#include \"b.hpp\"\n\nFoo_imp::Foo_imp() {"},
      {"adCreateConstraint: m1,;", "  constraintErrorCount += ::m1(this);\n  ADVerifyMinMax peer_verify("},
      {"adUpdateConstraint: n = \"m1, m2\", k = m3;",
       "  if(::strcmp(updatedAttribute, \"n\") == 0)\n  {\n    constraintErrorCount += ::m1(this, \"n\");\n"
       "    constraintErrorCount +=  ::m2(this, \"n\");\n  }\n  if(::strcmp(updatedAttribute, \"k\") == 0)\n  {\n"
       "    constraintErrorCount += ::m3(this, \"k\");\n  }\n"},
      {"adClassExtent = versioned;",
       "const os_set* Foo_imp::get_classExtent() {\n   const os_set *extent = currentContext->get_versionedClassExtent(\"Foo_imp\");\n"},
      {"adClassExtent = unversioned;", "   return ZACVRoot::get_unversionedRoot(\"Foo_imp\")->getSegment(val);\n"},
      {"adToolInterface = Foo;", "   return !::strcmp(name,\"Foo\") || ADObject::isA(name);\n"},
  };
  for (const Case& c : cases) {
    // The peer member with adMin = 1 and card N-1 gives a peer_verify line in every case, so each
    // modifier is checked against the same baseline.
    Outputs o = run("abc_", std::string(kKernel) + "interface Foo_imp : ADObject {\n attribute long n;\n"
                                                   " attribute long k;\n attribute Foo_imp peer;\n"
                                                   " implementation { dllname = abc; peer: adMin = 1, card = \"N-1\"; " +
                                c.modifiers + " }; };\n");
    ASSERT_EQ(o.status, 0) << c.modifiers << o.err;
    EXPECT_TRUE(has(o.body, c.expected)) << c.modifiers << "\n" << o.body;
    // The constraint messages name the class without "_imp".
    EXPECT_TRUE(has(o.body, "  ADVerifyMinMax peer_verify(\"Foo\", \"create\", \"target\", \"peer\", \"\", \"1\", \"n\", \"N-1\");\n"));
  }
}

// A collector class writes its update-constraint runner twice: the version
// pass reads the value as written, the collector pass, which follows it,
// without its blanks. The model itself is never changed by the emitters.
TEST(EmitterCases, CollectorPassReadsTheUpdateConstraintWithoutBlanks) {
  // The note member is marked nonVersioned, so its update constraint lands on Doc while title's
  // lands on Doc_version.
  Outputs o = run("abc_", std::string(kKernel) +
                              "interface ADViewRoot : ADObject { implementation { dllname = zalcore; }; };\n"
                              "interface RVCollectorClass : ADViewRoot { implementation { dllname = zalcore; }; };\n"
                              "interface Doc : RVCollectorClass {\n attribute long title;\n attribute long note;\n"
                              " implementation { dllname = abc; note: nonVersioned;\n"
                              " adUpdateConstraint: title = \"m1, m2\", note = \"m3, m4\"; }; };\n");
  ASSERT_EQ(o.status, 0) << o.err;
  // The version pass keeps the blank after the comma, hence the two spaces before m2; the
  // collector pass below writes m4 with one.
  EXPECT_TRUE(has(o.body, "void Doc_version::adRunUpdateConstraints(char *updatedAttribute) {\n"
                          "  if(::strcmp(updatedAttribute, \"title\") == 0)\n  {\n"
                          "    constraintErrorCount += ::m1(this, \"title\");\n"
                          "    constraintErrorCount +=  ::m2(this, \"title\");\n  }\n"
                          "  RVCollectorClass_version::adRunUpdateConstraints(updatedAttribute);\n}\n"))
      << o.body;
  EXPECT_TRUE(has(o.body, "void Doc::adRunUpdateConstraints(char *updatedAttribute) {\n"
                          "  if(::strcmp(updatedAttribute, \"note\") == 0)\n  {\n"
                          "    constraintErrorCount += ::m3(this, \"note\");\n"
                          "    constraintErrorCount += ::m4(this, \"note\");\n  }\n"
                          "  RVCollectorClass::adRunUpdateConstraints(updatedAttribute);\n}\n"))
      << o.body;
  // Both passes log the updates of the constrained members.
  EXPECT_TRUE(has(o.body, "constraintChangeLog->logUpdate(this,\"title\")")) << o.body;
  EXPECT_TRUE(has(o.body, "constraintChangeLog->logUpdate(this,\"note\")")) << o.body;
}

TEST(EmitterCases, TypeTooLongForItsColumnWritesNoFile) {
  // A 51-character type name is rejected as too long for its column.
  std::string type(51, 'T');
  Outputs o = run("abc_", std::string(kKernel) + "interface A : ADObject { attribute " + type +
                              " x; implementation { dllname = abc; }; };\n");
  // The failure leaves both header and body unwritten, so no partial file remains.
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(has(o.err, "ERROR: " + type + " is too long\n"));
  EXPECT_EQ(o.header, "");
  EXPECT_EQ(o.body, "");
}

}  // namespace
}  // namespace schemout
