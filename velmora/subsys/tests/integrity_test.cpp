// The integrity check of a subsystem's relationships, one fault at a time
// from a consistent model, and the completion of cardinalities.
#include <filesystem>
#include <iterator>

#include "integrity_check.h"
#include "model_walks.h"
#include "subsystem_fixture.h"

using namespace velmora;
using namespace subsys_testing;
using Names = std::vector<std::string>;

namespace {

// The relationship classes first, so that their faults are found first.
// Customer.orders (1:N, primary) and Order.customer (N:1) over the relationship
// class CustomerOrders, and a self relationship Node.parent / Node.children over NodeTree.
const char* kConsistent =
    "Module Name: net_\nnet\n"
    "    CLASS CustomerOrders||NET|ADLink|1|0|||\n"
    "        SRCREL source|orders||Customer*|Customer|10241||0|0\n"
    "        TGTREL target|customer||Order*|Order|16385||0|0\n"
    "    CLASS NodeTree||NET|ADLink|1|0|||\n"
    "        SRCREL source|children||Node*|Node|10241||0|0\n"
    "        TGTREL target|parent||Node*|Node|16385||0|0\n"
    "    CLASS Customer||NET|RVPart|0|0|||\n"
    "        REL orders||customer|Order|CustomerOrders|0||0|0\n"
    "    CLASS Order||NET|RVPart|0|0|||\n"
    "        REL customer||orders|Customer|CustomerOrders|0||0|0\n"
    "    CLASS Node||NET|RVPart|0|0|||\n"
    "        REL parent||children|Node|NodeTree|0||0|0\n"
    "        REL children||parent|Node|NodeTree|0||0|0\n";

// The last line of the model, and two relationships of Node, a and b, inverse to each other over relClass.
const char* kLastLine = "        REL children||parent|Node|NodeTree|0||0|0\n";
// Builds two Node relationships, a and b, each naming the other as inverse over relClass; appended
// after kLastLine it adds them to Node. pairOver("Lost") names an undefined relationship class and
// gives message 36, pairOver("") gives 93, and pairOver("Order") names a class that is no
// relationship class and gives 37.
std::string pairOver(const std::string& relClass) {
  return "        REL a||b|Node|" + relClass + "|0||0|0\n        REL b||a|Node|" + relClass + "|0||0|0\n";
}

// What the rule book says of an attribute type that is const itself, after the
// quoted type, and of a method without a return type.
const char* const kConstTypeFix = " is const, and the cache code sets the value it holds; write the type without "
                                  "const, and make the attribute read-only if it may not change";
// Unlike kConstTypeFix, which follows the quoted type, this text is the whole last insert on its
// own.
const char* const kNoReturnType = "is missing; write void for a method that returns nothing";

// Each test integrates a variant of kConsistent as net_.cls and then checks the messages that the
// driver collected and the masks on the loaded classes.
class IntegrityTest : public SubsystemTest {
protected:
  // The version is initialized after the base setup; tests that need a second integration switch
  // version and call initializeVersion again, as the loops below do.
  void SetUp() override {
    SubsystemTest::SetUp();
    initializeVersion();
  }
  // The consistent model with one text replaced.
  RVSubsystem* integrateWith(const std::string& from = "", const std::string& to = "") {
    // Only the first occurrence of from is replaced, so each from text in the cases must pick out
    // the one spot to change.
    std::string text = kConsistent;
    if (!from.empty()) {
      std::size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    }
    return integrate(writeWorkFile("net_.cls", text));
  }
  // Looks the class up among the window's loaded classes, so it only finds classes that
  // integration has loaded.
  RVMetaClass& cls(const std::string& name) { return *window->loadedClasses->findByName(name); }
  // A linear search by the relationship's name text; the throw makes a misspelt or missing name
  // fail the test.
  RVRelationship rel(const std::string& owner, const std::string& name) {
    for (const RVRelationship& r : relationshipsOf(cls(owner)))
      if (textOf(r->_get_adName()) == name) return r;
    throw std::logic_error("no relationship " + name);
  }
};

TEST_F(IntegrityTest, AConsistentSubsystemPassesAndItsRelationshipsTakeTheirEndsFlags) {
  // Messages from integration are cleared next, so only those of verification are counted.
  RVSubsystem* net = integrateWith();
  driver.clearMessages();
  EXPECT_TRUE(verifySubsystem(context(), *net));
  EXPECT_TRUE(driver.messages().empty()) << testing::PrintToString(driver.messageNumbers());
  // Each relationship takes the mask of its end in the relationship class, plus RM_RELOBJ: orders
  // takes the source end's 10241, and customer takes the target end's 16385.
  EXPECT_EQ(rel("Customer", "orders")->_get_attrMask(), 10241u | RM_RELOBJ);
  EXPECT_EQ(rel("Order", "customer")->_get_attrMask(), 16385u | RM_RELOBJ);
  // The self relationships are each checked: nested walks of one role skip nothing.
  EXPECT_EQ(rel("Node", "parent")->_get_attrMask(), 16385u | RM_RELOBJ);
  // children takes 10241 from NodeTree's source end, and parent takes 16385 from its target end,
  // as Customer and Order do.
  EXPECT_EQ(rel("Node", "children")->_get_attrMask(), 10241u | RM_RELOBJ);
  chooseInSelection("net");
  EXPECT_TRUE(command(kVerifySubsystemCommand));
  // Through the command, a passing verification still reports exactly message 39.
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{39});
}

// Each case turns the consistent model into one with exactly one fault and expects that one
// message, with its inserts in order.
TEST_F(IntegrityTest, EachFaultShowsItsMessageWithItsInserts) {
  struct Case {
    std::string from, to;
    int message;
    Names inserts;
  };
  // For example, "|Customer|10241||" becoming "|Customer|8193||" changes only the source end's
  // mask and yields message 31, with CustomerOrders as its only insert. Dropping the TGTREL line
  // yields 86.
  const Case cases[] = {
      {"source|orders||Customer*|Customer|", "source|orders||Gone*|Gone|", 24, {"Gone", "CustomerOrders"}},
      {"target|customer||Order*|Order|", "target|customer||Gone*|Gone|", 25, {"Gone", "CustomerOrders"}},
      {"source|orders||", "source|missing||", 26, {"missing", "Customer", "CustomerOrders"}},
      {"target|customer||", "target|missing||", 27, {"missing", "Order", "CustomerOrders"}},
      {"REL orders||customer|Order|CustomerOrders", "REL orders||customer|Order|NodeTree", 28,
       {"orders", "Customer", "CustomerOrders"}},
      {"REL customer||orders|Customer|CustomerOrders", "REL customer||orders|Customer|NodeTree", 29,
       {"customer", "Order", "CustomerOrders"}},
      {"|Order|16385||0|0\n    CLASS NodeTree", "|Order|18433||0|0\n    CLASS NodeTree", 30, {"CustomerOrders"}},
      {"|Customer|10241||", "|Customer|8193||", 31, {"CustomerOrders"}},
      {"|Order|16385||0|0\n    CLASS NodeTree", "|Order|8193||0|0\n    CLASS NodeTree", 42, {"CustomerOrders"}},
      {"|Customer|10241||", "|Customer|6145||", 41, {"CustomerOrders"}},
      {"|Customer|10241||", "|Customer|18433||", 43, {"CustomerOrders"}},
      {"|Customer|10241||", "|Customer|34817||", 44, {"CustomerOrders"}},
      {"REL orders||customer|Order|", "REL orders||customer|Gone|", 32, {"Gone", "orders", "Customer"}},
      {"REL orders||customer|", "REL orders||nothing|", 33, {"nothing", "Order", "orders", "Customer"}},
      // A name that is missing is said to be missing.
      {"REL orders||customer|Order|", "REL orders||customer||", 100, {"orders", "Customer"}},
      {"REL orders||customer|", "REL orders|||", 101, {"orders", "Customer"}},
      {"REL customer||orders|Customer|", "REL customer||orders|Node|", 34, {"customer", "Order", "orders", "Customer"}},
      {"REL customer||orders|", "REL customer||other|", 35, {"customer", "Order", "orders", "Customer"}},
      {kLastLine, std::string(kLastLine) + pairOver("Lost"), 36, {"Lost", "a", "Node"}},
      {kLastLine, std::string(kLastLine) + pairOver(""), 93, {"a", "Node"}},
      {kLastLine, std::string(kLastLine) + pairOver("Order"), 37, {"Order", "a", "Node"}},
      {"        TGTREL target|customer||Order*|Order|16385||0|0\n", "", 86, {"CustomerOrders"}},
      // A relationship class under a class that is no link, as a class file
      // or a new super class may put it.
      {"CLASS CustomerOrders||NET|ADLink|", "CLASS CustomerOrders||NET|RVPart|", 113, {"CustomerOrders", "ADObject"}},
      {"CLASS NodeTree||NET|ADLink|", "CLASS NodeTree||NET|Customer|", 113, {"NodeTree", "ADObject"}},
      // A class file may bring in a member type that no dialog takes.
      {kLastLine, std::string(kLastLine) + "        ATTR total|long const|0|\n", 111,
       {"attribute", "total", "Node", "type", std::string("\"long const\"") + kConstTypeFix}},
      {"    CLASS Customer||NET|RVPart|0|0|||\n",
       "    CLASS Customer||NET|RVPart|0|0|||\n        ATTR name|const char* const|0|\n", 111,
       {"attribute", "name", "Customer", "type", std::string("\"const char* const\"") + kConstTypeFix}},
      {kLastLine, std::string(kLastLine) + "        METHOD run||65536|\n", 111,
       {"method", "run", "Node", "return type", kNoReturnType}},
      {"        SRCREL source|children", "        METHOD run|  |65536|\n        SRCREL source|children", 111,
       {"method", "run", "NodeTree", "return type", kNoReturnType}},
      // Qualifiers alone name no type.
      {kLastLine, std::string(kLastLine) + "        METHOD weigh|const|65536|\n", 111,
       {"method", "weigh", "Node", "return type",
        "\"const\" names no type, only qualifiers; write the type they qualify, or void for a method that returns "
        "nothing"}},
      {kLastLine, std::string(kLastLine) + "        METHOD weigh|const volatile|65536|\n", 111,
       {"method", "weigh", "Node", "return type",
        "\"const volatile\" names no type, only qualifiers; write the type they qualify, or void for a method that "
        "returns nothing"}},
  };
  // The to texts of the cases all differ, so the version names built from them at the end of the
  // loop do too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    RVSubsystem* net = integrateWith(c.from, c.to);
    ASSERT_NE(net, nullptr);
    driver.clearMessages();
    // Verification must fail as well as report, since the caller goes by the returned bool.
    EXPECT_FALSE(verifySubsystem(context(), *net));
    // Exactly one message: a fault must not also set off others later in the walk.
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{c.message});
    EXPECT_EQ(lastInserts(), c.inserts);
    // The next case in a version of its own.
    window->changeVersion("family|" + c.to + "|workarea");
    initializeVersion();
  }
}

// Verify, and each Generate command after it, stop at such a member, and
// nothing is written; a type that only points to constants is taken.
TEST_F(IntegrityTest, AMemberTypeNoDialogTakesStopsVerifyAndGenerateAndAPointerToConstantsPasses) {
  // The const char* attribute points to constants and must pass, so the only expected fault is the
  // method run, which has no return type.
  integrateWith(kLastLine, std::string(kLastLine) + "        ATTR label|const char*|0|\n        METHOD run||65536|\n");
  chooseInSelection("net");
  driver.clearMessages();
  EXPECT_TRUE(command(kVerifySubsystemCommand));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{111});
  EXPECT_EQ(lastInserts(), (Names{"method", "run", "Node", "return type", kNoReturnType}));
  // Each of these command numbers must run without error, report the same 111, and write nothing.
  for (int generate : {6006, 6045, 6046, 6047, 6048}) {
    SCOPED_TRACE(generate);
    // Folder entries are counted afresh before each command, so the check covers only that
    // command.
    const std::size_t filesBefore = std::distance(std::filesystem::directory_iterator(folder()), {});
    driver.clearMessages();
    chooseInSelection("net");
    EXPECT_TRUE(command(generate));
    EXPECT_EQ(driver.messageNumbers(), std::vector<int>{111});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), filesBefore);
  }
}

// Customer and Order come before Node in the model, so their relationships are updated before the
// pair over Lost fails at Node; verification does not undo them.
TEST_F(IntegrityTest, AFailureAtALaterClassLeavesTheEarlierRelationshipsUpdated) {
  RVSubsystem* net = integrateWith(kLastLine, std::string(kLastLine) + pairOver("Lost"));
  driver.clearMessages();
  EXPECT_FALSE(verifySubsystem(context(), *net));
  EXPECT_EQ(driver.messageNumbers(), std::vector<int>{36});
  EXPECT_EQ(rel("Customer", "orders")->_get_attrMask(), 10241u | RM_RELOBJ);
  EXPECT_EQ(rel("Order", "customer")->_get_attrMask(), 16385u | RM_RELOBJ);
}

TEST_F(IntegrityTest, IntegrationCompletesCardinalitiesFromWhicheverSideHasOne) {
  // The relationship orders carries many to many; the end that describes it carries none.
  integrateWith("source|orders||Customer*|Customer|10241|", "source|orders||Customer*|Customer|2049|");
  // The first end of CustomerOrders is the source end, orders, the same end the cardinality table
  // names in its message inserts.
  RVSrcTgtAttr end = endsOf(cls("CustomerOrders"))[0];
  // With 2049 in place of 10241 on the source end, integration leaves its cardinality bits at
  // zero.
  EXPECT_EQ(end->_get_attrMask() & RM_CARDMASK, 0u);
  // The same input is integrated again in a fresh version, so the relationship's relCard is read
  // from a first integration.
  window->changeVersion("family|second|workarea");
  initializeVersion();
  integrateWith("source|orders||Customer*|Customer|10241|", "source|orders||Customer*|Customer|2049|");
  EXPECT_EQ(rel("Customer", "orders")->_get_relCard(), RELCARD_NONE);
  window->changeVersion("family|third|workarea");
  initializeVersion();
  // Here the end keeps 10241 and the relationship's own field gets 32768; the end's value decides
  // both relCard and the mask bits.
  integrateWith("REL orders||customer|Order|CustomerOrders|0|", "REL orders||customer|Order|CustomerOrders|32768|");
  EXPECT_EQ(rel("Customer", "orders")->_get_relCard(), RELCARD_ONE_TO_MANY) << "the end had one: it wins";
  EXPECT_EQ(rel("Customer", "orders")->_get_attrMask() & RM_CARDMASK, RM_CARD_1N);
}

TEST_F(IntegrityTest, SetRelationshipCardinalityTable) {
  // Integration is needed only so that rel and cls find the loaded classes; the subsystem pointer
  // is not used.
  RVSubsystem* net = integrateWith();
  (void)net;
  struct Case {
    std::uint32_t endBits, relationshipBits;
    bool result;
    std::uint32_t relationshipAfter, endAfter;
    std::int16_t relationshipCard, endCard;
  };
  // Row one: the end's RM_CARD_1N overrides the relationship's RM_CARD_MN, and the relationship
  // gets RELCARD_ONE_TO_MANY. Row three: the end has none and takes RM_CARD_MN, with
  // RELCARD_MANY_TO_MANY on the end. Whichever side receives the bits gets the relCard. Row two
  // copies 0 to the relationship, giving RELCARD_NONE. Row four, with nothing on either side,
  // fails.
  const Case cases[] = {
      {RM_CARD_1N, RM_CARD_MN, true, RM_CARD_1N, RM_CARD_1N, RELCARD_ONE_TO_MANY, 0},
      {0x3000, 0, true, 0, 0x3000, RELCARD_NONE, 0},
      {0, RM_CARD_MN, true, RM_CARD_MN, RM_CARD_MN, 0, RELCARD_MANY_TO_MANY},
      {0, 0, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    RVRelationship r = rel("Customer", "orders");
    RVSrcTgtAttr e = endsOf(cls("CustomerOrders"))[0];
    // Both sides are reset at the start of each row, so no row sees masks or relCards that an
    // earlier row left behind.
    r->_set_attrMask(c.relationshipBits, SET_CHANGE_FLAG);
    r->_set_relCard(0, SET_CHANGE_FLAG);
    e->_set_attrMask(c.endBits, SET_CHANGE_FLAG);
    e->_set_relCard(0, SET_CHANGE_FLAG);
    driver.clearMessages();
    EXPECT_EQ(setRelationshipCardinality(context(), r, e), c.result);
    EXPECT_EQ(r->_get_attrMask(), c.relationshipAfter);
    EXPECT_EQ(e->_get_attrMask(), c.endAfter);
    EXPECT_EQ(r->_get_relCard(), c.relationshipCard);
    EXPECT_EQ(e->_get_relCard(), c.endCard);
    // Only the failing row must report message 40, naming the relationship, the end and the
    // relationship class.
    if (!c.result) {
      EXPECT_EQ(driver.messageNumbers(), std::vector<int>{40});
      EXPECT_EQ(lastInserts(), (Names{"orders", "source", "CustomerOrders"}));
    }
  }
}

}  // namespace
