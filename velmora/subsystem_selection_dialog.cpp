// The Subsystem Selection dialog.
#include "subsystem_selection_dialog.h"

#include "editor_lists.h"
#include "main_window.h"

namespace velmora {

namespace {
constexpr int kSubsystemChoice = 321;
constexpr int kOk = 502;
constexpr int kCancel = 503;
constexpr int kHelp = 504;
}  // namespace

SubsystemSelectionDialog::SubsystemSelectionDialog(vantri::Window& owner, SubsystemList& subsystems,
                                                   MainWindow& mainWindow)
    : Dialog(kSubsystemSelectionDialog, owner), mainWindow_(mainWindow) {
  vantri::DropDownList& choice = dropDownList(kSubsystemChoice);
  for (RVSubsystem* subsystem : subsystems) {
    int index = choice.addAscending((*subsystem)->accessName());
    choice.setItemHandle(index, subsystem);
  }
  CommandHandler::handleEventsFor(*this);
}

bool SubsystemSelectionDialog::onCommand(vantri::CommandEvent& event) {
  switch (event.commandId()) {
    case kOk: {
      vantri::DropDownList& choice = dropDownList(kSubsystemChoice);
      int chosen = choice.selection();
      if (chosen < 0) {
        mainWindow_.showMessage(11, {}, this);
        choice.setFocus();
        return true;
      }
      mainWindow_.currentSubsystem = choice.itemHandleAs<RVSubsystem*>(chosen);
      dismiss(0);
      return true;
    }
    case kCancel:
      mainWindow_.currentSubsystem = nullptr;
      dismiss(0);
      return true;
    case kHelp:
      mainWindow_.helpWindow->showPanel(helpPanel());
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
