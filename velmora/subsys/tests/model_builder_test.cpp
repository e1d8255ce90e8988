// The exchange models the generation commands hand their plug-ins: class order,
// members by flags, forward entries and the parameter texts.
#include "exchange_model_builder.h"
#include "model_dump.h"
#include "subsystem_fixture.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

// Each test starts from an initialized version, so the base subsystems rvbase and qorwglo and
// their classes are loaded before any class file is integrated.
class ModelBuilderTest : public SubsystemTest {
protected:
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
  }
  // Looks the subsystem up by name and dereferences the result unchecked, so it must already be
  // loaded. A nonempty error fails the test, but the model is returned anyway and may be null.
  std::unique_ptr<ExchangeModel> build(const std::string& subsystem, ModelFlags flags) {
    std::string error;
    auto model = buildModuleNode(context(), *window->loadedSubsystems->findByName(subsystem), flags, error);
    EXPECT_EQ(error, "");
    return model;
  }
  // Lists begin with a head node whose data is never read, so the walk starts at list->next, and a
  // null list yields no names. With extra set, it reads each TextNode's extra text instead of its
  // text. A null text is recorded as "null", so it stays distinct from an empty one.
  static Names texts(NodeList* list, bool extra = false) {
    Names names;
    for (NodeList* node = list ? list->next : nullptr; node; node = node->next) {
      auto* text = static_cast<TextNode*>(node->data);
      const char* value = extra ? text->extra : text->text;
      names.push_back(value ? value : "null");
    }
    return names;
  }
  // Skips the head node in the same way; a module without classes gives an empty vector.
  static Names classNames(const ModuleNode& module) {
    Names names;
    for (NodeList* node = module.classes ? module.classes->next : nullptr; node; node = node->next)
      names.push_back(static_cast<ClassNode*>(node->data)->name);
    return names;
  }
};

// Expected order traced: A under RVPart comes first, then C and B under A, then D under B. Y
// follows, reached through X of subsystem o, which sits under C. E under ADLink comes last.
// RVPart, ADLink and X belong to other subsystems and are not listed.
TEST_F(ModelBuilderTest, ClassesComeBaseFirstTreeByTreeAndEachOnce) {
  integrate(writeWorkFile("s_.cls", classFile("s", {"D:B", "C:A", "B:A", "A:RVPart", "E:ADLink"})));
  // A tree that leaves the subsystem and comes back: X in other, Y of s below X.
  integrate(writeWorkFile("o_.cls", classFile("o", {"X:C"})));
  {
    // Y belongs to s but has its parent X in o. Linking it to s and under X by hand, then adding
    // it to loadedClasses, lets the builder find it.
    RVMetaClass y(window->versionString.c_str(), "<>Y<:>", 1);
    RVSubsysToMeta(&y, window->loadedSubsystems->findByName("s"), 1);
    RVMetaToMeta(window->loadedClasses->findByName("X"), &y, 1);
    window->loadedClasses->add(&y);
  }
  auto model = build("s", {});
  EXPECT_EQ(classNames(*model->module()), (Names{"A", "C", "B", "D", "Y", "E"}));
  // The module of each parent, for the cache generators to include.
  Names parentModules;
  for (NodeList* node = model->module()->classes->next; node; node = node->next)
    parentModules.push_back(static_cast<ClassNode*>(node->data)->parentModule);
  // A's parent RVPart and E's parent ADLink come from qorwglo, Y's parent X from o, and the other
  // three parents from s itself.
  EXPECT_EQ(parentModules, (Names{"qorwglo", "s", "s", "s", "o", "qorwglo"}));
}

// rvbase holds only ADObject, which has no parent. Its forwards list therefore names only the
// class itself, and its parentModule is an empty string rather than null.
TEST_F(ModelBuilderTest, TheRootClassAndAnEmptySubsystemBuildWithoutFault) {
  auto base = build("rvbase", {});
  EXPECT_EQ(classNames(*base->module()), Names{"ADObject"});
  EXPECT_EQ(texts(base->module()->forwards), Names{"ADObject"}) << "no parent entry for the root";
  EXPECT_STREQ(static_cast<ClassNode*>(base->module()->classes->next->data)->parentModule, "") << "nor a module";

  // A subsystem with no classes yields a null class list but a forwards list that exists and is
  // empty, and both passthru texts null.
  RVSubsystem empty(window->versionString.c_str(), "<>empty<:>", 1);
  window->loadedSubsystems->add(&empty);
  auto model = build("empty", {});
  EXPECT_EQ(model->module()->classes, nullptr);
  ASSERT_NE(model->module()->forwards, nullptr);
  EXPECT_TRUE(isEmpty(model->module()->forwards));
  EXPECT_EQ(model->module()->cacheHeaderPassthru, nullptr);
  EXPECT_EQ(model->module()->serverCodePassthru, nullptr);
}

TEST_F(ModelBuilderTest, FlagsShapeTypesMethodsAndForwardEntries) {
  integrate(writeWorkFile("s_.cls", "Module Name: s_\ns\n"
                                    "    CLASS X||SDLL|RVPart|0|0|||\n"
                                    "        ATTR blob|sequence<octet>|0|\n"
                                    "        REL r||q|Elsewhere|Pair|0||0|0\n"
                                    "        METHOD c|void|65536|\n"
                                    "        METHOD s|void|131072|\n"
                                    "    HPP_PASS \n"));
  // ModelFlags is filled positionally: first all off and zero, then all on with 2. The two builds
  // differ in type texts, in which methods are kept and in the form of the forwards.
  auto cache = build("s", {false, false, 0, false});
  const ClassNode* x = static_cast<ClassNode*>(cache->module()->classes->next->data);
  EXPECT_STREQ(static_cast<AttrNode*>(x->attributes->next->data)->typeName, "sequence<octet>");
  EXPECT_STREQ(static_cast<MethodNode*>(x->methods->next->data)->name, "c");
  // Only method c, whose flags value is 65536, is kept here; s, with 131072, is left out of this
  // build.
  EXPECT_EQ(x->methods->next->next, nullptr);
  EXPECT_EQ(texts(cache->module()->forwards), (Names{"X", "RVPart", "Elsewhere", "Pair"}));
  // Each forward carries a DLL text: SDLL for X, QORWGLO for RVPart, and null for the
  // relationship's Elsewhere and Pair.
  EXPECT_EQ(texts(cache->module()->forwards, true), (Names{"SDLL", "QORWGLO", "null", "null"}));
  EXPECT_EQ(cache->module()->cacheHeaderPassthru, nullptr) << "a blank text is no passthru";

  auto cls = build("s", {true, true, 2, true});
  x = static_cast<ClassNode*>(cls->module()->classes->next->data);
  // In this build the IDL sequence type is rewritten into a C++ sequence type name carrying a
  // bracketed comment.
  EXPECT_STREQ(static_cast<AttrNode*>(x->attributes->next->data)->typeName, "/* seq<         0> */ _IDL_SEQUENCE_octet");
  EXPECT_NE(x->methods->next->next, nullptr);
  // Forwards become declaration texts here, and X, the subsystem's own class, gets a second one
  // for _X.
  EXPECT_EQ(texts(cls->module()->forwards),
            (Names{"class X;\n", "class _X;\n", "class RVPart;\n", "class Elsewhere;\n", "class Pair;\n"}));
}

TEST_F(ModelBuilderTest, ParameterTextsBecomeParameters) {
  struct Case {
    std::string text;
    std::string dump;
  };
  // Each dump entry is type/name/mask. The mask is 64 for a pointer, 128 for a reference and 0
  // otherwise. Only one "*" stays in the type even for "**", inner spacing of the type is kept,
  // and the name is empty when none is given.
  const Case cases[] = {
      {"int * a, char& b", "int*/a/64 char/b/128"},
      {"Foo **p", "Foo*/p/64"},
      {"unsigned long value, const char* note", "unsigned long/value/0 const char*/note/64"},
      {"unsigned  short & count,const Foo **p ", "unsigned  short/count/128 const Foo*/p/64"},
      {"int*a, char&b", "int*/a/64 char/b/128"},
      {"int, long*", "int//0 long*//64"},
      // A last word that belongs to a built-in type names no parameter.
      {"unsigned long", "unsigned long//0"},
      {"unsigned long, long, signed char ", "unsigned long//0 long//0 signed char//0"},
      {"unsigned long value, unsigned long, long, const char* note",
       "unsigned long/value/0 unsigned long//0 long//0 const char*/note/64"},
      {"long double&", "long double//128"},
      {"const char, unsigned long long, signed char*", "const char//0 unsigned long long//0 signed char*//64"},
      // A word of a built-in type after a whole type, or after "*" or "&", is a name: a class file may hold such names.
      {"short * octet, long& double", "short*/octet/64 long/double/128"},
      {"unsigned short string, Part boolean, long double int", "unsigned short/string/0 Part/boolean/0 long double/int/0"},
      {" unsigned long value , const char* note ", "unsigned long/value/0 const char*/note/64"},  // as typed
      {"", ""},
      {",, ", ""},
  };
  for (const Case& c : cases) {
    NodeList* params = nullptr;
    std::string error;
    // Fills params with a head-node list or leaves it null. Empty or comma-only text dumps to
    // nothing either way. The error text is not checked.
    parseMethodParameters(c.text, params, error);
    std::string dump;
    for (NodeList* node = params ? params->next : nullptr; node; node = node->next) {
      auto* param = static_cast<MethodParamNode*>(node->data);
      dump += (dump.empty() ? "" : " ") + std::string(param->typeName) + "/" + param->name + "/" + std::to_string(param->mask);
    }
    EXPECT_EQ(dump, c.dump) << c.text;
    // Only a list that was actually made is freed.
    if (params) deleteList(params);
  }
}

// A 250-character attribute type is too long for the model. The build then returns null and
// reports the type itself as the error, so no plug-in receives a model.
TEST_F(ModelBuilderTest, ANameTooLongForTheModelRefusesTheGeneration) {
  integrate(writeWorkFile("s_.cls", classFile("s", {"X:RVPart"})));
  RVAttribute attribute(window->versionString.c_str(), ADObject::defaultObjID(), 1);
  std::string type(250, 't');
  attribute->_set_attribType(type.data(), SET_CHANGE_FLAG);
  RVMetaToAttribs(window->loadedClasses->findByName("X"), &attribute, 1);
  std::string error;
  EXPECT_EQ(buildModuleNode(context(), *window->loadedSubsystems->findByName("s"), {}, error), nullptr);
  EXPECT_EQ(error, type);
}

}  // namespace
