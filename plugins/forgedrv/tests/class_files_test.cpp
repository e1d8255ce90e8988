// Class files through forgedrv as users write them: for each, the exit code,
// the files written, what the driver says, and that the cache C++ it wrote
// compiles against the cache services headers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compile_cache_code.h"
#include "run_forgedrv.h"

using testing_support::RunResult;
using testing_support::TempDir;

namespace {

using Names = std::vector<std::string>;

// The files of a module that forgedrv writes.
Names outputsOf(const std::string& module) { return {module + ".cpp", module + "_.cpo", module + "_.hpp"}; }

// One argument of a run: the file's name in the input folder and the text written into it.
struct ClassFile {
  std::string name;
  std::string text;
};

// What one forgedrv run over the files should give, compared in full: the exit code, the output
// folder's entries, both streams, and texts that each written file must contain.
struct Case {
  // Shown by SCOPED_TRACE, so a failure names the case it came from.
  std::string what;
  std::vector<ClassFile> files;  // the arguments, in order
  // 0 only when every file of the case was turned into code. One refused file makes it 1, however
  // many other files succeed.
  int exitCode;
  // An empty list means the run must leave the output folder empty.
  Names written;                 // the output folder afterwards
  // Only the generator's type-mapping warnings are expected here.
  std::string out;               // standard output
  std::string err;               // standard error; "$" stands for the input folder
  // Each pair is checked with a substring search, so a text may be any run of lines of the file.
  std::vector<std::pair<std::string, std::string>> holds;  // a written file and a text it holds
};

// Request methods whose unnamed parameters are expected to be named by position. In mix the
// unnamed parameters after count become arg2 and arg3. In named, whose own parameters include req
// and arg1, the unnamed third is arg3 while the request pointer becomes req_. In stored, the
// parameter named long of type unsigned is expected as an unnamed unsigned long, arg1.
const char* const kRequests =
    "Module Name: requests_\nrequests\n"
    "    CLASS Job||REQDLL|ADObject|0|0|||\n"
    "        METHOD doIt|void|64|\n"
    "            METHOD_PARAM |unsigned long|0\n"
    "        METHOD mix|long|64|\n"
    "            METHOD_PARAM count|long|0\n"
    "            METHOD_PARAM |string|0\n"
    "            METHOD_PARAM |boolean*|64\n"
    "        METHOD stored|void|64|The word unsigned after long makes the type unsigned long.\n"
    "            METHOD_PARAM long|unsigned|0\n"
    "            METHOD_PARAM value|unsigned long|0\n"
    "        METHOD named|short|64|\n"
    "            METHOD_PARAM req|short|0\n"
    "            METHOD_PARAM arg1|short|0\n"
    "            METHOD_PARAM |short|0\n"
    "    FWD class Job;\a\n"
    "    FWD class _Job;\a\n"
    "    FWD class ADObject;\a\n";

// Type names that begin with a built-in word, stringTable and booleanSet, are expected to pass
// through as written, while string and boolean map to "char *" and "int". The HPP_PASS lines
// define both types.
const char* const kUserTypes =
    "Module Name: usertypes_\nusertypes\n"
    "    CLASS Sheet||USERDLL|ADObject|0|0|||\n"
    "        ATTR table|stringTable*|0|\n"
    "        ATTR flags|booleanSet|0|\n"
    "        METHOD label|stringTable*|64|\n"
    "            METHOD_PARAM set|booleanSet|0\n"
    "            METHOD_PARAM text|string|0\n"
    "        METHOD check|boolean|0|\n"
    "            METHOD_PARAM strict|boolean|0\n"
    "    FWD class Sheet;\a\n"
    "    FWD class _Sheet;\a\n"
    "    FWD class ADObject;\a\n"
    "    HPP_PASS class stringTable { public: int rows; };\n"
    "    HPP_PASS typedef unsigned booleanSet;\n";

// Every type the editor's attribute dialog offers, as its CLS command writes
// them, each writable and read-only.
std::string dialogTypes() {
  // The sequence type keeps the leading comment with which the CLS command writes it.
  const char* const types[] = {"boolean", "char", "double", "enum", "float", "long",
                               "/* seq<         0> */ _IDL_SEQUENCE_octet", "short", "string", "unsigned long",
                               "unsigned short"};
  std::string text = "Module Name: dialog_\ndialog\n    CLASS Kinds||DIALOGDLL|ADObject|0|0|||\n";
  int n = 0;
  for (const char* type : types) {
    // Each type gets a writable attribute v<n> with mask 0 and a read-only one r<n> with mask 16.
    // So enum, the fourth type, gives v3 and r3.
    text += "        ATTR v" + std::to_string(n) + "|" + type + "|0|\n";
    text += "        ATTR r" + std::to_string(n) + "|" + type + "|16|\n";
    ++n;
  }
  // The forward records close the text, after all 22 attributes.
  return text + "    FWD class Kinds;\a\n    FWD class _Kinds;\a\n    FWD class ADObject;\a\n";
}

// A type that cannot be copied passes by reference only.
const char* const kReferences =
    "Module Name: refs_\nrefs\n"
    "    CLASS Holder||REFDLL|ADObject|0|0|||\n"
    "        METHOD m5|short|64|\n"
    "            METHOD_PARAM s|Sample|128\n"
    "            METHOD_PARAM n|short|0\n"
    "        METHOD keep|void|0|\n"
    "            METHOD_PARAM s|Sample|128\n"
    "        METHOD total|void|64|\n"
    "            METHOD_PARAM t|long&|128\n"
    "    FWD class Holder;\a\n"
    "    FWD class _Holder;\a\n"
    "    FWD class ADObject;\a\n"
    "    HPP_PASS class Sample { public: Sample(); Sample(const Sample&) = delete; };\n";

// A lone unnamed "void" is no parameter; a static request method's twin calls
// it without an object.
const char* const kVoidAndStatic =
    "Module Name: voids_\nvoids\n"
    "    CLASS Tally||VOIDDLL|ADObject|0|0|||\n"
    "        METHOD reset|void|65600|\n"
    "            METHOD_PARAM |void|0\n"
    "        METHOD count|long|65616|\n"
    "            METHOD_PARAM | void |0\n"
    "        METHOD sizeX|long|65872|\n"
    "    FWD class Tally;\a\n"
    "    FWD class _Tally;\a\n"
    "    FWD class ADObject;\a\n";

// Pointer and reference marks after a type of the type table are kept.
const char* const kMarkedTypes =
    "Module Name: marks_\nmarks\n"
    "    CLASS Gauge||MARKDLL|ADObject|0|0|||\n"
    "        ATTR i|int*|0|\n"
    "        ATTR l|long*|0|\n"
    "        ATTR u|unsigned long*|0|\n"
    "        ATTR r|long&|0|\n"
    "        ATTR s|short *|0|\n"
    "        ATTR c|char &|0|\n"
    "        ATTR d|double*|0|\n"
    "        ATTR t|string&|4194304|\n"
    "    FWD class Gauge;\a\n"
    "    FWD class _Gauge;\a\n"
    "    FWD class ADObject;\a\n";

// Methods whose code cannot compile, refused before anything is written.
std::string shapes(const std::string& lines) {
  return "Module Name: shapes_\nshapes\n    CLASS Shape||SHAPEDLL|ADObject|0|0|||\n" + lines +
         "    FWD class Shape;\a\n    FWD class _Shape;\a\n    FWD class ADObject;\a\n";
}

// A module whose second class has the name.
std::string namedClass(const std::string& name) {
  return "Module Name: named_\nnamed\n    CLASS Fine||LDLL|ADObject|0|0|||\n    CLASS " + name + "||LDLL|ADObject|0|0|||\n";
}

// Classes before the parent they derive from and the class they hold by
// value, without forward records of their own, and forward records of bare names.
const char* const kOrder =
    "Module Name: order_\norder\n"
    "    CLASS Child||ORDERDLL|Parent|0|0|||\n"
    "        ATTR part|Part|0|\n"
    "        ATTR record|Record&|0|\n"
    "    CLASS Parent||ORDERDLL|ADAnnotatedObject|0|0|||\n"
    "    CLASS Part||ORDERDLL|ADObject|0|0|||\n"
    "        ATTR self|Part|0|\n"
    "    FWD Part\n"
    "    FWD ADObject\n"
    "    HPP_PASS struct Record { int value; };\n";

// A class of the module shapes that the cache code cannot compile.
std::string shaped(const std::string& lines) {
  return "Module Name: shaped_\nshaped\n" + lines + "    FWD class Other;\a\n    FWD class _Other;\a\n";
}

// A module of two classes, Base and its child Derived, with the lines of each.
std::string family(const std::string& module, const std::string& base, const std::string& derived) {
  return "Module Name: " + module + "_\n" + module + "\n    CLASS Base||FAMDLL|ADObject|0|0|||\n" + base +
         "    CLASS Derived||FAMDLL|Base|0|0|||\n" + derived +
         "    FWD class Base;\a\n    FWD class _Base;\a\n    FWD class ADObject;\a\n";
}

// A sound one-class module, used beside failing files to show that its outputs are still written.
const char* const kAlpha =
    "Module Name: alpha_\nalpha\n"
    "    CLASS Alpha||ALPHADLL|ADObject|0|0|||\n"
    "    FWD class Alpha;\a\n    FWD class _Alpha;\a\n    FWD class ADObject;\a\n";

std::string beta(const std::string& line) {
  return "Module Name: beta_\nbeta\n"
         "    CLASS Beta||BETADLL|ADObject|0|0|||\n"
         "        ATTR vip|long|0|\n" +
         line + "    FWD class Beta;\a\n    FWD class _Beta;\a\n    FWD class ADObject;\a\n";
}

// Some expected texts fix how marked types are turned. In the marks case long* becomes INT4*,
// unsigned long* becomes uINT4* and short * becomes INT2 *, while int* and double* stay. A long&
// attribute is held as INT4 with INT4& accessors, and t is a static char* defined in the .cpo. In
// the voids case a lone void, blanks or not, leaves reset and count without parameters, and the
// request twin of static count calls it without this.
const std::vector<Case>& cases() {
  // The table is built on the first call only and kept after that. In the refs case Sample, which
  // cannot be copied, is expected as Sample& in the header, the request twin and the user file,
  // and long& stays as written. In the order case the header declares Part and ADObject from their
  // bare forward records first, then Child, _Child, Parent, _Parent and _Part, and the Record&
  // attribute is held as a Record member. The mask comment inside names what 260, 68, 12, 2052 and
  // 2068 mark, and the twice case shows 260 trimming runx and runy to run.
  static const std::vector<Case> all = {
      {"request methods with unnamed parameters",
       {{"requests_.cls", kRequests}},
       0,
       outputsOf("requests"),
       "",
       "",
       {{"requests_.cpo", "void _Job::doIt( DSRequest* req,unsigned long arg1)\n{\n  this->doIt (arg1);\n"},
        {"requests_.cpo", "  return this->mix (count, arg2, arg3);\n"},
        {"requests_.hpp", "   void stored( unsigned long arg1,unsigned long value);\n"},
        {"requests_.cpo", "short _Job::named( DSRequest* req_,short req,short arg1,short arg3)\n"},
        {"requests.cpp", "void _Job::doIt( unsigned long arg1)\n"}}},
      {"type names that begin with a built-in word",
       {{"usertypes_.cls", kUserTypes}},
       0,
       outputsOf("usertypes"),
       "Missing type mapping for stringTable*; using IDL value in Sheet attribute table\n"
       "Missing type mapping for booleanSet; using IDL value in Sheet attribute table\n",
       "",
       {{"usertypes_.hpp", "   stringTable* label( DSRequest* req,booleanSet set,char * text);\n"},
        {"usertypes_.hpp", "   int check( int strict);\n"},
        {"usertypes_.hpp", "   stringTable*      table                 ;"},
        {"usertypes_.hpp", "   booleanSet        flags                 ;"}}},
      {"every attribute type of the editor's dialog",
       {{"dialog_.cls", dialogTypes()}},
       0,
       outputsOf("dialog"),
       "",
       "",
       {{"dialog_.hpp", "   void _set_v3( DSEnum value, omSetProcessing setFunc=SET_CHANGE_FLAG);\n"},
        {"dialog_.hpp", "   DSEnum _get_r3( void );\n"},
        {"dialog_.cpo", "      { \"v3\", (char *)0, \"DSEnum\", \"\", (PGET)&_Kinds::_get_v3, (PSET)&_Kinds::_set_v3, 0"}}},
      {"reference parameters",
       {{"refs_.cls", kReferences}},
       0,
       outputsOf("refs"),
       "",
       "",
       {{"refs_.hpp", "   short m5( Sample& s,short n);\n"},
        {"refs_.cpo", "short _Holder::m5( DSRequest* req,Sample& s,short n)\n{\n  return this->m5 (s, n);\n"},
        {"refs.cpp", "void _Holder::keep( Sample& s)\n"},
        {"refs_.hpp", "   void total( long& t);\n"}}},
      {"a lone void parameter and static request methods",
       {{"voids_.cls", kVoidAndStatic}},
       0,
       outputsOf("voids"),
       "",
       "",
       {{"voids_.hpp", "   void reset( DSRequest* req);\n   void reset( );\n"},
        {"voids_.cpo", "void _Tally::reset( DSRequest* req)\n{\n  this->reset ();\n"},
        {"voids_.hpp", "   static long count( DSRequest* req);\n   static long count( );\n"},
        {"voids_.cpo", "long _Tally::count( DSRequest* req)\n{\n  return count ();\n"},
        {"voids_.cpo", "long _Tally::size( DSRequest* req)\n{\n  return size ();\n"},
        {"voids.cpp", "long _Tally::count( )\n"}}},
      {"pointer and reference marks after a type",
       {{"marks_.cls", kMarkedTypes}},
       0,
       outputsOf("marks"),
       "",
       "",
       {{"marks_.hpp", "   int*              i                     ;"},
        {"marks_.hpp", "   INT4*             l                     ;"},
        {"marks_.hpp", "   uINT4*            u                     ;"},
        {"marks_.hpp", "   INT4              r                     ;"},
        {"marks_.hpp", "   INT2 *            s                     ;"},
        {"marks_.hpp", "   char              c                     ;"},
        {"marks_.hpp", "   double*           d                     ;"},
        {"marks_.hpp", "   void _set_r( INT4& value, omSetProcessing setFunc=SET_CHANGE_FLAG);\n   INT4& _get_r( void );\n"},
        {"marks_.hpp", "   char & _get_c( void );\n"},
        {"marks_.hpp", "   static char*             t                     ;"},
        {"marks_.cpo", "char* _Gauge::t;\n\n"},
        {"marks_.cpo", "l=(INT4*)0;\n"},
        {"marks_.cpo", "{ \"u\", (char *)0, \"uINT4*\", \"\", (PGET)&_Gauge::_get_u, (PSET)&_Gauge::_set_u, 0|RM_INVERSE},"}}},
      {"an initialization method that takes parameters",
       {{"shapes_.cls", shapes("        METHOD boot|void|66048|\n            METHOD_PARAM level|long|0\n")}},
       1,
       {},
       "",
       "proxforge: Module shapes not generated: class \"Shape\", method \"boot\": the constructor calls an "
       "initialization method without arguments, and this one takes parameters\n",
       {}},
      {"void among parameters",
       {{"shapes_.cls", shapes("        METHOD m|void|65536|\n            METHOD_PARAM a|long|0\n"
                               "            METHOD_PARAM |void|0\n")}},
       1,
       {},
       "",
       "proxforge: Module shapes not generated: class \"Shape\", method \"m\": a parameter of type \"void\" stands "
       "only alone and unnamed, for no parameters\n",
       {}},
      {"two parameters of one name",
       {{"shapes_.cls", shapes("        METHOD m|void|65536|\n            METHOD_PARAM string|long|0\n"
                               "            METHOD_PARAM string|char*|64\n")}},
       1,
       {},
       "",
       "proxforge: Module shapes not generated: class \"Shape\", method \"m\": two parameters are named \"string\"\n",
       {}},
      {"a reference to void",
       {{"shapes_.cls", shapes("        METHOD m|void|65664|\n")}},
       1,
       {},
       "",
       "proxforge: Module shapes not generated: class \"Shape\", method \"m\": a method cannot return a reference to "
       "void\n",
       {}},
      {"classes before their parents and the classes they hold, and forward records of bare names",
       {{"order_.cls", kOrder}},
       0,
       outputsOf("order"),
       "Missing type mapping for Part; using IDL value in Part attribute table\n"
       "Missing type mapping for Part; using IDL value in Child attribute table\n"
       "Missing type mapping for Record&; using IDL value in Child attribute table\n",
       "",
       {{"order_.hpp", "class Part;\nclass ADObject;\nclass Child;\nclass _Child;\nclass Parent;\nclass _Parent;\nclass "
                       "_Part;\n\n"},
        {"order_.hpp", "   Record            record                ;"}}},
      {"an empty parent",
       {{"shaped_.cls", shaped("    CLASS A||D||0|0|||\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:3: class \"A\": the parent class is missing; write the class it derives "
       "from, such as ADObject\n",
       {}},
      {"a parent declared nowhere",
       {{"shaped_.cls", shaped("    CLASS A||D|Nowhere|0|0|||\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:3: class \"A\": the parent class \"Nowhere\" is neither a class of the "
       "module nor one of the kernel's; define it in the module or derive from ADObject\n",
       {}},
      {"a parent of another module",
       {{"shaped_.cls", shaped("    CLASS A||D|Other|0|0|||\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:3: class \"A\": the parent class \"Other\" is only declared by a forward "
       "record, and the code derives from its definition; include the header of its module with an HPP_PASS record, "
       "or derive from a class of the module or of the kernel\n",
       {}},
      {"an empty return type",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||\n        METHOD m||64|\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\", method \"m\": the return type is missing; write void for "
       "a method that returns nothing\n",
       {}},
      {"two classes of one name",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||\n    CLASS A||D|ADObject|0|0|||\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\": an earlier class of the module has this name already; "
       "each class needs a name of its own\n",
       {}},
      {"a const attribute",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||\n        ATTR c|long const|0|\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\", attribute \"c\": the type \"long const\" is const, and "
       "the cache code sets the value it holds; write the type without const, and make the attribute read-only if "
       "it may not change\n",
       {}},
      {"an end function named like a method",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||fin\n        METHOD fin|void|0|\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\", method \"fin\": the class's end function has this name "
       "already, and the code declares it apart; name the end function apart\n",
       {}},
      {"an end function named like an attribute",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||fin\n        ATTR fin|long|0|\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\", attribute \"fin\": the class's end function has this "
       "name already; name the end function apart\n",
       {}},
      {"a link class of another module",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||\n        REL r||s|Other|OLink|64||0|0\n"
                               "    FWD class OLink;\a\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"A\", relationship \"r\": the relationship class \"OLink\" is "
       "only declared by a forward record of another module, and the code needs its definition; include the header "
       "of its module with an HPP_PASS record, or link through a class of the module\n",
       {}},
      {"a link end of another module",
       {{"shaped_.cls", shaped("    CLASS L||D|ADLink|1|0|||\n        SRCREL source|r||Other*|Other|2048||0|0\n"
                               "        TGTREL target|s||A*|A|0||0|0\n"
                               "    CLASS A||D|ADObject|0|0|||\n        REL s||r|Other|L|0||0|0\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:4: class \"L\", end \"source\": the class of the end \"Other\" is only "
       "declared by a forward record of another module, and the code needs its definition; include the header of "
       "its module with an HPP_PASS record, or link through a class of the module\n",
       {}},
      {"the global module, whose header stands in for the services' header of its name",
       {{"qorwglo_.cls", "Module Name: qorwglo_\nqorwglo\n    CLASS Note||QORWGLO|ADObject|0|0|||\n"
                         "        ATTR text|string|0|\n"},
        {"parts_.cls", "Module Name: qorwglo_\nqorwglo\n    CLASS Sheet||QORWGLO|RVPart|0|0|||\n"}},
       1,
       {"qorwglo.cpp", "qorwglo_.cpo", "qorwglo_.hpp"},
       "",
       "$/parts_.cls:3: class \"Sheet\": the parent class \"RVPart\" is the kernel's class that the cache services' "
       "header qorwglo_.hpp defines, and the module's own header of that name stands in for it; define the class in "
       "the module, or derive from ADObject\n",
       {}},
      {"a parameter named by a type word that does not join its type",
       {{"shaped_.cls", shaped("    CLASS A||D|ADObject|0|0|||\n        METHOD f|void|0|\n"
                               "            METHOD_PARAM long|long long|0\n")}},
       1,
       {},
       "",
       "$/shaped_.cls:5: class \"A\", method \"f\", parameter \"long\": the name is not a C++ identifier\n",
       {}},
      {"a misspelt class keyword",
       {{"beta_.cls", beta("    CLAS Gamma||BETADLL|ADObject|0|0|||\n")}},
       1,
       {},
       "",
       "$/beta_.cls:5: \"CLAS\" is not a class-file keyword\n",
       {}},
      {"a misspelt attribute keyword",
       {{"beta_.cls", beta("        ATRR rank|long|0|\n")}},
       1,
       {},
       "",
       "$/beta_.cls:5: \"ATRR\" is not a class-file keyword\n",
       {}},
      {"a misspelt keyword that is another module's name",
       {{"alpha_.cls", kAlpha}, {"beta_.cls", beta("alpha\n")}},
       1,
       outputsOf("alpha"),
       "",
       "$/beta_.cls:5: \"alpha\" is not a class-file keyword\n",
       {{"alpha_.hpp", "class _Alpha : public _ADObject\n"}}},
      {"a blank second header line",
       {{"beta_.cls", "Module Name: beta_\n\n    CLASS Beta||BETADLL|ADObject|0|0|||\n"}},
       1,
       {},
       "",
       "$/beta_.cls:2: the module name is missing\n",
       {}},
      // 260: public and trimmed; 68: public, request; 12: public, virtual;
      // 2052: public, override; 2068: public, static, override.
      {"methods that C++ cannot tell apart, and methods over a virtual one that cannot take its place",
       {{"twice_.cls", family("twice", "        METHOD runx|void|260|\n            METHOD_PARAM a|string|0\n"
                                      "        METHOD runy|long|260|\n            METHOD_PARAM b|char *|0\n", "")},
        {"twin_.cls", family("twin", "        METHOD go|void|68|\n        METHOD gox|void|260|\n"
                                     "            METHOD_PARAM r|DSRequest*|0\n", "")},
        {"static_.cls", family("static", "        METHOD run|long|12|\n", "        METHOD run|long|2068|\n")},
        {"returns_.cls", family("returns", "        METHOD run|long|12|\n", "        METHOD run|void|2052|\n")},
        {"sound_.cls", family("sound",
                              "        METHOD make|Base*|12|\n        METHOD runx|void|260|\n"
                              "            METHOD_PARAM a|long|0\n        METHOD runy|void|260|\n"
                              "            METHOD_PARAM b|long|128\n",
                              "        METHOD make|Derived*|2052|\n        METHOD run|long|2052|\n")}},
       1,
       outputsOf("sound"),
       "",
       "$/twice_.cls:6: class \"Base\", method \"runy\": it is declared in code as \"run(char*)\", as the method "
       "\"runx\" before it is, and C++ cannot tell the two apart; give it other parameters or another name\n"
       "$/twin_.cls:5: class \"Base\", method \"gox\": it is declared in code as \"go(DSRequest*)\", as the method "
       "\"go\" before it is, and C++ cannot tell the two apart; give it other parameters or another name\n"
       "$/static_.cls:6: class \"Derived\", method \"run\": it is static, but the class \"Base\" declares it virtual "
       "with the same parameters, and a static method cannot take the place of a virtual one; drop Static or give it "
       "other parameters\n"
       "$/returns_.cls:6: class \"Derived\", method \"run\": it returns \"void\", but the class \"Base\" declares it "
       "virtual with the same parameters, returning \"long\"; return what it returns, or give it other parameters or "
       "another name\n",
       {{"sound_.hpp", "   Derived* make( );\n"}}},
      {"what the cache code cannot carry, each refused at its line",
       {{"std_.cls", namedClass("std")},
        {"size_t_.cls", namedClass("size_t")},
        {"file_.cls", namedClass("FILE")},
        {"printf_.cls", namedClass("printf")},
        {"rvpart_.cls", namedClass("RVPart")},
        {"annotated_.cls", namedClass("ADAnnotatedObject")},
        {"arrays_.cls", shapes("        METHOD fill|void|65536|\n            METHOD_PARAM cells|long[4]|0\n")},
        {"returns_.cls", shapes("        METHOD row|char[4]|65536|\n")},
        {"varargs_.cls", shapes("        METHOD log|void|65536|\n            METHOD_PARAM format|char *|64\n"
                                "            METHOD_PARAM rest|...|0\n")}},
       1,
       {},
       "",
       "$/std_.cls:4: class \"std\": the name is declared at file scope by the headers that the generated code "
       "includes (the C and C++ libraries' among them), where the class would clash with it\n"
       "$/size_t_.cls:4: class \"size_t\": the name is declared at file scope by the headers that the generated code "
       "includes (the C and C++ libraries' among them), where the class would clash with it\n"
       "$/file_.cls:4: class \"FILE\": the name is declared at file scope by the headers that the generated code "
       "includes (the C and C++ libraries' among them), where the class would clash with it\n"
       "$/printf_.cls:4: class \"printf\": the name is declared at file scope by the headers that the generated code "
       "includes (the C and C++ libraries' among them), where the class would clash with it\n"
       "$/rvpart_.cls:4: class \"RVPart\": the name is the kernel's class that the cache services' headers define, "
       "which the written code includes, so the class would be defined twice; name the class apart\n"
       "$/annotated_.cls:4: class \"ADAnnotatedObject\": the name is the kernel's class that the cache services' "
       "headers define, which the written code includes, so the class would be defined twice; name the class apart\n"
       "$/arrays_.cls:5: class \"Shape\", method \"fill\", parameter \"cells\": the type \"long[4]\" holds an array "
       "bound or \"...\", which C++ takes only after a name, and the code writes the type before the name; use a "
       "pointer or a type of its own (an HPP_PASS typedef)\n"
       "$/returns_.cls:4: class \"Shape\", method \"row\": the return type \"char[4]\" holds an array bound or "
       "\"...\", which C++ takes only after a name, and the code writes the type before the name; use a pointer or a "
       "type of its own (an HPP_PASS typedef)\n"
       "$/varargs_.cls:6: class \"Shape\", method \"log\", parameter \"rest\": the type \"...\" holds an array bound "
       "or \"...\", which C++ takes only after a name, and the code writes the type before the name; use a pointer "
       "or a type of its own (an HPP_PASS typedef)\n",
       {}},
      {"numbers that do not fit, then a sound file",
       {{"big_.cls", "Module Name: big_\nbig\n    CLASS A||d|P|99999999999|-2147483649|c||\n"}, {"alpha_.cls", kAlpha}},
       1,
       outputsOf("alpha"),
       "",
       "$/big_.cls:3: CLASS field 5 \"99999999999\" does not fit a 32-bit integer\n",
       {}},
  };
  return all;
}

}  // namespace

// Each case gets its own input and output folders, created inside the loop.
TEST(ForgedrvClassFiles, EachFileGivesItsExitCodeItsFilesAndCodeThatCompiles) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    TempDir input, output;
    std::vector<std::string> args;
    for (const ClassFile& file : c.files) {
      testing_support::writeFile(input.file(file.name), file.text);
      // Arguments are full paths in the input folder, so messages name files by that path, which
      // the "$" in expected errors stands for.
      args.push_back(input.file(file.name));
    }
    // One run takes all the files of a case. A refused file writes nothing but the run goes on, so
    // a later sound file is still written while the exit code stays 1, as the qorwglo,
    // big-then-alpha and sound cases expect.
    RunResult run = runForgedrv(output.path(), args);
    std::string err = c.err;
    // Each "$" is replaced by the input path, and the next search starts just past the inserted
    // path, so a "$" inside that path is not replaced again. For example, "$/beta_.cls:5:" with an
    // input path of /t/in becomes "/t/in/beta_.cls:5:".
    for (size_t at = err.find('$'); at != std::string::npos; at = err.find('$', at + input.path().size()))
      err.replace(at, 1, input.path());
    // All three are compared exactly, so an extra warning or message fails the case.
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, err);
    // The output folder must hold exactly the expected files; outputsOf gives them in byte order,
    // with '.' before '_'.
    EXPECT_EQ(testing_support::listFolder(output.path()), c.written);
    for (const auto& [file, text] : c.holds) {
      // A file that was not written reads as "<missing>", so its check fails and the message names
      // the file.
      std::string written = testing_support::tryReadFile(output.file(file)).value_or("<missing>");
      EXPECT_NE(written.find(text), std::string::npos) << file << " lacks:\n" << text;
    }
    // Only the expected outputs are compiled: each .cpo twice, plainly and with __UNIX__ defined,
    // and each .cpp once; the header is not compiled on its own. An empty problem text means the
    // file compiled.
    for (const std::string& file : c.written) {
      if (file.ends_with("_.cpo")) {
        EXPECT_EQ(compileProblems(output.path(), file, {}), "");
        EXPECT_EQ(compileProblems(output.path(), file, {"-D__UNIX__"}), "");
      } else if (file.ends_with(".cpp")) {
        EXPECT_EQ(compileProblems(output.path(), file, {}), "");
      }
    }
  }
}

// The outputs of a module written earlier survive a later file whose
// misspelt keyword once named that module.
TEST(ForgedrvClassFiles, AMisspeltKeywordLeavesAnotherModulesOutputsAlone) {
  TempDir input, output;
  testing_support::writeFile(input.file("alpha_.cls"), kAlpha);
  testing_support::writeFile(input.file("beta_.cls"), beta("alpha\n"));
  ASSERT_EQ(runForgedrv(output.path(), {input.file("alpha_.cls")}).exitCode, 0);
  // The outputs are read before the second run so they can be compared byte for byte afterwards.
  const std::string header = testing_support::readFile(output.file("alpha_.hpp"));
  const std::string code = testing_support::readFile(output.file("alpha_.cpo"));
  RunResult run = runForgedrv(output.path(), {input.file("beta_.cls")});
  // Beta is refused for its misspelt keyword, so the run exits 1.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(testing_support::readFile(output.file("alpha_.hpp")), header);
  EXPECT_EQ(testing_support::readFile(output.file("alpha_.cpo")), code);
  // The failed run must neither change alpha's files nor add any of its own.
  EXPECT_EQ(testing_support::listFolder(output.path()), outputsOf("alpha"));
}
