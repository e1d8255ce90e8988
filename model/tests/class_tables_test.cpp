// The class table, the attribute tables and the object factory of the library.
#include <cstdio>
#include <set>

#include "model_builder.hpp"

namespace {

using zalcache_testing::RepositoryTest;

using ClassTablesTest = RepositoryTest;

// The function writes one line per attribute row, taking classes in class-table order and rows in
// table order. Any reordering, added row or changed flag therefore changes the text compared with
// the golden file.
std::string dumpOwnTables() {
  std::string out;
  // The class table ends at the row whose className is null.
  for (const ClassStruct* cls = velm::classTable(); cls->className; ++cls)
    for (int i = 0; cls->attributeTable[i].name; ++i) {
      const ADAttributeEntry& row = cls->attributeTable[i];
      char flags[16];
      std::snprintf(flags, sizeof flags, "0x%04x", row.flags);
      out += std::string(cls->className) + " " + std::to_string(i) + " " + row.name + " " +
             (row.inverse ? row.inverse : "-") + " " + row.type + " " + std::to_string(row.valueSize) + " " +
             (*row.linkClass ? row.linkClass : "-") + " " + flags + (row.get ? " get" : " -") +
             (row.set ? " set" : " -") + "\n";
    }
  return out;
}

TEST_F(ClassTablesTest, AttributeTablesHoldEveryRowOfTheMetaModel) {
  EXPECT_EQ(dumpOwnTables(), testing_support::readFile(std::string(VELM_TEST_DIR) + "/attribute_tables.golden"));
}

// There are twenty class rows, then a terminating row whose base and attribute table are also
// null. Row 12 is RVSrcTgtAttr, and findClass returns a pointer into this same table.
TEST_F(ClassTablesTest, ClassTableListsTwentyClassesWithTheirBasesAndEndsWithANullRow) {
  const ClassStruct* table = velm::classTable();
  int rows = 0;
  while (table[rows].className) ++rows;
  EXPECT_EQ(rows, 20);
  EXPECT_EQ(table[20].baseName, nullptr);
  EXPECT_EQ(table[20].attributeTable, nullptr);
  EXPECT_STREQ(table[5].className, "RVRelMetaClass");
  EXPECT_STREQ(table[5].baseName, "RVMetaClass");
  EXPECT_STREQ(table[12].baseName, "RVRelationship");
  EXPECT_EQ(DSRegistrar::findClass("RVSrcTgtAttr"), &table[12]);
}

TEST_F(ClassTablesTest, FactoryBuildsEveryClassByNameAndNothingElse) {
  // If the set ends with twenty entries, hashFn gave a different value for each class name.
  std::set<int> hashes;
  for (const ClassStruct* cls = velm::classTable(); cls->className; ++cls) {
    hashes.insert(DSRegistrar::hashFn(cls->className));
    std::unique_ptr<ADObject> made(DSRegistrar::createObject(cls->className, "v1", ADObject::defaultObjID()));
    ASSERT_TRUE(made && **made) << cls->className;
    EXPECT_STREQ((*made)->whoAmI(), cls->className);
  }
  EXPECT_EQ(hashes.size(), 20u);
  // Near-miss names and the empty string must all make the factory return null.
  for (const char* unknown : {"RVMethpD", "RVPartX", ""})
    EXPECT_EQ(DSRegistrar::createObject(unknown, "v1", ADObject::defaultObjID()), nullptr) << unknown;
}

// When the factory is given an id already in use, it returns a second handle on the same live
// object. The use count is therefore 2.
TEST_F(ClassTablesTest, FactoryGivesASecondHandleOnALiveObject) {
  RVMetaToMeta link("v1", ADObject::defaultObjID(), 1);
  std::unique_ptr<ADObject> again(DSRegistrar::createObject("RVMetaToMeta", "v1", link->getObjectId()));
  ASSERT_TRUE(again);
  EXPECT_EQ(**again, *link);
  EXPECT_EQ(link->_get_useCount(), 2);
}

}  // namespace
