// Class files into the editor: the subsystem, classes, members and links they
// become, the refusals that leave the editor as it was, and the base subsystem
// whose file starts the editor afresh.
#include <QApplication>

#include "class_file_integration.h"
#include "class_settings_notebook.h"
#include "class_view.h"
#include "model_walks.h"
#include "template_window.h"
#include "subsystem_fixture.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

// Adds lookups that throw std::logic_error with the name they looked for. A class or member that
// is not there then fails the test by name, instead of crashing on a null handle.
class ClassFileTest : public SubsystemTest {
protected:
  // Searches the window's loaded-class list by exact name and hands back a reference into that
  // list. It throws rather than returning null, so callers can chain member calls on the result.
  RVMetaClass& loadedClass(const std::string& name) {
    RVMetaClass* found = window->loadedClasses->findByName(name);
    if (!found) throw std::logic_error("not loaded: " + name);
    return *found;
  }
  // Walks the member list in order and returns a copy of the first handle whose adName text equals
  // name. Attributes, methods and relationships all use this one template. It throws when nothing
  // matches.
  template <class Member>
  static Member named(const std::vector<Member>& members, const std::string& name) {
    for (const Member& member : members)
      if (textOf(member->_get_adName()) == name) return member;
    throw std::logic_error("no member " + name);
  }
};

TEST_F(ClassFileTest, TheExampleShopBecomesASubsystemOverTheBaseSubsystems) {
  initializeVersion();
  // A null result means the file was refused, so the test stops before dereferencing it.
  RVSubsystem* shop = integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ((*shop)->accessName(), "shop");
  // The component is not read from the file: it must equal the window's own component string.
  EXPECT_STREQ((*shop)->_get_subsystemDll(), "zacshop");
  EXPECT_STREQ((*shop)->_get_component(), window->componentString.c_str());
  Names classes;
  for (const RVMetaClass& metaClass : classesOf(*shop)) classes.push_back(nameOf(metaClass));
  EXPECT_EQ(classes, (Names{"Customer", "Order", "Product", "CustomerOrders", "OrderLine"}));
  std::vector<RVSubsystem> dependsOn = dependsOnOf(*shop);
  ASSERT_EQ(dependsOn.size(), 1u) << "RVPart and ADLink lie in one subsystem: one dependency";
  EXPECT_EQ(nameOf(dependsOn[0]), "qorwglo");
  // Integration also adds a node to the class view for each new class, so the view is checked as
  // well as the model lists.
  EXPECT_NE(window->classView().nodes().findByName("OrderLine"), nullptr);

  RVMetaClass& order = loadedClass("Order");
  EXPECT_EQ(nameOf(parentOf(order)), "RVPart");
  EXPECT_STREQ(descriptionOf(*order), "An order of products, placed by one customer.");
  RVAttribute note = named(attributesOf(order), "note");
  EXPECT_STREQ(note->_get_attribType(), "sequence<octet>");
  RVMethod addLine = named(methodsOf(order), "addLine");
  // The parameters are held as one string: each is written as its type then its name, and they are
  // joined with ", ".
  EXPECT_STREQ(addLine->_get_methodParms(), "Product* product, long quantity");
  RVMethod ship = named(methodsOf(order), "ship");
  // A description that spans lines keeps its line break as "\n" in the stored text.
  EXPECT_STREQ(descriptionOf(*ship), "Marks the order shipped\nand notes the date.");

  // The relationship classes' ends carry the cardinalities, which the relationships take.
  RVRelationship orders = named(relationshipsOf(loadedClass("Customer")), "orders");
  // The cardinality is held twice, as relCard and as the card bits of attrMask. Both are checked,
  // because either one alone could be right while the other is wrong.
  EXPECT_EQ(orders->_get_relCard(), RELCARD_ONE_TO_MANY);
  EXPECT_EQ(orders->_get_attrMask() & RM_CARDMASK, RM_CARD_1N);
  RVRelationship customer = named(relationshipsOf(order), "customer");
  EXPECT_EQ(customer->_get_relCard(), RELCARD_MANY_TO_ONE);
  // endsOf yields the link class's source end, then its target end. Each end names the class it
  // sits on and the relationship attribute there.
  std::vector<RVSrcTgtAttr> ends = endsOf(loadedClass("CustomerOrders"));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_STREQ(ends[0]->_get_relClass(), "Customer");
  EXPECT_STREQ(ends[0]->_get_attribSrcTgt(), "orders");
  EXPECT_EQ(ends[0]->_get_relCard(), RELCARD_ONE_TO_MANY);
  EXPECT_STREQ(ends[1]->_get_relClass(), "Order");

  RVMetaClass& first = loadedClass("Customer");
  // The header pass text lands on Customer, the first class of the file. The code pass text is
  // expected on Order and not on Customer.
  EXPECT_STREQ(first->_get_cHppPassText(), "#include <time.h>\n#define SHOP_VERSION \"1.0\"\ntypedef double ShopMoney;");
  EXPECT_STREQ(first->_get_cCppPassText(), "");
  EXPECT_STREQ(order->_get_cCppPassText(), "static const char* shopName = \"shop\";\nint orderCounter = 0;");
}

TEST_F(ClassFileTest, ConstraintsPrototypesAndLimitsGoWhereTheNotebookEditsThem) {
  initializeVersion();
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  RVMetaClass& customer = loadedClass("Customer");
  Names constraints;
  for (const RVClassConstraint& constraint : classConstraintsOf(customer))
    constraints.push_back(std::to_string(constraint->_get_constraintMask()) + " " + constraint->_get_methodNames());
  EXPECT_EQ(constraints, (Names{"1 checkCustomerNo, checkEmail", "2 refuseWithOpenOrders"}));

  std::vector<RVAttrConstraint> updates = attributeConstraintsOf(loadedClass("Order"));
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_STREQ(updates[0]->_get_methodNames(), "checkNumber");
  EXPECT_STREQ(constrainedAttributeOf(updates[0])->_get_adName(), "number");
  // The prototype is kept whole, semicolon included, as the description of the attribute
  // constraint.
  EXPECT_STREQ(descriptionOf(*updates[0]), "int checkNumber(long value);") << "the prototype describes it";

  std::vector<RVSrcTgtAttr> ends = endsOf(loadedClass("CustomerOrders"));
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(std::make_pair(ends[0]->_get_minValue(), ends[0]->_get_maxValue()), std::make_pair(0, 1));
  EXPECT_EQ(std::make_pair(ends[1]->_get_minValue(), ends[1]->_get_maxValue()), std::make_pair(0, -1));

  // Order's notebook shows them on its Constraints and Attr. Constraints pages.
  window->operations().openSettingsNotebook(node("Order"));
  // The notebook opens as a top-level window of its own, so every top-level widget is searched for
  // it. The isClosed test passes over any notebook that is already closed.
  ClassSettingsNotebook* notebook = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* found = dynamic_cast<ClassSettingsNotebook*>(vantri::windowOf(widget)); found && !found->isClosed())
      notebook = found;
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(notebook->page(5).entryField(kCreateMethodsField).text(), "checkNumber");
  EXPECT_EQ(notebook->page(5).entryField(kDeleteMethodsField).text(), "");
  vantri::ListBox& attributeConstraints = notebook->page(6).listBox(kConstrainedAttributesList);
  ASSERT_EQ(attributeConstraints.count(), 1);
  EXPECT_EQ(attributeConstraints.itemText(0), "number");
  // Closing and then processing events lets the close be handled before the test ends.
  notebook->close();
  QApplication::processEvents();
}

TEST_F(ClassFileTest, WhatTheMetaModelCannotHoldIsNamedInOneMessage) {
  initializeVersion();
  // Plain fits the meta model: its prototype follows an UPDTCON line. Rich carries everything the
  // model drops: an extra name, an extra text and a finalize function in its CLASS line, index
  // lines on b and d, and a prototype on c with no constraint before it.
  std::string file = writeWorkFile("kept_.cls", "Module Name: kept_\nkept\n"
                                                "    CLASS Plain|||RVPart|0|0|||\n"
                                                "        ATTR a|long|0|\n"
                                                "            UPDTCON check\n"
                                                "            CONPROTO int check(long);\n"
                                                "    CLASS Rich|Alias||RVPart|0|0||more|finish\n"
                                                "        ATTR b|long|0|\n"
                                                "            ADINDEXPATH b\n"
                                                "        ATTR c|long|0|\n"
                                                "            CONPROTO int lonely(long);\n"
                                                "        ATTR d|long|0|\n"
                                                "            ADINDEX byD\n");
  driver.clearMessages();
  integrate(file);
  // All the dropped fields are reported together in the single message 87. The items follow the
  // class, then the order of Rich's attributes.
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{87});
  EXPECT_EQ(lastInserts(), (Names{file, "kept", "Rich: extra name Alias, extra text, finalize function finish, "
                                                "index texts of b, d, constraint prototypes of c"}));
  // The integration still succeeds, so the box must not carry the wording of a failed load.
  EXPECT_EQ(driver.messages().back().text.find("Unable to load"), std::string::npos) << driver.messages().back().text;
}

TEST_F(ClassFileTest, AMalformedLineIsShownWithFileLineAndReason) {
  initializeVersion();
  std::string file = writeWorkFile("broken_.cls", "Module Name: broken_\nbroken\n    CLASS A|||RVPart|0|0|||\n"
                                                  "            METHOD_PARAM p|long|0\n");
  driver.clearMessages();
  // Going through the menu lets the driver answer the file chooser. The command itself returns
  // true, and the refusal shows only as message 88.
  driver.chooseFileNext(file);
  EXPECT_TRUE(command(kIntegrateClsCommand));
  ASSERT_EQ(driver.messageNumbers(), std::vector<int>{88});
  EXPECT_EQ(driver.messages().back().text,
            "The class file " + file + " cannot be read:\n" + file + ":4: METHOD_PARAM line before any METHOD line");
}

TEST_F(ClassFileTest, ValuesTakenFromTheFile) {
  initializeVersion();
  std::string file = writeWorkFile("geometry_.cls",
                                   "Module Name: geometry_\nGeometry\n"
                                   "    CLASS Shape|||RVPart|0|0|||\n"
                                   "        ATTR blob|/* seq<         0> */ _IDL_SEQUENCE_octet|0|\n"
                                   "        METHOD area|double|4|\n"
                                   "            METHOD_PARAM a|int*|64\n"
                                   "            METHOD_PARAM b|char|128\n"
                                   "        METHOD serverOnly|void|131072|\n"
                                   "    CLASS Pair|||ADLink|1|0|||\n"
                                   "        SRCREL source|x||Shape*|Shape|8192||0|0\n"
                                   "        TGTREL target|y||Shape*|Shape|12288||0|0\n"
                                   "    HPP_PASS A\n    HPP_PASS B\n");
  RVSubsystem* geometry = integrate(file);
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ((*geometry)->accessName(), "geometry") << "the module name in lower case";
  EXPECT_STREQ((*geometry)->_get_subsystemDll(), "zacgeom");
  RVMetaClass& shape = loadedClass("Shape");
  // The C form of the octet sequence, with its leading comment, comes out in the same IDL spelling
  // that the shop's note attribute has.
  EXPECT_STREQ(named(attributesOf(shape), "blob")->_get_attribType(), "sequence<octet>");
  RVMethod area = named(methodsOf(shape), "area");
  // The stored mask is not the file's 4: 0x10000 is set as well. serverOnly's 131072 is expected
  // to equal MM_SERVER with nothing added.
  EXPECT_EQ(area->_get_attrMask(), 0x10004u);
  // The parameter flags change how a type is written. int* with 64 stays "int* a", while char with
  // 128 becomes "char& b".
  EXPECT_STREQ(area->_get_methodParms(), "int* a, char& b");
  EXPECT_EQ(named(methodsOf(shape), "serverOnly")->_get_attrMask(), MM_SERVER);
  EXPECT_STREQ(shape->_get_cHppPassText(), "A\nB");
  RVMetaClass& pair = loadedClass("Pair");
  // The class line names ADLink with 1 in the field after it, where the other classes have 0. That
  // makes Pair a relationship class both by mask and by its C++ type.
  EXPECT_EQ(pair->_get_attrMask(), CM_RELCLASS);
  EXPECT_NE(dynamic_cast<_RVRelMetaClass*>(*pair), nullptr);
  std::vector<RVSrcTgtAttr> ends = endsOf(pair);
  ASSERT_EQ(ends.size(), 2u);
  // The source end's 8192 (0x2000) gives one to many.
  EXPECT_EQ(ends[0]->_get_relCard(), RELCARD_ONE_TO_MANY);
  EXPECT_EQ(ends[1]->_get_relCard(), RELCARD_NONE) << "0x3000 is two cardinalities: none";
}

TEST_F(ClassFileTest, TheCodeTextsOfAOneClassFileWithHeaderTextsAreKept) {
  initializeVersion();
  // With a single class, both the header and the code pass texts go to that class.
  integrate(writeWorkFile("single_.cls", "Module Name: single_\nsingle\n    CLASS One|||RVPart|0|0|||\n"
                                         "    HPP_PASS header\n    CPO_PASS code\n"));
  EXPECT_STREQ(loadedClass("One")->_get_cHppPassText(), "header");
  EXPECT_STREQ(loadedClass("One")->_get_cCppPassText(), "code");
}

TEST_F(ClassFileTest, RefusalsShowTheirMessageAndLeaveTheEditorAsItWas) {
  initializeVersion();
  // Each case gives a file name, its content, the single message expected and that message's
  // inserts. After every refusal, the classes and subsystems must equal what initializeVersion
  // left.
  struct Case {
    std::string file;
    std::string text;
    int message;
    Names inserts;  // a leading "$" stands for the file's path
  };
  // Names compare without case: QorwGlo is refused with 13, which names the loaded spelling.
  // Message 64 names the first class in file order that cannot be rooted, together with its
  // parent: B over Missing, A in the A–B cycle, C entering it, and D after A to C resolved. Names
  // that cannot become code give 70. Reader errors give 88 with a path:line reason. A control
  // character in a type gives 90, and a file that is not there gives 58.
  const Case cases[] = {
      {"case_.cls", classFile("QorwGlo", {"X:RVPart"}), 13, {"qorwglo"}},
      // A class another subsystem holds: named with that subsystem.
      {"dup_.cls", classFile("dup", {"RVPart:ADObject"}), 114, {"RVPart", "qorwglo"}},
      {"twice_.cls", classFile("twice", {"A:RVPart", "A:RVPart"}), 80, {"A"}},
      {"orphan_.cls", classFile("orphan", {"A:RVPart", "B:Missing"}), 64, {"B", "Missing"}},
      {"cycle_.cls", classFile("cycle", {"A:B", "B:A"}), 64, {"A", "B"}},
      {"into_.cls", classFile("into", {"C:A", "A:B", "B:A"}), 64, {"C", "A"}},
      {"later_.cls", classFile("later", {"A:RVPart", "B:A", "C:B", "D:E", "E:D"}), 64, {"D", "E"}},
      {"bad_.cls", classFile("bad", {"A<B:RVPart"}), 70, {"$", "A<B"}},
      {"slash_.cls", classFile("a/b", {"A:RVPart"}), 70, {"$", "a/b"}},
      {"malformed_.cls", "m\nATTR a|long|0|\n", 88, {"$", "$:2: ATTR line before any CLASS line"}},
      {"empty_.cls", "", 88, {"$", "$:1: the module name is missing"}},
      // The reader turns BEL into a line feed: no name or type that becomes code may hold one.
      {"bell_.cls", classFile("bell", {"A\aB:RVPart"}), 70, {"$", "A\nB"}},
      {"type_.cls", classFile("type", {"A:RVPart"}) + "        ATTR x|long\a#include <x>|0|\n", 90,
       {"$", "class \"A\", attribute \"x\": the type \"long\\x0A#include <x>\" holds a control character"}},
      {"", "", 58, {"$"}},
  };
  // This is the baseline every refusal must leave unchanged. An integration that added some
  // classes before refusing would fail the later comparison.
  Names before = loadedClassNames();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.empty() ? "missing file" : c.file);
    // For the empty-name case the path is never written, so integration meets no file at all.
    std::string path = c.file.empty() ? workFile("missing_.cls") : writeWorkFile(c.file, c.text);
    driver.clearMessages();
    EXPECT_EQ(ops().integrateClsFile(path), nullptr);
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    Names inserts = c.inserts;
    // Expands the "$" marker: "$:2: ..." becomes "<path>:2: ...", and a bare "$" becomes the path
    // itself.
    for (std::string& insert : inserts)
      if (insert.rfind("$", 0) == 0) insert = path + insert.substr(1);
    EXPECT_EQ(lastInserts(), inserts);
    EXPECT_EQ(loadedClassNames(), before);
    // initializeVersion leaves exactly rvbase and qorwglo loaded, in that order.
    EXPECT_EQ(loadedSubsystemNames(), (Names{"rvbase", "qorwglo"}));
  }
}

TEST_F(ClassFileTest, ASubsystemStoredInTheVersionIsRefusedWith63) {
  initializeVersion();
  // Clear All empties the editor, so qorwglo is no longer loaded but is still stored. Integrating
  // its default file is then refused with 63, naming the subsystem and the version.
  EXPECT_TRUE(command(kClearAllCommand));
  driver.clearMessages();
  EXPECT_EQ(ops().integrateClsFile(VELM_SOURCE_DIR "/velmora/subsys/data/defglo_.cls"), nullptr);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{63});
  EXPECT_EQ(lastInserts(), (Names{"qorwglo", window->versionString}));
}

TEST_F(ClassFileTest, TheBaseSubsystemsFileDropsEverythingLoadedAndRootsTheView) {
  // alpha brings its own ADObject root, so this test runs without initializeVersion and without
  // the base subsystems.
  integrate(writeWorkFile("alpha_.cls", classFile("alpha", {"ADObject:", "Alpha:ADObject"})));
  // A selection is made first so that its clearing by the base file can be seen.
  window->classView().selectAll();
  // Integrating the rvbase default file drops alpha and its class Alpha. Only ADObject is left,
  // and it becomes the view's root.
  RVSubsystem* base = integrate(VELM_SOURCE_DIR "/velmora/subsys/data/defbase_.cls");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(loadedSubsystemNames(), Names{"rvbase"});
  EXPECT_EQ(loadedClassNames(), Names{"ADObject"});
  EXPECT_EQ(viewNodeNames(), Names{"ADObject"});
  EXPECT_EQ(window->classView().selection().size(), 0u);
  EXPECT_EQ(*window->classView().rootClass(), *window->loadedClasses->findByName("ADObject"));
}

TEST_F(ClassFileTest, AFaultyBaseSubsystemsFileLeavesTheEditorAsItWas) {
  integrate(writeWorkFile("alpha_.cls", classFile("alpha", {"ADObject:", "Alpha:ADObject"})));
  driver.clearMessages();
  // The file names the base subsystem rvbase but holds a class whose parent does not exist. It is
  // refused with 64, and alpha stays the only subsystem loaded.
  EXPECT_EQ(ops().integrateClsFile(writeWorkFile("base_.cls", classFile("rvbase", {"ADObject:", "X:Missing"}))), nullptr);
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{64});
  EXPECT_EQ(loadedSubsystemNames(), Names{"alpha"});
}

TEST_F(ClassFileTest, IntegrationWhenNothingIsLoadedMakesTheLists) {
  RVSubsystem* alone = integrate(writeWorkFile("alone_.cls", classFile("alone", {"ADObject:", "Thing:ADObject"})));
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(loadedClassNames(), (Names{"ADObject", "Thing"}));
  // With no other subsystem loaded, the new one roots itself in its own ADObject and depends on
  // none.
  EXPECT_TRUE(dependsOnOf(*alone).empty());
}

TEST_F(ClassFileTest, WithoutTheReaderOrItsEntryPointNothingHappens) {
  struct Case {
    const char* servedBy;  // the library loaded for "tabreader", or null for none
    int message;
  };
  // In the first case the reader library cannot be found, which gives 14 naming "tabreader". In
  // the second, the tabwright library loads in its place but lacks the reader's entry point, which
  // gives 57.
  for (Case c : {Case{nullptr, 14}, Case{"tabwright", 57}}) {
    SubsystemTools tools;
    const char* servedBy = c.servedBy;
    // Only "tabreader" is redirected; every other plug-in loads as usual, so the failure is
    // confined to the class-file reader.
    tools.loadPlugin = [servedBy](std::string_view name, std::string& error) -> std::unique_ptr<win32::PluginLibrary> {
      if (name != "tabreader") return win32::PluginLibrary::load(name, error);
      return servedBy ? win32::PluginLibrary::load(servedBy, error) : nullptr;
    };
    startWith(tools);
    driver.clearMessages();
    EXPECT_EQ(ops().integrateClsFile(VELM_SOURCE_DIR "/examples/shop_.cls"), nullptr);
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    if (c.message == 14) {
      EXPECT_EQ(lastInserts(), Names{"tabreader"});
    }
    // startWith leaves nothing loaded. A failed reader must not create the list, so it stays null
    // rather than holding the base subsystems.
    EXPECT_EQ(window->loadedSubsystems, nullptr);
  }
}

TEST_F(ClassFileTest, IntegrateClsFromTheMenuAsksForTheFileAndShows20) {
  initializeVersion();
  driver.chooseFileNext(VELM_SOURCE_DIR "/examples/shop_.cls");
  EXPECT_TRUE(command(kIntegrateClsCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{87, 20})) << "what the meta model cannot hold, then done";
  EXPECT_EQ(lastInserts(), Names{"shop"});
  // An empty choice is a cancelled file dialog. The command still returns true but shows no new
  // message, so the earlier numbers stay as they were.
  driver.chooseFileNext("");
  EXPECT_TRUE(command(kIntegrateClsCommand));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{87, 20})) << "a cancelled choice integrates nothing";
}

}  // namespace
