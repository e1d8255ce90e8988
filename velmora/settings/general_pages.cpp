// The General and Description pages.
#include "general_pages.h"

#include "control_ids.h"
#include "list_fill.h"
#include "main_window.h"
#include "model_access.h"

namespace velmora {

namespace {
constexpr const char* kVersioned = "versioned";
constexpr const char* kUnversioned = "unversioned";
constexpr const char* kNoExtent = "no extent";
}  // namespace

GeneralPage::GeneralPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow)
    : SettingsPage(kGeneralPage, notebook, metaClass, mainWindow) {
  entryField(kClassNameField).setText(metaClass_->accessName());

  vantri::DropDownList& superClasses = dropDownList(kSuperClassList);
  // Every class but this one is listed, so a class cannot be picked as its own super class.
  fillWithClasses(superClasses, mainWindow_, [&](const RVMetaClass& other) { return *other != *metaClass_; });
  // The root class has no super class: nothing is selected.
  RVMetaClass parent = parentOf(metaClass_);
  // shownSuperClass_ stays empty unless the parent's name is found in the list; the same holds for
  // the subsystem below.
  if (parent && selectText(superClasses, parent->accessName())) shownSuperClass_ = chosenClass(superClasses);

  vantri::DropDownList& subsystems = dropDownList(kSubsystemList);
  fillWithSubsystems(subsystems, mainWindow_);
  RVSubsystem subsystem = subsystemOf(metaClass_);
  if (subsystem && selectText(subsystems, subsystem->accessName())) shownSubsystem_ = velmora::chosenSubsystem(subsystems);
  // The DLL field is empty when there is no subsystem or it names no DLL.
  const char* dll = subsystem ? subsystem->_get_subsystemDll() : nullptr;
  entryField(kDllNameField).setText(dll ? dll : "");

  fillExtent();
  SelectHandler::handleEventsFor(dropDownList(kClassExtentList));
}

void GeneralPage::fillExtent() {
  vantri::DropDownList& extent = dropDownList(kClassExtentList);
  // A part class has its versioned bit written to the model at once, with the change flag, before
  // any choice is made, and "versioned" is its only entry.
  if (isOrDescendsFrom(metaClass_, kPartBaseClass)) {
    metaClass_->_set_attrMask(metaClass_->_get_attrMask() | CM_VERSIONED, SET_CHANGE_FLAG);
    extent.select(extent.addAscending(kVersioned));
    return;
  }
  extent.addAscending(kUnversioned);
  extent.addAscending(kNoExtent);
  // The unversioned bit alone decides what is shown; any other mask shows "no extent".
  selectText(extent, metaClass_->_get_attrMask() & CM_UNVERSIONED ? kUnversioned : kNoExtent);
}

bool GeneralPage::onSelected(vantri::ControlEvent& event) {
  // Once the class has left the editor, a choice writes nothing.
  if (event.controlId() != kClassExtentList || !classIsLoaded()) return false;
  std::string chosen = dropDownList(kClassExtentList).selectedText();
  uINT4 mask = metaClass_->_get_attrMask();
  // Choices only ever set bits: "no extent" clears the unversioned bit but leaves the versioned
  // bit as it was.
  if (chosen == kVersioned)
    mask |= CM_VERSIONED;
  else if (chosen == kUnversioned)
    mask |= CM_UNVERSIONED;
  else
    mask &= ~CM_UNVERSIONED;
  metaClass_->_set_attrMask(mask, SET_CHANGE_FLAG);
  // False lets other handlers see the selection too.
  return false;
}

std::string GeneralPage::className() { return entryField(kClassNameField).text(); }
RVMetaClass GeneralPage::chosenSuperClass() { return chosenClass(dropDownList(kSuperClassList)); }
RVSubsystem GeneralPage::chosenSubsystem() { return velmora::chosenSubsystem(dropDownList(kSubsystemList)); }

DescriptionPage::DescriptionPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow)
    : SettingsPage(kDescriptionPage, notebook, metaClass, mainWindow) {
  // The description is read from the model each time the page is built.
  multiLineEdit(kClassDescriptionText).setText(readDescription(metaClass_));
  multiLineEdit(kClassDescriptionText).setFocus();
}

std::string DescriptionPage::text() { return multiLineEdit(kClassDescriptionText).text(); }

}  // namespace velmora
