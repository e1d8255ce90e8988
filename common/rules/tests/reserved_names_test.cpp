// The names the generated code keeps, read from the headers at build time and
// held to the code the generators write: a name that drifts in the generated
// code or in the headers fails here, naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "header_names.h"
#include "kernel_members.h"
#include "reserved_names.h"
#include "testing/test_files.h"

namespace {

using Names = std::set<std::string>;
using testing_support::TempDir;
using testing_support::buildProgram;
using testing_support::readFile;
using testing_support::runProgram;

// Options that run a program in the given folder, so each generator writes its output into a
// temporary folder of the test.
testing_support::RunOptions inFolder(const std::string& folder) {
  testing_support::RunOptions options;
  options.workDir = folder;
  return options;
}

// Linear search; the lists are sorted, but nothing here depends on that.
bool contains(const std::vector<std::string_view>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(ReservedNames, TheHeadersMacrosAndDeclarationsAreReadFromThem) {
  // The checks below take samples from each road's macros and declarations; a missing sample means
  // the header reading lost it.
  const ReservedNameLists server = reservedNameLists(CodeRoad::Server);
  const ReservedNameLists cache = reservedNameLists(CodeRoad::Cache);
  // Macros of the kernel's stand-in, of the cache services and their trace
  // header, and of the C library that both include.
  for (const char* macro : {"RELCHECK1CARD", "ASSERT", "EXTERN", "NULL", "INT32_MAX"})
    EXPECT_TRUE(contains(server.macros, macro)) << macro;
  for (const char* macro : {"TRACE", "TRUE", "NULL", "EOF", "stdin"}) EXPECT_TRUE(contains(cache.macros, macro)) << macro;
  // Types of the stand-ins and of the cache services, and what their enumerations name.
  for (const char* name : {"os_segment", "OIDstruct", "ZACContext", "DSEnum"})
    EXPECT_TRUE(contains(server.declarations, name)) << name;
  for (const char* name : {"DSUserObjectName", "INT4", "omSetProcessing", "SET_CHANGE_FLAG", "True"})
    EXPECT_TRUE(contains(cache.declarations, name)) << name;
  for (const ReservedNameLists* lists : {&server, &cache}) {
    // None that C++ keeps for its implementation.
    for (std::string_view name : lists->macros) EXPECT_FALSE(isImplementationName(name)) << name;
    EXPECT_TRUE(std::is_sorted(lists->macros.begin(), lists->macros.end()));
    EXPECT_TRUE(std::is_sorted(lists->declarations.begin(), lists->declarations.end()));
  }
  // Each road asks for its own: the server code's parameter "seg" hides a member there, and the cache
  // code reaches its members through "this->" past its own parameters.
  EXPECT_NE(reservedMemberNameProblem("seg", CodeRoad::Server), "");
  EXPECT_EQ(reservedMemberNameProblem("seg", CodeRoad::Cache), "");
  // Without a road, the check refuses what either road refuses. "seg", refused by the server only,
  // and "_free", refused by the cache only, are both refused then.
  EXPECT_NE(reservedMemberNameProblem("seg"), "");
  EXPECT_EQ(reservedMemberNameProblem("id", CodeRoad::Cache), "");
  // A name free for a member can still be refused for a class on the same road, as "id" is on the
  // cache road.
  EXPECT_NE(reservedClassNameProblem("id", {}, CodeRoad::Cache), "");
  // "INT4" is a cache declaration and free for a class on the server road; "ZACContext" is a
  // server declaration and refused there.
  EXPECT_EQ(reservedClassNameProblem("INT4", {}, CodeRoad::Server), "");
  EXPECT_NE(reservedClassNameProblem("ZACContext", {}, CodeRoad::Server), "");
  // Only the cache code puts "_" before a class's name for its implementation class.
  EXPECT_EQ(reservedClassNameProblem("_free", {}, CodeRoad::Server), "");
  EXPECT_NE(reservedClassNameProblem("_free", {}, CodeRoad::Cache), "");
  EXPECT_NE(reservedClassNameProblem("_free", {}), "");
}

TEST(ReservedNames, TheKernelClassesEachRoadsHeadersDefineWhole) {
  // The cache services define the kernel's base classes and leave the view
  // root and the version classes out; the server kernel defines them all.
  const struct {
    const char* name;
    bool cache, server;
  } cases[] = {
      {"ADObject", true, true},           {"ADAnnotatedObject", true, true},
      {"RVPart", true, true},             {"ADLink", true, true},
      {"ADViewRoot", false, true},        {"RVVersion", false, true},
      {"RVCollectorClass", false, true},  {"RVCollectorClass_version", false, true},
      {"DSModelCollection", false, false},  // defined whole, but no kernel class
      {"Order", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isKernelClassDefinedWhole(c.name, CodeRoad::Cache), c.cache) << c.name;
    EXPECT_EQ(isKernelClassDefinedWhole(c.name, CodeRoad::Server), c.server) << c.name;
  }
  // "DSModelCollection" shows the two checks apart: the cache headers define it whole, yet it is
  // no kernel class, so only headersDefineClass answers yes.
  EXPECT_TRUE(headersDefineClass("DSModelCollection", CodeRoad::Cache));
  // A class named after a kernel class with "_metaData" is not among the classes that the cache
  // headers define.
  EXPECT_FALSE(headersDefineClass("ADObject_metaData", CodeRoad::Cache));
}

// Each case pairs a label, the problem text that a check returns (computed as the table is built)
// and the expected text. A label starting with "..." continues the case above it. The second
// argument of reservedClassNameProblem lists the model's other classes, whose formed names such as
// "_Memo" and "_meta_Memo" are refused.
TEST(ReservedNames, EachPlaceRefusesWhatClashesThereAndSaysWithWhat) {
  const struct {
    const char* what;
    std::string problem;
    const char* expected;
  } cases[] = {
      {"a class named like a cache type", reservedClassNameProblem("INT4", {}),
       "is declared by the headers that the generated code includes"},
      {"a class named like a macro", reservedClassNameProblem("TRACE", {}),
       "is a macro that the headers of the generated code define"},
      {"a class named like another's implementation class", reservedClassNameProblem("_Memo", {"Memo"}),
       "is the name \"_Memo\" that the generated code forms from the class \"Memo\""},
      {"a class named like another's metadata", reservedClassNameProblem("_meta_Memo", {"Memo"}),
       "is the name \"_meta_Memo\" that the generated code forms from the class \"Memo\""},
      {"a class named with an underscore and a capital", reservedClassNameProblem("_Free", {}),
       "is a name that C++ keeps for its implementation (\"__\" in it, or \"_\" and a capital first)"},
      {"a class named with an underscore first", reservedClassNameProblem("_free", {}),
       "begins with \"_\", which the code puts before a class's name for its implementation class; begin it with "
       "a letter"},
      {"a plain class", reservedClassNameProblem("Memo", {"Order"}), ""},
      {"a class named like the handles' pointer", reservedClassNameProblem("p", {}, CodeRoad::Cache),
       "is a member of the class \"ADObject\", which the generated classes derive from, and the name of the class "
       "would hide it from the code generated into it"},
      {"a class named like a member of a link's implementation", reservedClassNameProblem("source", {}),
       "is a member of the class \"_ADLink\", which the generated classes derive from, and the name of the class "
       "would hide it from the code generated into it"},
      {"a class whose implementation class is named like a member", reservedClassNameProblem("get_useCount", {}),
       "forms the implementation class \"_get_useCount\", named like a member of the class \"_ADObject\", which "
       "the generated classes derive from, and the name of the class would hide it from the code generated into it"},
      {"... but for the server C++, whose classes derive from none of them",
       reservedClassNameProblem("p", {}, CodeRoad::Server), ""},
      {"a class named like the parameter of the server's access by name",
       reservedClassNameProblem("name", {}, CodeRoad::Server),
       "is the name of a parameter of the functions that the generated code writes into every class, in whose "
       "bodies it would hide the class"},
      {"a class named like a type of the C library", reservedClassNameProblem("size_t", {}, CodeRoad::Cache),
       "is declared at file scope by the headers that the generated code includes (the C and C++ libraries' among "
       "them), where the class would clash with it"},
      {"... a function of the C library", reservedClassNameProblem("printf", {}, CodeRoad::Cache),
       "is declared at file scope by the headers that the generated code includes (the C and C++ libraries' among "
       "them), where the class would clash with it"},
      {"... the C++ library's namespace", reservedClassNameProblem("std", {}, CodeRoad::Cache),
       "is declared at file scope by the headers that the generated code includes (the C and C++ libraries' among "
       "them), where the class would clash with it"},
      {"... but for the server C++, whose headers are others", reservedClassNameProblem("printf", {}, CodeRoad::Server),
       ""},
      {"a class named like the constructor's parameter", reservedClassNameProblem("vstr", {}, CodeRoad::Cache),
       "is the name of a parameter of the functions that the generated code writes into every class, in whose "
       "bodies it would hide the class"},
      {"... a member may take the server's, which the code reaches through \"this->\"",
       reservedMemberNameProblem("name", CodeRoad::Server), ""},
      {"a member named like the server code's parameter", reservedMemberNameProblem("seg"),
       "is the name of a parameter of the functions that the generated code writes into every class, in whose "
       "bodies it would hide the member"},
      {"... but for the cache code's, which reaches its members through \"this->\"",
       reservedMemberNameProblem("vstr", CodeRoad::Cache), ""},
      {"... whose setters keep theirs apart too", reservedMemberNameProblem("setFunc", CodeRoad::Cache), ""},
      {"a member named like a setter's local beside its member", formedMemberNameProblem("old_title", "title", "Memo"),
       ""},
      {"a member named like a library macro", reservedMemberNameProblem("stdin"),
       "is a macro that the headers of the generated code define"},
      {"a member named like a function of the headers", reservedMemberNameProblem("dupString"),
       "is declared by the headers that the generated code includes"},
      {"a plain member", reservedMemberNameProblem("title"), ""},
      {"a parameter named like a macro", reservedParameterNameProblem("NULL"),
       "is a macro that the headers of the generated code define"},
      {"a parameter named like the constructor's", reservedParameterNameProblem("vstr"), ""},
      {"a member named like another's accessor", formedMemberNameProblem("_get_title", "title", "Memo"),
       "is the name \"_get_title\" that the generated code forms from the member \"title\""},
      {"a member whose accessor another has", formedMemberNameProblem("title", "_set_title", "Memo"),
       "forms the name \"_set_title\" in the generated code, which the member \"_set_title\" has already"},
      {"a member named like another's link function", formedMemberNameProblem("_setrel_Memo_notes", "notes", "Memo"),
       "is the name \"_setrel_Memo_notes\" that the generated code forms from the member \"notes\""},
      {"two plain members", formedMemberNameProblem("title", "text", "Memo"), ""},
      {"a member whose accessor the kernel declares", formedKernelMemberNameProblem("OID", "Memo", CodeRoad::Server),
       "forms the name \"_get_OID\" in the generated code, which the kernel's class \"ADObject\" declares"},
      {"... on either road", formedKernelMemberNameProblem("oid1", "Memo"),
       "forms the name \"_set_oid1\" in the generated code, which the kernel's class \"ADObject\" declares"},
      {"... but for the cache C++, which declares no such accessor",
       formedKernelMemberNameProblem("OID", "Memo", CodeRoad::Cache), ""},
      {"a member whose accessors the kernel leaves free", formedKernelMemberNameProblem("title", "Memo"), ""},
      {"a member named like another class of its module",
       memberNamedLikeClassProblem("Order", "Memo", {"Memo", "Order"}),
       "is the name of the class \"Order\" of its module, which the member would hide in the code of the class that "
       "holds it"},
      {"a member named like its own class, the constructor's name",
       memberNamedLikeClassProblem("Memo", "Memo", {"Memo"}), ""},
      {"a member named like a class outside its module", memberNamedLikeClassProblem("Order", "Memo", {"Memo"}), ""},
  };
  // The label names the failing case, since the problem texts alone do not tell which check gave
  // them.
  for (const auto& c : cases) EXPECT_EQ(c.problem, c.expected) << c.what;
}

// The names of a class file: its classes and its members.
struct ModelNames {
  // Classes come from "CLASS" lines, and members from "ATTR", "REL" and "METHOD" lines alike.
  Names classes, members;
};

// Reads the text line by line and drops leading spaces. From a line that begins with one of the
// keywords, it takes the text after the keyword up to the first "|", or to the line's end when
// there is none. For example, "  ATTR title|long" adds "title" to the members.
ModelNames namesOfClassFile(const std::string& text) {
  ModelNames names;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line may lack a newline. It then runs to the end of the text, and the next position
    // passes the end and stops the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    // A line of spaces only becomes empty here and matches no keyword.
    line.erase(0, line.find_first_not_of(' '));
    for (const char* keyword : {"CLASS ", "ATTR ", "REL ", "METHOD "}) {
      // A prefix test: rfind from position 0 can only match at the start.
      if (line.rfind(keyword, 0) != 0) continue;
      std::string name = line.substr(std::string(keyword).size());
      name = name.substr(0, name.find('|'));
      (keyword[0] == 'C' ? names.classes : names.members).insert(name);
    }
  }
  return names;
}

// Whether the form, made of word, is rather made of a longer name of the
// model that holds word, or is a name of the model itself.
bool formOfLongerName(const std::string& form, const std::string& word, const Names& modelNames) {
  // Puts word in place of the first "%s" of form, which must hold one. It then asks whether the
  // result is itself a model name, or holds a longer model name that contains word. With word
  // "title", a model name "subtitle" and the form "_get_sub%s", the result "_get_subtitle" holds
  // "subtitle", so the form counts as one of "subtitle" and not of "title".
  std::string token = form;
  token.replace(token.find("%s"), 2, word);
  if (modelNames.count(token)) return true;
  for (const std::string& name : modelNames)
    if (name != word && name.size() > word.size() && name.find(word) != std::string::npos &&
        token.find(name) != std::string::npos)
      return true;
  return false;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Searching resumes just past the inserted text, so a replacement that holds from is not scanned
  // again. For example, replacing "Memo" by "%c" turns "_setrel_Memo_Memo" into "_setrel_%c_%c".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string listed(const Names& names) {
  // Each name with a space before it, in the set's sorted order, to follow the colon of a failure
  // message.
  std::string text;
  for (const std::string& name : names) text += " " + name;
  return text;
}

// Fails naming what one side has and the other lacks.
void expectSame(const Names& generated, const std::vector<std::string_view>& book, const char* what) {
  // std::set_difference needs both ranges sorted, so the list is copied into a set first, which
  // also folds duplicates. Missing names are in the generated code only; stale ones are in
  // reserved_names.cpp only.
  Names listedInBook(book.begin(), book.end());
  Names missing, stale;
  std::set_difference(generated.begin(), generated.end(), listedInBook.begin(), listedInBook.end(),
                      std::inserter(missing, missing.end()));
  std::set_difference(listedInBook.begin(), listedInBook.end(), generated.begin(), generated.end(),
                      std::inserter(stale, stale.end()));
  EXPECT_TRUE(missing.empty()) << what << " the generated code has and reserved_names.cpp lacks:" << listed(missing);
  EXPECT_TRUE(stale.empty()) << what << " reserved_names.cpp lists and the generated code no longer has:"
                             << listed(stale);
}

// A parameter's name hides a type of that name in the parameters after it.
TEST(ReservedNames, AParameterMayNotHideTheTypeOfALaterOne) {
  const struct {
    const char* name;
    std::vector<std::string_view> later;
    bool refused;
  } cases[] = {
      {"Memo", {"long", "Memo*"}, true},
      {"ADObject", {"const ADObject&"}, true},
      {"Memo", {"Memos*", "MyMemo"}, false},  // whole words only
      {"string", {"string"}, false},            // written as char* on both roads
      {"boolean", {"boolean"}, false},
      {"Memo", {}, false},
      {"", {"long"}, false},
  };
  // Only whether a problem is reported is compared per case; the wording is checked once, below.
  for (const auto& c : cases)
    EXPECT_EQ(parameterHidesTypeProblem(c.name, c.later).empty(), !c.refused) << c.name;
  EXPECT_EQ(parameterHidesTypeProblem("Memo", {"Memo*"}),
            "is a word of the type \"Memo*\" of a parameter after it, where the name would hide that type");
}

// Builds code on both roads from the example models. It holds what that code uses to the lists of
// reserved_names.cpp: parameter names, and the names formed from a member's or a class's name. It
// needs the programs forgedrv, vxc and schemout built, and the examples under VELM_SOURCE_DIR.
TEST(ReservedNames, TheGeneratorsOwnNamesAreTheListedOnes) {
  TempDir cache, server;
  std::string model;
  ModelNames names;
  for (const char* file : {"memo_.cls", "shop_.cls"}) {
    const std::string path = std::string(VELM_SOURCE_DIR "/examples/") + file;
    // forgedrv runs in the cache folder, so everything it writes lands there; a failing run stops
    // the test with its error output.
    auto run = runProgram({buildProgram("forgedrv"), path}, inFolder(cache.path()));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = readFile(path);
    // The model text gathers both class files here and the IDL below, so that identifiersOf sees
    // every name the model writes itself.
    model += text;
    ModelNames read = namesOfClassFile(text);
    names.classes.insert(read.classes.begin(), read.classes.end());
    names.members.insert(read.members.begin(), read.members.end());
  }
  std::string cacheCode, serverCode;
  // The cache code is every file that forgedrv wrote, joined into one text.
  for (const std::string& file : testing_support::listFolder(cache.path())) cacheCode += readFile(cache.file(file));
  // vxc and schemout are given a bare file name, so their inputs are copied into the server folder
  // they run in.
  for (const char* file : {"zacshop_.idl", "ZACSHOP.INC", "shopcons.hpp"})
    testing_support::writeFile(server.file(file), readFile(std::string(VELM_SOURCE_DIR "/examples/") + file));
  model += readFile(server.file("zacshop_.idl"));
  // schemout runs after vxc in the same folder; the test stops at the first one that exits with a
  // non-zero code.
  auto vxc = runProgram({buildProgram("vxc"), "/P+", "/Pe+", "/D__QOBIDL__", "zacshop_.idl"}, inFolder(server.path()));
  ASSERT_EQ(vxc.exitCode, 0) << vxc.err;
  auto schemout = runProgram({buildProgram("schemout"), "zacshop_.idl"}, inFolder(server.path()));
  ASSERT_EQ(schemout.exitCode, 0) << schemout.err;
  // The server code is these three output files joined.
  for (const char* file : {"zacshop.hpp", "zacshop.cpp", "zacshop.lcp"}) serverCode += readFile(server.file(file));

  const Names modelNames = identifiersOf(model);
  // The parameters of the functions written into every class, but the
  // model's own names, a setter's own parameter and the ends of the link
  // functions (free functions, which hide no member).
  for (CodeRoad road : {CodeRoad::Cache, CodeRoad::Server}) {
    Names parameters;
    // Each road's parameter names come from its own code. What is left after leaving out the names
    // above must match that road's parameter list both ways.
    for (const std::string& name : parameterNames(road == CodeRoad::Cache ? cacheCode : serverCode))
      if (!modelNames.count(name) && name != kSetterValueParameter && name != "val" && name != "source" && name != "target")
        parameters.insert(name);
    expectSame(parameters, reservedNameLists(road).parameters,
               road == CodeRoad::Cache ? "parameter names of the cache code" : "parameter names of the server code");
    // Those that hide a class only are parameters of the code too.
    const Names all = parameterNames(road == CodeRoad::Cache ? cacheCode : serverCode);
    for (std::string_view name : reservedNameLists(road).classParameters)
      EXPECT_TRUE(all.count(std::string(name))) << name << " is no parameter of the generated code any more";
  }

  // What each road's code forms from the model's names.
  for (CodeRoad road : {CodeRoad::Cache, CodeRoad::Server}) {
    const std::string& roadCode = road == CodeRoad::Cache ? cacheCode : serverCode;
    const char* roadName = road == CodeRoad::Cache ? "the cache code" : "the server code";
    Names memberForms;
    for (const std::string& member : names.members)
      for (std::string form : formsOf(roadCode, member)) {
        if (formOfLongerName(form, member, modelNames)) continue;
        // Every class name becomes "%c", so forms built with different classes fold into one:
        // "_setrel_Memo_%s" becomes "_setrel_%c_%s".
        for (const std::string& cls : names.classes) form = replaced(form, cls, "%c");
        // A member's name stands whole in what is formed of it: after "_" or
        // its class's name, before "_" (not "text" in "ZACContext").
        const size_t at = form.find("%s");
        // In "_setrel_%c_%s", the "%s" starts at 11, after "_", and ends the form, so the form is
        // kept. In "ZACCon%s", it follows a letter, so that form is dropped.
        const bool startsWhole = at == 0 || form[at - 1] == '_' || (at >= 2 && form.compare(at - 2, 2, "%c") == 0);
        const bool endsWhole = at + 2 == form.size() || form[at + 2] == '_';
        if (startsWhole && endsWhole) memberForms.insert(form);
      }
    // The label is built per road. Its c_str stays valid through the call, since the temporary
    // lasts to the end of the full expression.
    expectSame(memberForms, reservedNameLists(road).memberForms,
               (std::string("names formed from a member's in ") + roadName).c_str());

    Names classForms;
    for (const std::string& cls : names.classes)
      for (const std::string& form : formsOf(roadCode, cls)) {
        if (formOfLongerName(form, cls, modelNames)) continue;
        // A class form that holds any member's name anywhere in it is not counted among the class
        // forms.
        bool ofMember = std::any_of(names.members.begin(), names.members.end(),
                                    [&](const std::string& member) { return form.find(member) != std::string::npos; });
        if (!ofMember) classForms.insert(form);
      }
    expectSame(classForms, reservedNameLists(road).classForms,
               (std::string("names formed from a class's in ") + roadName).c_str());
  }
}

}  // namespace
