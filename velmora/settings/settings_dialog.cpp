// The dialogs' common buttons.
#include "settings_dialog.h"

#include "main_window.h"

namespace velmora {

// The dialog handles its own commands, so onCommand receives its buttons.
SettingsDialog::SettingsDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow)
    : Dialog(templateId, owner), mainWindow_(mainWindow) {
  CommandHandler::handleEventsFor(*this);
}

bool SettingsDialog::onCommand(vantri::CommandEvent& event) {
  switch (event.commandId()) {
    case kCancelButton:
      dismiss(0);
      return true;
    case kHelpButton:
      mainWindow_.helpWindow->showPanel(helpPanel());
      return true;
    default:
      // Any button other than Cancel and Help goes to the subclass, and its answer says whether
      // the command was handled.
      return onButton(event.commandId());
  }
}

// The message is owned by the dialog, and the focus then goes into the control to mend.
void SettingsDialog::refuse(int message, int focusId, const std::vector<std::string>& inserts) {
  mainWindow_.showMessage(message, inserts, this);
  control(focusId).setFocus();
}

}  // namespace velmora
