// The Subsystem Selection dialog: chooses the loaded subsystem that a Save,
// Verify or Generate command works on.
#pragma once
#include "handlers.h"
#include "template_ids.h"
#include "template_window.h"

namespace velmora {

class MainWindow;
class SubsystemList;

// The subsystems by name, in sorted order, each item holding its subsystem.
void fillWithSubsystems(vantri::DropDownList& choice, SubsystemList& subsystems);

class SubsystemSelectionDialog : public vantri::Dialog, public vantri::CommandHandler {
public:
  // Lists the subsystems by name, in sorted order; OK puts the chosen one into
  // MainWindow::currentSubsystem, Cancel puts none there.
  SubsystemSelectionDialog(vantri::Window& owner, SubsystemList& subsystems, MainWindow& mainWindow);
  bool onCommand(vantri::CommandEvent& event) override;

private:
  MainWindow& mainWindow_;
};

}  // namespace velmora
