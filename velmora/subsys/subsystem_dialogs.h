// The subsystem dialogs of the Subsystem menu: the loaded subsystems, a new
// subsystem, the stored subsystems to load, the rename, and the stored
// subsystem to delete. Each is shown with showModally() and leaves its result
// in the main window's state or in the model.
#pragma once
#include "handlers.h"
#include "template_ids.h"
#include "template_window.h"
#include "velmodel.hpp"

namespace velmora {

class MainWindow;
class SubsystemList;

// A dialog of this family: OK/Load/Delete (502), Cancel (503) and Help (504).
class SubsystemDialog : public vantri::Dialog, public vantri::CommandHandler {
public:
  SubsystemDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow);
  bool onCommand(vantri::CommandEvent& event) override;

protected:
  // The dialog's 502 button.
  virtual void accept() = 0;
  MainWindow& mainWindow_;
};

// Lists the loaded subsystems, display only.
class LoadedSubsystemsDialog : public SubsystemDialog {
public:
  LoadedSubsystemsDialog(vantri::Window& owner, SubsystemList& subsystems, MainWindow& mainWindow);

protected:
  void accept() override;
};

// Makes a new, empty subsystem and adds it to the loaded ones; nothing is stored.
class CreateSubsystemDialog : public SubsystemDialog {
public:
  explicit CreateSubsystemDialog(MainWindow& mainWindow);

protected:
  void accept() override;
};

// The stored subsystems that are not loaded; Load puts the chosen name into
// MainWindow::chosenPartName. The collection is left empty.
class StoredSubsystemsDialog : public SubsystemDialog {
public:
  StoredSubsystemsDialog(MainWindow& mainWindow, DSModelCollection& parts);

protected:
  void accept() override;
};

// Gives a loaded subsystem a new name and DLL name; the repository sees it at the next store.
class RenameSubsystemDialog : public SubsystemDialog {
public:
  explicit RenameSubsystemDialog(MainWindow& mainWindow);

protected:
  void accept() override;
};

// Every stored subsystem; Delete puts the chosen name into MainWindow::chosenPartName.
class DeleteSubsystemDialog : public SubsystemDialog {
public:
  DeleteSubsystemDialog(MainWindow& mainWindow, DSModelCollection& parts);

protected:
  void accept() override;
};

}  // namespace velmora
