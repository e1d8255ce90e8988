// The shared model check: what it refuses, in whole models and in single
// fields, and that every generator plug-in refuses such a model with the
// check's message and writes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "generator_run.h"
#include "model_check.h"
#include "model_records.h"
#include "test_model.h"
#include "testing/test_files.h"

namespace {

using testing_support::TempDir;

// Customer and Order, both parts, linked by CustomerOrders; Order has a
// method that overrides one of Customer's.
void buildShop(TestModel& model) {
  // Customer derives from a kernel part. Several faults below rely on its attribute "name" and its
  // method "recalc".
  ClassNode& customer = model.addClass("Customer", "RVPart", "SHOPDLL");
  model.addAttribute(customer, "name", "string");
  model.addRelationship(customer, "orders", "customer", "Order", "CustomerOrders", 0x2000);
  model.addMethod(customer, "recalc", "void", 0x10000);
  // Order derives from Customer, so Customer's members count as its ancestor's: a member named
  // "name" added to Order meets Customer's attribute.
  ClassNode& order = model.addClass("Order", "Customer", "SHOPDLL");
  model.addAttribute(order, "total", "long");
  model.addRelationship(order, "customer", "orders", "Customer", "CustomerOrders", 0x4000);
  model.addMethod(order, "recalc", "void", 0x10000 | 0x800);
  // The link's ends name the same relationships and end classes as the two relationships above, so
  // the shop holds no fault until one is applied.
  ClassNode& link = model.addClass("CustomerOrders", "ADLink", "SHOPDLL");
  model.setEnd(link, true, "source", "orders", "Customer", 0x2800);
  model.setEnd(link, false, "target", "customer", "Order", 0x4000);
}

// Index 0 gives the first entry after the head; the list must hold more than index entries.
template <typename Record>
Record& nth(NodeList* list, int index) {
  NodeList* node = list->next;
  while (index-- > 0) node = node->next;
  return *static_cast<Record*>(node->data);
}
// Indexes follow the order in which buildShop adds classes: 0 is Customer, 1 is Order, 2 is
// CustomerOrders.
ClassNode& classAt(ModuleNode* module, int index) { return nth<ClassNode>(module->classes, index); }

struct Fault {
  // The label shown by SCOPED_TRACE.
  const char* what;
  // A change that makes the shop break one rule.
  std::function<void(TestModel&)> apply;
  // The expected message, without the rule text that EachFaultIsNamedWithItsClassMemberAndRule
  // appends to messages about a taken name.
  const char* problem;
};

// Messages about a name already taken end in "; " followed by the member name rule; the tests
// build that ending once here.
const std::string kRule = std::string("; ") + kMemberNameRule;

// Later tests pick entries by index (0, 5, 9 and 14), so appending is harmless but reordering is
// not.
const Fault kFaults[] = {
    {"a second attribute of the same name",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 0), "name", "long"); },
     "class \"Customer\", attribute \"name\": the name is the name of the attribute \"name\" of class \"Customer\" "
     "already"},
    {"a second method of the same name", [](TestModel& m) { m.addMethod(classAt(m.get(), 0), "recalc", "void"); },
     "class \"Customer\", method \"recalc\": the name is the name of the method \"recalc\" of class \"Customer\" "
     "already"},
    {"an attribute named like a relationship",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 1), "customer", "long"); },
     "class \"Order\", relationship \"customer\": the name is the name of the attribute \"customer\" of class "
     "\"Order\" already"},
    {"an attribute named like an ancestor's",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 1), "name", "long"); },
     "class \"Order\", attribute \"name\": the name is the name of the attribute \"name\" of class \"Customer\" "
     "already"},
    {"an overloaded method of one character, which the code names without it",
     [](TestModel& m) { m.addMethod(classAt(m.get(), 0), "p", "void", 0x1000); },
     "class \"Customer\", method \"p\": the name has a single character, and an overloaded or trimmed method is "
     "declared in code without its name's last character, which would leave it no name"},
    {"an attribute named like a member of a kernel part",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 1), "adName", "string"); },
     "class \"Order\", attribute \"adName\": the name is the name of the member \"adName\" of the kernel's class "
     "\"RVPart\" already"},
    {"a relationship named like a member every class has",
     [](TestModel& m) { std::strcpy(nth<RelNode>(classAt(m.get(), 0).relationships, 0).name, "whoAmI"); },
     "class \"Customer\", relationship \"whoAmI\": the name is the name of the member \"whoAmI\" of the kernel's "
     "class \"ADObject\" already"},
    {"a member named like its class",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 1), "Order", "long"); },
     "class \"Order\", attribute \"Order\": the name is the name of its class"},
    {"an empty inverse name",
     [](TestModel& m) { nth<RelNode>(classAt(m.get(), 0).relationships, 0).inverseName[0] = '\0'; },
     "class \"Customer\", relationship \"orders\": the inverse name is missing"},
    {"an inverse name that is not a name",
     [](TestModel& m) { std::strcpy(nth<RelNode>(classAt(m.get(), 0).relationships, 0).inverseName, "my inv"); },
     "class \"Customer\", relationship \"orders\": the inverse name \"my inv\" is not a C++ identifier"},
    {"an empty return class",
     [](TestModel& m) { nth<RelNode>(classAt(m.get(), 0).relationships, 0).typeName[0] = '\0'; },
     "class \"Customer\", relationship \"orders\": the return class is missing"},
    {"an empty relationship class",
     [](TestModel& m) { nth<RelNode>(classAt(m.get(), 0).relationships, 0).relClassName[0] = '\0'; },
     "class \"Customer\", relationship \"orders\": the relationship class is missing"},
    {"an inverse the class at the far end does not have",
     [](TestModel& m) { std::strcpy(nth<RelNode>(classAt(m.get(), 0).relationships, 0).inverseName, "buyer"); },
     "class \"Customer\", relationship \"orders\": the inverse name \"buyer\" names no relationship of class "
     "\"Order\""},
    {"a relationship class that is none",
     [](TestModel& m) { std::strcpy(nth<RelNode>(classAt(m.get(), 0).relationships, 0).relClassName, "Order"); },
     "class \"Customer\", relationship \"orders\": the relationship class \"Order\" is not a relationship class"},
    {"a relationship class with one end",
     [](TestModel& m) {
       // Removing the target end leaves the link class with only its source end.
       ClassNode& link = classAt(m.get(), 2);
       freeRelNode(link.targetEnd);
       // Clearing the pointer keeps the model from holding the freed record when it is checked and
       // later freed.
       link.targetEnd = nullptr;
     },
     "class \"CustomerOrders\": a relationship class needs both a source and a target end"},
    {"a relationship class under a kernel class that is no link",
     [](TestModel& m) { std::strcpy(classAt(m.get(), 2).parentName, "RVPart"); },
     "class \"CustomerOrders\": a relationship class derives from \"ADLink\", but its ancestors end at \"RVPart\""},
    {"a relationship class under a class of the module that is no link",
     [](TestModel& m) { std::strcpy(classAt(m.get(), 2).parentName, "Customer"); },
     "class \"CustomerOrders\": a relationship class derives from \"ADLink\", but its ancestors end at \"RVPart\""},
    {"an end without its class", [](TestModel& m) { classAt(m.get(), 2).sourceEnd->relClassName[0] = '\0'; },
     "class \"CustomerOrders\", source end \"source\": the relationship class is missing"},
    {"an attribute named like another class of the module",
     [](TestModel& m) { m.addAttribute(classAt(m.get(), 0), "Order", "long"); },
     "class \"Customer\", attribute \"Order\": the name is the name of the class \"Order\" of its module, which the "
     "member would hide in the code of the class that holds it"},
    {"a relationship named like a relationship class of the module",
     [](TestModel& m) { std::strcpy(nth<RelNode>(classAt(m.get(), 0).relationships, 0).name, "CustomerOrders"); },
     "class \"Customer\", relationship \"CustomerOrders\": the name is the name of the class \"CustomerOrders\" of "
     "its module, which the member would hide in the code of the class that holds it"},
    {"a method named like another class of the module, though marked Constructor",
     [](TestModel& m) { m.addMethod(classAt(m.get(), 1), "Customer", "void", 0x10000 | 0x2000); },
     "class \"Order\", method \"Customer\": the name is the name of the class \"Customer\" of its module, which "
     "the member would hide in the code of the class that holds it"},
};

TEST(ModelCheck, CacheCodeNamesOnlyDeclaredClasses) {
  TestModel model("shop");
  buildShop(model);
  EXPECT_EQ(undeclaredClassProblem(*model.get()), "");
  // "Missing" is neither a class of the module nor named by a forward record, which is the only
  // case in which the check speaks.
  std::strcpy(nth<RelNode>(classAt(model.get(), 0).relationships, 0).typeName, "Missing");
  EXPECT_EQ(undeclaredClassProblem(*model.get()),
            "class \"Customer\", relationship \"orders\": the class \"Missing\" to which it leads is neither a class "
            "of the module nor declared by a forward record");
}

// The untouched shop passes the full check, so each fault alone accounts for any message.
TEST(ModelCheck, ASoundModelPasses) {
  TestModel model("shop");
  buildShop(model);
  EXPECT_EQ(modelProblem(*model.get()), "");
}

// A relationship class may derive from ADLink through a link of its module,
// or from another module's class, which the module cannot see into.
TEST(ModelCheck, ARelationshipClassMayDeriveFromALinkOrFromAnotherModulesClass) {
  // Tagging is a link class of the module. OtherLink names no class of the module, so the check
  // cannot follow its ancestors and lets it pass.
  for (const char* parent : {"Tagging", "OtherLink"}) {
    SCOPED_TRACE(parent);
    TestModel model("shop");
    buildShop(model);
    // Tagging is added last, at index 3, so classAt(2) is still CustomerOrders.
    model.addClass("Tagging", "ADLink", "SHOPDLL");
    std::strcpy(classAt(model.get(), 2).parentName, parent);
    EXPECT_EQ(modelProblem(*model.get()), "");
  }
}

TEST(ModelCheck, EachFaultIsNamedWithItsClassMemberAndRule) {
  for (const Fault& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    TestModel model("shop");
    buildShop(model);
    // Some faults add records through the TestModel and others edit fields in place, so apply
    // takes the TestModel rather than the module.
    fault.apply(model);
    std::string expected = fault.problem;
    // " already" has 8 characters, so the first test holds when the message ends with it. For
    // example, the first fault's message ends "already" and gets "; " plus the rule, while "the
    // inverse name is missing" stays as it is.
    if (expected.find(" already") == expected.size() - 8 || expected.ends_with("its class")) expected += kRule;
    EXPECT_EQ(modelProblem(*model.get()), expected);
  }
}

TEST(ModelCheck, OneFieldIsCheckedAsTheWholeModelIs) {
  // A name may take the 199 characters the model holds, and one more is refused. A C++ keyword
  // such as "class" counts as no identifier.
  EXPECT_EQ(modelNameProblem("total"), "");
  EXPECT_EQ(modelNameProblem(""), "is missing");
  EXPECT_EQ(modelNameProblem("my inv"), "is not a C++ identifier");
  EXPECT_EQ(modelNameProblem("class"), "is not a C++ identifier");
  EXPECT_EQ(modelNameProblem(std::string(199, 'a')), "");
  EXPECT_EQ(modelNameProblem(std::string(200, 'a')), "is longer than the 199 characters the model holds");

  // A module name must start with a letter or "_" and go on with letters, digits and "_". "CLASS"
  // fits that pattern but is refused because the class-file format uses it as a keyword.
  EXPECT_EQ(generatedModuleNameProblem("shop"), "");
  EXPECT_EQ(generatedModuleNameProblem(""), "is missing");
  EXPECT_EQ(generatedModuleNameProblem("my shop"), "is not made of letters, digits and \"_\" beginning with a letter or \"_\"");
  EXPECT_EQ(generatedModuleNameProblem("2shop"), "is not made of letters, digits and \"_\" beginning with a letter or \"_\"");
  EXPECT_EQ(generatedModuleNameProblem("CLASS"), "is a keyword of the class-file format");
  EXPECT_EQ(generatedModuleNameProblem(std::string(200, 's')), "is longer than the 199 characters the model holds");

  // The third argument lists the far class's relationships. The match is case-sensitive, so
  // "Buyer" does not answer for "buyer", and an empty list refuses every name.
  EXPECT_EQ(inverseNameProblem("customer", "Order", {"lines", "customer"}), "");
  for (const std::vector<std::string>& relationships : {std::vector<std::string>{"lines", "Buyer"}, {}})
    EXPECT_EQ(inverseNameProblem("buyer", "Order", relationships),
              "the inverse name \"buyer\" names no relationship of class \"Order\"");

  // The ancestor list begins with Customer and ends at the kernel's ADObject. The two pushes add
  // Customer's own members, so the names taken are the kernel's plus Customer's.
  std::vector<TakenMemberName> taken = kernelMembers({"Customer", "RVPart", "ADAnnotatedObject", "ADObject"});
  taken.push_back({"name", MemberKind::Attribute, "Customer"});
  taken.push_back({"recalc", MemberKind::Method, "Customer"});
  EXPECT_EQ(memberNameProblem("total", MemberKind::Attribute, false, "Order", taken), "");
  // A method may not take an inherited attribute's name, whatever its Override argument.
  EXPECT_EQ(memberNameProblem("name", MemberKind::Method, false, "Order", taken),
            "is the name of the attribute \"name\" of class \"Customer\" already");
  // Each kernel class on the ancestor list brings its members: "component" from RVPart, and
  // "pAnnotationText" below from ADAnnotatedObject.
  EXPECT_EQ(memberNameProblem("component", MemberKind::Attribute, false, "Order", taken),
            "is the name of the member \"component\" of the kernel's class \"RVPart\" already");
  EXPECT_EQ(memberNameProblem("pAnnotationText", MemberKind::Relationship, false, "Order", taken),
            "is the name of the member \"pAnnotationText\" of the kernel's class \"ADAnnotatedObject\" already");
  // A method named like an inherited method passes whether the fourth argument is true or false.
  EXPECT_EQ(memberNameProblem("recalc", MemberKind::Method, true, "Order", taken), "");
  EXPECT_EQ(memberNameProblem("recalc", MemberKind::Method, false, "Order", taken), "")
      << "a method redefines or hides an ancestor's of its name without the Override mark too";
  // A kernel method's name stays refused even when the fourth argument is true.
  EXPECT_EQ(memberNameProblem("whoAmI", MemberKind::Method, true, "Order", taken),
            "is the name of the member \"whoAmI\" of the kernel's class \"ADObject\" already, which no member may "
            "take, not even a method marked Override")
      << "the kernel's methods are not overridden from the model";
  // When the class checked is Customer itself, its own "recalc" is no ancestor's, so the same name
  // is a duplicate.
  EXPECT_EQ(memberNameProblem("recalc", MemberKind::Method, true, "Customer", taken),
            "is the name of the method \"recalc\" of class \"Customer\" already")
      << "a method overrides only what the class inherits";

  // An overloaded or trimmed method's name is shorter in code: it may meet
  // other methods' names, being their overload, but no attribute's and no
  // kernel method's.
  EXPECT_EQ(methodCodeName("sizeX", 0x1000), "size");
  // Under 0x1000 or 0x100 the code name drops the last character. Under 0x10000 the result is
  // empty rather than the full name.
  EXPECT_EQ(methodCodeName("sizeX", 0x100), "size");
  EXPECT_EQ(methodCodeName("sizeX", 0x10000), "");
  // A name of one character is refused under the two flags that shorten it, because dropping a
  // character would leave nothing. "pq" becomes "p" and passes.
  EXPECT_NE(methodCodeNameProblem("p", 0x1000), "");
  EXPECT_NE(methodCodeNameProblem("p", 0x100), "");
  EXPECT_EQ(methodCodeNameProblem("p", 0x10000), "");
  EXPECT_EQ(methodCodeNameProblem("pq", 0x1000), "");
  // The fifth field gives countX its code name "count", so the names taken include both "countX"
  // and "count".
  taken.push_back({"countX", MemberKind::Method, "Customer", false, "count"});
  // An attribute may not take a method's shortened code name.
  EXPECT_EQ(memberNameProblem("count", MemberKind::Attribute, false, "Order", taken),
            "is the name that the method \"countX\" of class \"Customer\" has in code, without its last character, "
            "already");
  // A method may take it, as another overload of the same code name.
  EXPECT_EQ(memberNameProblem("count", MemberKind::Method, false, "Order", taken), "");
  // The sixth argument is the checked member's own code name: "nameX" in code is "name", which
  // Customer's attribute holds.
  EXPECT_EQ(memberNameProblem("nameX", MemberKind::Method, false, "Order", taken, "name"),
            "is, without its last character as the code declares it, the name of the attribute \"name\" of class "
            "\"Customer\" already");
  // "recalcX" shortened to "recalc" meets only Customer's method of that name, which it overloads.
  EXPECT_EQ(memberNameProblem("recalcX", MemberKind::Method, false, "Order", taken, "recalc"), "");
  // A kernel member stays refused through the shortened name too, even when the fourth argument is
  // true.
  EXPECT_EQ(memberNameProblem("clearChangeBitsX", MemberKind::Method, true, "Order", taken, "clearChangeBits"),
            "is, without its last character as the code declares it, the name of the member \"clearChangeBits\" of "
            "the kernel's class \"ADObject\" already");
  // The shortened name "Order" is the checked class's own name.
  EXPECT_EQ(memberNameProblem("OrderX", MemberKind::Method, false, "Order", taken, "Order"),
            "is, without its last character, the name of its class");
  // A true fourth argument does not let a method take an inherited attribute's name.
  EXPECT_EQ(memberNameProblem("name", MemberKind::Method, true, "Order", taken),
            "is the name of the attribute \"name\" of class \"Customer\" already");
  // Without a kernel part among the ancestors, a part's members are free.
  EXPECT_EQ(memberNameProblem("adName", MemberKind::Attribute, false, "Order", kernelMembers({"ADObject"})), "");
  // With an empty list of taken names, only the class-name rule can speak. A method may take its
  // class's name only when the seventh argument is true, and an attribute may not even then.
  EXPECT_EQ(memberNameProblem("Order", MemberKind::Method, false, "Order", {}),
            "is the name of its class, which only its constructor (a method marked Constructor) may take");
  EXPECT_EQ(memberNameProblem("Order", MemberKind::Method, false, "Order", {}, {}, true), "");
  EXPECT_EQ(memberNameProblem("Order", MemberKind::Attribute, false, "Order", {}, {}, true), "is the name of its class");
}

// Each generator: what it returns and what it says ("%s" stands for the problem).
struct Generator {
  const char* plugin;
  // The value returned on refusal.
  int result;
  const char* message;
};

// The class-file writer is no code generator: it writes what its format
// holds (see the tabwright tests).
TEST(ModelCheck, EveryGeneratorRefusesWhatTheCheckRefusesAndWritesNothing) {
  // tabwright is left out; the comment above this test gives the reason.
  const Generator generators[] = {
      {"proxforge", 0, "proxforge: Module shop not generated: %s\n"},
      {"ifacespec", 1, "ifacespec: shop_.idl not written: %s\n"},
      {"servspec", 1, "servspec: SHOPDLL_.idl not written: %s\n"},
  };
  for (const Generator& generator : generators) {
    // These pick a duplicate attribute, a kernel part's member, an inverse name that is no
    // identifier, and a relationship class with one end. Together they cover member names,
    // relationship fields and link classes.
    for (const Fault* fault : {&kFaults[0], &kFaults[5], &kFaults[9], &kFaults[14]}) {
      SCOPED_TRACE(std::string(generator.plugin) + ": " + fault->what);
      TestModel model("shop");
      buildShop(model);
      fault->apply(model);
      // The expected message is taken from modelProblem itself, so it carries any rule ending.
      std::string problem = modelProblem(*model.get());
      // An ASSERT ends the whole test if a fault goes unnoticed, before "%s" would be replaced by
      // nothing.
      ASSERT_FALSE(problem.empty());
      TempDir dir;
      GeneratorRun run = runGenerator(generator.plugin, model.get(), dir.path());
      std::string message = generator.message;
      message.replace(message.find("%s"), 2, problem);
      EXPECT_EQ(run.result, generator.result);
      EXPECT_EQ(run.err, message);
      // A refusing run leaves the output folder empty.
      EXPECT_TRUE(testing_support::listFolder(dir.path()).empty());
    }
  }
}

TEST(ModelCheck, EveryGeneratorWritesTheSoundModel) {
  for (const char* plugin : {"proxforge", "tabwright", "ifacespec", "servspec"}) {
    SCOPED_TRACE(plugin);
    TestModel model("shop");
    buildShop(model);
    TempDir dir;
    GeneratorRun run = runGenerator(plugin, model.get(), dir.path());
    // The sound shop is written by every plug-in, tabwright included.
    EXPECT_NE(run.result, 0);
    EXPECT_FALSE(run.files.empty()) << run.err;
  }
}

}  // namespace
