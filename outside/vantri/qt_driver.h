// The driver of the program: Qt's modal loops, menus, message boxes, the help
// window and the file dialog, on the screen for a person.
#pragma once
#include "driver.h"

namespace vantri {

class QtDriver : public Driver {
public:
  int runModal(Dialog& dialog) override;
  int popupMenu(PopupMenu& menu, Point at) override;
  MessageAnswer showMessage(const MessageRequest& request) override;
  void showHelp(HelpWindow& helpWindow, const HelpRequest& request) override;
  std::string chooseFile(Window* owner, const FileDialogSettings& settings) override;
};

}  // namespace vantri
