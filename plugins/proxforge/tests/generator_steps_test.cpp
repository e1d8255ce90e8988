// The generator's lookups and small steps, called through their exports: the
// class-name hash, the type table, signature types, the star remover, the
// mask names, and method texts at their edges.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model_records.h"
#include "proxforge.h"

namespace {

// What a step writes to a file.
template <typename Step>
std::string written(Step step) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* file = open_memstream(&buffer, &size);
  step(file);
  std::fclose(file);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

}  // namespace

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
      {"Money", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    const CacheTypeRow* row = mapType(test.type);
    if (!test.memberType) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->memberType, test.memberType);
    if (test.sequenceType)
      EXPECT_STREQ(row->sequenceMemberType, test.sequenceType);
    else
      EXPECT_EQ(row->sequenceMemberType, nullptr);
  }
}

TEST(GeneratorSteps, SignatureTypesConvertTheirStart) {
  const std::pair<const char*, const char*> cases[] = {
      {"string", "char *"}, {"stringX", "char *X"}, {"boolean*", "int*"}, {"long", "long"}, {"", ""},
  };
  for (const auto& [type, converted] : cases) EXPECT_STREQ(convertType(type), converted) << type;
}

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

TEST(GeneratorSteps, ChangeNotificationUsesTheMembersByteAndBit) {
  EXPECT_EQ(written([](std::FILE* file) { processChangeNotification(file, "size", 9); }),
            "   //Do additional processing based on setFunc value\n"
            "   if ( setFunc & SET_SETBIT ) changeBits[1] |= 0x2 ;\n"
            "   if ( setFunc & SET_CLRBIT ) changeBits[1] &= ~0x2 ;\n"
            "   if (setFunc & (SET_ALL|SET_NOTIFICATION))\n"
            "      processNotification(\"size\");\n");
}

TEST(GeneratorSteps, TrimmedMethodWithoutANameIsWrittenWithoutOne) {
  MethodNode method{};
  copyName(method.returnType, "void");
  method.mask = 0x100;  // trim the last character of the name
  EXPECT_EQ(written([&](std::FILE* file) { printMethod(file, nullptr, nullptr, &method, "C"); }), "   void ( );\n");
}

TEST(GeneratorSteps, RequestTwinForwardsToTheMethodWhenBodyAndForwardFileAreOne) {
  MethodNode method{};
  copyName(method.name, "fetch");
  copyName(method.returnType, "long");
  method.mask = 0x40;
  std::string header, code;
  char *headerBuffer = nullptr, *codeBuffer = nullptr;
  size_t headerSize = 0, codeSize = 0;
  std::FILE* headerFile = open_memstream(&headerBuffer, &headerSize);
  std::FILE* codeFile = open_memstream(&codeBuffer, &codeSize);
  printMethod(headerFile, nullptr, codeFile, &method, "C");
  std::fclose(headerFile);
  std::fclose(codeFile);
  header.assign(headerBuffer, headerSize);
  code.assign(codeBuffer, codeSize);
  std::free(headerBuffer);
  std::free(codeBuffer);
  EXPECT_EQ(header, "   long fetch( DSRequest* req);\n   long fetch( );\n");
  EXPECT_EQ(code, "long _C::fetch( DSRequest* req)\n{\n  return this->fetch ();\n\n}\n\n");
}
