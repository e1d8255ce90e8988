// Which names forgedrv turns into cache C++: names that are C++ identifiers,
// in ASCII or UTF-8, are written; a name the compiler would refuse, a module
// name that cannot form the header guard and a name or type holding a control
// character are refused with a message, exit code 1 and nothing written.
#include <gtest/gtest.h>

#include <map>

#include "model_dump.h"
#include "run_forgedrv.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

// The fields of the class file below that a case may set.
enum class At { Module, Class, Parent, Attribute, AttributeType, Relationship, Method, Parameter };

std::string classFileWith(At at, const std::string& name) {
  std::map<At, std::string> value{
      {At::Module, "names"},   {At::Class, "Point"},         {At::Parent, "ADObject"}, {At::Attribute, "x"},
      {At::AttributeType, "long"}, {At::Relationship, "items"}, {At::Method, "move"},     {At::Parameter, "by"},
  };
  value[at] = name;
  return "Module Name: names_\n" + value[At::Module] + "\n" +
         "    CLASS " + value[At::Class] + "||POINTDLL|" + value[At::Parent] + "|0|0|||\n" +
         "        ATTR " + value[At::Attribute] + "|" + value[At::AttributeType] + "|0|\n" +
         "        REL " + value[At::Relationship] + "||" + value[At::Relationship] + "|Point|PointLink|4096||0|0\n" +
         "        METHOD " + value[At::Method] + "|void|65536|\n" +
         "            METHOD_PARAM " + value[At::Parameter] + "|long|0\n" +
         // The far class of the relationship, whatever the class is called.
         "    FWD class Point;\n";
}

struct NameCase {
  At at;
  std::string name;
  std::string refusal;  // what forgedrv says, "$" for the class file's path; empty for a name it writes
};

// Runs forgedrv on the class file in a folder of its own; the class file lies elsewhere.
RunResult runOn(const TempDir& input, const std::string& text, const std::string& output) {
  std::string path = input.file("names_.cls");
  testing_support::writeFile(path, text);
  return runForgedrv(output, {path});
}

}  // namespace

TEST(ForgedrvNames, IdentifiersInAsciiAndUtf8AreWritten) {
  const NameCase kept[] = {
      {At::Class, "Gr\xC3\xB6\xC3\x9F" "e", ""},       // Größe
      {At::Attribute, "caf\xC3\xA9", ""},              // café
      {At::Attribute, "\xCE\xA9mega", ""},             // Ωmega
      {At::Attribute, "a\xE2\x82\xAC" "b", ""},        // a€b
      {At::Attribute, "a\xF0\x9F\x98\x80", ""},        // a and an emoji of plane 1
      {At::Attribute, "_x", ""},
      {At::Attribute, "a$b", ""},
      {At::Attribute, "module", ""},                   // no keyword, only a word with a meaning in places
      {At::Relationship, "x\xC2\xB7y", ""},            // x·y
      {At::Method, "\xE6\x97\xA5\xE6\x9C\xAC", ""},    // 日本
      {At::Parameter, "", ""},                         // an unnamed parameter
      {At::Parameter, "a\xCC\x80", ""},                // a combining mark after a letter
      {At::Parent, "RVPart", ""},
      {At::Module, "gr\xC3\xB6\xC3\x9F" "e", ""},
      {At::AttributeType, "unsigned long", ""},
  };
  for (const NameCase& c : kept) {
    SCOPED_TRACE(dumpText(c.name.c_str()));
    TempDir input, output;
    std::string module = c.at == At::Module ? c.name : "names";
    RunResult run = runOn(input, classFileWith(c.at, c.name), output.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(testing_support::listFolder(output.path()),
              (std::vector<std::string>{module + ".cpp", module + "_.cpo", module + "_.hpp"}));
  }
}

TEST(ForgedrvNames, NamesTheCompilerWouldRefuseAreRefused) {
  // The line of the record at fault: the class, its attribute, relationship, method and parameter.
  auto at = [](int line) { return "$:" + std::to_string(line) + ": class "; };
  const std::string refusal = at(3);
  auto in = [&](int line) { return at(line) + "\"Point\""; };
  const NameCase refused[] = {
      {At::Class, "My Class", refusal + "\"My Class\": the name is not a C++ identifier"},
      {At::Class, "9lives", refusal + "\"9lives\": the name is not a C++ identifier"},
      {At::Class, "", refusal + "\"\": the name is not a C++ identifier"},
      {At::Parent, "AD Object", in(3) + ": the parent name \"AD Object\" is not a C++ identifier"},
      {At::Attribute, "lat\xE9", in(4) + ", attribute \"lat\\xE9\": the name is not a C++ identifier"},  // Latin-1
      {At::Attribute, "a\xC3\x97" "b", in(4) + ", attribute \"a\\xC3\\x97b\": the name is not a C++ identifier"},  // a×b
      {At::Attribute, "\xC0\xAF", in(4) + ", attribute \"\\xC0\\xAF\": the name is not a C++ identifier"},  // overlong
      {At::Attribute, "\xED\xA0\x80", in(4) + ", attribute \"\\xED\\xA0\\x80\": the name is not a C++ identifier"},
      {At::Attribute, "delete", in(4) + ", attribute \"delete\": the name is not a C++ identifier"},
      {At::Attribute, "char8_t", in(4) + ", attribute \"char8_t\": the name is not a C++ identifier"},
      {At::Attribute, "a-b", in(4) + ", attribute \"a-b\": the name is not a C++ identifier"},
      {At::Relationship, "my items", in(5) + ", relationship \"my items\": the name is not a C++ identifier"},
      {At::Method, "do it", in(6) + ", method \"do it\": the name is not a C++ identifier"},
      {At::Method, "\xCC\x80x", in(6) + ", method \"\\xCC\\x80x\": the name is not a C++ identifier"},  // a mark first
      {At::Parameter, "the count", in(7) + ", method \"move\", parameter \"the count\": the name is not a C++ identifier"},
      {At::Module, "9lives", "proxforge: Module name '9lives' cannot form the header guard"},
      {At::Module, "m\xE9mo", "proxforge: Module name 'm\\xE9mo' cannot form the header guard"},
      // The reader turns BEL into a line feed, and a tab stays a tab.
      {At::Class, "A\aB", "$:3: class \"A\\x0AB\": the name holds a control character"},
      {At::AttributeType, "long\a#include \"/etc/passwd\"",
       "$:4: class \"Point\", attribute \"x\": the type \"long\\x0A#include \"/etc/passwd\"\" holds a control character"},
      {At::Method, "do\tit", "$:6: class \"Point\", method \"do\\x09it\": the name holds a control character"},
  };
  for (const NameCase& c : refused) {
    SCOPED_TRACE(dumpText(c.name.c_str()));
    TempDir input, output;
    RunResult run = runOn(input, classFileWith(c.at, c.name), output.path());
    std::string expected = c.refusal;
    if (expected.rfind("$", 0) == 0) expected.replace(0, 1, input.file("names_.cls"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, expected + "\n");
    EXPECT_TRUE(testing_support::listFolder(output.path()).empty());
  }
}
