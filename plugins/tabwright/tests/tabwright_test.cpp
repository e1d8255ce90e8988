// The class-file writer: the file it writes, byte for byte, the model it
// leaves as it was, and what it refuses to write.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "generator_run.h"
#include "meta_flags.h"
#include "model_records.h"
#include "tabreader.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

// Every kind of line, with negative numbers, null and multi-line texts and "|"
// where the format carries it.
void buildFullModel(TestModel& model) {
  ModuleNode* module = model.get();
  // Order carries every optional part: both named extras, a class mask with bit 31, attributes
  // with all four text lists, a relationship, methods with and without parameters and both
  // constraint lists.
  ClassNode& order = model.addClass("Order", "RVPart", "ZACSHOP", "An order\nof goods");
  // extraName and termFuncName are filled in place; termFuncName is field 9 of the CLASS line, as
  // the refusal cases below show.
  std::strcpy(order.extraName, "OrderX");
  std::strcpy(order.termFuncName, "cleanup");
  // CM_VERSIONED with bit 31 set, so the class mask is negative when read as a signed 32-bit
  // number.
  order.classMask = 0x82000000;
  // Its line feed becomes a BEL in the written text, keeping the record on one line.
  order.extraText = strdup("ex\ntra");
  // Only bit 31 is set, so the ATTR line gives the mask as -2147483648; the four text lists add
  // UPDTCON, CONPROTO, ADINDEX and ADINDEXPATH lines one level deeper.
  AttrNode& number = model.addAttribute(order, "number", "long", RM_NONECHANGETYPE, "Order number");
  model.addText(number.updateTexts, "checkNumber");
  model.addText(number.prototypeTexts, "proto(1)");
  model.addText(number.indexTexts, "idx");
  model.addText(number.indexPathTexts, "path");
  // The comment is the last field of its ATTR line, so its "||" may stay there; its line feed
  // becomes a BEL.
  model.addAttribute(order, "note", "string", RM_READONLY, "a || b\nc");
  model.addAttribute(order, "plain", "short");
  // Mask 1 + 2 + 0x8000 + 0x800 + 0x200 + 0x20000 = 166403, the value the REL line shows.
  RelNode& lines = model.addRelationship(order, "lines", "order", "Product", "OrderLine",
                                         RM_REL | RM_RELOBJ | RM_CARD_MN | RM_PRIM | RM_CONT | RM_SOURCEORDERED,
                                         "Lines\nof it");
  // Extremes of the last two REL fields: a negative minimum and INT32_MAX, written as
  // -5|2147483647.
  lines.minValue = -5;
  lines.maxValue = 2147483647;
  // MM_PUBLIC | MM_CACHE = 4 + 65536 = 65540; the "|" in the comment is carried because the
  // comment ends the METHOD line.
  MethodNode& total = model.addMethod(order, "total", "double", MM_PUBLIC | MM_CACHE, "Sum | of lines");
  // Parameter masks are written as the third METHOD_PARAM field: 64 for RM_STAR, 128 for
  // RM_REFERENCE.
  model.addParameter(total, "rate", "double*", RM_STAR);
  model.addParameter(total, "count", "long", RM_REFERENCE);
  model.addMethod(order, "empty", "void");
  model.addText(order.createConstraints, "checkCreate, checkOther");
  model.addText(order.deleteConstraints, "checkDelete");

  // Lone is the second class; the test that checks the model is left as it was reaches it through
  // classes->next->next.
  model.addClass("Lone", "ADObject");

  ClassNode& link = model.addClass("OrderLine", "ADLink", "ZACSHOP");
  link.classMask = CM_VERSIONED | CM_RELCLASS;
  // setEnd returns the end it made, so its maxValue is set in the same statement: 1 on the source
  // end, -1 on the target end below.
  model.setEnd(link, true, "source", "lines", "Order", RM_REL | RM_CARD_MN | RM_PRIM | RM_CONT | RM_SOURCEORDERED,
               "src").maxValue = 1;
  model.setEnd(link, false, "target", "orders", "Product", RM_REL | RM_CARD_MN | RM_ALLOWDUPS | RM_NOINHERIT)
      .maxValue = -1;
  model.addAttribute(link, "quantity", "long");

  // One forward text is added with a third argument and one without, so both forms reach the FWD
  // lines.
  model.addText(module->forwards, "class Order;\n", "ZACSHOP");
  model.addText(module->forwards, "class _Order;\n");
  model.addText(module->cacheHeaderPassthru, "#define A 1\n#define B 2");
  // A module text is the only field of its line, so the "|" in it is carried.
  model.addText(module->cacheCodePassthru, "int x = a | b;");
}

// Lists start with a head node; the first class is the data of the node after it, so the module
// needs at least one class.
ClassNode* firstClass(ModuleNode* module) { return static_cast<ClassNode*>(module->classes->next->data); }

void expectGolden(const GeneratorRun& run, const std::string& file) { expectGoldenFile(run, VELM_TEST_DIR, file); }

TEST(ClassFileWriter, WritesEveryKindOfLineAsTheFormatGivesIt) {
  TestModel model("full");
  buildFullModel(model);
  TempDir dir;
  GeneratorRun run = runGenerator("tabwright", model.get(), dir.path());
  // Success alone is not enough: standard error must stay empty and the file must match the golden
  // copy byte for byte.
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.err, "");
  expectGolden(run, "full_.cls");
}

TEST(ClassFileWriter, ModuleWithoutClassesWritesHeaderAndModuleTexts) {
  TestModel model("abc");
  // With no classes the file holds only the header and the module's text lines.
  model.addText(model.get()->forwards, "class X;\n", "ZACX");
  TempDir dir;
  GeneratorRun run = runGenerator("tabwright", model.get(), dir.path());
  EXPECT_EQ(run.result, 1);
  expectGolden(run, "abc_.cls");
}

// The line feeds and bells of the model's texts stay as they were.
TEST(ClassFileWriter, LeavesTheModelAsItWasAndWritesTheSameOnEveryCall) {
  TestModel model("full");
  buildFullModel(model);
  ClassNode* lone = static_cast<ClassNode*>(model.get()->classes->next->next->data);
  // A bell, a line feed and CR LF together, so any in-place change between line feeds and bells
  // would show in the model or in the next file.
  lone->comment = strdup("bell\a and\nfeed\r\n");
  expectSameOnEveryCall("tabwright", model.get());
}

// A "|" that does not end its line would split the field on reading; a
// control-Z anywhere would end the file there.
TEST(ClassFileWriter, RefusesBarAndControlZWhereTheFormatCannotCarryThem) {
  struct Case {
    const char* what;
    // Changes one field of the built model in place; message is the part of the refusal expected
    // after "not written: ".
    void (*damage)(ModuleNode*);
    const char* message;
  };
  // Field numbers count from 1 along the line: on the CLASS line the parent name is field 4, the
  // comment field 7 and the end function field 9; on REL the comment is field 7, on ATTR the type
  // field 2.
  const Case cases[] = {
      {"class comment", [](ModuleNode* m) { std::strcpy(firstClass(m)->comment, "a|b"); },
       "the CLASS line of \"Order\" holds \"|\" in field 7"},
      {"parent name", [](ModuleNode* m) { std::strcpy(firstClass(m)->parentName, "RV|Part"); },
       "the CLASS line of \"Order\" holds \"|\" in field 4"},
      {"end function", [](ModuleNode* m) { std::strcpy(firstClass(m)->termFuncName, "x|y"); },
       "the CLASS line of \"Order\" holds \"|\" in field 9"},
      {"relationship comment",
       [](ModuleNode* m) { std::strcpy(static_cast<RelNode*>(firstClass(m)->relationships->next->data)->comment, "|"); },
       "the REL line \"lines\" of class \"Order\" holds \"|\" in field 7"},
      {"attribute type",
       [](ModuleNode* m) { std::strcpy(static_cast<AttrNode*>(firstClass(m)->attributes->next->data)->typeName, "a|b"); },
       "the ATTR line \"number\" of class \"Order\" holds \"|\" in field 2"},
      {"control-Z in a class comment", [](ModuleNode* m) { std::strcpy(firstClass(m)->comment, "end\x1aof it"); },
       "the CLASS line of \"Order\" holds a control-Z in field 7"},
      {"control-Z in a comment that ends its line",
       [](ModuleNode* m) { std::strcpy(static_cast<RelNode*>(firstClass(m)->relationships->next->data)->comment, "\x1a"); },
       "the REL line \"lines\" of class \"Order\" holds a control-Z in field 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestModel model("full");
    buildFullModel(model);
    c.damage(model.get());
    TempDir dir;
    // A file of the same name already exists, so the last check shows that a refused model leaves
    // it untouched and creates no other file.
    testing_support::writeFile(dir.file("full_.cls"), "old file\n");
    GeneratorRun run = runGenerator("tabwright", model.get(), dir.path());
    EXPECT_EQ(run.result, 0);
    EXPECT_NE(run.err.find(std::string("tabwright: full_.cls not written: ") + c.message), std::string::npos)
        << run.err;
    EXPECT_EQ(run.files, (std::map<std::string, std::string>{{"full_.cls", "old file\n"}}));
  }
}

TEST(ClassFileWriter, RefusesModuleNamesThatCannotNameItsFileOrReadBack) {
  // The tab is shown escaped as \x09 in the message; the blank and the keyword are valid file
  // names but would not read back from a class file.
  const std::pair<const char*, const char*> cases[] = {
      {"../up", "refused module name \"../up\": it holds \"/\"; a name that names a file is not blank, holds no"},
      {"a%b", "refused module name \"a%b\""},
      {"<a>", "refused module name \"<a>\""},
      {"tab\tbed", "refused module name \"tab\\x09bed\""},
      {"", "refused module name \"\": it is missing"},
      {"two words", "refused module name \"two words\": a name with a blank does not read back"},
      {"CLASS", "refused module name \"CLASS\": a keyword of the class-file format does not read back"},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    TestModel model(name);
    TempDir dir;
    GeneratorRun run = runGenerator("tabwright", model.get(), dir.path());
    EXPECT_EQ(run.result, 0);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    // No file is created for a refused name.
    EXPECT_TRUE(run.files.empty());
  }
}

TEST(ClassFileWriter, FileThatCannotBeCreatedGivesZeroAndNamesIt) {
  TestModel model("abc");
  // The blocked path makes creating the file fail; the message names it and no file is left
  // behind.
  GeneratorRun run = runWithFileBlocked("tabwright", model.get(), "abc_.cls");
  EXPECT_EQ(run.result, 0);
  EXPECT_NE(run.err.find("tabwright: cannot create abc_.cls"), std::string::npos) << run.err;
  EXPECT_TRUE(run.files.empty());
}

TEST(ClassFileWriter, NoModelGivesZero) {
  TempDir dir;
  GeneratorRun run = runGenerator("tabwright", nullptr, dir.path());
  EXPECT_EQ(run.result, 0);
  // The whole of standard error is this one line.
  EXPECT_EQ(run.err, "tabwright: no model to write\n");
}

// The operations tabwright exports beside Generate, looked up by name as a caller would.
class ClassFileWriterExports : public testing::Test {
protected:
  // Looks the export up by name in the loaded plug-in; Function must match the export's signature,
  // as the aliases below do.
  template <typename Function>
  Function function(const char* name) {
    return plugin_.function<Function>(name);
  }

  using ConvertFunction = void (*)(char*);
  using PrintClass = void (*)(int, const ClassNode*, std::FILE*);
  using PrintRel = void (*)(int, const RelNode*, const char*, std::FILE*);
  using PrintAttr = void (*)(int, const AttrNode*, std::FILE*);
  using PrintMethod = void (*)(int, const MethodNode*, std::FILE*);
  using PrintParam = void (*)(int, const MethodParamNode*, std::FILE*);
  using PrintTextList = void (*)(int, const NodeList*, const char*, std::FILE*);
  using PrintText = void (*)(int, const TextNode*, const char*, std::FILE*);

private:
  // Loaded for each test of the fixture.
  LoadedPlugin plugin_{"tabwright"};
};

TEST_F(ClassFileWriterExports, ConvertLFAndConvertBackLFTurnLineFeedsAndBellsInPlace) {
  // Only line feeds turn: in "a\r\nb" the CR stays, and converting back restores every case.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"plain", "plain"}, {"x\ny", "x\ay"}, {"\n\n", "\a\a"}, {"a\r\nb", "a\r\ab"},
  };
  auto convert = function<ConvertFunction>("ConvertLF");
  auto convertBack = function<ConvertFunction>("ConvertBackLF");
  for (const auto& [lines, bells] : cases) {
    SCOPED_TRACE(lines);
    std::string text = lines;
    convert(text.data());
    EXPECT_EQ(text, bells);
    convertBack(text.data());
    EXPECT_EQ(text, lines);
  }
  // Both loops test the pointer before reading, so a null text changes nothing.
  convert(nullptr);
  convertBack(nullptr);
}

// The class lines and the module's text lines, one export call each, make the
// file that Generate writes.
TEST_F(ClassFileWriterExports, ThePrintOperationsWriteTheLinesOfGenerate) {
  TestModel model("full");
  buildFullModel(model);
  ModuleNode* module = model.get();
  auto printClass = function<PrintClass>("printClassNode");
  auto printTexts = function<PrintTextList>("printTextNodeList");
  // The header is written by hand here; the rest comes from the exports at level 1, four blanks
  // deep, in Generate's order: classes, then FWD, HPP_PASS and CPO_PASS texts.
  std::string text = "Module Name: full_\nfull\n" + writtenBy([&](std::FILE* file) {
    for (NodeList* node = module->classes->next; node; node = node->next)
      printClass(1, static_cast<ClassNode*>(node->data), file);
    printTexts(1, module->forwards, "FWD", file);
    printTexts(1, module->cacheHeaderPassthru, "HPP_PASS", file);
    printTexts(1, module->cacheCodePassthru, "CPO_PASS", file);
  });
  std::string golden = testing_support::readFile(std::string(VELM_TEST_DIR) + "/golden/full_.cls");
  EXPECT_EQ(text, golden) << firstDifference(golden, text);
}

TEST_F(ClassFileWriterExports, EachPrintOperationWritesItsRecordAtItsLevel) {
  TestModel model("full");
  buildFullModel(model);
  ClassNode* order = firstClass(model.get());
  auto* lines = static_cast<RelNode*>(order->relationships->next->data);
  auto* number = static_cast<AttrNode*>(order->attributes->next->data);
  auto* total = static_cast<MethodNode*>(order->methods->next->data);
  auto* rate = static_cast<MethodParamNode*>(total->params->next->data);
  auto* check = static_cast<TextNode*>(order->createConstraints->next->data);
  // A text node made here, so a two-line text can be printed without a model.
  TextNode twoLines{const_cast<char*>("a\nb"), nullptr};
  struct Case {
    const char* what;
    std::function<void(std::FILE*)> print;
    const char* written;
  };
  // Level n indents 4 x n blanks and a negative level counts as 0; a keyword that is not a
  // relationship keyword for printRelNode, or not a one-text keyword for printTextNode, writes
  // nothing.
  const Case cases[] = {
      {"relationship", [&](std::FILE* f) { function<PrintRel>("printRelNode")(2, lines, "REL", f); },
       "        REL lines||order|Product|OrderLine|166403|Lines\aof it|-5|2147483647\n"},
      {"relationship as source end", [&](std::FILE* f) { function<PrintRel>("printRelNode")(0, lines, "SRCREL", f); },
       "SRCREL lines||order|Product|OrderLine|166403|Lines\aof it|-5|2147483647\n"},
      {"relationship under a keyword of no relationship",
       [&](std::FILE* f) { function<PrintRel>("printRelNode")(1, lines, "ATTR", f); }, ""},
      {"no relationship", [&](std::FILE* f) { function<PrintRel>("printRelNode")(1, nullptr, "REL", f); }, ""},
      {"attribute with its texts", [&](std::FILE* f) { function<PrintAttr>("printAttrNode")(1, number, f); },
       "    ATTR number|long|-2147483648|Order number\n        UPDTCON checkNumber\n        CONPROTO proto(1)\n"
       "        ADINDEX idx\n        ADINDEXPATH path\n"},
      {"method with its parameters", [&](std::FILE* f) { function<PrintMethod>("printMethodNode")(0, total, f); },
       "METHOD total|double|65540|Sum | of lines\n    METHOD_PARAM rate|double*|64\n    METHOD_PARAM count|long|128\n"},
      {"parameter at a negative level",
       [&](std::FILE* f) { function<PrintParam>("printMethodParamNode")(-2, rate, f); }, "METHOD_PARAM rate|double*|64\n"},
      {"text", [&](std::FILE* f) { function<PrintText>("printTextNode")(2, check, "CREATE_CONST", f); },
       "        CREATE_CONST checkCreate, checkOther\n"},
      {"text of two lines", [&](std::FILE* f) { function<PrintText>("printTextNode")(1, &twoLines, "FWD", f); },
       "    FWD a\ab\n"},
      {"text under a keyword of no text",
       [&](std::FILE* f) { function<PrintText>("printTextNode")(1, check, "CLASS", f); }, ""},
      {"null list", [&](std::FILE* f) { function<PrintTextList>("printTextNodeList")(1, nullptr, "FWD", f); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(writtenBy(c.print), c.written);
  }
}

TEST_F(ClassFileWriterExports, ALineTheFormatCannotCarryIsNotWritten) {
  TestModel model("full");
  buildFullModel(model);
  auto* number = static_cast<AttrNode*>(firstClass(model.get())->attributes->next->data);
  // A "|" in field 2 of the ATTR line is refused: the export writes nothing and reports the
  // refusal on standard error.
  std::strcpy(number->typeName, "a|b");
  testing::internal::CaptureStderr();
  std::string written = writtenBy([&](std::FILE* f) { function<PrintAttr>("printAttrNode")(1, number, f); });
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(written, "");
  EXPECT_NE(err.find("tabwright: not written: the ATTR line \"number\""), std::string::npos) << err;
  // A null file is passed too; the test only needs the call to return.
  function<PrintAttr>("printAttrNode")(1, number, nullptr);
}

}  // namespace

namespace {

// What the class-file format carries though code cannot: the code generators
// refuse these, the class file keeps them.
TEST(ClassFileWriter, WritesWhatTheFormatCarriesThoughNoCodeGeneratorTakesIt) {
  // Each change makes a model the code generators refuse; the writer must still succeed with
  // nothing on standard error, and the reader must parse the file it writes.
  const struct {
    const char* what;
    void (*change)(TestModel&);
  } cases[] = {
      {"a relationship without its inverse",
       [](TestModel& m) { static_cast<RelNode*>(firstClass(m.get())->relationships->next->data)->inverseName[0] = '\0'; }},
      {"a relationship class with one end",
       [](TestModel& m) {
         ClassNode& link = m.addClass("HalfLink", "ADLink", "ZACSHOP");
         // Marked a relationship class though only the source end is set.
         link.isRelClass = 1;
         m.setEnd(link, true, "source", "lines", "Order", RM_REL | RM_CARD_MN);
       }},
      {"the constructor", [](TestModel& m) { m.addMethod(*firstClass(m.get()), "Order", "", MM_CONSTRUCTOR | MM_SERVER); }},
      {"a member named like the constructor's parameter",
       [](TestModel& m) { m.addAttribute(*firstClass(m.get()), "vstr", "string"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestModel model("full");
    buildFullModel(model);
    c.change(model);
    TempDir dir;
    GeneratorRun run = runGenerator("tabwright", model.get(), dir.path());
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.files.count("full_.cls"), 1u);
    // Reading the written file back must give a model.
    ModuleNode* back = ParseClsFile(dir.file("full_.cls").c_str());
    EXPECT_NE(back, nullptr);
    freeOwnedModule(back);
  }
}

}  // namespace
