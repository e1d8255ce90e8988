// No name or type that becomes code holds a control character: the check
// names the class, the member and the text, and every generator plug-in
// refuses such a model and writes nothing. Texts that are meant to hold line
// breaks (comments, passthru code) stay as they are.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "code_names.h"
#include "generator_run.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

// A model with every kind of member, its comments and passthru texts over several lines.
void buildModel(TestModel& model) {
  // Point's comment breaks its line with a line feed, and the attribute's comment below with a
  // carriage return and line feed, so the check meets both forms of line break in texts it must
  // let through.
  ClassNode& point = model.addClass("Point", "ADObject", "POINTDLL", "A point\non a map");
  model.addAttribute(point, "x", "long", 0, "East\r\nof the origin");
  model.addRelationship(point, "lines", "points", "Line", "PointLine", 0x1000, "Lines\nthrough it");
  // The method's comment also spans two lines. The relationship, method and end carry flag values
  // that no test here depends on.
  MethodNode& move = model.addMethod(point, "move", "void", 0x10000, "Moves\nit");
  model.addParameter(move, "by", "long");
  ClassNode& link = model.addClass("PointLine", "ADLink", "POINTDLL");
  // The source end, passed as true, also carries a two-line comment; the damages below reach it
  // through sourceEnd and the target end through targetEnd.
  model.setEnd(link, true, "source", "lines", "Point", 0x1000, "from\nhere");
  model.setEnd(link, false, "target", "points", "Line", 0x1000);
  // The far class is the module's: the cache code needs the definition of a link's end class.
  ClassNode& line = model.addClass("Line", "ADObject", "POINTDLL");
  model.addRelationship(line, "points", "lines", "Point", "PointLine", 0x1000);
  // The forward texts and the cache header passthru end in, or hold, line breaks as their content.
  // The first forward carries a DLL name and the second carries none, so both forms stay in the
  // sound model.
  model.addText(model.get()->forwards, "class Point;\n", "POINTDLL");
  model.addText(model.get()->forwards, "class Line;\n");
  model.addText(model.get()->cacheHeaderPassthru, "#define A 1\n#define B 2");
}

// The list starts with a head node, so list->next is the first entry; the list must hold at least
// one.
template <typename Record>
Record& first(NodeList* list) {
  return *static_cast<Record*>(list->next->data);
}
// Point is the first class that buildModel adds, so it heads the module's class list.
ClassNode& point(ModuleNode* module) { return first<ClassNode>(module->classes); }
// Classes stay in the order they were added (Point, PointLine, Line), so the second entry after
// the head is the link class PointLine.
ClassNode& link(ModuleNode* module) { return *static_cast<ClassNode*>(module->classes->next->next->data); }

// The label shown by SCOPED_TRACE, a change that writes a control character into exactly one field
// of a freshly built model, and the exact message the check must give for it.
struct Damage {
  const char* what;
  std::function<void(ModuleNode*)> apply;
  const char* problem;
};

// What the reader makes of a BEL, a line feed, in each field that becomes code.
const Damage kDamages[] = {
    {"class name", [](ModuleNode* m) { std::strcpy(point(m).name, "Po\nint"); },
     "class \"Po\\x0Aint\": the name holds a control character"},
    {"parent name", [](ModuleNode* m) { std::strcpy(point(m).parentName, "AD\nObject"); },
     "class \"Point\": the parent name \"AD\\x0AObject\" holds a control character"},
    {"DLL name", [](ModuleNode* m) { std::strcpy(point(m).dllName, "DLL\x7F"); },
     "class \"Point\": the DLL name \"DLL\\x7F\" holds a control character"},
    {"end function", [](ModuleNode* m) { std::strcpy(point(m).termFuncName, "end\t"); },
     "class \"Point\": the end function name \"end\\x09\" holds a control character"},
    {"attribute name", [](ModuleNode* m) { std::strcpy(first<AttrNode>(point(m).attributes).name, "x\n"); },
     "class \"Point\", attribute \"x\\x0A\": the name holds a control character"},
    {"attribute type",
     [](ModuleNode* m) { std::strcpy(first<AttrNode>(point(m).attributes).typeName, "long\n#include <x>"); },
     "class \"Point\", attribute \"x\": the type \"long\\x0A#include <x>\" holds a control character"},
    {"relationship type", [](ModuleNode* m) { std::strcpy(first<RelNode>(point(m).relationships).typeName, "L\rine"); },
     "class \"Point\", relationship \"lines\": the return class \"L\\x0Dine\" holds a control character"},
    {"inverse name",
     [](ModuleNode* m) { std::strcpy(first<RelNode>(point(m).relationships).inverseName, "po\nints"); },
     "class \"Point\", relationship \"lines\": the inverse name \"po\\x0Aints\" holds a control character"},
    {"method return type", [](ModuleNode* m) { std::strcpy(first<MethodNode>(point(m).methods).returnType, "vo\nid"); },
     "class \"Point\", method \"move\": the return type \"vo\\x0Aid\" holds a control character"},
    {"parameter name",
     [](ModuleNode* m) { std::strcpy(first<MethodParamNode>(first<MethodNode>(point(m).methods).params).name, "b\ny"); },
     "class \"Point\", method \"move\", parameter \"b\\x0Ay\": the name holds a control character"},
    {"parameter type",
     [](ModuleNode* m) {
       std::strcpy(first<MethodParamNode>(first<MethodNode>(point(m).methods).params).typeName, "lo\nng");
     },
     "class \"Point\", method \"move\", parameter \"by\": the type \"lo\\x0Ang\" holds a control character"},
    {"end attribute", [](ModuleNode* m) { std::strcpy(link(m).sourceEnd->endAttrName, "li\nnes"); },
     "class \"PointLine\", source end \"source\": the end attribute \"li\\x0Anes\" holds a control character"},
    {"end class", [](ModuleNode* m) { std::strcpy(link(m).targetEnd->relClassName, "Li\nne"); },
     "class \"PointLine\", target end \"target\": the relationship class \"Li\\x0Ane\" holds a control character"},
};

// The unchanged model holds line breaks only in comments and passthru texts, so the check returns
// the empty string.
TEST(CodeNames, LineBreaksInCommentsAndPassthruTextsAreNoProblem) {
  TestModel model("points");
  buildModel(model);
  EXPECT_EQ(controlCharacterProblem(*model.get()), "");
}

TEST(CodeNames, AControlCharacterIsNamedWithItsClassAndMember) {
  // Each damage gets its own fresh model, so exactly one field is bad when the check runs. The
  // message shows the character as \x and two upper-case hex digits; for "Po\nint" that gives
  // "Po\x0Aint".
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    TestModel model("points");
    buildModel(model);
    damage.apply(model.get());
    EXPECT_EQ(controlCharacterProblem(*model.get()), damage.problem);
  }
}

// Each generator: what it returns and what it says ("%s" stands for the problem).
struct Generator {
  const char* plugin;
  // The value the plug-in returns when it refuses; it differs between plug-ins.
  int result;
  // The exact text written to the error stream.
  const char* message;
};

TEST(CodeNames, EveryGeneratorRefusesAControlCharacterAndWritesNothing) {
  const Generator generators[] = {
      {"proxforge", 0, "proxforge: Module points not generated: %s\n"},
      {"tabwright", 0, "tabwright: points_.cls not written: %s\n"},
      {"ifacespec", 1, "ifacespec: points_.idl not written: %s\n"},
      {"servspec", 1, "servspec: POINTDLL_.idl not written: %s\n"},
  };
  // These indexes pick the class name and the attribute type that smuggles "#include <x>" after a
  // line feed; they depend on the order of kDamages.
  const Damage& className = kDamages[0];
  const Damage& attributeType = kDamages[5];
  for (const Generator& generator : generators) {
    for (const Damage* damage : {&className, &attributeType}) {
      SCOPED_TRACE(std::string(generator.plugin) + ": " + damage->what);
      TestModel model("points");
      buildModel(model);
      damage->apply(model.get());
      TempDir dir;
      GeneratorRun run = runGenerator(generator.plugin, model.get(), dir.path());
      std::string message = generator.message;
      // Each message holds "%s" once, and find returns its position, so the problem replaces those
      // two characters.
      message.replace(message.find("%s"), 2, damage->problem);
      EXPECT_EQ(run.result, generator.result);
      EXPECT_EQ(run.err, message);
      // Refusal leaves nothing behind: the run reports no files, and the folder is checked
      // separately below.
      EXPECT_TRUE(run.files.empty());
      EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
    }
  }
}

TEST(CodeNames, EveryGeneratorWritesTheModelWithItsMultiLineTexts) {
  for (const char* plugin : {"proxforge", "tabwright", "ifacespec", "servspec"}) {
    SCOPED_TRACE(plugin);
    TestModel model("points");
    buildModel(model);
    TempDir dir;
    GeneratorRun run = runGenerator(plugin, model.get(), dir.path());
    // Every plug-in, including the two that return 0 when refusing, returns nonzero when it
    // writes.
    EXPECT_NE(run.result, 0);
    // On failure, the error stream is printed so the reason shows in the test log.
    EXPECT_FALSE(run.files.empty()) << run.err;
  }
}

}  // namespace
