// The subsystem dialogs.
#include "subsystem_dialogs.h"

#include <memory>
#include <string>

#include "control_ids.h"
#include "editor_lists.h"
#include "editor_operations.h"
#include "main_window.h"
#include "message_numbers.h"
#include "model_check.h"
#include "name_policy.h"
#include "subsystem_selection_dialog.h"
#include "text.h"

namespace velmora {

namespace {
// The access names of the collection's parts, taking each part out of it.
template <class Visit>
void drainParts(DSModelCollection& parts, Visit visit) {
  // The loop ends only when first() returns null, so each part is visited once in the collection's
  // order and the collection is left empty. The callers' list boxes sort the names themselves.
  while (ADObject* first = parts.first()) {
    // The part is held locally before remove(), so its name can still be read after it has left
    // the collection.
    RVPart part = *static_cast<RVPart*>(first);
    parts.remove();
    visit(velm::accessNameOf(part->_get_adName()));
  }
}
}  // namespace

SubsystemDialog::SubsystemDialog(int templateId, vantri::Window& owner, MainWindow& mainWindow)
    : Dialog(templateId, owner), mainWindow_(mainWindow) {
  // Routes the dialog's command events to onCommand below.
  CommandHandler::handleEventsFor(*this);
}

bool SubsystemDialog::onCommand(vantri::CommandEvent& event) {
  // OK runs the subclass's accept(), which decides whether the dialog closes. Cancel closes with
  // 0, and Help opens the panel that helpPanel() names. Any other command returns false, so it is
  // left to other handling.
  switch (event.commandId()) {
    case kOkButton:
      accept();
      return true;
    case kCancelButton:
      dismiss(0);
      return true;
    case kHelpButton:
      mainWindow_.helpWindow->showPanel(helpPanel());
      return true;
    default:
      return false;
  }
}

LoadedSubsystemsDialog::LoadedSubsystemsDialog(vantri::Window& owner, SubsystemList& subsystems, MainWindow& mainWindow)
    : SubsystemDialog(kLoadedSubsystemsDialog, owner, mainWindow) {
  vantri::ListBox& list = listBox(kLoadedSubsystemsList);
  for (RVSubsystem* subsystem : subsystems) list.addAscending((*subsystem)->accessName());
}

void LoadedSubsystemsDialog::accept() { dismiss(0); }

CreateSubsystemDialog::CreateSubsystemDialog(MainWindow& mainWindow)
    : SubsystemDialog(kCreateSubsystemDialog, mainWindow, mainWindow) {
  entryField(kNewSubsystemNameField).setFocus();
}

// The checks run in order, and each failure keeps the dialog open with focus on the name. The name
// must be usable for a generated module, then no loaded subsystem may have it, then no stored part
// may have it.
void CreateSubsystemDialog::accept() {
  vantri::EntryField& entry = entryField(kNewSubsystemNameField);
  std::string name = entry.text();
  // A subsystem is generated as a module of its name.
  if (!generatedModuleNameProblem(name).empty()) {
    mainWindow_.showMessage(kInvalidSubsystemChoiceMessage, {}, this);
    entry.setFocus();
    return;
  }
  if (mainWindow_.loadedSubsystems && mainWindow_.loadedSubsystems->findByName(name)) {
    mainWindow_.showMessage(kSubsystemAlreadyLoadedMessage, {name}, this);
    entry.setFocus();
    return;
  }
  std::unique_ptr<DSModelCollection> parts;
  PartListing listed = mainWindow_.operations().listSubsystemParts(partNameOf(name), kSubsystemPartType, parts);
  if (listed == PartListing::found)
    mainWindow_.showMessage(kSubsystemAlreadyStoredMessage, {name, mainWindow_.versionString}, this);
  // A found part ends here after its message. A failed listing also ends here, having shown the
  // repository error itself, so the dialog stays open. Only none goes on to make the subsystem.
  if (listed != PartListing::none) return;

  DSUserObjectName id;
  id.setFullName(nullptr, name.c_str(), nullptr, nullptr);
  RVSubsystem subsystem(mainWindow_.versionString.c_str(), id, 1);
  // The component and the DLL name are set with the change flag. The DLL name is derived from the
  // new subsystem's access name.
  subsystem->_set_component(const_cast<char*>(mainWindow_.componentString.c_str()), SET_CHANGE_FLAG);
  std::string dll = newSubsystemDll(subsystem->accessName());
  subsystem->_set_subsystemDll(dll.data(), SET_CHANGE_FLAG);
  if (!mainWindow_.loadedSubsystems) {
    // The command opens this dialog only with subsystems loaded; be safe anyway.
    mainWindow_.loadedSubsystems = std::make_unique<SubsystemList>();
    if (!mainWindow_.loadedClasses) mainWindow_.loadedClasses = std::make_unique<ClassList>();
  }
  mainWindow_.loadedSubsystems->add(&subsystem);
  mainWindow_.showMessage(kSubsystemCreatedMessage, {name}, this);
  dismiss(0);
}

StoredSubsystemsDialog::StoredSubsystemsDialog(MainWindow& mainWindow, DSModelCollection& parts)
    : SubsystemDialog(kStoredSubsystemsDialog, mainWindow, mainWindow) {
  vantri::ListBox& available = listBox(kAvailableSubsystemsList);
  vantri::ListBox& loaded = listBox(kCurrentlyLoadedList);
  SubsystemList* loadedSubsystems = mainWindow.loadedSubsystems.get();
  drainParts(parts, [&](const std::string& name) {
    // Subsystems already loaded are left out of the available list, so Load offers only ones not
    // yet in the editor.
    if (!loadedSubsystems || !loadedSubsystems->findByName(name)) available.addAscending(name);
  });
  if (loadedSubsystems)
    for (RVSubsystem* subsystem : *loadedSubsystems) loaded.addAscending((*subsystem)->accessName());
}

void StoredSubsystemsDialog::accept() {
  vantri::ListBox& available = listBox(kAvailableSubsystemsList);
  // The dialog closes whether or not a name was chosen. loadSubsystem clears chosenPartName first,
  // so an empty name afterwards means nothing is to be loaded.
  if (available.selection() >= 0) mainWindow_.chosenPartName = available.selectedText();
  else mainWindow_.showMessage(kNothingSelectedMessage, {}, this);
  dismiss(0);
}

RenameSubsystemDialog::RenameSubsystemDialog(MainWindow& mainWindow)
    : SubsystemDialog(kRenameSubsystemDialog, mainWindow, mainWindow) {
  vantri::DropDownList& choice = dropDownList(kRenameSubsystemList);
  // accept reads each item's handle back as an RVSubsystem pointer with itemHandleAs.
  if (mainWindow.loadedSubsystems) fillWithSubsystems(choice, *mainWindow.loadedSubsystems);
  choice.setFocus();
}

void RenameSubsystemDialog::accept() {
  vantri::EntryField& entry = entryField(kRenameNewNameField);
  vantri::DropDownList& choice = dropDownList(kRenameSubsystemList);
  std::string newName = entry.text();
  if (!generatedModuleNameProblem(newName).empty()) {
    mainWindow_.showMessage(kInvalidNewSubsystemNameMessage, {}, this);
    entry.setFocus();
    return;
  }
  int chosen = choice.selection();
  if (chosen < 0) {
    mainWindow_.showMessage(kInvalidSubsystemChoiceMessage, {}, this);
    choice.setFocus();
    return;
  }
  RVSubsystem* subsystem = choice.itemHandleAs<RVSubsystem*>(chosen);
  std::string partName = partNameOf(newName);

  // The new name is taken when a stored part of that name is not the chosen subsystem itself. When
  // the listing finds none or fails, it is taken only when another loaded subsystem has it.
  // Renaming to the subsystem's own stored name passes.
  bool taken = false;
  std::unique_ptr<DSModelCollection> parts;
  PartListing listed = mainWindow_.operations().listSubsystemParts(partName, kSubsystemPartType, parts);
  if (listed == PartListing::found) {
    ADObject* first = parts->first();
    taken = !first || **first != **subsystem;
  } else if (mainWindow_.loadedSubsystems) {
    RVSubsystem* holder = mainWindow_.loadedSubsystems->findByName(newName);
    taken = holder && **holder != **subsystem;
  }
  if (taken) {
    mainWindow_.showMessage(kSubsystemAlreadyStoredMessage, {newName, mainWindow_.versionString}, this);
    entry.setFocus();
    return;
  }

  // The old access name is read before the part name changes. The new access name is read back
  // afterwards, and the DLL name follows the new one.
  std::string oldName = (*subsystem)->accessName();
  (*subsystem)->_set_adName(partName.data(), SET_CHANGE_FLAG);
  std::string newAccess = (*subsystem)->accessName();
  std::string dll = renamedSubsystemDll(newAccess);
  (*subsystem)->_set_subsystemDll(dll.data(), SET_CHANGE_FLAG);
  mainWindow_.showMessage(kSubsystemRenamedMessage, {oldName, newAccess}, this);
  dismiss(0);
}

DeleteSubsystemDialog::DeleteSubsystemDialog(MainWindow& mainWindow, DSModelCollection& parts)
    : SubsystemDialog(kDeleteSubsystemDialog, mainWindow, mainWindow) {
  vantri::ListBox& list = listBox(kDeletableSubsystemsList);
  drainParts(parts, [&](const std::string& name) { list.addAscending(name); });
}

void DeleteSubsystemDialog::accept() {
  vantri::ListBox& list = listBox(kDeletableSubsystemsList);
  // As in the stored-subsystems dialog, an empty chosenPartName after closing tells
  // deleteSubsystem that nothing was picked.
  if (list.selection() >= 0) mainWindow_.chosenPartName = list.selectedText();
  else mainWindow_.showMessage(kNothingSelectedMessage, {}, this);
  dismiss(0);
}

}  // namespace velmora
