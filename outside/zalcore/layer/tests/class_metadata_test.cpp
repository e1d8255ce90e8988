// The class metadata read from the metadata tables of body files: rows and
// flags, the built-in classes, hierarchy walks, and malformed tables named by
// file and line.
#include <gtest/gtest.h>

#include "kernel.h"
#include "member_flags.h"
#include "testing/test_files.h"

using namespace zalcore;

namespace {

// The tests below depend on this fixture's contents, such as its seven classes and the rows of
// Doc.
const std::string shopBody = std::string(VELM_TEST_DIR) + "/fixtures/shop_body.cpp";

// Class names are kept in the order returned, so each comparison also checks that order.
std::vector<std::string> names(const std::vector<const ClassMetaData*>& classes) {
  std::vector<std::string> result;
  for (const auto* meta : classes) result.push_back(meta->className());
  return result;
}

}  // namespace

TEST(ClassMetadata, ReadsMemberRowsWithTheirFlags) {
  MetadataRegistry registry;
  registry.addBodyFile(shopBody);
  EXPECT_EQ(registry.loadedCount(), 7u);
  const ClassMetaData* doc = registry.classMetaData("Doc");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->parentName(), "RVPart");
  ASSERT_EQ(doc->memberTable().size(), 5u);
  const MemberData& chapters = doc->memberTable()[3];
  EXPECT_EQ(chapters.name, "chapters");
  EXPECT_EQ(chapters.type, "Chapter");
  EXPECT_EQ(chapters.linkClass, "DocHasChapter");
  EXPECT_EQ(chapters.farMember, "doc");
  // The flags are compared as one raw word, so every name in the row's flag list counts.
  EXPECT_EQ(chapters.flags, 0x8002A03u);
  EXPECT_EQ(doc->memberTable()[0].type, "char *");
  EXPECT_EQ(doc->memberTable()[1].flags, ADObject::STDTYPE | ADObject::RVINTERNAL);
  const ClassMetaData* link = registry.classMetaData("DocHasChapter");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->memberTable()[0].name, "adSource");
  EXPECT_EQ(link->memberTable()[0].farMember, "chapters");
  EXPECT_EQ(link->memberTable()[0].flags, ADObject::STAR);
  // Naming a version class does not register it, so the lookup of Chapter_version is null.
  EXPECT_EQ(registry.classMetaData("Chapter")->versionClassName(), "Chapter_version");
  EXPECT_EQ(doc->versionClassName(), std::nullopt);
  EXPECT_EQ(registry.classMetaData("Chapter_version"), nullptr);
}

TEST(ClassMetadata, WalksTheHierarchyWithBuiltInKernelClasses) {
  MetadataRegistry registry;
  registry.addBodyFile(shopBody);
  const ClassMetaData* part = registry.classMetaData("RVPart");
  // Descendants include grandchildren, since Appendix comes in through Chapter. Ancestors run from
  // the nearest to the built-in ADObject.
  EXPECT_EQ(names(part->getClassDescendants()), (std::vector<std::string>{"Doc", "Chapter", "Appendix"}));
  EXPECT_EQ(names(registry.classMetaData("Appendix")->getClassAncestors()),
            (std::vector<std::string>{"Chapter", "RVPart", "ADObject"}));
  EXPECT_TRUE(registry.classMetaData("Review")->isA("ADLink"));
  EXPECT_FALSE(registry.classMetaData("Doc")->isA("ADLink"));
  EXPECT_TRUE(registry.classMetaData("Appendix")->isA("RVPart"));
  // The built-in ADLink is found by lookup, but it has no member rows.
  EXPECT_EQ(registry.classMetaData("ADLink")->memberTable().size(), 0u);
  // A new collection per call: adding to one leaves the next untouched.
  auto first = part->getClassDescendants();
  first.push_back(part);
  EXPECT_EQ(part->getClassDescendants().size(), 3u);
}

TEST(ClassMetadata, MalformedTablesNameFileAndLine) {
  const std::string head = "static ADObject_memberData _attr_A[] = {\n";
  const std::string meta =
      "static ADObject_metaData _meta_A(\n  (cFn *) &A::_create,\n  (vFn *) 0,\n  (extFn *) 0,\n  \"A\",\n  0,\n"
      "  \"ADObject\",\n  sizeof(A),\n  _attr_A\n);\n";
  struct Case {
    std::string text;
    std::string message;
  };
  // In the last case the text has the head, the closing row, "};", a blank line, the object head
  // and three function slots, so the class name "B" sits on the ninth line.
  const Case cases[] = {
      {head + "  {\"a\", \"long\", \"\", \"\", ADObject::WRONG},\n", "b.cpp:2: unknown member flag \"ADObject::WRONG\""},
      {head + "  {\"a\", \"long\", \"\", 0},\n", "b.cpp:2: malformed member row"},
      {head + "  {\"a\", \"long\", \"\", \"\", 0},\n", "b.cpp:2: the file ends where a member row belongs"},
      {head + "  {0,0,0,0,0}\n}\n", "b.cpp:3: expected \"};\" after the member table"},
      {head + "  {0,0,0,0,0}\n};\n\nstatic ADObject_metaData _meta_B(\n", "b.cpp:5: expected the metadata object of A"},
      {head + "  {0,0,0,0,0}\n};\n\n" + meta.substr(0, meta.find("  \"A\"")) + "  \"B\",\n",
       "b.cpp:9: the metadata object names B, its table A"},
  };
  for (const auto& test : cases) {
    MetadataRegistry registry;
    try {
      registry.addBodyText(test.text, "b.cpp");
      // A text that is accepted counts as a failure, because every case must throw.
      ADD_FAILURE() << "accepted: " << test.text;
    } catch (const MetadataError& error) {
      EXPECT_EQ(error.what(), test.message);
    }
  }
  MetadataRegistry registry;
  // The same body with CRLF endings reads, because nextLine drops each '\r'.
  registry.addBodyText(head + "  {0,0,0,0,0}\r\n};\r\n\r\n" + meta, "b.cpp");
  EXPECT_NE(registry.classMetaData("A"), nullptr);
}

TEST(ClassMetadata, KernelReadsTheFilesNamedInTheEnvironmentOnce) {
  testing_support::TempDir dir;
  ::setenv("RV_METADATA", (":" + shopBody + "::").c_str(), 1);
  // The default atStart opens k.db in the temporary directory at once. The list's empty pieces are
  // skipped, so only the fixture is read.
  Kernel kernel(dir.file("k.db"));
  EXPECT_NE(kernel.classMetaData("Appendix"), nullptr);
  ::setenv("RV_METADATA", (dir.file("missing.cpp")).c_str(), 1);
  // This kernel keeps the registry from its first lookup and never sees the missing file.
  EXPECT_NE(kernel.classMetaData("Doc"), nullptr);
  Kernel other(dir.file("k.db"));
  // A new kernel reads RV_METADATA afresh and fails on the missing file.
  EXPECT_THROW(other.classMetaData("Doc"), MetadataError);
  ::unsetenv("RV_METADATA");
}
