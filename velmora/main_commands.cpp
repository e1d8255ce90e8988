// The main menu's commands: each id with its precondition, its action and its messages.
#include <string>
#include <vector>

#include "class_view.h"
#include "class_view_node.h"
#include "command_ids.h"
#include "editor_operations.h"
#include "help_panels.h"
#include "main_window.h"
#include "message_numbers.h"
#include "subsystem_repository.h"
#include "subsystem_selection_dialog.h"

namespace velmora {

// Dispatches the main menu's command ids to the editor's operations and to the main window's own
// state. Most commands first check a precondition. needsSubsystems shows the given catalog message
// and refuses when nothing is loaded. chooseSubsystem adds a modal Subsystem Selection whose
// result is read from currentSubsystem. needsClasses refuses silently when no classes are loaded.
// Actions that change the tree refresh the view, and integration and initialization centre the
// scroll boxes first.
bool MainWindow::needsSubsystems(int message) {
  if (loadedSubsystems) return true;
  showMessage(message);
  return false;
}

// Returns null both after the no-subsystem message and when the dialog ends without a choice; only
// currentSubsystem is read once the modal dialog returns.
RVSubsystem* MainWindow::chooseSubsystem(int message) {
  if (!needsSubsystems(message)) return nullptr;
  // A dialog closed without OK or Cancel must not leave an earlier choice behind.
  currentSubsystem = nullptr;
  SubsystemSelectionDialog dialog(*this, *loadedSubsystems, *this);
  dialog.showModally();
  return currentSubsystem;
}

// Initializes only when nothing is loaded and the listing of all subsystem parts found none. When
// parts exist or subsystems are loaded, it shows the not-initialized message with the version and
// component. On a failed listing it stays silent, since the repository failure was already
// reported.
void MainWindow::initializeVersion() {
  std::unique_ptr<DSModelCollection> parts;
  PartListing listed = operations_->listSubsystemParts(kAllSubsystemParts, kSubsystemPartType, parts);
  if (!loadedSubsystems && listed == PartListing::none) {
    operations_->initializeVersion();
    centreScrollBoxes();
    classView_->refresh();
  } else if (listed != PartListing::failed) {
    showMessage(kVersionNotInitializedMessage, {versionString, componentString});
  }
}

// Each saved name is looked up again before its deletion, so a box that has already left the
// selection is skipped; the view is refreshed once, after all deletions.
void MainWindow::deleteSelectedClasses() {
  // Each deletion unlinks its box from the selection: walk a copy of the names.
  std::vector<std::string> names;
  for (ClassViewNode* node : classView_->selection()) names.push_back(node->name());
  for (const std::string& name : names)
    if (ClassViewNode* node = classView_->selection().findByName(name)) classView_->deleteClass(node);
  classView_->refresh();
}

// The selected boxes are copied to a vector first, and one notebook is opened per copied box.
void MainWindow::openSelectedSettings() {
  std::vector<ClassViewNode*> nodes;
  for (ClassViewNode* node : classView_->selection()) nodes.push_back(node);
  for (ClassViewNode* node : nodes) operations_->openSettingsNotebook(*node);
}

bool MainWindow::onCommand(vantri::CommandEvent& event) {
  EditorOperations& operations = *operations_;
  switch (event.commandId()) {
    case kNewSubsystemCommand:
      if (needsSubsystems(kNothingToCreateSubsystemInMessage)) operations.runCreateSubsystemDialog();
      return true;
    case kSaveSubsystemCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemLoadedMessage)) {
        // A deletion must leave the stored subsystem whole: the integrity check says why not.
        if (holdsStoredDeletions(*subsystem) && !operations.verifySubsystem(*subsystem)) return true;
        // storeSubsystem reports its own failures, so only a successful store shows a message.
        if (operations.storeSubsystem(*subsystem)) showMessage(kSubsystemStoredMessage, {(*subsystem)->accessName()});
      }
      return true;
    case kDeleteSubsystemCommand:
      operations.deleteSubsystem();
      return true;
    case kRenameSubsystemCommand:
      if (needsSubsystems(kNoSubsystemLoadedMessage)) operations.runRenameSubsystemDialog();
      return true;
    case kIntegrateClsCommand:
      // An empty file name lets the person choose; null means nothing was integrated, and nothing
      // is refreshed or shown.
      if (RVSubsystem* subsystem = operations.integrateClsFile("")) {
        std::string name = (*subsystem)->accessName();
        centreScrollBoxes();
        classView_->refresh();
        showMessage(kClsFileIntegratedMessage, {name});
      }
      return true;
    case kLoadSubsystemCommand:
      operations.loadSubsystem();
      return true;
    // clearAllSubsystems returns at once when nothing is loaded, so this needs no precondition of
    // its own.
    case kClearAllCommand:
      clearAllSubsystems();
      return true;
    case kListLoadedCommand:
      if (needsSubsystems(kNoSubsystemLoadedMessage)) operations.runLoadedSubsystemsDialog();
      return true;
    case kVerifySubsystemCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemLoadedMessage))
        if (operations.verifySubsystem(*subsystem))
          showMessage(kSubsystemVerifiedMessage, {(*subsystem)->accessName()});
      return true;
    case kSetComponentCommand:
      // The status line is rewritten after the dialog whether or not the component changed.
      operations.runComponentDialog();
      setStatusText();
      return true;
    case kSetVersionCommand:
      operations.runVersionDialog();
      setStatusText();
      return true;
    case kInitializeVersionCommand:
      initializeVersion();
      return true;
    case kGenerateCacheIdlCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemToGenerateMessage))
        operations.generateCacheIdl(*subsystem);
      return true;
    case kGenerateServerIdlCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemToGenerateMessage))
        operations.generateServerIdl(*subsystem, true);
      return true;
    case kGenerateCacheCppCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemToGenerateMessage))
        operations.generateCacheCpp(*subsystem);
      return true;
    case kGenerateServerCppCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemToGenerateMessage))
        operations.generateServerCpp(*subsystem);
      return true;
    case kGenerateClsCommand:
      if (RVSubsystem* subsystem = chooseSubsystem(kNoSubsystemToGenerateMessage))
        operations.generateClsFile(*subsystem);
      return true;
    case kAddClassCommand:
      if (needsClasses()) {
        operations.runAddClassDialog("");
        classView_->refresh();
      }
      return true;
    case kSelectAllCommand:
      if (needsClasses()) classView_->selectAll();
      return true;
    case kDeselectAllCommand:
      if (needsClasses()) classView_->deselectAll();
      return true;
    case kDeleteSelectedCommand:
      if (needsClasses()) deleteSelectedClasses();
      return true;
    case kSelectedSettingsCommand:
      if (needsClasses()) openSelectedSettings();
      return true;
    case kVerticalTreeCommand:
      if (needsClasses()) {
        // Only the vertical flag is set; the Horizontal command below is consumed without action.
        classView_->vertical = 1;
        classView_->refresh();
      }
      return true;
    case kHorizontalTreeCommand:
      // Consumed without effect; the main window disables this item, as it does Help Index.
      return true;
    case kZoomCommand:
      if (needsClasses()) classView_->zoom();
      return true;
    case kHelpIndexCommand:
      return true;
    // The help commands need no loaded state.
    case kGeneralHelpCommand:
      helpWindow->showPanel(kGeneralHelpPanel);
      return true;
    case kHelpContentsCommand:
      helpWindow->showContents();
      return true;
    case kUsingHelpCommand:
      helpWindow->showUsingHelp();
      return true;
    case kProductInformationCommand:
      operations.runProductInformationDialog();
      return true;
    // Ids not listed here return false, leaving the event unhandled; every listed id returns true
    // even when its precondition refused.
    default:
      return false;
  }
}

}  // namespace velmora
