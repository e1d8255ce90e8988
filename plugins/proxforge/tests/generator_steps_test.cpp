// The generator's lookups and small steps, called through their exports: the
// class-name hash, the type table, signature types, the star remover, the
// mask names, and method texts at their edges.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "model_records.h"
#include "proxforge.h"

namespace {

// What a step writes to a file.
template <typename Step>
std::string written(Step step) {
  // open_memstream allocates the buffer and reports it through buffer and size; neither holds the
  // final text until the stream is closed below.
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* file = open_memstream(&buffer, &size);
  step(file);
  std::fclose(file);
  // The text is copied by size, not up to a zero byte, so it is exactly what the step wrote; the
  // buffer belongs to the caller once the stream is closed, hence the free.
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// The header and generated-code texts that printMethod writes for a method.
std::pair<std::string, std::string> methodTexts(const MethodNode& method) {
  // Both streams are open during the single printMethod call. The outer step hands over the header
  // stream, and the inner step, run inside it, captures the code text into code before the outer
  // stream closes.
  std::string code;
  std::string header = written([&](std::FILE* headerFile) {
    // The second argument is null and the class name is C, which the expected code texts show as
    // the _C:: qualifier.
    code = written([&](std::FILE* codeFile) { printMethod(headerFile, nullptr, codeFile, &method, "C"); });
  });
  return {header, code};
}

// One parameter for requestMethod; an empty name leaves it unnamed. In the cases a mask of 0x80
// makes the signature print a reference mark, so Sample becomes Sample&, while long& keeps its
// single &.
struct Param {
  const char* name;
  const char* type;
  uint32_t mask;
};

// Builds a request method whose parameters are added in the given order, the order they take in
// both signatures and in the forwarded call; the caller releases it with freeMethod.
MethodNode* requestMethod(const char* name, const char* returnType, std::initializer_list<Param> params) {
  auto* method = newRecord<MethodNode>();
  copyName(method->name, name);
  copyName(method->returnType, returnType);
  method->mask = 0x40;  // a request method
  method->params = newList();
  for (const Param& given : params) {
    auto* param = newRecord<MethodParamNode>();
    copyName(param->name, given.name);
    copyName(param->typeName, given.type);
    param->mask = given.mask;
    addNode(method->params, param);
  }
  return method;
}

// Releases what requestMethod built: the parameter list first, then the method record that holds
// it.
void freeMethod(MethodNode* method) {
  deleteList(method->params);
  std::free(method);
}

}  // namespace

// A one-character name gives its code, A = 65, and AB = 65*32+66 = 2146 shows the step of
// multiplying by 32 and adding the next code. A*32+b and B*32+B both come to 2178, which is why
// WidgetAb and WidgetBB, alike before that point, share 690103.
TEST(GeneratorSteps, ClassKeyIsTheRegistrarHash) {
  struct Case {
    const char* name;
    int key;
  };
  const Case cases[] = {
      {"", 0}, {"A", 65}, {"AB", 2146}, {"ADObject", 651203}, {"RVMetaClass", 508810},
      {"\xe9", 233},            // characters count as unsigned
      {"WidgetAb", 690103}, {"WidgetBB", 690103},
  };
  for (const Case& test : cases) EXPECT_EQ(calculateKey(test.name), test.key) << test.name;
}

// mapType returns a pointer to the matching row or null. A row matches only as a whole word: long*
// and double[2] still find long and double, while a following letter, digit, _ or byte above 127
// finds nothing. enum matches only as the whole text, so enum Colour finds nothing.
TEST(GeneratorSteps, TypeTableFindsTheFirstMatchingRow) {
  struct Case {
    const char* type;
    const char* memberType;  // null: no row
    const char* sequenceType;
  };
  const Case cases[] = {
      {"unsigned long", "uINT4", nullptr},
      {"long", "INT4", nullptr},
      {"unsigned short", "uINT2", nullptr},
      {"string<20>", "char*", nullptr},
      {"boolean*", "int*", nullptr},
      {"boolean", "int", nullptr},
      {"int*", "int", nullptr},
      {"char *", "char*", nullptr},
      {"char", "char", nullptr},
      {"DSModelCollection **", "DSModelCollection**", nullptr},
      {"DSModelCollection&", "DSModelCollection", nullptr},
      {"/* seq<         0> */ _IDL_SEQUENCE_octet", "DSBulkData", "DSBulkData"},
      {"_IDL_SEQUENCE_string", "RSCollection", "char *"},
      {"_IDL_SEQUENCE_long", "RSCollection", nullptr},
      {"sequence<long>", nullptr, nullptr},
      // Whole words only: a longer name that begins with a row's type is another type.
      {"stringTable", nullptr, nullptr},
      {"longitude", nullptr, nullptr},
      {"integer", nullptr, nullptr},
      {"booleanSet", nullptr, nullptr},
      {"char_t", nullptr, nullptr},
      {"unsigned longer", nullptr, nullptr},
      {"long\xC3\xA9", nullptr, nullptr},
      {"long*", "INT4", nullptr},
      {"double[2]", "double", nullptr},
      // The editor's enumeration type, as a whole text.
      {"enum", "DSEnum", nullptr},
      {"enum Colour", nullptr, nullptr},
      {"enumeration", nullptr, nullptr},
      {"Money", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    const CacheTypeRow* row = mapType(test.type);
    // A null memberType means no row is expected; the field checks below would read through the
    // null row, hence the continue.
    if (!test.memberType) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->memberType, test.memberType);
    // Only the sequence rows named in the cases carry a sequence member type; every other matched
    // row must leave it null.
    if (test.sequenceType)
      EXPECT_STREQ(row->sequenceMemberType, test.sequenceType);
    else
      EXPECT_EQ(row->sequenceMemberType, nullptr);
  }
}

// convertType rewrites only a leading whole word string or boolean, to char * and int, and copies
// the rest as it stands, so string & becomes char * & with both blanks kept. long is not converted
// here, although mapType has a row for it.
TEST(GeneratorSteps, SignatureTypesConvertTheirFirstWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"string", "char *"},        {"string*", "char **"},      {"string &", "char * &"},
      {"boolean*", "int*"},        {"boolean&", "int&"},        {"long", "long"},
      {"", ""},                    {"stringX", "stringX"},      {"stringTable*", "stringTable*"},
      {"booleanSet", "booleanSet"}, {"string_t", "string_t"},   {"boolean2", "boolean2"},
      {"string\xC3\xA9", "string\xC3\xA9"}, {"enum", "enum"},
  };
  for (const auto& [type, converted] : cases) EXPECT_STREQ(convertType(type), converted) << type;
}

// noStar removes the last * and then one blank just before it. Foo * loses the star and then the
// blank, while Foo ** becomes Foo * because the character left before the removed star is another
// star. Each result is a new string that the caller frees.
TEST(GeneratorSteps, NoStarDropsOneStarThenOneBlank) {
  const std::pair<const char*, const char*> cases[] = {
      {"Foo*", "Foo"}, {"Foo *", "Foo"}, {"Foo", "Foo"}, {"Foo **", "Foo *"}, {"*", ""}, {"", ""},
  };
  for (const auto& [type, expected] : cases) {
    char* copy = noStar(type);
    EXPECT_STREQ(copy, expected) << type;
    std::free(copy);
  }
}

// Each set bit the table knows is written as a name with a leading |, in table order. The list
// closes with RM_PRIM when 0x800 is set and RM_INVERSE when it is not, so a zero mask still writes
// |RM_INVERSE.
TEST(GeneratorSteps, MaskNamesEndWithThePrimaryOrInverseSide) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "|RM_INVERSE"},
      {0x800, "|RM_PRIM"},
      {0x801, "|RM_REL|RM_PRIM"},
      // Index kind, static, no data and the other bits that the table leaves out.
      {0xFF600000u & ~0x00800000u, "|RM_INVERSE"},
      {0xFFFFFFFFu,
       "|RM_RVINTERNAL|RM_SEQUENCE|RM_REL|RM_RELOBJ|RM_ATTRIB|RM_READONLY|RM_RUNTIME|RM_STAR|RM_REFERENCE"
       "|RM_STDTYPE|RM_CONT|RM_SOURCEORDERED|RM_TARGETORDERED|RM_MAND|RM_CARD_11|RM_CARD_1N|RM_CARD_N1"
       "|RM_CARD_MN|RM_PRIM"},
  };
  for (const auto& [mask, names] : cases)
    EXPECT_EQ(written([&](std::FILE* file) { printMask(file, mask); }), names) << std::hex << mask;
}

// Member 9 lands in byte 9/8 = 1 as bit 1<<(9%8) = 0x2; the same rule puts kinds' derived, member
// 12, at changeBits[1] 0x10.
TEST(GeneratorSteps, ChangeNotificationUsesTheMembersByteAndBit) {
  EXPECT_EQ(written([](std::FILE* file) { processChangeNotification(file, "size", 9); }),
            "   //Do additional processing based on setFunc value\n"
            "   if ( setFunc & SET_SETBIT ) changeBits[1] |= 0x2 ;\n"
            "   if ( setFunc & SET_CLRBIT ) changeBits[1] &= ~0x2 ;\n"
            "   if (setFunc & (SET_ALL|SET_NOTIFICATION))\n"
            "      processNotification(\"size\");\n");
}

// With the trim flag and an empty name there is no last character to drop; the expected text keeps
// the return type and writes the method with no name.
TEST(GeneratorSteps, TrimmedMethodWithoutANameIsWrittenWithoutOne) {
  MethodNode method{};
  copyName(method.returnType, "void");
  method.mask = 0x100;  // trim the last character of the name
  EXPECT_EQ(written([&](std::FILE* file) { printMethod(file, nullptr, nullptr, &method, "C"); }), "   void ( );\n");
}

// A request method is declared twice, first with DSRequest* req in front and then without it. Only
// the req form gets a body, which calls the plain form, and return is written because the result
// is long.
TEST(GeneratorSteps, RequestTwinForwardsToTheMethodWhenBodyAndForwardFileAreOne) {
  MethodNode method{};
  copyName(method.name, "fetch");
  copyName(method.returnType, "long");
  // params stays null from the zero initialisation, and the expected texts treat that as no
  // parameters.
  method.mask = 0x40;
  auto [header, code] = methodTexts(method);
  EXPECT_EQ(header, "   long fetch( DSRequest* req);\n   long fetch( );\n");
  EXPECT_EQ(code, "long _C::fetch( DSRequest* req)\n{\n  return this->fetch ();\n\n}\n\n");
}


// A request twin passes every parameter on: one the model leaves unnamed is
// named by its position, a reference keeps its mark, and the request itself
// never takes a parameter's name.
TEST(GeneratorSteps, RequestTwinsPassEveryParameterOn) {
  // Each case pairs a built method with its exact header and code texts. Unnamed parameters become
  // arg plus their 1-based position, string and boolean* pass through convertType, and a void
  // result drops return. A parameter already called req pushes the request to req_.
  struct Case {
    MethodNode* method;
    std::string header;
    std::string code;
  };
  const Case cases[] = {
      {requestMethod("doIt", "void", {{"", "unsigned long", 0}}),
       "   void doIt( DSRequest* req,unsigned long arg1);\n   void doIt( unsigned long arg1);\n",
       "void _C::doIt( DSRequest* req,unsigned long arg1)\n{\n  this->doIt (arg1);\n\n}\n\n"},
      {requestMethod("mix", "long", {{"count", "long", 0}, {"", "string", 0}, {"", "boolean*", 0x40}}),
       "   long mix( DSRequest* req,long count,char * arg2,int* arg3);\n   long mix( long count,char * arg2,int* arg3);\n",
       "long _C::mix( DSRequest* req,long count,char * arg2,int* arg3)\n{\n  return this->mix (count, arg2, arg3);\n\n}\n\n"},
      {requestMethod("m5", "short", {{"s", "Sample", 0x80}, {"n", "short", 0}}),
       "   short m5( DSRequest* req,Sample& s,short n);\n   short m5( Sample& s,short n);\n",
       "short _C::m5( DSRequest* req,Sample& s,short n)\n{\n  return this->m5 (s, n);\n\n}\n\n"},
      {requestMethod("guard", "void", {{"total", "long&", 0x80}}),
       "   void guard( DSRequest* req,long& total);\n   void guard( long& total);\n",
       "void _C::guard( DSRequest* req,long& total)\n{\n  this->guard (total);\n\n}\n\n"},
      {requestMethod("named", "void", {{"req", "long", 0}, {"", "int", 0}}),
       "   void named( DSRequest* req_,long req,int arg2);\n   void named( long req,int arg2);\n",
       "void _C::named( DSRequest* req_,long req,int arg2)\n{\n  this->named (req, arg2);\n\n}\n\n"},
      {requestMethod("label", "stringTable*", {{"set", "booleanSet", 0}}),
       "   stringTable* label( DSRequest* req,booleanSet set);\n   stringTable* label( booleanSet set);\n",
       "stringTable* _C::label( DSRequest* req,booleanSet set)\n{\n  return this->label (set);\n\n}\n\n"},
  };
  // Each method is built in the array above and freed here once both texts are compared, since
  // SCOPED_TRACE and methodTexts still read it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method->name);
    auto [header, code] = methodTexts(*c.method);
    EXPECT_EQ(header, c.header);
    EXPECT_EQ(code, c.code);
    freeMethod(c.method);
  }
}
