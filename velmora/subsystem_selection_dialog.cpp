// The Subsystem Selection dialog.
#include "subsystem_selection_dialog.h"

#include "control_ids.h"
#include "editor_lists.h"
#include "main_window.h"
#include "message_numbers.h"

namespace velmora {

// Each name is inserted at its sorted place, so the handle is set at the index addAscending
// returns rather than at the loop position. For example, "b" added after "c" lands at 0, not at 1.
void fillWithSubsystems(vantri::DropDownList& choice, SubsystemList& subsystems) {
  for (RVSubsystem* subsystem : subsystems) {
    int index = choice.addAscending((*subsystem)->accessName());
    choice.setItemHandle(index, subsystem);
  }
}

SubsystemSelectionDialog::SubsystemSelectionDialog(vantri::Window& owner, SubsystemList& subsystems,
                                                   MainWindow& mainWindow)
    : Dialog(kSubsystemSelectionDialog, owner), mainWindow_(mainWindow) {
  fillWithSubsystems(dropDownList(kSubsystemChoiceList), subsystems);
  CommandHandler::handleEventsFor(*this);
}

// OK without a selection shows the message and puts focus back on the list, leaving the dialog
// open. Cancel clears currentSubsystem, so a caller sees that nothing was chosen. Ids not handled
// here return false, so they are left to other handlers.
bool SubsystemSelectionDialog::onCommand(vantri::CommandEvent& event) {
  switch (event.commandId()) {
    case kOkButton: {
      vantri::DropDownList& choice = dropDownList(kSubsystemChoiceList);
      int chosen = choice.selection();
      if (chosen < 0) {
        mainWindow_.showMessage(kNothingSelectedMessage, {}, this);
        choice.setFocus();
        return true;
      }
      mainWindow_.currentSubsystem = choice.itemHandleAs<RVSubsystem*>(chosen);
      dismiss(0);
      return true;
    }
    case kCancelButton:
      mainWindow_.currentSubsystem = nullptr;
      dismiss(0);
      return true;
    case kHelpButton:
      mainWindow_.helpWindow->showPanel(helpPanel());
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
