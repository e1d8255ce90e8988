// The example shop through the whole editor: integrated, stored, dropped,
// loaded again and written back as a class file that reads into the same model.
#include "model_dump.h"
#include "model_records.h"
#include "subsystem_fixture.h"
#include "subsystem_dialogs.h"
#include "plugin_library.h"

using namespace velmora;
using namespace subsys_testing;

namespace {

class RoundTripTest : public SubsystemTest {};

// The model the class-file reader makes of the file, as a full dump.
std::string dumpOfFile(const std::string& path) {
  std::string error;
  auto reader = win32::PluginLibrary::load("tabreader", error);
  if (!reader) return error;
  ModuleNode* model = reader->lookupFunction<ParseClsFileFunction>("ParseClsFile")(path.c_str());
  if (!model) return "unreadable " + path;
  std::string dump = dumpModule(model);
  freeOwnedModule(model);
  return dump;
}

TEST_F(RoundTripTest, ShopStoredClearedLoadedAndWrittenReadsBackAsTheSameModel) {
  initializeVersion();
  integrate(VELM_SOURCE_DIR "/examples/shop_.cls");
  chooseInSelection("shop");
  EXPECT_TRUE(command(6006));
  std::string before = dumpOfFile(workFile("shop_.cls"));

  chooseInSelection("shop");
  EXPECT_TRUE(command(6025));
  EXPECT_TRUE(command(6044));
  chooseStored(kStoredSubsystemsDialog, "shop");
  EXPECT_TRUE(command(6032));
  chooseInSelection("shop");
  EXPECT_TRUE(command(6006));
  EXPECT_EQ(driver.messageNumbers(), (std::vector<int>{19, 66, 19}));
  std::string after = dumpOfFile(workFile("shop_.cls"));
  EXPECT_EQ(after, before);
  EXPECT_NE(after.find("Customer"), std::string::npos);
  EXPECT_NE(after.find("#define SHOP_VERSION"), std::string::npos);
}

}  // namespace
