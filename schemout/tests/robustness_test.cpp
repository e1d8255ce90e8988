// Random and deeply nested inputs: every one either parses or ends in a
// reported error, never in a crash or a hang. Bounded, with fixed seeds.
#include <gtest/gtest.h>

#include <random>

#include "member_descriptor.h"
#include "schemout_driver.h"
#include "schemout_error.h"
#include "test_support.h"

namespace schemout {
namespace {

// True when the text parsed; false when it was refused with a report.
bool parsesOrReports(const std::string& text) {
  SchemaModel model;
  try {
    parseIdl(text, model);
  } catch (const SchemoutError& error) {
    EXPECT_FALSE(error.report().empty());
    return false;
  }
  EmitterState state;
  for (const ClassRecord& cls : model.classes) {
    for (const MemberDescriptor& d : buildMemberDescriptors(cls, state)) formatTypeColumn(d.typeName, d.flags, state.errors);
    setupVersionState(cls, state);
  }
  return true;
}

TEST(Robustness, RandomBytesNeverCrashTheParser) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 2000; ++i) {
    std::string text(random() % 200, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    parsesOrReports(text);
  }
}

// Token soup from the dialect's own words, so that the parser gets deep
// into its rules before it meets a fault.
TEST(Robustness, RandomTokenSequencesNeverCrashTheParser) {
  const std::vector<std::string> words = {
      "module", "interface", "readonly", "attribute", "implementation", "unsigned", "in", "out", "inout",
      "passthru", "typedef", "releaseorder", "qobDefaultInit", "qobDestruct", "adCreateConstraint",
      "adUpdateConstraint", "adDeleteConstraint", "adConstraintPrototype", "sequence", "enum", "struct", "const",
      "A", "B", "x", "y", "override", "virtual", "12", "\"A::b\"", "\"\"", ":", ";", "{", "}", "(", ")", ",", "*",
      "&", "=", "<", ">", "\n", "#pragma p;", "A::B", "odihpp_before"};
  std::mt19937 random(7);
  int parsed = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = "interface A { attribute long x; long f(in long a); };\ninterface B : A {";
    int n = 1 + random() % 40;
    for (int k = 0; k < n; ++k) text += words[random() % words.size()] + " ";
    parsed += parsesOrReports(text) ? 1 : 0;
  }
  EXPECT_LT(parsed, 3000);
}

// Mutations of a valid file: one token dropped, doubled or swapped.
TEST(Robustness, MutatedServspecFilesNeverCrashTheParser) {
  std::string base = testing::readFixture("server_idl.i");
  ASSERT_TRUE(parsesOrReports(base));
  std::mt19937 random(99);
  for (int i = 0; i < 1500; ++i) {
    std::string text = base;
    size_t at = random() % text.size();
    switch (random() % 3) {
      case 0: text.erase(at, 1 + random() % 8); break;
      case 1: text.insert(at, text.substr(random() % text.size(), 1 + random() % 12)); break;
      default: std::swap(text[at], text[random() % text.size()]); break;
    }
    parsesOrReports(text);
  }
}

TEST(Robustness, DeepNestingEndsInAnErrorNotTheStack) {
  const int depth = 200000;
  std::string braces(depth, '{');
  EXPECT_FALSE(parsesOrReports("interface A " + braces));
  std::string interfaces;
  for (int i = 0; i < depth; ++i) interfaces += "interface A {";
  EXPECT_FALSE(parsesOrReports(interfaces));
  std::string consts = "interface A { attribute ";
  for (int i = 0; i < depth; ++i) consts += "const ";
  EXPECT_FALSE(parsesOrReports(consts + "long x; };"));
  std::string modules;
  for (int i = 0; i < depth; ++i) modules += "module m { ";
  EXPECT_FALSE(parsesOrReports(modules));
}

TEST(Robustness, LongChainsOfClassesAndRelModifiersStayLinear) {
  std::string text = "interface C0 { attribute long a0; };\n";
  for (int i = 1; i < 3000; ++i) {
    std::string n = std::to_string(i), before = std::to_string(i - 1);
    text += "interface C" + n + " : C" + before + " { attribute long a" + n + "; implementation { a" + before +
            ": x; }; };\n";
  }
  EXPECT_TRUE(parsesOrReports(text));
  std::mt19937 random(3);
  const std::string alphabet = "()abc link target controlling: ";
  for (int i = 0; i < 2000; ++i) {
    std::string value(random() % 60, ' ');
    for (char& c : value) c = alphabet[random() % alphabet.size()];
    MemberDescriptor d;
    parseRelModifier(value, d);
  }
}

}  // namespace
}  // namespace schemout
