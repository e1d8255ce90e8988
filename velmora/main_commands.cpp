// The main menu's commands: each id with its precondition, its action and its messages.
#include <string>
#include <vector>

#include "class_view.h"
#include "class_view_node.h"
#include "editor_operations.h"
#include "main_window.h"
#include "subsystem_selection_dialog.h"

namespace velmora {

namespace {
constexpr int kGeneralHelpPanel = 4000;
}

bool MainWindow::needsSubsystems(int message) {
  if (loadedSubsystems) return true;
  showMessage(message);
  return false;
}

RVSubsystem* MainWindow::chooseSubsystem(int message) {
  if (!needsSubsystems(message)) return nullptr;
  // A dialog closed without OK or Cancel must not leave an earlier choice behind.
  currentSubsystem = nullptr;
  SubsystemSelectionDialog dialog(*this, *loadedSubsystems, *this);
  dialog.showModally();
  return currentSubsystem;
}

void MainWindow::initializeVersion() {
  std::unique_ptr<DSModelCollection> parts;
  int listed = operations_->listSubsystemParts(kAllSubsystemParts, kSubsystemPartType, parts);
  if (!loadedSubsystems && listed == 1) {
    operations_->initializeVersion();
    centreScrollBoxes();
    classView_->refresh();
  } else if (listed != 2) {
    showMessage(59, {versionString, componentString});
  }
}

void MainWindow::deleteSelectedClasses() {
  // Each deletion unlinks its box from the selection: walk a copy of the names.
  std::vector<std::string> names;
  for (ClassViewNode* node : classView_->selection()) names.push_back(node->name());
  for (const std::string& name : names)
    if (ClassViewNode* node = classView_->selection().findByName(name)) classView_->deleteClass(node);
  classView_->refresh();
}

void MainWindow::openSelectedSettings() {
  std::vector<ClassViewNode*> nodes;
  for (ClassViewNode* node : classView_->selection()) nodes.push_back(node);
  for (ClassViewNode* node : nodes) operations_->openSettingsNotebook(*node);
}

bool MainWindow::onCommand(vantri::CommandEvent& event) {
  EditorOperations& operations = *operations_;
  switch (event.commandId()) {
    case 6001:
      if (needsSubsystems(61)) operations.runCreateSubsystemDialog();
      return true;
    case 6025:
      if (RVSubsystem* subsystem = chooseSubsystem(47))
        if (operations.storeSubsystem(*subsystem)) showMessage(66, {(*subsystem)->accessName()});
      return true;
    case 6041:
      operations.deleteSubsystem();
      return true;
    case 6049:
      if (needsSubsystems(47)) operations.runRenameSubsystemDialog();
      return true;
    case 6026:
      if (RVSubsystem* subsystem = operations.integrateClsFile("")) {
        std::string name = (*subsystem)->accessName();
        centreScrollBoxes();
        classView_->refresh();
        showMessage(20, {name});
      }
      return true;
    case 6032:
      operations.loadSubsystem();
      return true;
    case 6044:
      clearAllSubsystems();
      return true;
    case 6023:
      if (needsSubsystems(47)) operations.runLoadedSubsystemsDialog();
      return true;
    case 6024:
      if (RVSubsystem* subsystem = chooseSubsystem(47))
        if (operations.verifySubsystem(*subsystem)) showMessage(39, {(*subsystem)->accessName()});
      return true;
    case 6034:
      operations.runComponentDialog();
      setStatusText();
      return true;
    case 6033:
      operations.runVersionDialog();
      setStatusText();
      return true;
    case 6040:
      initializeVersion();
      return true;
    case 6045:
      if (RVSubsystem* subsystem = chooseSubsystem(21)) operations.generateCacheIdl(*subsystem);
      return true;
    case 6046:
      if (RVSubsystem* subsystem = chooseSubsystem(21)) operations.generateServerIdl(*subsystem, true);
      return true;
    case 6047:
      if (RVSubsystem* subsystem = chooseSubsystem(21)) operations.generateCacheCpp(*subsystem);
      return true;
    case 6048:
      if (RVSubsystem* subsystem = chooseSubsystem(21)) operations.generateServerCpp(*subsystem);
      return true;
    case 6006:
      if (RVSubsystem* subsystem = chooseSubsystem(21)) operations.generateClsFile(*subsystem);
      return true;
    case 6009:
      if (needsClasses()) {
        operations.runAddClassDialog("");
        classView_->refresh();
      }
      return true;
    case 6029:
      if (needsClasses()) classView_->selectAll();
      return true;
    case 6030:
      if (needsClasses()) classView_->deselectAll();
      return true;
    case 6014:
      if (needsClasses()) deleteSelectedClasses();
      return true;
    case 6015:
      if (needsClasses()) openSelectedSettings();
      return true;
    case 6019:
      if (needsClasses()) {
        classView_->vertical = 1;
        classView_->refresh();
      }
      return true;
    case 6018:
      return true;
    case 6017:
      if (needsClasses()) classView_->zoom();
      return true;
    case 6022:
      return true;
    case 6035:
      helpWindow->showPanel(kGeneralHelpPanel);
      return true;
    case 6037:
      helpWindow->showContents();
      return true;
    case 6036:
      helpWindow->showUsingHelp();
      return true;
    case 6021:
      operations.runProductInformationDialog();
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
