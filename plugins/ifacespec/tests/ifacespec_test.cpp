// The cache IDL generator: the file it writes, byte for byte, for models that
// take every branch, and what it does when the file cannot be written.
#include <gtest/gtest.h>

#include "generator_run.h"
#include "meta_flags.h"
#include "model_records.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

// This model takes every branch of the writer. It has forwards, passthru texts, attributes with
// each modifier combination, every relationship cardinality plus one malformed mask, and methods
// with references, with every flag, with only parameters, and with only a cache mark. It also has
// a relationship class with both ends and a root class.
void buildShopModel(TestModel& model) {
  ModuleNode* module = model.get();
  for (const char* name : {"Customer", "RVPart", "ADLink"}) model.addText(module->forwards, name);
  // The text mixes "\r\n" and "\n" endings, so the golden file fixes how both kinds are carried
  // into the passthru.
  model.addText(module->cacheHeaderPassthru, "#include \"time.h\"\r\n\n#define A 1");
  model.addText(module->cacheHeaderPassthru, "typedef long Money;");
  model.addText(module->cacheCodePassthru, "int counter = 0;\nchar* name = \"x\";");

  ClassNode& customer = model.addClass("Customer", "RVPart", "zacshop", "A buyer.\r\nOwns orders.");
  model.addAttribute(customer, "name", "string", 0, "Full name");
  // count sets all three modifier bits, code sets only noData, and secret pairs readonly with a
  // bit the writer does not name, so only "readonly" appears for it. name, with mask 0, gets no
  // modifier line.
  model.addAttribute(customer, "count", "long", RM_STATIC | RM_NODATA | RM_READONLY);
  model.addAttribute(customer, "code", "char*", RM_NODATA);
  model.addAttribute(customer, "secret", "string", RM_READONLY | RM_INDEX_ORDERED);
  model.addRelationship(customer, "orders", "customer", "Order", "CustomerOrders",
                        RM_REL | RM_RELOBJ | RM_CARD_1N | RM_PRIM, "Placed orders");
  model.addRelationship(customer, "buddy", "buddy", "Customer", "Friends", RM_REL | RM_CARD_11);
  model.addRelationship(customer, "boss", "boss", "Customer", "Staff", RM_REL | RM_CARD_N1);
  model.addRelationship(customer, "tags", "customers", "Tag", "Tagging", RM_REL | RM_CARD_MN | RM_PRIM);
  // odd sets two cardinality bits together and no relationship bit, so the golden file fixes what
  // is written for a mask that matches no single cardinality.
  model.addRelationship(customer, "odd", "odd", "Odd", "Odds", RM_CARD_11 | RM_CARD_1N);
  MethodNode& rename = model.addMethod(customer, "rename", "void", MM_PUBLIC | MM_VIRTUAL, "x\n");
  model.addParameter(rename, "newName", "string", RM_REFERENCE);
  model.addParameter(rename, "force", "boolean");
  // swap has two reference parameters and no flags, so its modifier line holds only the reference
  // list.
  MethodNode& swap = model.addMethod(customer, "swap", "void");
  model.addParameter(swap, "a", "long", RM_REFERENCE);
  model.addParameter(swap, "b", "long", RM_REFERENCE);
  // Every flag in the writer's table is set, which fixes the order of the words.
  model.addMethod(customer, "all", "void",
                  MM_PRIVATE | MM_PROTECTED | MM_PUBLIC | MM_VIRTUAL | MM_STATIC | MM_INITFUNC | MM_TERMFUNC);
  // plain has a parameter but nothing else, which gives the "plain: ;" line.
  model.addParameter(model.addMethod(customer, "plain", "void"), "n", "long");
  // MM_CACHE is not a word the writer knows, and the method has no parameters, so it gets no
  // modifier line.
  model.addMethod(customer, "cacheOnly", "void", MM_CACHE);

  ClassNode& order = model.addClass("Order", "RVPart", "zacshop");
  model.addRelationship(order, "customer", "orders", "Customer", "CustomerOrders", RM_REL | RM_CARD_N1);

  ClassNode& link = model.addClass("CustomerOrders", "ADLink", "zacshop");
  // The source end sets every bit writeEndModifier names, so all five words appear. The target has
  // only the target-ordered bit among them, so it gets just "ordered".
  model.setEnd(link, true, "source", "orders", "Customer",
               RM_REL | RM_CARD_1N | RM_PRIM | RM_CONT | RM_ALLOWDUPS | RM_MAND | RM_SOURCEORDERED, "the customer");
  model.setEnd(link, false, "target", "customer", "Order", RM_REL | RM_CARD_N1 | RM_TARGETORDERED);
  model.addAttribute(link, "since", "long");

  // The empty parent name takes the branch that writes no ": parent". Order is the second class,
  // so it receives the code passthru.
  model.addClass("ADObject", "");
}

GeneratorRun generate(ModuleNode* module, TempDir& dir) { return runGenerator("ifacespec", module, dir.path()); }

void expectGolden(const GeneratorRun& run, const std::string& file) { expectGoldenFile(run, VELM_TEST_DIR, file); }

TEST(CacheIdl, WritesEveryClassMemberAndModifierAsGiven) {
  TestModel model("shopidl");
  buildShopModel(model);
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  // Generate returns 1 on success and on failure alike, so the empty error text and the file
  // content are what show success.
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err, "");
  expectGolden(run, "shopidl_.idl");
}

// The cache IDL of each other module that holds a parent, once, in the order
// of the classes; neither the module itself nor the repository's base modules.
TEST(CacheIdl, IncludesTheCacheIdlOfTheOtherModulesThatHoldParents) {
  TestModel model("billing");
  buildParentModulesModel(model);
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err, "");
  expectGolden(run, "billing_.idl");
}

// A module name becomes the name of an included file.
TEST(CacheIdl, RefusesAParentsModuleThatCannotNameAFile) {
  TestModel model("billing");
  buildParentModulesModel(model);
  ClassNode& odd = model.addClass("Odd", "Elsewhere", "zacbill");
  // The parent's module name would become an include file name. A refused name stops the whole
  // file, and nothing is written.
  copyName(odd.parentModule, "../shop");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err,
            "ifacespec: billing_.idl not written: class \"Odd\": the name of the module \"../shop\" that holds its "
            "parent is not made of letters, digits and \"_\" beginning with a letter or \"_\", so no file of that "
            "module can be included\n");
  EXPECT_TRUE(run.files.empty());
}

// No classes and no forwards leave only the module head, the blank line and the closing "};".
TEST(CacheIdl, ModuleWithoutClassesWritesOnlyTheModuleFrame) {
  TestModel model("empty");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  expectGolden(run, "empty_.idl");
}

// With a single class, the code texts join the header texts in it.
TEST(CacheIdl, SingleClassCarriesHeaderAndCodeTexts) {
  // With one class, the class chosen for code texts is index 0, so both kinds of passthru land in
  // Note.
  TestModel model("single");
  model.addText(model.get()->cacheHeaderPassthru, "#define NOTE 1");
  model.addText(model.get()->cacheCodePassthru, "int notes;");
  model.addClass("Note", "ADObject");
  TempDir dir;
  expectGolden(generate(model.get(), dir), "single_.idl");
}

// A parameter the class file leaves unnamed gets the positional name the cache
// C++ gives it, in the parameter list and in the reference list alike.
TEST(CacheIdl, NamesUnnamedParametersByTheirPosition) {
  TestModel model("args");
  ClassNode& note = model.addClass("Note", "ADObject");
  MethodNode& mixed = model.addMethod(note, "mixed", "long");
  // The explicit name "arg2" is the positional name the second parameter would get, so the second
  // parameter becomes "arg2_" and the third "arg3".
  model.addParameter(mixed, "arg2", "long");
  model.addParameter(mixed, "", "unsigned long", RM_REFERENCE);
  model.addParameter(mixed, "", "string");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1) << run.err;
  ASSERT_EQ(run.files.count("args_.idl"), 1u) << run.err;
  const std::string& idl = run.files.at("args_.idl");
  EXPECT_NE(idl.find("    long mixed(in long arg2, in unsigned long arg2_, in string arg3);\n"), std::string::npos) << idl;
  EXPECT_NE(idl.find("mixed: ref=\"arg2_\""), std::string::npos) << idl;
}

TEST(CacheIdl, LeavesTheModelAsItWasAndWritesTheSameOnEveryCall) {
  TestModel model("shopidl");
  buildShopModel(model);
  expectSameOnEveryCall("ifacespec", model.get());
}

TEST(CacheIdl, FileThatCannotBeCreatedLeavesAMessageAndNothingElse) {
  TestModel model("shopidl");
  buildShopModel(model);
  // The output file is blocked, so creating it fails. Only a message may result, with no partial
  // file.
  GeneratorRun run = runWithFileBlocked("ifacespec", model.get(), "shopidl_.idl");
  EXPECT_EQ(run.result, 1);
  EXPECT_NE(run.err.find("ifacespec: cannot create shopidl_.idl"), std::string::npos) << run.err;
  EXPECT_TRUE(run.files.empty());
}

TEST(CacheIdl, RefusesAModuleNameThatLeavesTheFolder) {
  // checkFileName refuses the module name before any path is built. The last check shows nothing
  // was written beside the folder either.
  TestModel model("../shop");
  TempDir dir;
  GeneratorRun run = generate(model.get(), dir);
  EXPECT_EQ(run.result, 1);
  EXPECT_NE(run.err.find("ifacespec: refused module name \"../shop\""), std::string::npos) << run.err;
  EXPECT_TRUE(run.files.empty());
  EXPECT_FALSE(testing_support::fileExists(dir.path() + "/../shop_.idl"));
}

// Comments as the cache IDL writes them, through the export of that name.
TEST(CacheIdl, PrintCommentsWritesLineComments) {
  // Cases cover "\n" and "\r\n" splitting and empty and null texts that print nothing. The
  // negative indentation is raised to 0 by the std::max in printComments.
  expectPrintedComments("ifacespec", {
      {"x\ny", 4, "    // x\n    // y\n\n"},
      {"one line", 0, "// one line\n\n"},
      {"crlf\r\nends", 2, "  // crlf\n  // ends\n\n"},
      {"", 4, ""},
      {nullptr, 4, ""},
      {"x", -3, "// x\n\n"},
  });
}

}  // namespace
