// The rules about names that every tool asks, case by case.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cpp_identifier.h"
#include "cpp_keywords.h"
#include "kernel_members.h"
#include "method_names.h"
#include "name_rules.h"

namespace {

// Each case gives a name with the problem text expected on the cache road and on the server road,
// where empty text means the name passes. The roads differ only on bytes beyond ASCII and on "$",
// which the cache accepts and the server refuses. The limit is 199 characters on both roads: 199
// passes and 200 fails.
TEST(NameRules, IdentifiersOnEachRoad) {
  const struct {
    std::string name;
    const char* cache;
    const char* server;
  } cases[] = {
      {"total", "", ""},
      {"", "is missing", "is missing"},
      {"my inv", "is not a C++ identifier", "is not a C++ identifier"},
      {"1bad", "is not a C++ identifier", "is not a C++ identifier"},
      {"class", "is not a C++ identifier", "is not a C++ identifier"},
      {"v\xC3\xAFp", "", "holds a character beyond ASCII, which the server IDL cannot carry"},
      {"$x", "", "holds \"$\", which the server IDL cannot carry: its names hold ASCII letters, digits and \"_\" only"},
      {"a$b", "", "holds \"$\", which the server IDL cannot carry: its names hold ASCII letters, digits and \"_\" only"},
      {std::string(199, 'a'), "", ""},
      {std::string(200, 'a'), "is longer than the 199 characters the model holds",
       "is longer than the 199 characters the model holds"},
  };
  for (const auto& c : cases) {
    // Tags each failure with the name under test, since the two expectations read alike for every
    // case.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(identifierProblem(c.name, CodeRoad::Cache), c.cache);
    EXPECT_EQ(identifierProblem(c.name, CodeRoad::Server), c.server);
  }
}

// The limit is inclusive: 50 characters pass and 51 get the fixed message.
TEST(NameRules, TheServerTypeColumnHoldsFiftyCharacters) {
  EXPECT_EQ(serverTypeProblem(std::string(50, 'T')), "");
  EXPECT_EQ(serverTypeProblem(std::string(51, 'T')),
            "is longer than the 50 characters that the server code holds for a type");
}

// A constraint word must be fit for a method name. A hyphen, a leading digit, bytes beyond ASCII,
// the keyword "delete" or a dot are refused. Only whether a problem is reported is compared, not
// its wording.
TEST(NameRules, ConstraintWordsAreMethodNames) {
  const struct {
    const char* word;
    bool refused;
  } cases[] = {{"checkA", false}, {"check_2", false}, {"check-A", true}, {"1bad", true},
               {"v\xC3\xAFp", true}, {"delete", true}, {"a.b", true}};
  for (const auto& c : cases) EXPECT_EQ(!constraintNameProblem(c.word).empty(), c.refused) << c.word;
}

// Inner spaces are allowed, but blanks alone count as missing. "/", "\", "%", "<" and ">" are
// named in the message, while a newline and DEL get the same control-character text. The limit
// counts bytes.
TEST(NameRules, OneFileNameRule) {
  const struct {
    std::string name;
    const char* problem;
  } cases[] = {
      {"shop", ""},
      {"zac shop", ""},
      {"", "is missing"},
      {"   ", "is missing"},
      {"a/b", "holds \"/\""},
      {"a\\b", "holds \"\\\""},
      {"a%b", "holds \"%\""},
      {"a<b", "holds \"<\""},
      {"a>b", "holds \">\""},
      {"a\nb", "holds a control character"},
      {"a\x7F", "holds a control character"},
      {std::string(199, 'f'), ""},
      {std::string(200, 'f'), "is longer than 199 bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(fileNameProblem(c.name), c.problem) << c.name;
}

TEST(NameRules, OneKeywordListAndTheWordsOfSpecialMeaning) {
  // The two lists are asked separately: "final", "override", "import" and "module" are only
  // contextual, and "total" is neither.
  for (const char* word : {"class", "co_await", "xor_eq", "char8_t", "requires"})
    EXPECT_TRUE(isCppKeywordWord(word)) << word;
  for (const char* word : {"final", "override", "import", "module"}) {
    EXPECT_FALSE(isCppKeywordWord(word)) << word;
    EXPECT_TRUE(isCppContextualWord(word)) << word;
  }
  EXPECT_FALSE(isCppContextualWord("total"));
}

// One table: the cache's members where the class derives from their owner,
// the server's in every class.
TEST(NameRules, TheKernelsMembersOnEachRoad) {
  auto has = [](const std::vector<KernelMember>& members, std::string_view name) {
    for (const KernelMember& member : members)
      if (member.name == name) return true;
    return false;
  };
  // "store" shows up only once "RVPart" is in the list of classes, while the members of "ADObject"
  // appear either way.
  const std::vector<KernelMember> plain = kernelMembersOf({"ADObject"});
  const std::vector<KernelMember> part = kernelMembersOf({"RVPart", "ADObject"});
  for (const char* name : {"cleanup", "addToPlasma", "get_classExtent", "_get_OID", "whoAmI", "adSource"})
    EXPECT_TRUE(has(plain, name)) << name;
  EXPECT_FALSE(has(plain, "store"));
  EXPECT_TRUE(has(part, "store"));
  // The server's set is a separate one: it holds "get", and it lacks "whoAmI" and "store", which
  // the cache lists above include.
  for (const char* name : {"cleanup", "addToPlasma", "get_classExtent", "_get_OID", "adSource", "get"})
    EXPECT_TRUE(isServerKernelMemberName(name)) << name;
  for (const char* name : {"whoAmI", "store", "total"}) EXPECT_FALSE(isServerKernelMemberName(name)) << name;
  EXPECT_TRUE(isKernelClassName("ADLink"));
  EXPECT_FALSE(isKernelClassName("Order"));
  // A version class also counts as a kernel class. A kernel class's name alone, or "_version"
  // after a non-kernel class like "Order", is no version class.
  for (const char* name : {"RVVersion", "RVCollectorClass_version"}) {
    EXPECT_TRUE(isKernelVersionClassName(name)) << name;
    EXPECT_TRUE(isKernelClassName(name)) << name;
  }
  for (const char* name : {"RVCollectorClass", "RVPart", "Order_version"})
    EXPECT_FALSE(isKernelVersionClassName(name)) << name;
  // Of the kernel's classes, the global header alone brings the annotated object and the part.
  for (const char* name : {"ADAnnotatedObject", "RVPart"}) EXPECT_TRUE(isKernelClassOfGlobalHeader(name)) << name;
  for (const char* name : {"ADObject", "ADLink", "ADViewRoot", "ADLinkADAnnotObj2AnnotTxt", "Order"})
    EXPECT_FALSE(isKernelClassOfGlobalHeader(name)) << name;
}

TEST(NameRules, CodeWordsAreRunsOfIdentifierBytes) {
  using Words = std::vector<std::string_view>;
  // Words are maximal runs of identifier bytes, and bytes beyond ASCII count among them, so the
  // last name of the third example stays one word. Spaces, "*", "&", "<", ">" and "::" only
  // separate, and a text of them alone gives no words.
  EXPECT_EQ(codeWordsOf("const char*"), (Words{"const", "char"}));
  EXPECT_EQ(codeWordsOf("  unsigned long&"), (Words{"unsigned", "long"}));
  EXPECT_EQ(codeWordsOf("ns::T_1<\xC3\xA9t\xC3\xA9>"), (Words{"ns", "T_1", "\xC3\xA9t\xC3\xA9"}));
  EXPECT_EQ(codeWordsOf("*& "), Words{});
}

TEST(NameRules, MethodNamesInCodeFromTheFlagBits) {
  // MM_OVERLOAD and MM_TRIMNAME both drop the last character, while MM_CACHE gives empty text.
  // methodCodeNameIsEmpty asks only whether that trimming leaves nothing, so it is false under
  // MM_CACHE.
  EXPECT_EQ(methodCodeName("sizeX", MM_OVERLOAD), "size");
  EXPECT_EQ(methodCodeName("sizeX", MM_TRIMNAME), "size");
  EXPECT_EQ(methodCodeName("sizeX", MM_CACHE), "");
  EXPECT_EQ(withoutLastCharacter("sizeX"), "size");
  EXPECT_EQ(withoutLastCharacter("x"), "");
  EXPECT_EQ(withoutLastCharacter(""), "");
  EXPECT_TRUE(methodCodeNameIsEmpty("x", MM_OVERLOAD));
  EXPECT_TRUE(methodCodeNameIsEmpty("x", MM_TRIMNAME));
  EXPECT_FALSE(methodCodeNameIsEmpty("x", MM_CACHE));
  EXPECT_FALSE(methodCodeNameIsEmpty("xy", MM_OVERLOAD));
  // The shorter name must be one of its own.
  for (const char* name : {"sizeX", "int2", "p", "stop\xC3\xA9", "NULLX", "Widget2"}) {
    // For each of these names, MM_CACHE raises no problem and the two trimming flags agree.
    EXPECT_EQ(methodCodeNameProblem(name, MM_CACHE), "") << name;
    EXPECT_EQ(methodCodeNameProblem(name, MM_TRIMNAME), methodCodeNameProblem(name, MM_OVERLOAD)) << name;
  }
  EXPECT_EQ(methodCodeNameProblem("sizeX", MM_OVERLOAD), "");
  EXPECT_EQ(methodCodeNameProblem("stop\xC3\xA9_", MM_OVERLOAD), "");
  // Among these, "int2" and "newX" leave keywords once trimmed, and "p" leaves nothing.
  for (const char* name : {"int2", "p", "stop\xC3\xA9", "NULLX", "newX"})
    EXPECT_NE(methodCodeNameProblem(name, MM_OVERLOAD), "") << name;
  const std::vector<std::string_view> classes{"Widget", "Order"};
  // A code name equal to another class of the module is refused. Equal to its own class, plain, or
  // empty, it passes.
  EXPECT_NE(methodCodeNameClassProblem("Widget", "Order", classes), "");
  EXPECT_EQ(methodCodeNameClassProblem("Order", "Order", classes), "");  // its own: the constructor's rules
  EXPECT_EQ(methodCodeNameClassProblem("size", "Order", classes), "");
  EXPECT_EQ(methodCodeNameClassProblem("", "Order", classes), "");
  // A constructor needs both the MM_CONSTRUCTOR bit and a name equal to its class; either one
  // alone is not enough.
  EXPECT_TRUE(isConstructorMethod("Widget", "Widget", MM_CONSTRUCTOR | MM_SERVER));
  EXPECT_FALSE(isConstructorMethod("Widget", "Widget", MM_SERVER));
  EXPECT_FALSE(isConstructorMethod("make", "Widget", MM_CONSTRUCTOR));
}

}  // namespace
