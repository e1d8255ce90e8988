// The parser of the object-model IDL dialect: the model each construct
// builds (compared with dumps written by hand) and the error of every input
// the dialect refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "idl_parser.h"
#include "schema_dump.h"
#include "schemout_driver.h"
#include "test_support.h"
#include "testing/test_files.h"

namespace schemout {
namespace {

using testing::errorReport;
using testing::errorReportIn;
using testing::parseError;
using testing::readFixture;

// Parses the fixture into a fresh model, failing the test on any parse error, and returns the dump
// text, so each fixture test compares the whole model with a dump written by hand.
std::string dumpOf(const std::string& fixture) {
  SchemaModel model;
  testing::parseOrFail(readFixture(fixture), model);
  return dumpModel(model);
}

TEST(IdlParser, TypesTypedefsAndClassContinuationBuildTheModel) {
  EXPECT_EQ(dumpOf("types.i"), readFixture("types.model"));
}

TEST(IdlParser, ImplementationSectionBuildsModifiersConstraintsAndPassthrus) {
  EXPECT_EQ(dumpOf("implementation.i"), readFixture("implementation.model"));
}

TEST(IdlParser, ModifiersOfInheritedMembersGoToCopies) {
  EXPECT_EQ(dumpOf("inheritance.i"), readFixture("inheritance.model"));
}

// servspec's server IDL, with a relationship line without cardinality closed
// by ";" and a method with a parameter but no flags.
TEST(IdlParser, AcceptsWhatServspecWrites) {
  EXPECT_EQ(dumpOf("server_idl.i"), readFixture("server_idl.model"));
}

TEST(IdlParser, EmptyInputAndForwardDeclarationsGiveNoClasses) {
  // Empty text, blanks only, forward declarations and a module holding one must each leave the
  // model with no class record.
  for (const char* text : {"", "  \n\n", "interface A;\ninterface B;\n", "module m { interface A; };"}) {
    SchemaModel model;
    testing::parseOrFail(text, model);
    EXPECT_TRUE(model.classes.empty()) << text;
  }
}

// One refused input from the fixture: its name from the "###" line, its text, and the line and
// message its error must give.
struct BadInput {
  std::string name;
  std::string input;
  int line = 0;
  std::string message;
};

// bad_inputs.txt: "### name", the input lines, "--- <line> <message>".
std::vector<BadInput> readBadInputs() {
  std::istringstream in(readFixture("bad_inputs.txt"));
  std::vector<BadInput> cases;
  std::string line;
  while (std::getline(in, line)) {
    // rfind at position 0 is a prefix test; a header opens a new case whose message is still
    // empty.
    if (line.rfind("### ", 0) == 0) {
      cases.push_back({line.substr(4), "", 0, ""});
    } else if (line.rfind("--- ", 0) == 0 && !cases.empty()) {
      // For "--- 12 unexpected token" the blank after the number is at index 6, so line becomes 12
      // and message "unexpected token".
      size_t blank = line.find(' ', 4);
      cases.back().line = std::stoi(line.substr(4, blank - 4));
      cases.back().message = line.substr(blank + 1);
    } else if (!cases.empty() && cases.back().message.empty()) {
      cases.back().input += line + "\n";
    }
  }
  return cases;
}

// Each through a whole run: the two lines on standard error, nothing on
// standard output, exit status 1 and no file written.
TEST(IdlParser, EveryBadInputGivesItsMessageOnItsLine) {
  std::vector<BadInput> cases = readBadInputs();
  // Too few cases means the fixture was misread, which would otherwise pass with little checked.
  ASSERT_GE(cases.size(), 40u);
  for (const BadInput& c : cases) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("bad_.i"), c.input);
    std::ostringstream out, err;
    EmitterList noEmitters;
    // The command names bad_.idl while only bad_.i is written, and the error report names bad_.i,
    // so the run reads the preprocessed file that the .idl name leads to.
    EXPECT_EQ(runSchemout({"schemout", "bad_.idl"}, {dir.path(), &out, &err}, noEmitters), 1) << c.name;
    EXPECT_EQ(err.str(), errorReportIn("bad_.i", c.line, c.message)) << c.name;
    EXPECT_EQ(out.str(), "") << c.name;
    // No emitters are passed, and the folder must still hold only the input.
    EXPECT_EQ(testing_support::listFolder(dir.path()), std::vector<std::string>{"bad_.i"}) << c.name;
  }
}

TEST(IdlParser, ConstChainDeeperThanTheParserStackIsRefused) {
  // Builds "interface A { attribute const ... long x; };" with n repeats of "const ".
  auto attributeWithConsts = [](int n) {
    std::string text = "interface A { attribute ";
    for (int i = 0; i < n; ++i) text += "const ";
    return text + "long x; };";
  };
  SchemaModel model;
  testing::parseOrFail(attributeWithConsts(kMaxNesting), model);
  ASSERT_EQ(model.classes.size(), 1u);
  // Each "const " adds 6 characters and "long" 4: with two, "const const long" has 16.
  EXPECT_EQ(model.classes[0].attributes[0].typeText.size(), 6u * kMaxNesting + 4);
  EXPECT_EQ(parseError(attributeWithConsts(kMaxNesting + 1)),
            errorReport(1, "YACC stack overflow; increase YYMAXDEPTH above 40000"));
}

TEST(IdlParser, SecondDefinitionAfterAnotherClassIsASecondRecord) {
  SchemaModel model;
  // A defined again after B gives a third record; findClass finds the first, and a2 lives only in
  // the third.
  testing::parseOrFail("interface A { attribute long a1; };\ninterface B { };\ninterface A { attribute long a2; };\n",
                       model);
  ASSERT_EQ(model.classes.size(), 3u);
  EXPECT_EQ(model.findClass("A"), &model.classes[0]);
  EXPECT_EQ(model.classes[2].attributes[0].name, "a2");
}

TEST(IdlParser, TypedefBetweenClassesBelongsToTheClassCreatedLast) {
  SchemaModel model;
  // The forward declaration adds no record, so the typedef and enum fall to A: A::T reads as long
  // and A::E as unsigned long.
  testing::parseOrFail("interface A { };\ninterface A;\ntypedef long T;\nenum E { x };\n"
                       "interface A { attribute A::T t; attribute A::E e; };\n",
                       model);
  ASSERT_EQ(model.classes.size(), 1u);
  EXPECT_EQ(model.classes[0].attributes[0].typeText, "long");
  EXPECT_EQ(model.classes[0].attributes[1].typeText, "unsigned long");
}

}  // namespace
}  // namespace schemout
