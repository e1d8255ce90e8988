// The subsystem operations, each handed to the module that does the work.
#include "subsystem_operations.h"

#include "class_file_integration.h"
#include "generation.h"
#include "integrity_check.h"
#include "subsystem_dialogs.h"
#include "subsystem_repository.h"

namespace velmora {

// The context holds the main window by reference and takes over the tools. Every forwarded
// operation below shares this one context.
SubsystemOperations::SubsystemOperations(MainWindow& mainWindow, SubsystemTools tools)
    : context_{mainWindow, std::move(tools)} {}

PartListing SubsystemOperations::listSubsystemParts(const std::string& pattern, const std::string& partType,
                                                    std::unique_ptr<DSModelCollection>& parts) {
  // The velmora:: qualification calls the free function. Unqualified, the name would find this
  // member and recurse.
  return velmora::listSubsystemParts(context_, pattern, partType, parts);
}

// Returns the repository store's result. On false, storeSubsystem has already shown the failure.
bool SubsystemOperations::storeSubsystem(RVSubsystem& subsystem) { return velmora::storeSubsystem(context_, subsystem); }
void SubsystemOperations::loadSubsystem() { velmora::loadSubsystem(context_); }
void SubsystemOperations::deleteSubsystem() { velmora::deleteSubsystem(context_); }
void SubsystemOperations::initializeVersion() { velmora::initializeVersion(context_); }

RVSubsystem* SubsystemOperations::integrateClsFile(const std::string& fileName) {
  return velmora::integrateClsFile(context_, fileName);
}

bool SubsystemOperations::verifySubsystem(RVSubsystem& subsystem) { return velmora::verifySubsystem(context_, subsystem); }

void SubsystemOperations::generateCacheIdl(RVSubsystem& subsystem) { velmora::generateCacheIdl(context_, subsystem); }
void SubsystemOperations::generateServerIdl(RVSubsystem& subsystem, bool showMessage) {
  velmora::generateServerIdl(context_, subsystem, showMessage);
}
void SubsystemOperations::generateCacheCpp(RVSubsystem& subsystem) { velmora::generateCacheCpp(context_, subsystem); }
void SubsystemOperations::generateServerCpp(RVSubsystem& subsystem) { velmora::generateServerCpp(context_, subsystem); }
void SubsystemOperations::generateClsFile(RVSubsystem& subsystem) { velmora::generateClsFile(context_, subsystem); }

// Each dialog lives only for its modal run. Its result is left in the main window's state or in
// the loaded subsystems.
void SubsystemOperations::runCreateSubsystemDialog() {
  CreateSubsystemDialog dialog(context_.window);
  dialog.showModally();
}

void SubsystemOperations::runRenameSubsystemDialog() {
  RenameSubsystemDialog dialog(context_.window);
  dialog.showModally();
}

void SubsystemOperations::runLoadedSubsystemsDialog() {
  // With no loaded list there is nothing to show, so no dialog opens.
  if (!context_.window.loadedSubsystems) return;
  LoadedSubsystemsDialog dialog(context_.window, *context_.window.loadedSubsystems, context_.window);
  dialog.showModally();
}

std::unique_ptr<SubsystemCommands> makeSubsystemOperations(MainWindow& mainWindow) {
  // Made with the default tools: plug-ins loaded by PluginLibrary::load, programs run by
  // runProcess, and the program's own folder used for the default class files.
  return std::make_unique<SubsystemOperations>(mainWindow);
}

}  // namespace velmora
