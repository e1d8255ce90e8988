// Thousands of damaged body files, from a fixed seed, and class hierarchies
// thousands of levels deep or with a parent cycle: each body reads as class
// metadata whose hierarchy can be walked, or fails with an error naming the
// file and line; never a crash (the sanitizer build watches).
#include <gtest/gtest.h>

#include <random>

#include "kernel.h"
#include "testing/random_damage.h"
#include "testing/test_files.h"

using namespace zalcore;

namespace {

// Walks every class that a body of that class names: ancestors, descendants, isA.
void walkClasses(const MetadataRegistry& registry, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const ClassMetaData* meta = registry.classMetaData(name);
    if (!meta) continue;
    EXPECT_LE(meta->getClassAncestors().size(), names.size() + 2);
    EXPECT_LE(meta->getClassDescendants().size(), names.size());
    EXPECT_TRUE(meta->isA(name));
    (void)meta->isA("ADLink");
  }
}

// A body text of one class with its parent.
std::string classBody(const std::string& name, const std::string& parent) {
  return "static ADObject_memberData _attr_" + name + "[] = {\n  {\"m\", \"long\", \"\", \"\", 0},\n  {0,0,0,0,0}\n};\n\n" +
         "static ADObject_metaData _meta_" + name + "(\n  (cFn *) &" + name + "::_create,\n  (vFn *) 0,\n" +
         "  (extFn *) 0,\n  \"" + name + "\",\n  0,\n  \"" + parent + "\",\n  sizeof(" + name + "),\n  _attr_" + name +
         "\n);\n\n";
}

}  // namespace

TEST(ClassMetadata, SurvivesRandomDamage) {
  const std::string sample = testing_support::readFile(std::string(VELM_TEST_DIR) + "/fixtures/shop_body.cpp");
  const std::vector<std::string> pieces = {
      "{", "}", "};", ",", "\"", "\\", "(", ")", "0", "|", " ", "\n", "\r\n", "\r", std::string(1, '\0'), "\x1a",
      "ADObject::", "ADObject::STAR | ", "ADObject::WRONG", "{0,0,0,0,0}", "\"RVPart\"", "\"Doc\"", "_attr_Doc",
      "static ADObject_memberData _attr_X[] = {\n", "static ADObject_metaData _meta_X(\n", std::string(3000, 'n'),
      "\xff\xfe", "99999999999999999999"};
  const std::vector<std::string> names = {"RVPart", "Doc", "Chapter", "Appendix", "User", "Review", "DocHasChapter",
                                          "X", "ADObject", "ADLink"};
  std::mt19937 random(20261214);
  int read = 0;
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = testing_support::damaged(sample, random, pieces);
    MetadataRegistry registry;
    std::vector<std::string> duplicates;
    try {
      registry.addBodyText(text, "b.cpp", &duplicates);
      ++read;
      walkClasses(registry, names);
    } catch (const MetadataError& error) {
      ++refused;
      EXPECT_EQ(std::string(error.what()).rfind("b.cpp:", 0), 0u) << error.what();
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

TEST(ClassMetadata, DeepHierarchiesAndParentCyclesAreWalkedWithoutEnd) {
  const int depth = 5000;
  std::string chain = classBody("C0", "ADObject");
  std::vector<std::string> names = {"C0"};
  for (int i = 1; i < depth; ++i) {
    chain += classBody("C" + std::to_string(i), "C" + std::to_string(i - 1));
    names.push_back("C" + std::to_string(i));
  }
  MetadataRegistry registry;
  registry.addBodyText(chain + classBody("P", "Q") + classBody("Q", "P"), "b.cpp");
  EXPECT_EQ(registry.classMetaData("C0")->getClassDescendants().size(), size_t(depth - 1));
  EXPECT_EQ(registry.classMetaData("C" + std::to_string(depth - 1))->getClassAncestors().size(), size_t(depth));
  EXPECT_TRUE(registry.classMetaData("C" + std::to_string(depth - 1))->isA("C0"));
  const ClassMetaData* p = registry.classMetaData("P");
  EXPECT_EQ(p->getClassAncestors().size(), 1u);
  EXPECT_FALSE(p->isA("ADObject"));
  EXPECT_LE(p->getClassDescendants().size(), 1u);
}
