// The collector's reading of headers and of the preprocessor's macro listing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "header_names.h"

namespace {

using Names = std::set<std::string>;

// The cases run whole header texts through declaredNames and compare sets exactly, so a case fails
// on a name reported beyond its list as surely as on a missing one. The "what" text names the
// broken case in the failure message.
TEST(HeaderNames, WhatAHeaderDeclaresInTheGlobalNamespace) {
  const struct {
    const char* what;
    const char* text;
    Names names;
  } cases[] = {
      {"classes, forward and defined", "class A;\nclass B : public A {\n public:\n  int member;\n  void f(int x);\n};\n",
       {"A", "B"}},
      {"typedefs and aliases", "typedef unsigned long DSEnum;\ntypedef int (*PFN)(char *);\nusing Alias = int;\n",
       {"DSEnum", "PFN", "Alias"}},
      {"enumerations and their values", "enum Kind { KindA, KindB = 2, KindC };\nenum class Mode : int { M1 };\n",
       {"Kind", "KindA", "KindB", "KindC", "Mode", "M1"}},
      {"functions and variables", "int count(const char *text);\ninline constexpr int True = 1;\nextern int a, b;\n",
       {"count", "True", "a", "b"}},
      {"extern C blocks are looked into", "extern \"C\" {\nvoid trace(int level);\n}\n", {"trace"}},
      {"named namespaces are not, but their names are declared",
       "namespace inner {\nint hidden();\nclass Hidden {};\n}\nint shown;\n", {"inner", "shown"}},
      {"comments, literals and preprocessor lines hold none",
       "// class Commented;\n/* int commented; */\n#define MACRO(x) int x\nconst char *text = \"class Quoted;\";\n",
       {"text"}},
      {"definitions out of a class name no new function", "inline void A::f(int x) { int local = x; }\n", {}},
      {"templates: their parameters are no names", "template <class T>\nT twice(T value);\n", {"twice"}},
      {"names kept for the implementation", "class _Hidden;\nint __inner;\nclass _lower;\n", {"_lower"}},
  };
  // EXPECT_EQ lets the loop go on after a failure, so one run reports every broken case.
  for (const auto& c : cases) EXPECT_EQ(declaredNames(c.text), c.names) << c.what;
}

// definedClassNames must tell a class written with its body from a forward declaration, an
// enumeration, a class named inside a function's return type, and a class inside a named
// namespace; only the first counts.
TEST(HeaderNames, TheClassesAHeaderDefinesWhole) {
  const struct {
    const char* what;
    const char* text;
    Names defined;
  } cases[] = {
      {"a forward declaration defines none", "class A;\nstruct B;\n", {}},
      {"a class and a struct with their bodies", "class A : public B {\n int x;\n};\nstruct C { int y; };\n",
       {"A", "C"}},
      {"a struct defined with a variable", "struct Point { int x; } origin;\n", {"Point"}},
      {"a function returning a class pointer defines none", "class A *make() { return 0; }\n", {}},
      {"an enumeration is no class", "enum class Mode { M1 };\nenum Kind { K1 };\n", {}},
      {"named namespaces keep theirs", "namespace inner {\nclass Hidden {};\n}\n", {}},
      {"names kept for the implementation", "class _Impl {};\nclass Shown {};\n", {"Shown"}},
  };
  for (const auto& c : cases) EXPECT_EQ(definedClassNames(c.text), c.defined) << c.what;
}

// Base mixes members that count (functions, fields, statics, a nested type's owner) with ones that
// must not: constructors, the destructor, operators, the friend and the nested struct's own name,
// none of which the expected set holds.
TEST(HeaderNames, TheBasesAndMembersOfAClass) {
  const char* text =
      "class Base {\n"
      "public:\n"
      "  Base() = default;\n"
      "  explicit Base(Base* other) : p(other->p) { share(other); }\n"
      "  ~Base();\n"
      "  Base& operator=(const Base& other);\n"
      "  explicit operator bool() const { return p != nullptr; }\n"
      "  static char* defaultId();\n"
      "  virtual int kindOf(char* clsName) { return 0; }\n"
      "protected:\n"
      "  void share(Base* obj);\n"
      "  Base* p = nullptr;\n"
      "  char bits[1] = {mark};\n"
      "  static constexpr char mark = 0x01;\n"
      "private:\n"
      "  friend class Registrar;\n"
      "  struct Inner { int hidden; };\n"
      "  std::map<int, std::string> table_;\n"
      "};\n"
      "class Derived final : public Base, private zal::Mixin {\n"
      "  MACRO_OPERATIONS(Derived);\n"
      "  int count{0};\n"
      "};\n"
      "class Forward;\n"
      "enum class NoClass { A };\n";
  const std::map<std::string, ClassBody> classes = classBodies(text);
  // Three classes: Base, Derived and the nested Inner; the forward "Forward" and the enum class
  // give none.
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes.at("Base").bases, Names{});
  EXPECT_EQ(classes.at("Base").members, (Names{"defaultId", "kindOf", "share", "p", "bits", "mark", "table_"}));
  // A qualified base "zal::Mixin" yields both of its words, while "final" and the access words
  // "public" and "private" yield none.
  EXPECT_EQ(classes.at("Derived").bases, (Names{"Base", "zal", "Mixin"}));
  // A macro call in a class body counts its name as a member, and "count{0}" counts like a field.
  EXPECT_EQ(classes.at("Derived").members, (Names{"MACRO_OPERATIONS", "count"}));
  // Inner, nested in Base's private part, is read as a class of its own with its own members.
  EXPECT_EQ(classes.at("Inner").members, Names{"hidden"});
}

TEST(HeaderNames, TheMacrosOfAListing) {
  // "__GNUC__" and "_GLIBCXX_X" are dropped as names kept for the implementation, while "_lower"
  // stays; a function-like macro keeps its bare name, and a line that is no #define gives none.
  EXPECT_EQ(macroNames("#define EOF (-1)\n#define __GNUC__ 12\n#define _GLIBCXX_X 1\n#define assert(e) (e)\n"
                       "#define _lower 1\nint notAMacro;\n"),
            (Names{"EOF", "assert", "_lower"}));
  // An empty listing gives an empty set.
  EXPECT_EQ(macroNames(""), Names{});
}

TEST(HeaderNames, TheParametersOfDeclaredFunctionsAndTheFormsOfAWord) {
  const char* code =
      "class _Memo : public _ADObject {\n"
      "  _Memo(char *vstr, const DSUserObjectName& id);\n"
      "  void _set_title(char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);\n"
      "};\n"
      "void _Memo::touch() { call(title, vstr); int n = f(a * b); }\n";
  // Only the declared functions' parameters count: the default "SET_CHANGE_FLAG" and the arguments
  // in touch's body ("title", "vstr", "a * b") are none.
  EXPECT_EQ(parameterNames(code), (Names{"vstr", "id", "value", "setFunc"}));
  // "_set_title" gives the form "_set_%s"; the bare "title" in touch's body adds no form of its
  // own.
  EXPECT_EQ(formsOf(code, "title"), (Names{"_set_%s"}));
  // "_Memo" gives "_%s", both as the class and before "::touch".
  EXPECT_EQ(formsOf(code, "Memo"), (Names{"_%s"}));
  // The keywords "int", "long" and "return" are no identifiers.
  EXPECT_EQ(identifiersOf("int f(long x) { return x; }"), (Names{"f", "x"}));
}

}  // namespace
