// The seeder's bound: a view that would grow past its element limit fails
// its class, which keeps what it had, and the other classes go on.
#include <gtest/gtest.h>

#include "testing/test_files.h"
#include "view_seeder.h"

TEST(ViewSeeder, ViewPastTheElementLimitFailsOnlyItsClass) {
  testing_support::TempDir dir;
  ::setenv("RV_METADATA",
           (std::string(VELM_SOURCE_DIR) + "/outside/zalcore/layer/tests/fixtures/shop_body.cpp").c_str(), 1);
  zalcore::Kernel kernel(dir.file("v.db"));
  lumpane::ViewStore store(kernel.database());
  std::FILE* out = std::tmpfile();
  // Doc's view needs 16 elements, Appendix's 3, Chapter's and RVPart's fewer.
  ViewSeeder::Result result = ViewSeeder(kernel, store, out, 10).seedViews("*", 2);
  ::unsetenv("RV_METADATA");
  std::rewind(out);
  char text[512] = {};
  size_t length = std::fread(text, 1, sizeof text - 1, out);
  std::fclose(out);
  EXPECT_EQ(std::string(text, length),
            "Processing Doc\n  -- errorx: view of more than 10 elements\nProcessing Chapter\n"
            "Processing Appendix\n\nProcessing RVPart\n");
  EXPECT_EQ(result.failed, 1);
  kernel.database().begin(objstore::TransactionType::read);
  EXPECT_EQ(store.findView("Doc"), nullptr);
  ASSERT_NE(store.findView("Appendix"), nullptr);
  EXPECT_EQ(store.findView("Appendix")->_get_adViewList()->_get_adViewElem().size(), 3u);
  kernel.database().abort();
}
