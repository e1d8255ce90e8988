// The program's operations, each handed to the module that owns it.
#include "editor_operations.h"

namespace velmora {

namespace {

// Every operation goes unchanged to one of the two modules it owns: subsystem listing, storing,
// loading, verifying, code generation and the subsystem dialogs to the subsystem commands; the
// component, version, product, class, relationship and zoom dialogs and the settings notebooks to
// the settings commands.
class ComposedOperations : public EditorOperations {
public:
  // Takes both modules over; each call dereferences its module unchecked, so neither may be null.
  ComposedOperations(std::unique_ptr<SubsystemCommands> subsystems, std::unique_ptr<SettingsCommands> settings)
      : subsystems_(std::move(subsystems)), settings_(std::move(settings)) {}

  // The collection the module fills comes back through parts as the module left it.
  PartListing listSubsystemParts(const std::string& pattern, const std::string& partType,
                                 std::unique_ptr<DSModelCollection>& parts) override {
    return subsystems_->listSubsystemParts(pattern, partType, parts);
  }
  bool storeSubsystem(RVSubsystem& subsystem) override { return subsystems_->storeSubsystem(subsystem); }
  void loadSubsystem() override { subsystems_->loadSubsystem(); }
  void deleteSubsystem() override { subsystems_->deleteSubsystem(); }
  void initializeVersion() override { subsystems_->initializeVersion(); }
  // The subsystem the module returns is passed back as it is, null included.
  RVSubsystem* integrateClsFile(const std::string& fileName) override {
    return subsystems_->integrateClsFile(fileName);
  }
  bool verifySubsystem(RVSubsystem& subsystem) override { return subsystems_->verifySubsystem(subsystem); }

  void generateCacheIdl(RVSubsystem& subsystem) override { subsystems_->generateCacheIdl(subsystem); }
  // Whether a message is shown is left to the subsystem module.
  void generateServerIdl(RVSubsystem& subsystem, bool showMessage) override {
    subsystems_->generateServerIdl(subsystem, showMessage);
  }
  void generateCacheCpp(RVSubsystem& subsystem) override { subsystems_->generateCacheCpp(subsystem); }
  void generateServerCpp(RVSubsystem& subsystem) override { subsystems_->generateServerCpp(subsystem); }
  void generateClsFile(RVSubsystem& subsystem) override { subsystems_->generateClsFile(subsystem); }

  void runCreateSubsystemDialog() override { subsystems_->runCreateSubsystemDialog(); }
  void runRenameSubsystemDialog() override { subsystems_->runRenameSubsystemDialog(); }
  void runLoadedSubsystemsDialog() override { subsystems_->runLoadedSubsystemsDialog(); }

  void runComponentDialog() override { settings_->runComponentDialog(); }
  void runVersionDialog() override { settings_->runVersionDialog(); }
  void runProductInformationDialog() override { settings_->runProductInformationDialog(); }
  void runAddClassDialog(const std::string& superClassName) override { settings_->runAddClassDialog(superClassName); }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    settings_->runCreateRelClassDialog(metaClass, isSource);
  }
  // The zoom dialog belongs to the settings module, which is handed the view whose point size it
  // changes.
  void runZoomDialog(ClassView& view) override { settings_->runZoomDialog(view); }
  void openSettingsNotebook(ClassViewNode& node) override { settings_->openSettingsNotebook(node); }
  void closeSettingsNotebooks() override { settings_->closeSettingsNotebooks(); }

private:
  std::unique_ptr<SubsystemCommands> subsystems_;
  std::unique_ptr<SettingsCommands> settings_;
};

}  // namespace

// Any two modules can be put together here; the result owns both.
std::unique_ptr<EditorOperations> composeOperations(std::unique_ptr<SubsystemCommands> subsystems,
                                                    std::unique_ptr<SettingsCommands> settings) {
  return std::make_unique<ComposedOperations>(std::move(subsystems), std::move(settings));
}

// Both modules are built on the same main window; C++ leaves open which of the two is made first.
std::unique_ptr<EditorOperations> makeEditorOperations(MainWindow& mainWindow) {
  return composeOperations(makeSubsystemOperations(mainWindow), makeSettingsOperations(mainWindow));
}

}  // namespace velmora
