// A class file read into the exchange model, field for field.
#include "reader_test_support.h"

using testing_support::readFile;

namespace {

// Path of a named file in the fixtures folder under VELM_TEST_DIR.
std::string fixture(const std::string& name) { return std::string(VELM_TEST_DIR) + "/fixtures/" + name; }

std::string text(NodeList* list, int index) {
  TextNode* node = element<TextNode>(list, index);
  return node && node->text ? node->text : "<none>";
}

}  // namespace

// The same class file with LF and with CRLF line ends must give one identical dump, and print
// nothing.
TEST(ClassFileReader, ReadsEveryRecordIntoTheModel) {
  for (const char* file : {"shop_.cls", "shop_crlf_.cls"}) {
    SCOPED_TRACE(file);
    ReadResult read = readText(readFile(fixture(file)));
    ASSERT_TRUE(read.module) << read.err;
    EXPECT_EQ(dumpModule(read.module.get()), readFile(fixture("shop.dump")));
    EXPECT_EQ(read.out, "");
    EXPECT_EQ(read.err, "");
  }
}

// A file that cannot be opened is reported on standard output, not standard error, in exactly this
// form.
TEST(ClassFileReader, ReportsAFileItCannotOpenOnStandardOutput) {
  testing::internal::CaptureStdout();
  ModuleNode* module = ParseClsFile("/nonexistent/folder/m_.cls");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Can't open '/nonexistent/folder/m_.cls'\n");
  EXPECT_EQ(module, nullptr);
}

// An empty file names no module: it is refused (see the reader's errors).
TEST(ClassFileReader, HeaderOnlyFiles) {
  // In the expected dump the classes, forwards and both cache text lists print as empty lists,
  // while both server texts print as null.
  ReadResult header = readText("Module Name: abc_\nabc\n");
  ASSERT_TRUE(header.module);
  EXPECT_STREQ(header.module->name, "abc");
  EXPECT_EQ(dumpModule(header.module.get()),
            "module \"abc\"\nclasses []\nforwards []\ncacheHeaderPassthru []\ncacheCodePassthru []\n"
            "serverHeaderPassthru null\nserverCodePassthru null\n");

}

// The cases show the name taken from the first word of the second non-blank line, or of the first
// when the second is a record: "x\nModule Name: a_" names the module "Module".
TEST(ClassFileReader, ModuleNameLines) {
  struct Case {
    std::string name;
    std::string file;
    std::string module;
  };
  const Case cases[] = {
      {"the second header line names the module", "Module Name: a_\nb\nCLASS X\n", "b"},
      {"a single header line", "m\nCLASS X\n", "m"},
      {"a header line before the format's own", "x\nModule Name: a_\n", "Module"},
      {"a blank first line", "\nm\nCLASS X\n", "m"},
      {"a blank line keeps the name", "Module Name: a_\na\n\n   \t\nCLASS X\n\n", "a"},
      {"a name of 199 characters", "x\n" + std::string(199, 'm') + "\n", std::string(199, 'm')},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ReadResult read = readText(test.file);
    ASSERT_TRUE(read.module) << read.err;
    EXPECT_EQ(std::string(read.module->name), test.module);
  }
}

TEST(ClassFileReader, FieldsAndTexts) {
  // Blanks and tabs before a keyword are skipped. A number field reads a sign and digits and
  // ignores what follows, so "  -12abc" is -12, "+7" is 7 and "nothing" is 0. A BEL in a text
  // becomes a line feed.
  ReadResult read = readText(
      "m\n"
      "CLASS Short|x\n"
      "\t \tATTR a|long|  -12abc|  lead\aline|with|bars\n"
      "ATTR b|t|+7\n"
      "ATTR c|t|4294967295\n"
      "ATTR d|t|nothing\n"
      "FWD class X;\a\n"
      "HPP_PASS a|b\n"
      "CPO_PASS    indented\n"
      "REL r|||||-2147483648||-5|2147483647\n");
  ASSERT_TRUE(read.module) << read.err;
  ClassNode* cls = element<ClassNode>(read.module->classes, 0);
  ASSERT_TRUE(cls);
  // A short CLASS line: missing names empty, integers 0, texts empty but present.
  EXPECT_STREQ(cls->name, "Short");
  EXPECT_STREQ(cls->extraName, "x");
  EXPECT_STREQ(cls->dllName, "");
  EXPECT_EQ(cls->isRelClass, 0);
  EXPECT_EQ(cls->classMask, 0u);
  ASSERT_TRUE(cls->comment && cls->extraText);
  EXPECT_STREQ(cls->comment, "");
  EXPECT_STREQ(cls->extraText, "");

  AttrNode* a = element<AttrNode>(cls->attributes, 0);
  // A flag word of -12 keeps its bits: as a uint32_t it is 4294967284.
  EXPECT_EQ(a->mask, static_cast<uint32_t>(-12));
  EXPECT_STREQ(a->comment, "  lead\nline|with|bars") << "the last text keeps its bars";
  EXPECT_EQ(element<AttrNode>(cls->attributes, 1)->mask, 7u);
  EXPECT_EQ(element<AttrNode>(cls->attributes, 2)->mask, 0xFFFFFFFFu);
  EXPECT_EQ(element<AttrNode>(cls->attributes, 3)->mask, 0u);

  EXPECT_EQ(text(read.module->forwards, 0), "class X;\n");
  // A FWD line fills only the text of its TextNode; extra stays null.
  EXPECT_EQ(element<TextNode>(read.module->forwards, 0)->extra, nullptr);
  // HPP_PASS has a single text field, so its bar stays in the text.
  EXPECT_EQ(text(read.module->cacheHeaderPassthru, 0), "a|b");
  EXPECT_EQ(text(read.module->cacheCodePassthru, 0), "indented") << "blanks after the keyword are skipped";

  RelNode* rel = element<RelNode>(cls->relationships, 0);
  // A flag word of -2147483648 is the bit pattern 0x80000000.
  EXPECT_EQ(rel->mask, 0x80000000u);
  EXPECT_EQ(rel->minValue, -5);
  EXPECT_EQ(rel->maxValue, 2147483647);
}

TEST(ClassFileReader, CurrentRecordsCarryOverAsWritten) {
  // The current class and the current method are kept apart: CLASS B does not clear the method, so
  // the parameter still joins A's f, while TGTREL joins B.
  ReadResult read = readText(
      "m\n"
      "CLASS A\n"
      "SRCREL first\n"
      "SRCREL second\n"
      "METHOD f|void|0|\n"
      "CLASS B\n"
      "METHOD_PARAM p|long|0\n"
      "TGTREL t\n");
  ASSERT_TRUE(read.module) << read.err;
  ClassNode* a = element<ClassNode>(read.module->classes, 0);
  ClassNode* b = element<ClassNode>(read.module->classes, 1);
  EXPECT_STREQ(a->sourceEnd->name, "second") << "a later end replaces an earlier one";
  EXPECT_EQ(a->targetEnd, nullptr);
  MethodNode* f = element<MethodNode>(a->methods, 0);
  ASSERT_EQ(count(f->params), 1) << "a parameter joins the last method read, even of another class";
  EXPECT_STREQ(element<MethodParamNode>(f->params, 0)->name, "p");
  EXPECT_EQ(count(b->methods), 0);
  EXPECT_STREQ(b->targetEnd->name, "t");
}

// The 199-character limit holds for name fields only: a 50000-character comment and a 60-character
// module name come back whole.
TEST(ClassFileReader, ReadsLongLinesWhole) {
  std::string comment(50000, 'c');
  ReadResult read = readText("m\n" + std::string(60, 'M') + "\nCLASS A\nATTR a|long|0|" + comment + "\n");
  ASSERT_TRUE(read.module) << read.err;
  EXPECT_EQ(std::string(element<AttrNode>(element<ClassNode>(read.module->classes, 0)->attributes, 0)->comment),
            comment);
  EXPECT_EQ(std::string(read.module->name), std::string(60, 'M'));
}

// A control-Z ends the text: at the end of the file, with only line ends
// after it, it is read as the end; with more text after it, the file is
// refused at the control-Z's line instead of losing the rest unseen.
TEST(ClassFileReader, ControlZEndsTheTextAndNothingFollowsIt) {
  // Only a CR LF follows the control-Z, so the file ends there and FWD keeps "x".
  ReadResult read = readText("m\nCLASS A\nFWD x\x1a\r\n");
  ASSERT_TRUE(read.module) << read.err;
  EXPECT_EQ(count(read.module->classes), 1);
  EXPECT_EQ(text(read.module->forwards, 0), "x");

  ReadResult cut = readText("m\nCLASS A\nFWD x\x1a\nCLASS B\n");
  EXPECT_FALSE(cut.module);
  EXPECT_EQ(cut.err, cut.path + ":3: a control-Z ends the file here, but more text follows it\n");
}

// The editor once split a parameter text such as "unsigned long" into the type
// "unsigned" and the name "long"; such a parameter is a type without a name.
// Words that make no one type together are left as they are.
TEST(ClassFileReader, AParameterNamedByABuiltInTypeWordIsAnUnnamedType) {
  struct Case {
    std::string line;  // after "METHOD_PARAM "
    std::string name;
    std::string type;
    uint32_t mask;
  };
  // A joined type is the type field, a blank, then the name field: "long|unsigned" gives "unsigned
  // long" and "long|double" gives "double long". The name must match a type word exactly, case
  // included, so "Long" stays a name, and an empty name leaves the type as written. The mask is
  // kept either way.
  const Case cases[] = {
      {"long|unsigned|0", "", "unsigned long", 0},
      {"short|unsigned|0", "", "unsigned short", 0},
      {"char|unsigned|64", "", "unsigned char", 64},
      {"int|const|0", "", "const int", 0},
      {"long|long|0", "", "long long", 0},
      {"|unsigned long|0", "", "unsigned long", 0},
      {"value|unsigned long|0", "value", "unsigned long", 0},
      {"longitude|double|0", "longitude", "double", 0},
      {"Long|unsigned|0", "Long", "unsigned", 0},
      {"s|Sample|128", "s", "Sample", 128},
      // Words that make no one type together stay a type and a name.
      {"string|long|0", "string", "long", 0},
      {"long|string|0", "long", "string", 0},
      {"void|unsigned|0", "void", "unsigned", 0},
      {"short|short|0", "short", "short", 0},
      {"long|short|0", "long", "short", 0},
      {"short|long|0", "short", "long", 0},
      {"long|char|0", "long", "char", 0},
      {"unsigned|double|0", "unsigned", "double", 0},
      {"long|long long|0", "long", "long long", 0},
      {"double|long|0", "", "long double", 0},
      {"int|unsigned short|0", "", "unsigned short int", 0},
      // In either order, as C++ takes them.
      {"long|double|0", "", "double long", 0},
      {"short|int|0", "", "int short", 0},
      {"long|int|0", "", "int long", 0},
      {"unsigned|char|0", "", "char unsigned", 0},
      {"signed|short|0", "", "short signed", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ReadResult read = readText("m\nCLASS A\nMETHOD f|void|0|\nMETHOD_PARAM " + c.line + "\n");
    ASSERT_TRUE(read.module) << read.err;
    MethodNode* method = element<MethodNode>(element<ClassNode>(read.module->classes, 0)->methods, 0);
    MethodParamNode* param = element<MethodParamNode>(method->params, 0);
    ASSERT_TRUE(param);
    EXPECT_EQ(std::string(param->name), c.name);
    EXPECT_EQ(std::string(param->typeName), c.type);
    EXPECT_EQ(param->mask, c.mask);
  }
}

// Integer fields reach INT32_MIN and INT32_MAX; a flag word of -1 and one of 4294967295 both give
// all 32 bits set.
TEST(ClassFileReader, IntegersAtTheEdgesOfTheirFields) {
  ReadResult read = readText(
      "m\n"
      "CLASS A||d|P|-2147483648|-2147483648|||\n"
      "ATTR a|long|4294967295|\n"
      "REL r|||||2147483647||-2147483648|2147483647\n"
      "METHOD f|void|-1|\n"
      "METHOD_PARAM p|long|4294967295\n");
  ASSERT_TRUE(read.module) << read.err;
  ClassNode* cls = element<ClassNode>(read.module->classes, 0);
  // isRelClass is an integer field and classMask a flag word, both read from -2147483648.
  EXPECT_EQ(cls->isRelClass, INT32_MIN);
  EXPECT_EQ(cls->classMask, 0x80000000u);
  EXPECT_EQ(element<AttrNode>(cls->attributes, 0)->mask, 0xFFFFFFFFu) << "a flag word read unsigned";
  RelNode* rel = element<RelNode>(cls->relationships, 0);
  EXPECT_EQ(rel->mask, 0x7FFFFFFFu);
  EXPECT_EQ(rel->minValue, INT32_MIN);
  EXPECT_EQ(rel->maxValue, INT32_MAX);
  MethodNode* method = element<MethodNode>(cls->methods, 0);
  EXPECT_EQ(method->mask, 0xFFFFFFFFu);
  EXPECT_EQ(element<MethodParamNode>(method->params, 0)->mask, 0xFFFFFFFFu);
}
