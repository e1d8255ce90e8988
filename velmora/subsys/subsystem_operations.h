// The editor's subsystem operations as one object: repository, class files,
// integrity check, generation and the subsystem dialogs.
#pragma once
#include <memory>

#include "editor_operations.h"
#include "subsystem_context.h"

namespace velmora {

// Implements SubsystemCommands by forwarding each command, with one shared context, to the free
// function of the same name.
class SubsystemOperations : public SubsystemCommands {
public:
  // The tools default to the real plug-in loader and process runner. A caller may pass
  // replacements, and every operation then uses them through the context.
  explicit SubsystemOperations(MainWindow& mainWindow, SubsystemTools tools = {});

  PartListing listSubsystemParts(const std::string& pattern, const std::string& partType,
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

  // Gives direct access to the shared window and tools, the same state the operations use.
  SubsystemContext& context() { return context_; }

private:
  SubsystemContext context_;
};

}  // namespace velmora
