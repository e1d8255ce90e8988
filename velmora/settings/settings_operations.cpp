// The settings module's share of the editor's operations: the version,
// component, zoom and product information dialogs. The rest belongs to the
// subsystem module.
#include "editor_dialogs.h"
#include "editor_operations.h"
#include "main_window.h"

namespace velmora {

namespace {

class SettingsOperations : public EditorOperations {
public:
  explicit SettingsOperations(MainWindow& mainWindow)
      : mainWindow_(mainWindow), elsewhere_(makeUnavailableOperations(mainWindow)) {}

  void runComponentDialog() override { ComponentDialog(mainWindow_, mainWindow_).showModally(); }
  void runVersionDialog() override { VersionDialog(mainWindow_, mainWindow_).showModally(); }
  void runProductInformationDialog() override { ProductInfoDialog(mainWindow_).showModally(); }
  void runZoomDialog(ClassView& view) override { ZoomDialog(mainWindow_, view, mainWindow_).showModally(); }

  // The notebook and the class dialogs are not built yet; the rest belongs to
  // the subsystem module, and the composition never asks this one for it.
  int listSubsystemParts(const std::string& pattern, const std::string& partType,
                         std::unique_ptr<DSModelCollection>& parts) override {
    return elsewhere_->listSubsystemParts(pattern, partType, parts);
  }
  bool storeSubsystem(RVSubsystem& subsystem) override { return elsewhere_->storeSubsystem(subsystem); }
  void loadSubsystem() override { elsewhere_->loadSubsystem(); }
  void deleteSubsystem() override { elsewhere_->deleteSubsystem(); }
  void initializeVersion() override { elsewhere_->initializeVersion(); }
  RVSubsystem* integrateClsFile(const std::string& fileName) override { return elsewhere_->integrateClsFile(fileName); }
  bool verifySubsystem(RVSubsystem& subsystem) override { return elsewhere_->verifySubsystem(subsystem); }
  void generateCacheIdl(RVSubsystem& subsystem) override { elsewhere_->generateCacheIdl(subsystem); }
  void generateServerIdl(RVSubsystem& subsystem, bool showMessage) override {
    elsewhere_->generateServerIdl(subsystem, showMessage);
  }
  void generateCacheCpp(RVSubsystem& subsystem) override { elsewhere_->generateCacheCpp(subsystem); }
  void generateServerCpp(RVSubsystem& subsystem) override { elsewhere_->generateServerCpp(subsystem); }
  void generateClsFile(RVSubsystem& subsystem) override { elsewhere_->generateClsFile(subsystem); }
  void runCreateSubsystemDialog() override { elsewhere_->runCreateSubsystemDialog(); }
  void runRenameSubsystemDialog() override { elsewhere_->runRenameSubsystemDialog(); }
  void runLoadedSubsystemsDialog() override { elsewhere_->runLoadedSubsystemsDialog(); }
  void runAddClassDialog(const std::string& superClassName) override { elsewhere_->runAddClassDialog(superClassName); }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    elsewhere_->runCreateRelClassDialog(metaClass, isSource);
  }
  void openSettingsNotebook(ClassViewNode& node) override { elsewhere_->openSettingsNotebook(node); }
  void closeSettingsNotebooks() override { elsewhere_->closeSettingsNotebooks(); }

private:
  MainWindow& mainWindow_;
  std::unique_ptr<EditorOperations> elsewhere_;
};

}  // namespace

std::unique_ptr<EditorOperations> makeSettingsOperations(MainWindow& mainWindow) {
  return std::make_unique<SettingsOperations>(mainWindow);
}

}  // namespace velmora
