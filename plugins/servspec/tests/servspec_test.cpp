// The server IDL generator: the file it writes, byte for byte, for models that
// take every branch; that the preprocessor reads it with the base classes once;
// and what it refuses to write.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator_run.h"
#include "meta_flags.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

void buildShopModel(TestModel& model) {
  ModuleNode* module = model.get();
  const std::pair<const char*, const char*> forwards[] = {
      {"Customer", "zacshop"}, {"RVPart", "QORWGLO"},  {"ADLink", "qorwglo"}, {"Address", "ZACADDR"},
      {"Street", "ZACADDR"},   {"ADObject", "zacrvba"}, {"Tag", nullptr},
  };
  for (const auto& [name, dll] : forwards) model.addText(module->forwards, name, dll);
  model.addText(module->serverHeaderPassthru, "#include \"shop.h\"\r\n\n#define A 1");
  model.addText(module->serverHeaderPassthru, "typedef long Money;");
  model.addText(module->serverCodePassthru, "int counter = 0;\nchar* s = \"*/\";");

  ClassNode& customer = model.addClass("Customer", "RVPart", "zacshop", "A buyer */ here.\r\nOwns orders.");
  customer.classMask = CM_VERSIONED;
  model.addAttribute(customer, "name", "string", 0, "Full name");
  model.addAttribute(customer, "number", "long", RM_READONLY);
  // Every attribute modifier flag on one attribute, together with an ordered index that allows no
  // duplicates.
  model.addAttribute(customer, "kitchen", "long",
                     RM_STATIC | RM_NODATA | RM_NONVERSIONED | RM_NOINHERIT | RM_USERSETTER | RM_NONECHANGETYPE |
                         RM_INDEX_ORDERED | RM_INDEX_NODUPS);
  // i1 to i5 take the other index combinations: ordered with copy-key, ordered alone, copy-key
  // alone, no-duplicates alone, and no-duplicates with copy-key.
  model.addAttribute(customer, "i1", "long", RM_INDEX_ORDERED | RM_INDEX_COPYKEY);
  model.addAttribute(customer, "i2", "long", RM_INDEX_ORDERED);
  model.addAttribute(customer, "i3", "long", RM_INDEX_COPYKEY);
  model.addAttribute(customer, "i4", "long", RM_INDEX_NODUPS);
  model.addAttribute(customer, "i5", "long", RM_INDEX_NODUPS | RM_INDEX_COPYKEY);
  // One relationship for each cardinality flag, then "odd", which has none and points at a class
  // Odd that the model never defines.
  model.addRelationship(customer, "orders", "customer", "Order", "CustomerOrders",
                        RM_REL | RM_RELOBJ | RM_CARD_1N | RM_PRIM | RM_CONT | RM_SOURCEORDERED);
  model.addRelationship(customer, "spouse", "spouse", "Customer", "Marriage", RM_REL | RM_CARD_11 | RM_NOINHERIT);
  model.addRelationship(customer, "region", "customers", "Region", "Residence",
                        RM_REL | RM_CARD_N1 | RM_TARGETORDERED, "Where");
  model.addRelationship(customer, "tags", "customers", "Tag", "Tagging", RM_REL | RM_CARD_MN | RM_PRIM);
  model.addRelationship(customer, "odd", "odd", "Odd", "Odds", RM_REL);
  // The comment "x\n" ends in a line break; rename has a string parameter passed by reference and
  // a plain boolean one.
  MethodNode& rename = model.addMethod(customer, "rename", "void", MM_PUBLIC | MM_VIRTUAL | MM_SERVER, "x\n");
  model.addParameter(rename, "newName", "string", RM_REFERENCE);
  model.addParameter(rename, "force", "boolean");
  MethodNode& swap = model.addMethod(customer, "swap", "void");
  model.addParameter(swap, "a", "long", RM_REFERENCE);
  model.addParameter(swap, "b", "long", RM_REFERENCE);
  // All method flags at once, conflicting access flags included.
  model.addMethod(customer, "all", "void",
                  MM_PRIVATE | MM_PROTECTED | MM_PUBLIC | MM_VIRTUAL | MM_STATIC | MM_INITFUNC | MM_TERMFUNC |
                      MM_VERSIONED | MM_CONST | MM_CONSTRUCTOR | MM_OVERLOAD | MM_OVERRIDE);
  model.addParameter(model.addMethod(customer, "plain", "void", MM_SERVER), "n", "long");
  model.addMethod(customer, "count", "void", MM_SERVER);
  // The create constraints are split over two texts. The second starts with a comma and holds a CR
  // LF and an empty item between two commas.
  model.addText(customer.createConstraints, "checkA, checkB");
  model.addText(customer.createConstraints, ", checkC\r\n  checkD,,checkE");
  // A delete constraint on a class that is no link class, which brings the warning checked below;
  // the second text is empty.
  model.addText(customer.deleteConstraints, "refuse");
  model.addText(customer.deleteConstraints, "");
  // Update constraints are keyed by attribute name; the second value holds a comma and a line
  // break.
  model.addText(customer.updateConstraints, "name", "checkName");
  model.addText(customer.updateConstraints, "number", "f, g\ng2");

  ClassNode& order = model.addClass("Order", "RVPart", "zacshop");
  order.classMask = CM_UNVERSIONED;
  // Order gets an empty update-constraint list rather than none.
  order.updateConstraints = initList();
  model.addRelationship(order, "customer", "orders", "Customer", "CustomerOrders", RM_REL | RM_CARD_N1);

  // The link class of the Customer.orders / Order.customer pair. Its two ends repeat those
  // relationships, and it has an attribute of its own.
  ClassNode& link = model.addClass("CustomerOrders", "ADLink", "zacshop");
  link.classMask = CM_RELCLASS;
  model.setEnd(link, true, "source", "orders", "Customer", RM_REL | RM_CARD_1N | RM_PRIM);
  model.setEnd(link, false, "target", "customer", "Order", RM_REL | RM_CARD_N1);
  model.addAttribute(link, "since", "long");


  // A class with an empty parent name.
  model.addClass("Base", "", "zacshop");
}

// Runs the servspec plug-in on module, with the temporary folder as the output folder.
GeneratorRun generate(ModuleNode* module, TempDir& dir) { return runGenerator("servspec", module, dir.path()); }

void expectGolden(const GeneratorRun& run, const std::string& file) { expectGoldenFile(run, VELM_TEST_DIR, file); }

TEST(ServerIdl, WritesEveryMemberModifierAndConstraintAsTheParserReadsThem) {
  TestModel model("shop");
  buildShopModel(model);
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  // The result is 1 and the file is written even though a warning is given.
  EXPECT_EQ(run.result, 1);
  // Customer is no relationship class: the server would never run its delete constraint.
  EXPECT_EQ(run.err,
            "servspec: the delete constraint \"refuse\" of class Customer will never run: only link classes "
            "run delete constraints\n");
  expectGolden(run, "zacshop_.idl");
}

// A parameter the model leaves unnamed (its text was a type alone) is named
// by its position, in the parameter list and in the reference list alike.
TEST(ServerIdl, NamesUnnamedParametersByTheirPosition) {
  // Explicit names take part in the numbering. In mixed, the second parameter would be arg2, but
  // arg2 is already the first one's name, so it gets a trailing underscore; the third is arg3.
  TestModel model("args");
  ClassNode& note = model.addClass("Note", "RVPart", "zacargs");
  MethodNode& doIt = model.addMethod(note, "doIt", "void");
  model.addParameter(doIt, "", "long");
  MethodNode& mixed = model.addMethod(note, "mixed", "long");
  model.addParameter(mixed, "arg2", "long");
  model.addParameter(mixed, "", "unsigned long", RM_REFERENCE);
  model.addParameter(mixed, "", "string");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.files.count("zacargs_.idl"), 1u) << run.err;
  const std::string& idl = run.files.at("zacargs_.idl");
  EXPECT_NE(idl.find("  void doIt(in long arg1);\n"), std::string::npos) << idl;
  EXPECT_NE(idl.find("  long mixed(in long arg2, in unsigned long arg2_, in string arg3);\n"), std::string::npos) << idl;
  // Only the RM_REFERENCE parameter appears in the reference list, under its generated name arg2_.
  EXPECT_NE(idl.find("    mixed: ref=\"arg2_\";\n"), std::string::npos) << idl;
}

// Delete constraints run when a link goes: on a relationship class they are
// written without a word, on any other class with a warning, and the file is
// written all the same.
TEST(ServerIdl, WarnsOfADeleteConstraintThatNeverRuns) {
  TestModel model("del");
  ClassNode& note = model.addClass("Note", "RVPart", "zacdel");
  model.addText(note.deleteConstraints, "noDelete, alsoThis");
  ClassNode& link = model.addClass("Pin", "ADLink", "zacdel");
  model.setEnd(link, true, "source", "pins", "Note", RM_REL | RM_PRIM);
  model.setEnd(link, false, "target", "notes", "Note", RM_REL);
  model.addText(link.deleteConstraints, "checkPin");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err,
            "servspec: the delete constraint \"noDelete, alsoThis\" of class Note will never run: only link "
            "classes run delete constraints\n");
  ASSERT_EQ(run.files.count("zacdel_.idl"), 1u);
  EXPECT_NE(run.files.at("zacdel_.idl").find("    adDeleteConstraint : noDelete, alsoThis;\n"), std::string::npos);
}

// With a single class, the code texts join the header texts in it.
TEST(ServerIdl, SingleClassCarriesHeaderAndCodeTexts) {
  TestModel model("note");
  ModuleNode* module = model.get();
  model.addText(module->forwards, "Note", "zacnote");
  model.addText(module->forwards, "ADObject", "ZACRVBA");
  model.addText(module->serverHeaderPassthru, "#define NOTE 1");
  model.addText(module->serverCodePassthru, "int notes;");
  model.addClass("Note", "ADObject", "zacnote");
  TempDir dir;
  expectGolden(generate(model.get(), dir), "zacnote_.idl");
}

// Only the type "enum" maps to DSEnum; an attribute whose name merely begins with "enum" keeps its
// type long.
TEST(ServerIdl, AnEnumAttributeIsWrittenAsTheServersEnumerationType) {
  TestModel model("kind");
  ClassNode& note = model.addClass("Note", "ADObject", "zackind");
  model.addAttribute(note, "colour", "enum");
  model.addAttribute(note, "enumerated", "long");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  ASSERT_EQ(run.files.count("zackind_.idl"), 1u) << run.err;
  const std::string& idl = run.files.at("zackind_.idl");
  EXPECT_NE(idl.find("  attribute DSEnum colour;\n"), std::string::npos) << idl;
  EXPECT_NE(idl.find("  attribute long enumerated;\n"), std::string::npos) << idl;
}

// A name that is a word of the IDL is written as a string literal, which
// the schema emitter reads as the name; a constraint word inside a quoted
// value stays as it is.
TEST(ServerIdl, NamesThatAreWordsOfTheIdlAreWrittenInQuotes) {
  TestModel model("words");
  ClassNode& note = model.addClass("Note", "ADObject", "zacwords");
  // "in" is an IDL word and is quoted; "inside" only begins with one and stays bare, so the match
  // must be on the whole word.
  model.addAttribute(note, "in", "long", RM_STATIC);
  model.addAttribute(note, "inside", "long");
  model.addParameter(model.addMethod(note, "module", "long", MM_CONST), "out", "long");
  model.addText(note.createConstraints, "module, check");
  model.addText(note.updateConstraints, "in", "module");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  ASSERT_EQ(run.files.count("zacwords_.idl"), 1u) << run.err;
  const std::string& idl = run.files.at("zacwords_.idl");
  for (const char* line : {"  attribute long \"in\";\n", "  attribute long inside;\n",
                           "  long \"module\"(in long \"out\");\n", "    \"in\": static;\n", "    \"module\": const;\n",
                           "    adCreateConstraint : \"module\", check;\n",
                           "    adUpdateConstraint :  \"in\"=\"module\";\n"})
    EXPECT_NE(idl.find(line), std::string::npos) << line << "\n" << idl;
}

// A model with forwards but no classes gives result 1, no message and no file.
TEST(ServerIdl, ModelWithoutClassesWritesNothing) {
  TestModel model("none");
  model.addText(model.get()->forwards, "X", "ZACX");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.files.empty());
}

TEST(ServerIdl, LeavesTheModelAsItWasAndWritesTheSameOnEveryCall) {
  TestModel model("shop");
  buildShopModel(model);
  expectSameOnEveryCall("servspec", model.get());
}

// The preprocessor that the server C++ chain runs finds the base classes,
// each defined once however often the DLLs are named, before their first use.
TEST(ServerIdl, PreprocessesWithEachBaseClassDefinedOnce) {
  // The test is skipped where no preprocessor is installed at that path.
  const std::string cpp = "/usr/bin/cpp";
  if (!testing_support::fileExists(cpp)) GTEST_SKIP() << "no C preprocessor";
  TestModel model("shop");
  buildShopModel(model);
  TempDir dir;
  // The server IDL of the other subsystem named, as the server C++ chain writes it beside ours.
  testing_support::writeFile(dir.file("ZACADDR_.idl"), "interface Address\n{\n};\n");
  ASSERT_EQ(generate(model.get(), dir).result, 1);
  testing_support::RunOptions options;
  options.workDir = dir.path();
  // -P drops the line markers, -undef removes the predefined macros, -D__QOBIDL__ defines that one
  // macro, and -I points at the folder that holds the base-class IDL files.
  testing_support::RunResult run = testing_support::runProgram(
      {cpp, "-P", "-undef", "-D__QOBIDL__", "-I" + std::string(VELM_SOURCE_DIR) + "/outside/vxc/idl", "zacshop_.idl"},
      options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& text = run.out;
  for (const char* definition : {"interface ADObject\n{", "interface ADAnnotatedObject : ADObject\n{",
                                 "interface RVPart : ADAnnotatedObject\n{", "interface ADLink : ADObject\n{",
                                 "interface Address\n{"}) {
    // Each definition must occur, and no second copy may follow the first one found.
    size_t at = text.find(definition);
    ASSERT_NE(at, std::string::npos) << definition;
    EXPECT_EQ(text.find(definition, at + 1), std::string::npos) << definition << " twice";
  }
  // Base interfaces must come before the classes derived from them.
  EXPECT_LT(text.find("interface RVPart :"), text.find("interface Customer : RVPart"));
  EXPECT_LT(text.find("interface ADLink :"), text.find("interface CustomerOrders : ADLink"));
  // The preprocessor strips the block comments but keeps the constraint texts.
  EXPECT_EQ(text.find("/*"), std::string::npos) << "comments are gone";
  EXPECT_NE(text.find("adUpdateConstraint : name=\"checkName\""), std::string::npos) << "implementations stay";
}

// Each case breaks the shop model in one way. An "old\n" file is written first, so a refused run
// can be shown to leave it untouched and to add nothing.
TEST(ServerIdl, RefusesWhatCannotBeWrittenAndWritesNothing) {
  struct Case {
    const char* what;
    void (*damage)(TestModel&);
    const char* message;
  };
  const Case cases[] = {
      {"first DLL leaves the folder",
       [](TestModel& m) { std::strcpy(static_cast<ClassNode*>(m.get()->classes->next->data)->dllName, "../up"); },
       "servspec: refused DLL name \"../up\""},
      {"forward DLL names a path",
       [](TestModel& m) { m.addText(m.get()->forwards, "Far", "/etc/x"); },
       "servspec: zacshop_.idl not written: the DLL name \"/etc/x\" of a forward entry cannot name an include file"},
      {"passthru line ends in a backslash",
       [](TestModel& m) { m.addText(m.get()->serverHeaderPassthru, "#define TWICE(x) \\\r\n  ((x) * 2)"); },
       "servspec: zacshop_.idl not written: the server passthru line \"#define TWICE(x) \\\" ends in a backslash"},
      {"class name with a blank",
       [](TestModel& m) { m.addClass("My Class", "RVPart", "zacshop"); },
       "servspec: zacshop_.idl not written: class \"My Class\": the name is not a C++ identifier"},
      {"attribute name that is a keyword",
       [](TestModel& m) { m.addAttribute(m.addClass("Plain", "RVPart", "zacshop"), "class", "long"); },
       "servspec: zacshop_.idl not written: class \"Plain\", attribute \"class\": the name is not a C++ identifier"},
      {"relationship name with a hyphen",
       [](TestModel& m) {
         m.addRelationship(m.addClass("Plain", "RVPart", "zacshop"), "a-b", "x", "Order", "CustomerOrders", RM_REL);
       },
       "servspec: zacshop_.idl not written: class \"Plain\", relationship \"a-b\": the name is not a C++ identifier"},
      {"method name beginning with a digit",
       [](TestModel& m) { m.addMethod(m.addClass("Plain", "RVPart", "zacshop"), "2go", "void", MM_SERVER); },
       "servspec: zacshop_.idl not written: class \"Plain\", method \"2go\": the name is not a C++ identifier"},
      {"parameter name that is a keyword",
       [](TestModel& m) {
         // A parameter named "long" of type "unsigned" is refused as a name that is no identifier;
         // the generator does not join the two words into one type.
         m.addParameter(m.addMethod(m.addClass("Plain", "RVPart", "zacshop"), "go", "void", MM_SERVER), "long",
                        "unsigned");
       },
       "servspec: zacshop_.idl not written: class \"Plain\", method \"go\", parameter \"long\": the name is not a "
       "C++ identifier"},
      // Types the schema emitter's parser cannot read.
      {"attribute type with a star and a reference",
       [](TestModel& m) { m.addAttribute(m.addClass("Plain", "RVPart", "zacshop"), "note", "char *&"); },
       "servspec: zacshop_.idl not written: class \"Plain\", attribute \"note\": server IDL has no type \"char *&\""},
      {"return type with three stars",
       [](TestModel& m) { m.addMethod(m.addClass("Plain", "RVPart", "zacshop"), "go", "Order***", MM_SERVER); },
       "servspec: zacshop_.idl not written: class \"Plain\", method \"go\": server IDL has no type \"Order***\""},
      {"parameter type of two words",
       [](TestModel& m) {
         // "long long" is a C++ type, but it is still refused because server IDL has no such type.
         m.addParameter(m.addMethod(m.addClass("Plain", "RVPart", "zacshop"), "go", "void", MM_SERVER), "count",
                        "long long");
       },
       "servspec: zacshop_.idl not written: class \"Plain\", method \"go\", parameter \"count\": server IDL has "
       "no type \"long long\""},
      {"enumeration by reference",
       [](TestModel& m) { m.addAttribute(m.addClass("Plain", "RVPart", "zacshop"), "kind", "enum&"); },
       "servspec: zacshop_.idl not written: class \"Plain\", attribute \"kind\": server IDL has no type \"enum&\""},
  };
  // SCOPED_TRACE labels each failure with the case it came from.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestModel model("shop");
    buildShopModel(model);
    c.damage(model);
    TempDir dir;
    testing_support::writeFile(dir.file("zacshop_.idl"), "old\n");
    GeneratorRun run = generate(model.get(), dir);
    EXPECT_EQ(run.result, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The folder must hold exactly the old file, with its old content.
    EXPECT_EQ(run.files, (std::map<std::string, std::string>{{"zacshop_.idl", "old\n"}}));
  }
}

TEST(ServerIdl, FileThatCannotBeCreatedLeavesAMessageAndNothingElse) {
  TestModel model("shop");
  buildShopModel(model);
  // The output file is blocked, so creating it fails: a message is given and no file at all is
  // left.
  GeneratorRun run = runWithFileBlocked("servspec", model.get(), "zacshop_.idl");
  EXPECT_EQ(run.result, 1);
  EXPECT_NE(run.err.find("servspec: cannot create zacshop_.idl"), std::string::npos) << run.err;
  EXPECT_TRUE(run.files.empty());
}

// Comments and constraint texts as the server IDL writes them, through the exports of those names.
TEST(ServerIdl, PrintCommentsWritesBlockComments) {
  expectPrintedComments("servspec", {
      {"x", 2, "  /* x */\n\n"},
      {"x\ny", 0, "/* x */\n/* y */\n\n"},
      {"a*/b", 2, "  /* a* /b */\n\n"},
      {"", 2, ""},
      {nullptr, 2, ""},
  });
}

// getToken returns nonzero while a name remains and advances position past it. Once no name is
// left it returns 0 and leaves the token empty.
TEST(ServerIdl, GetTokenGivesEachMethodNameOfAConstraintText) {
  LoadedPlugin plugin("servspec");
  auto getToken = plugin.function<int (*)(int*, const char*, char*)>("getToken");
  auto tokens = [&](const std::string& text) {
    std::vector<std::string> names;
    int position = 0;
    char token[256];
    while (getToken(&position, text.c_str(), token)) names.emplace_back(token);
    EXPECT_STREQ(token, "") << "no name left: an empty token";
    return names;
  };
  // Leading commas and line breaks separate names. In the last case 300 letters are cut to 255,
  // the 256-byte buffer's room, the rest up to the comma is skipped, and "x" follows.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"m1, m2", {"m1", "m2"}},
      {", m1", {"m1"}},
      {"m1\nm2", {"m1", "m2"}},
      {"", {}},
      {std::string(300, 'm') + ",x", {std::string(255, 'm'), "x"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(tokens(text), expected) << text;

  // A negative position, one beyond the text (9 against a length of 2) and a null position each
  // return 0; the negative one also clears the stale token.
  char token[256] = "stale";
  int position = -1;
  EXPECT_EQ(getToken(&position, "m1", token), 0);
  EXPECT_STREQ(token, "");
  position = 9;
  EXPECT_EQ(getToken(&position, "m1", token), 0);
  EXPECT_EQ(getToken(nullptr, "m1", token), 0);
}

}  // namespace
