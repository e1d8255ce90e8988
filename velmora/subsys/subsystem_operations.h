// The editor's subsystem operations as one object: repository, class files,
// integrity check, generation and the subsystem dialogs. What belongs to the
// settings module answers as not available here.
#pragma once
#include <memory>

#include "editor_operations.h"
#include "subsystem_context.h"

namespace velmora {

class SubsystemOperations : public EditorOperations {
public:
  explicit SubsystemOperations(MainWindow& mainWindow, SubsystemTools tools = {});

  int listSubsystemParts(const std::string& pattern, const std::string& partType,
                         std::unique_ptr<DSModelCollection>& parts) override;
  bool storeSubsystem(RVSubsystem& subsystem) override;
  void loadSubsystem() override;
  void deleteSubsystem() override;
  void initializeVersion() override;
  RVSubsystem* integrateClsFile(const std::string& fileName) override;
  bool verifySubsystem(RVSubsystem& subsystem) override;

  void generateCacheIdl(RVSubsystem& subsystem) override;
  void generateServerIdl(RVSubsystem& subsystem, bool showMessage) override;
  void generateCacheCpp(RVSubsystem& subsystem) override;
  void generateServerCpp(RVSubsystem& subsystem) override;
  void generateClsFile(RVSubsystem& subsystem) override;

  void runCreateSubsystemDialog() override;
  void runRenameSubsystemDialog() override;
  void runLoadedSubsystemsDialog() override;

  void runComponentDialog() override { others_->runComponentDialog(); }
  void runVersionDialog() override { others_->runVersionDialog(); }
  void runProductInformationDialog() override { others_->runProductInformationDialog(); }
  void runAddClassDialog(const std::string& superClassName) override { others_->runAddClassDialog(superClassName); }
  void runCreateRelClassDialog(RVMetaClass& metaClass, bool isSource) override {
    others_->runCreateRelClassDialog(metaClass, isSource);
  }
  void runZoomDialog(ClassView& view) override { others_->runZoomDialog(view); }
  void openSettingsNotebook(ClassViewNode& node) override { others_->openSettingsNotebook(node); }
  void closeSettingsNotebooks() override { others_->closeSettingsNotebooks(); }

  SubsystemContext& context() { return context_; }

private:
  SubsystemContext context_;
  std::unique_ptr<EditorOperations> others_;
};

}  // namespace velmora
