// Bounded name copies, owned texts and the dump's escapes.
#include <gtest/gtest.h>

#include <string>

#include "model_dump.h"
#include "model_records.h"

TEST(ModelRecords, NamesFitIn199CharactersOrAreRefused) {
  // The field starts as "old" so that a refused copy can be seen to empty it.
  char field[kModelNameSize] = "old";
  // 199 characters plus the terminating NUL fill the field exactly; 200 are refused and leave the
  // field empty.
  EXPECT_TRUE(copyName(field, std::string(199, 'n')));
  EXPECT_EQ(std::string(field), std::string(199, 'n'));
  EXPECT_FALSE(copyName(field, std::string(200, 'n')));
  EXPECT_STREQ(field, "");
  // A text with an embedded NUL is refused, since the field could not hold it whole; an empty text
  // is accepted.
  EXPECT_FALSE(copyName(field, std::string("a\0b", 3)));
  EXPECT_TRUE(copyName(field, ""));
}

TEST(ModelRecords, DumpQuotesEveryByteItCannotShowPlainly) {
  // A null pointer shows as null. A quote, a backslash and the escapes \n, \r, \t and \a are
  // written as in C. Other control bytes, 0x7F and every byte above it are written as \x with two
  // upper-case hex digits.
  EXPECT_EQ(dumpText(nullptr), "null");
  EXPECT_EQ(dumpText("a\"b\\c\nd\re\tf\ag\x01\x7f\xe9"), R"("a\"b\\c\nd\re\tf\ag\x01\x7F\xE9")");
}

TEST(ModelRecords, FreesAModelThatUsesEveryList) {
  // The sanitizer build turns any leak or double free here into a failure.
  auto* module = newRecord<ModuleNode>();
  // Every list a module and its records can own holds at least one entry, so freeOwnedModule has
  // to walk each.
  module->classes = newList();
  module->forwards = newList();
  addNode(module->forwards, newTextNode("class X;\n"));
  // The forward text also gets an extra text of its own to be freed.
  static_cast<TextNode*>(module->forwards->next->data)->extra = copyText("DLL");
  module->serverCodePassthru = newList();
  addNode(module->serverCodePassthru, newTextNode("x"));
  auto* cls = newRecord<ClassNode>();
  addNode(module->classes, cls);
  cls->comment = copyText("c");
  cls->sourceEnd = newRecord<RelNode>();
  cls->sourceEnd->comment = copyText("s");
  cls->attributes = newList();
  auto* attr = newRecord<AttrNode>();
  addNode(cls->attributes, attr);
  attr->indexPathTexts = newList();
  addNode(attr->indexPathTexts, newTextNode("p"));
  cls->methods = newList();
  auto* method = newRecord<MethodNode>();
  addNode(cls->methods, method);
  method->params = newList();
  addNode(method->params, newRecord<MethodParamNode>());
  cls->updateConstraints = newList();
  addNode(cls->updateConstraints, newTextNode("a"));
  freeOwnedModule(module);
  // Freeing a null module must be harmless.
  freeOwnedModule(nullptr);
}
