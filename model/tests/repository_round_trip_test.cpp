// A subsystem that uses all twenty classes goes through the repository and
// comes back with the same objects, values, links and role order.
#include "repository_support.hpp"

namespace {

using namespace model_testing;

using RoundTripTest = ModelRepositoryTest;

// Two subsystems: "base" with the root class, and one with an awkward name
// whose classes use every class and link of the meta model.
struct Fixture {
  RVSubsystem base, shop;
};

Fixture buildFixture(const char* version, const std::string& shopName, const std::string& longName) {
  Fixture f{makeSubsystem(version, "base"), makeSubsystem(version, shopName.c_str())};
  RVMetaClass root = makeClass(version, "ADObject", f.base, nullptr);
  RVMetaClass person = makeClass(version, "Person", f.base, &root);
  RVMetaClass order = makeClass(version, "Order_100%", f.shop, &person);  // its parent lies in "base"
  RVMetaClass item = makeClass(version, longName.c_str(), f.shop, &root);
  RVRelMetaClass line = makeRelationshipClass(version, "OrderLine", f.shop, &root);
  describe(f.shop, "Shop classes, \"quoted\" and 'single'");
  describe(order, "An order\r\nover two lines");
  order->_set_cHppPassText(text("#include \"money.h\""), SET_CHANGE_FLAG);
  order->_set_sCppPassText(text("// 50% off"), SET_CHANGE_FLAG);

  RVAttribute id = addAttribute(order, "id", "long", RM_INDEX_NODUPS | RM_READONLY);
  RVAttribute total = addAttribute(order, "total", "double", RM_NONECHANGETYPE | RM_USERSETTER);
  addAttribute(order, "note_%", "string", 0);
  describe(total, "");
  RVRelationship items = addRelationship(order, "items", longName.c_str(), RM_REL | RM_PRIM | RM_CARD_1N | RM_CONT);
  items->_set_relInvRel(text("order"), SET_CHANGE_FLAG);
  items->_set_relClass(text("OrderLine"), SET_CHANGE_FLAG);
  items->_set_minValue(-1, SET_CHANGE_FLAG);
  items->_set_maxValue(2147483647, SET_CHANGE_FLAG);
  RVRelationship back = addRelationship(item, "order", "Order_100%", RM_REL | RM_CARD_N1);
  RVMethod place = addMethod(order, "place", "void", "int count, char *why");
  place->_set_attrMask(MM_PUBLIC | MM_VIRTUAL | MM_REQUEST | MM_CACHE, SET_CHANGE_FLAG);
  addMethod(order, "cancel", "boolean", "");

  RVClassConstraint create(version, ADObject::defaultObjID(), 1);
  create->_set_methodNames(text("checkStock,checkCredit"), SET_CHANGE_FLAG);
  create->_set_constraintMask(CONSTRAINT_CREATE, SET_CHANGE_FLAG);
  RVMetaToClassConstraints(&order, &create, 1);
  RVAttrConstraint positive(version, ADObject::defaultObjID(), 1);
  positive->_set_methodNames(text("mustBePositive"), SET_CHANGE_FLAG);
  RVMetaToAttrConstraints(&order, &positive, 1);
  RVConstraintToAttr(&positive, &total, 1);
  (void)id;

  // The relationship class's ends point at the relationships they stand for.
  RVSrcTgtAttr* source = line->_getFirst_pSrcTgt();
  RVSrcTgtAttr* target = line->_getNext_pSrcTgt();
  (*source)->_set_attribSrcTgt(text("items"), SET_CHANGE_FLAG);
  (*target)->_set_attribSrcTgt(text("order"), SET_CHANGE_FLAG);
  (*source)->_set_attrMask(RM_REL | RM_PRIM | RM_CARD_1N | RM_SOURCEORDERED, SET_CHANGE_FLAG);
  RVRelToSrcTgt(source, &items, 1);
  RVRelToSrcTgt(target, &back, 1);

  f.shop->resetDependencies();  // the shop depends on "base"
  return f;
}

TEST_F(RoundTripTest, ASubsystemOfEveryClassComesBackAsItWasStored) {
  const std::string shopName = "shop_1%'\"x";
  const std::string longName(199, 'L');
  std::string before;
  {
    Fixture f = buildFixture(kVersion, shopName, longName);
    store(f.base);
    store(f.shop);
    EXPECT_EQ(f.shop->getChangeFlag(), QORONONE);
    before = zalcache_testing::dumpGraph({*f.shop, *f.base});
  }
  for (const ClassStruct* cls = velm::classTable(); cls->className; ++cls)
    EXPECT_TRUE(before.find(std::string(cls->className) + " #") != std::string::npos ||
                before.find(std::string(cls->className) + "(#") != std::string::npos)
        << cls->className << " is not in the fixture";

  RVSubsystem shop = reload(shopName);
  ASSERT_TRUE(shop);
  // The depends-on subsystem came along: walking to it needs no further retrieve.
  RVSubsystem* base = shop->_getFirst_pDependsOnSubs();
  ASSERT_TRUE(base);
  EXPECT_EQ(zalcache_testing::dumpGraph({*shop, **base}), before);
  EXPECT_EQ(shop->getChangeFlag(), QORONONE);
  EXPECT_EQ(listed("RVMetaClassView", "<>L%<:>"), longName);
  EXPECT_EQ(listed("RVRelMetaClassView", "<>%<:>"), "OrderLine");
  // Retrieved on its own, the base knows who depends on it, though that part is not loaded.
  shop = RVSubsystem();
  base = nullptr;
  RVSubsystem alone = reload("base");
  EXPECT_EQ(namesOf<RVSubsystem>(alone->_get_pDependantSubs(), false), shopName);
}

TEST_F(RoundTripTest, AStoreOfAnUnchangedPartWritesNoObject) {
  {
    Fixture f = buildFixture(kVersion, "shop", "Item");
    store(f.base);
    store(f.shop);
  }
  {
    RVSubsystem shop = reload("shop");
    runSql("UPDATE rv_objects SET data = NULL");  // an object the store writes again gets its values back
    store(shop);
  }
  RVSubsystem again = reload("shop");
  EXPECT_EQ(again->_get_subsystemDll(), nullptr) << "an unchanged object was written again";
}

}  // namespace
