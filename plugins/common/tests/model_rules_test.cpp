// The rules of the rule book as the shared model check applies them, on each
// road: the kernel's names the server code declares, the server road's ASCII
// names and type column, the names the generated code keeps for itself, the
// constructor, and Override against the kernel.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "generator_run.h"
#include "meta_flags.h"
#include "model_check.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

// A part with an attribute, a class that leads to it, and the link between them.
struct Shop {
  // The model is declared first, so it exists before the constructor body adds classes to it.
  // widget and order point into records that the model holds.
  TestModel model{"shop"};
  ClassNode* widget;
  ClassNode* order;
  Shop() {
    // Widget is a kernel part through RVPart; Order derives straight from ADObject.
    widget = &model.addClass("Widget", "RVPart", "SHOPDLL");
    model.addAttribute(*widget, "size", "long");
    order = &model.addClass("Order", "ADObject", "SHOPDLL");
    model.addAttribute(*order, "total", "long");
  }
};

struct Case {
  // The label shown by SCOPED_TRACE.
  const char* what;
  // A change applied to a fresh Shop.
  std::function<void(Shop&)> apply;
  // What the check of both roads, the cache road and the server road say; "" when it passes.
  const char* both;
  // The cache road's message; nullptr means the same as both.
  const char* cache;
  // The server road's message; nullptr means the same as both.
  const char* server;
};

const std::string kRule = std::string("; ") + kMemberNameRule;
// 60 characters, more than the 50 that the server code holds for a type.
const std::string kLong = std::string(60, 'L');

// EachGeneratorAsksForItsRoad picks entries 2, 3 and 10 by index, so the order matters.
const Case kCases[] = {
    {"a method named like a member that only the server code declares",
     [](Shop& s) { s.model.addMethod(*s.widget, "cleanup", "void", MM_SERVER); },
     "class \"Widget\", method \"cleanup\": the name is the name of the member \"cleanup\" of the kernel's class "
     "\"ADObject\" already",
     nullptr, nullptr},
    {"an attribute named like the server's object id accessor",
     [](Shop& s) { s.model.addAttribute(*s.order, "_get_OID", "long"); },
     "class \"Order\", attribute \"_get_OID\": the name is the name of the member \"_get_OID\" of the kernel's "
     "class \"ADObject\" already",
     nullptr, nullptr},
    {"a name of letters beyond ASCII", [](Shop& s) { s.model.addAttribute(*s.order, "v\xC3\xAFp", "boolean"); }, "",
     "", "class \"Order\", attribute \"v\\xC3\\xAFp\": the name holds a character beyond ASCII, which the server IDL "
         "cannot carry"},
    {"a relationship to a class whose name is longer than the server's type column",
     [](Shop& s) {
       // The far class, both relationships and the link with its two ends are all present, so the
       // only fault is the length of the name.
       ClassNode& far = s.model.addClass(kLong, "ADObject", "SHOPDLL");
       s.model.addRelationship(*s.order, "far", "orders", kLong, "OrderFar", RM_CARD_11);
       s.model.addRelationship(far, "orders", "far", "Order", "OrderFar", RM_CARD_11);
       ClassNode& link = s.model.addClass("OrderFar", "ADLink", "SHOPDLL");
       s.model.setEnd(link, true, "source", "far", "Order", 0);
       s.model.setEnd(link, false, "target", "orders", kLong, 0);
     },
     "", "",
     "class \"Order\", relationship \"far\": the return class \"LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL"
     "LLLLLLL\" is longer than the 50 characters that the server code holds for a type"},
    {"an attribute named like a parameter of the server code",
     [](Shop& s) { s.model.addAttribute(*s.order, "seg", "string"); },
     "class \"Order\", attribute \"seg\": the name is the name of a parameter of the functions that the generated "
     "code writes into every class, in whose bodies it would hide the member",
     nullptr, nullptr},
    {"an attribute named like a macro of the headers",
     [](Shop& s) { s.model.addAttribute(*s.order, "EOF", "long"); },
     "class \"Order\", attribute \"EOF\": the name is a macro that the headers of the generated code define",
     nullptr, nullptr},
    {"a class named like a type of the cache services",
     [](Shop& s) { s.model.addClass("DSUserObjectName", "ADObject", "SHOPDLL"); },
     "class \"DSUserObjectName\": the name is declared by the headers that the generated code includes", nullptr,
     ""},
    {"a class named like another's implementation class",
     [](Shop& s) { s.model.addClass("_Order", "ADObject", "SHOPDLL"); },
     "class \"_Order\": the name is the name \"_Order\" that the generated code forms from the class \"Order\"",
     nullptr, nullptr},
    {"an attribute named like another's accessor",
     [](Shop& s) { s.model.addAttribute(*s.order, "_get_total", "long"); },
     "class \"Order\", attribute \"_get_total\": the name is the name \"_get_total\" that the generated code forms "
     "from the member \"total\"",
     nullptr, nullptr},
    {"a parameter named like a macro",
     [](Shop& s) { s.model.addParameter(s.model.addMethod(*s.order, "rename", "void"), "NULL", "string"); },
     "class \"Order\", method \"rename\", parameter \"NULL\": the name is a macro that the headers of the generated "
     "code define",
     nullptr, nullptr},
    // The cache code leaves the server code's constructor out.
    {"the constructor", [](Shop& s) { s.model.addMethod(*s.widget, "Widget", "void", MM_CONSTRUCTOR | MM_SERVER); }, "",
     "", ""},
    {"a constructor whose parameter is named like a member",
     [](Shop& s) {
       // The parameter "size" matches Widget's own attribute.
       s.model.addParameter(s.model.addMethod(*s.widget, "Widget", "void", MM_CONSTRUCTOR | MM_SERVER), "size", "long");
     },
     "class \"Widget\", method \"Widget\", parameter \"size\": the name is the name of a member of the class, which "
     "it would hide in the constructor's body",
     nullptr, nullptr},
    {"a method named like its class that is no constructor",
     [](Shop& s) { s.model.addMethod(*s.widget, "Widget", "void", MM_SERVER); },
     "class \"Widget\", method \"Widget\": the name is the name of its class, which only its constructor (a method "
     "marked Constructor) may take",
     nullptr, nullptr},
    {"a method marked Override named like a kernel part's method",
     [](Shop& s) { s.model.addMethod(*s.widget, "store", "void", MM_OVERRIDE); },
     "class \"Widget\", method \"store\": the name is the name of the member \"store\" of the kernel's class "
     "\"RVPart\" already, which no member may take, not even a method marked Override",
     nullptr, nullptr},
    {"an overloaded method whose name in code is a keyword",
     [](Shop& s) { s.model.addMethod(*s.order, "int2", "void", MM_OVERLOAD); },
     "class \"Order\", method \"int2\": the name is declared in code without its last character, as \"int\", "
     "which is a C++ keyword",
     nullptr, nullptr},
    {"a trimmed method whose name in code is a macro",
     [](Shop& s) { s.model.addMethod(*s.order, "NULLX", "void", MM_TRIMNAME); },
     "class \"Order\", method \"NULLX\": the name is declared in code without its last character, as \"NULL\", "
     "and that name is a macro that the headers of the generated code define",
     nullptr, nullptr},
    {"a trimmed method whose last character is of two bytes",
     [](Shop& s) { s.model.addMethod(*s.order, "stop\xC3\xA9", "void", MM_TRIMNAME); },
     "class \"Order\", method \"stop\\xC3\\xA9\": the name ends in a character beyond ASCII, and an overloaded or "
     "trimmed method is declared in code without its name's last byte, which would leave a broken character; end "
     "the name in a letter, a digit or \"_\"",
     nullptr,
     "class \"Order\", method \"stop\\xC3\\xA9\": the name holds a character beyond ASCII, which the server IDL "
     "cannot carry"},
    {"an overloaded method whose name in code is another class's",
     [](Shop& s) { s.model.addMethod(*s.order, "Widget2", "void", MM_OVERLOAD); },
     "class \"Order\", method \"Widget2\": the name is declared in code without its last character, as "
     "\"Widget\", and that name is the name of the class \"Widget\" of its module, which the member would hide in "
     "the code of the class that holds it",
     nullptr, nullptr},
    {"a trimmed method whose name in code is an attribute's accessor",
     [](Shop& s) { s.model.addMethod(*s.order, "_get_totalX", "long", MM_TRIMNAME); },
     "class \"Order\", method \"_get_totalX\": the name is declared in code without its last character, as "
     "\"_get_total\", and that name is the name \"_get_total\" that the generated code forms from the member "
     "\"total\"",
     nullptr, nullptr},
    {"a parameter named like the type of a parameter after it",
     [](Shop& s) {
       // The first parameter is named "Widget", and a later parameter's type "Widget*" holds that
       // word.
       MethodNode& method = s.model.addMethod(*s.order, "move", "void");
       s.model.addParameter(method, "Widget", "long");
       s.model.addParameter(method, "to", "Widget*");
     },
     "class \"Order\", method \"move\", parameter \"Widget\": the name is a word of the type \"Widget*\" of a "
     "parameter after it, where the name would hide that type",
     nullptr, nullptr},
    {"an attribute whose accessor is the server's object id accessor",
     [](Shop& s) { s.model.addAttribute(*s.order, "OID", "long"); },
     "class \"Order\", attribute \"OID\": the name forms the name \"_get_OID\" in the generated code, which the "
     "kernel's class \"ADObject\" declares",
     nullptr, nullptr},
};

// Adds the rule to the messages about a taken name, recognised by their wording. Any other
// message, and the empty string, passes through unchanged.
std::string withRule(std::string problem) {
  if (problem.find(": the name is the name of the ") != std::string::npos ||
      problem.find("that the generated code forms from the member") != std::string::npos ||
      problem.find("in the generated code, which the kernel's class") != std::string::npos ||
      problem.find("constructor (a method marked Constructor) may take") != std::string::npos)
    problem += kRule;
  return problem;
}

TEST(ModelRules, EachRoadRefusesWhatItCannotCarryAtTheRecordAtFault) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Shop shop;
    c.apply(shop);
    // With no road given, the check must say what both roads say.
    const std::string both = withRule(c.both);
    EXPECT_EQ(modelProblem(*shop.model.get()), both);
    // Each road falls back to the both column when its own entry is nullptr.
    EXPECT_EQ(modelProblem(*shop.model.get(), CodeRoad::Cache), withRule(c.cache ? c.cache : c.both));
    EXPECT_EQ(modelProblem(*shop.model.get(), CodeRoad::Server), withRule(c.server ? c.server : c.both));
    ModelProblem found = findModelProblem(*shop.model.get(), CodeRoad::Server);
    // Exactly when a problem is found, it names a record, and a pass names none.
    EXPECT_EQ(found.record == nullptr, found.text.empty());
  }
}

TEST(ModelRules, TheRecordAtFaultIsTheOneThatHoldsTheName) {
  Shop shop;
  AttrNode& taken = shop.model.addAttribute(*shop.order, "seg", "string");
  // The record at fault is the attribute that holds the name, not its class.
  EXPECT_EQ(findModelProblem(*shop.model.get()).record, &taken);
  Shop other;
  MethodParamNode& param = other.model.addParameter(other.model.addMethod(*other.order, "m", "void"), "EOF", "long");
  // For a parameter's name, the record at fault is the parameter itself, not its method.
  EXPECT_EQ(findModelProblem(*other.model.get()).record, &param);
}

// servspec asks for the server road, proxforge for the cache road; each
// refuses what its road cannot carry and writes nothing, and writes what it can.
TEST(ModelRules, EachGeneratorAsksForItsRoad) {
  struct Run {
    const char* plugin;
    // The value returned on refusal.
    int refused;
    const char* message;
  };
  const Run servspec{"servspec", 1, "servspec: SHOPDLL_.idl not written: %s\n"};
  const Run proxforge{"proxforge", 0, "proxforge: Module shop not generated: %s\n"};
  // The name beyond ASCII and the long type are refused only on the server road; the constructor
  // passes both roads. Each of these cases gives both columns as strings, so problem is never
  // null.
  for (const Case* c : {&kCases[2], &kCases[3], &kCases[10]}) {
    for (const Run* run : {&servspec, &proxforge}) {
      SCOPED_TRACE(std::string(run->plugin) + ": " + c->what);
      Shop shop;
      c->apply(shop);
      // The pointers are compared to tell servspec from proxforge: servspec reads the server
      // column, proxforge the cache column.
      const char* problem = run == &servspec ? c->server : c->cache;
      TempDir dir;
      GeneratorRun result = runGenerator(run->plugin, shop.model.get(), dir.path());
      // An empty message means the road carries the model, so only the written files are checked.
      if (*problem) {
        std::string message = run->message;
        message.replace(message.find("%s"), 2, problem);
        EXPECT_EQ(result.result, run->refused);
        EXPECT_EQ(result.err, message);
        EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
      } else {
        EXPECT_FALSE(result.files.empty()) << result.err;
      }
    }
  }
}

// The constraint statements of server IDL hold method names bare.
TEST(ModelRules, ServerIdlRefusesAConstraintWordThatNamesNoMethod) {
  const struct {
    const char* text;
    const char* refusal;
  } cases[] = {
      {"checkA, checkB", ""},
      {"check-A", "class \"Order\": the constraint method \"check-A\" is no method name (ASCII letters, digits and "
                  "\"_\", no digit first, no keyword)"},
      {"1bad", "class \"Order\": the constraint method \"1bad\" is no method name (ASCII letters, digits and \"_\", "
               "no digit first, no keyword)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Shop shop;
    // The constraint text goes into Order's create constraints.
    shop.model.addText(shop.order->createConstraints, c.text);
    TempDir dir;
    GeneratorRun result = runGenerator("servspec", shop.model.get(), dir.path());
    if (*c.refusal) {
      EXPECT_EQ(result.err, std::string("servspec: SHOPDLL_.idl not written: ") + c.refusal + "\n");
      EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
    } else {
      // A passing run writes nothing to the error stream.
      EXPECT_EQ(result.err, "");
      EXPECT_FALSE(result.files.empty());
    }
  }
}

}  // namespace
