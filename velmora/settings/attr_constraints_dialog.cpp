// The attribute constraints dialog.
#include "attr_constraints_dialog.h"

#include <unordered_set>

#include "control_ids.h"
#include "main_window.h"
#include "model_access.h"
#include "text.h"

namespace velmora {

namespace {
// Gives an empty string when there is no constraint or it has no method names, so the entry field
// can always be set from the result.
std::string methodNamesOf(const RVAttrConstraint& constraint) {
  const char* names = constraint ? constraint->_get_methodNames() : nullptr;
  return names ? names : "";
}
}  // namespace

AttrConstraintsDialog::AttrConstraintsDialog(vantri::Window& owner, MainWindow& mainWindow,
                                             const RVMetaClass& metaClass, const RVAttrConstraint& constraint)
    : SettingsDialog(kAttrConstraintsDialog, owner, mainWindow), metaClass_(metaClass) {
  // The list must be filled first, because the lookup below reads the items that fill() stores as
  // handles.
  fill();
  // The item of the constraint's own attribute, even where an attribute of
  // the same name comes first; a constraint without its attribute, or whose
  // attribute is not listed, is as none.
  RVAttribute attribute =
      constraint ? firstOf<RVAttribute>(*constraint, &_RVAttrConstraint::_getFirst_pConstraintAttr) : RVAttribute();
  // The lookup compares attribute objects, not names, and stops at the first match; with an empty
  // attribute the loop never runs and index stays -1.
  int index = -1;
  for (int i = 0; attribute && i < listBox(kConstraintAttributesList).count() && index < 0; ++i)
    if (itemAt(i).attribute == attribute) index = i;
  if (index >= 0) {
    listBox(kConstraintAttributesList).select(index);
    // Setting current_ here means the first commit writes the field back into this item.
    entryField(kUpdateMethodsField).setText(methodNamesOf(itemAt(index).constraint));
    current_ = index;
    entryField(kUpdateMethodsField).setFocus();
  } else {
    // With no starting item, current_ stays -1, so the first selection writes nothing.
    listBox(kConstraintAttributesList).setFocus();
  }
  // Attached after the first selection, which is no choice of the person's.
  SelectHandler::handleEventsFor(listBox(kConstraintAttributesList));
}

// The walk runs from the class up through its parents, so its own attributes come before inherited
// ones and one name can be listed twice. The seen set ends the walk when a class is met a second
// time.
void AttrConstraintsDialog::fill() {
  vantri::ListBox& list = listBox(kConstraintAttributesList);
  std::string className = metaClass_->accessName();
  std::unordered_set<_ADObject*> seen;
  for (RVMetaClass holder = metaClass_; holder && seen.insert(*holder).second; holder = parentOf(holder)) {
    for (RVAttribute& attribute :
         roleItems<RVAttribute>(*holder, &_RVMetaClass::_getFirst_pAttribs, &_RVMetaClass::_getNext_pAttribs)) {
      Item item{attribute, RVAttrConstraint()};
      for (RVAttrConstraint& constraint : roleItems<RVAttrConstraint>(*attribute, &_RVAttribute::_getFirst_pAttrConstraint,
                                                                      &_RVAttribute::_getNext_pAttrConstraint)) {
        RVMetaClass constraining =
            firstOf<RVMetaClass>(*constraint, &_RVAttrConstraint::_getFirst_pConstrainingClass);
        // A constraint counts as this class's when its constraining class has the same access
        // name; the first such constraint wins.
        if (constraining && constraining->accessName() == className) {
          item.constraint = constraint;
          break;
        }
      }
      const char* name = attribute->_get_adName();
      list.setItemHandle(list.addAsLast(name ? name : ""), item);
    }
  }
}

// This returns a copy of the stored item, so any change must be written back with setItemHandle.
AttrConstraintsDialog::Item AttrConstraintsDialog::itemAt(int index) {
  return listBox(kConstraintAttributesList).itemHandleAs<Item>(index);
}

// commit writes the field into the current item and then moves to the new selection. A constraint
// plus text renames its methods; a constraint with blank text is marked deleted in the class's
// delete log; text without a constraint makes one and links it to the class and the attribute;
// neither does nothing.
void AttrConstraintsDialog::commit() {
  vantri::EntryField& methods = entryField(kUpdateMethodsField);
  if (current_ >= 0) {
    Item item = itemAt(current_);
    std::string text = methods.text();
    bool hasText = !vantri::isBlank(text);
    if (item.constraint && hasText) {
      item.constraint->_set_methodNames(modelText(text), SET_CHANGE_FLAG);
    } else if (item.constraint) {
      item.constraint->markDeleted(metaClass_->_get_deleteLog(), 1);
      item.constraint = RVAttrConstraint();
    } else if (hasText) {
      RVAttrConstraint made(versionOf(metaClass_).c_str(), ADObject::defaultObjID(), 1);
      made->_set_methodNames(modelText(text), SET_CHANGE_FLAG);
      RVMetaClass owner = metaClass_;
      RVMetaToAttrConstraints(&owner, &made, 1);
      RVConstraintToAttr(&made, &item.attribute, 1);
      item.constraint = made;
    }
    // Writing the item back lets a later return to this row see the constraint that was made or
    // removed.
    listBox(kConstraintAttributesList).setItemHandle(current_, item);
  }
  current_ = listBox(kConstraintAttributesList).selection();
  // The field switches to the methods of the newly selected row, or is cleared when no row is
  // selected.
  methods.setText(current_ >= 0 ? methodNamesOf(itemAt(current_).constraint) : std::string());
}

bool AttrConstraintsDialog::onButton(int buttonId) {
  if (buttonId != kOkButton) return false;
  // The field is written only while a row is selected.
  if (listBox(kConstraintAttributesList).selection() >= 0) commit();
  dismiss(1);
  return true;
}

bool AttrConstraintsDialog::onSelected(vantri::ControlEvent& event) {
  if (event.controlId() != kConstraintAttributesList) return false;
  // The previous item is written before the field shows the newly chosen one.
  commit();
  entryField(kUpdateMethodsField).setFocus();
  return false;
}

}  // namespace velmora
