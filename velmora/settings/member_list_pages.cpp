// The member list pages.
#include "member_list_pages.h"

#include "attr_constraints_dialog.h"
#include "control_ids.h"
#include "main_window.h"
#include "member_dialogs.h"
#include "message_numbers.h"
#include "model_access.h"

namespace velmora {

namespace {
// Every template other than the first three, including the constraints page, uses the
// constrained-attributes list.
constexpr int listIdOf(int templateId) {
  switch (templateId) {
    case kAttributesPage: return kAttributeNamesList;
    case kRelationshipsPage: return kRelationshipNamesList;
    case kMethodsPage: return kMethodNamesList;
    default: return kConstrainedAttributesList;
  }
}

// An empty handle is never an end; the kind is tested by class, not by the member's name.
bool isEnd(const ADObject& member) { return member && member->isKindOf(modelText("RVSrcTgtAttr")); }

// The class that owns a member, by its role back to the class; empty when it has none.
template <class Impl, class Far>
RVMetaClass ownerBy(const ADObject& member, Far* (Impl::*first)()) {
  return firstOf<RVMetaClass>(static_cast<Impl*>(*member), first);
}
}  // namespace

MemberListPage::MemberListPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass,
                               MainWindow& mainWindow)
    : SettingsPage(templateId, notebook, metaClass, mainWindow) {
  // The list is filled before click handling is registered, so the page opens already showing its
  // members.
  refill();
  MouseClickHandler::handleEventsFor(*this);
}

vantri::ListBox& MemberListPage::list() { return listBox(listIdOf(templateId())); }

void MemberListPage::append(const char* name, const ADObject& member) {
  vantri::ListBox& box = list();
  // A null name becomes an empty item, but the member's handle is still attached.
  box.setItemHandle(box.addAsLast(name ? name : ""), member);
}

void MemberListPage::refill() {
  // Cleared first, so each refill shows the model as it is now, including members just added or
  // deleted.
  list().removeAll();
  switch (templateId()) {
    case kAttributesPage: fillAttributes(); break;
    case kRelationshipsPage: fillRelationships(); break;
    case kMethodsPage: fillMethods(); break;
    default: fillAttrConstraints(); break;
  }
}

void MemberListPage::fillAttributes() {
  // A relationship class lists its two ends first; one with fewer lists those it has.
  if (metaClass_->isKindOf(modelText("RVRelMetaClass"))) {
    auto* relClass = static_cast<_RVRelMetaClass*>(*metaClass_);
    RVSrcTgtAttr* end = relClass->_getFirst_pSrcTgt();
    // At most two ends are shown. An empty end handle is skipped but still counts toward the two,
    // and a null end stops the loop.
    for (int shown = 0; end && shown < 2; ++shown, end = relClass->_getNext_pSrcTgt())
      if (*end) append((*end)->_get_adName(), *end);
  }
  // Attributes follow the ends, in the order the class's role yields them.
  for (RVAttribute& attribute :
       roleItems<RVAttribute>(*metaClass_, &_RVMetaClass::_getFirst_pAttribs, &_RVMetaClass::_getNext_pAttribs))
    append(attribute->_get_adName(), attribute);
}

void MemberListPage::fillRelationships() {
  for (RVRelationship& relationship :
       roleItems<RVRelationship>(*metaClass_, &_RVMetaClass::_getFirst_pRels, &_RVMetaClass::_getNext_pRels))
    append(relationship->_get_adName(), relationship);
}

void MemberListPage::fillMethods() {
  for (RVMethod& method :
       roleItems<RVMethod>(*metaClass_, &_RVMetaClass::_getFirst_pMethods, &_RVMetaClass::_getNext_pMethods))
    append(method->_get_adName(), method);
}

void MemberListPage::fillAttrConstraints() {
  for (RVAttrConstraint& constraint : roleItems<RVAttrConstraint>(*metaClass_, &_RVMetaClass::_getFirst_pAttrConstraints,
                                                                  &_RVMetaClass::_getNext_pAttrConstraints)) {
    // A constraint whose attribute is gone has nothing to show.
    RVAttribute attribute = firstOf<RVAttribute>(*constraint, &_RVAttrConstraint::_getFirst_pConstraintAttr);
    // The item shows the attribute's name, but the handle stored is the constraint, which is what
    // the dialog edits and delete removes.
    if (attribute) append(attribute->_get_adName(), constraint);
  }
}

bool MemberListPage::onPageCommand(int commandId) {
  switch (commandId) {
    case kAddButton:
      // An empty handle makes the dialog create a new member. The command counts as handled even
      // when the class is not loaded.
      if (classIsLoaded()) runDialog(ADObject());
      return true;
    case kEditButton:
      editSelected();
      return true;
    case kDeleteButton:
      deleteSelected();
      return true;
    default:
      return false;
  }
}

bool MemberListPage::onMouseClick(vantri::MouseClickEvent& event) {
  // Only a double-click of button 1 with an item selected opens the editor; any other click is
  // left unhandled.
  if (event.mouseButton() != 1 || event.action() != vantri::MouseAction::doubleClick || list().selection() < 0)
    return false;
  editSelected();
  return true;
}

void MemberListPage::editSelected() {
  int selected = list().selection();
  if (selected < 0) {
    mainWindow_.showMessage(kNothingSelectedMessage, {}, this);
    return;
  }
  if (!classIsLoaded()) return;
  runDialog(list().itemHandleAs<ADObject>(selected));
}

void MemberListPage::runDialog(const ADObject& member) {
  // An end is told by what it is, not by its name: an attribute may be called "source".
  if (isEnd(member)) {
    // An end always opens the end dialog, whichever page lists it.
    SourceTargetDialog(*this, mainWindow_, metaClass_, RVSrcTgtAttr(static_cast<_RVSrcTgtAttr*>(*member)))
        .showModally();
  } else {
    switch (templateId()) {
      case kAttributesPage:
        AttributeDialog(*this, mainWindow_, metaClass_, RVAttribute(static_cast<_RVAttribute*>(*member))).showModally();
        break;
      case kRelationshipsPage:
        RelationshipDialog(*this, mainWindow_, metaClass_, RVRelationship(static_cast<_RVRelationship*>(*member)))
            .showModally();
        break;
      case kMethodsPage:
        MethodDialog(*this, mainWindow_, metaClass_, RVMethod(static_cast<_RVMethod*>(*member))).showModally();
        break;
      default:
        AttrConstraintsDialog(*this, mainWindow_, metaClass_, RVAttrConstraint(static_cast<_RVAttrConstraint*>(*member)))
            .showModally();
        break;
    }
  }
  // Refilled after every dialog, whether OK or Cancel closed it, so new and renamed members show.
  refill();
}

DSModelCollection* MemberListPage::deleteLogOf(const ADObject& member) {
  RVMetaClass owner;
  switch (templateId()) {
    // The owner is found through the member's role back to its class, which may differ from the
    // page's class.
    case kAttributesPage: owner = ownerBy(member, &_RVAttribute::_getFirst_pAttribsMClass); break;
    case kRelationshipsPage: owner = ownerBy(member, &_RVRelationship::_getFirst_pRelsMClass); break;
    case kMethodsPage: owner = ownerBy(member, &_RVMethod::_getFirst_pMethodsMClass); break;
    default: break;
  }
  // The constraints page, and a member with no owner found, use the page's class's delete log.
  return (owner ? owner : metaClass_)->_get_deleteLog();
}

void MemberListPage::deleteSelected() {
  int selected = list().selection();
  if (selected < 0) {
    mainWindow_.showMessage(kNothingSelectedMessage, {}, this);
    return;
  }
  ADObject member = list().itemHandleAs<ADObject>(selected);
  if (isEnd(member)) {
    // An end of a relationship class cannot be deleted from here; a message says so and nothing
    // changes.
    mainWindow_.showMessage(kRelationshipClassEndKeptMessage, {}, this);
    return;
  }
  if (!classIsLoaded()) return;
  // The member is marked deleted in its owner's delete log, then the list is rebuilt without it.
  member->markDeleted(deleteLogOf(member), 1);
  refill();
}

}  // namespace velmora
