// The Constraints and passthru pages.
#include "text_pages.h"

#include <algorithm>

#include "control_ids.h"
#include "model_access.h"
#include "text.h"

namespace velmora {

namespace {

// Walks the class's constraints in role order, and a later match replaces an earlier one. A mask
// with both bits counts only as create. For example, masks CREATE, CREATE|DELETE and DELETE give
// the second constraint as create and the third as delete. With no match, an empty handle is
// returned.
RVClassConstraint lastConstraintOf(const RVMetaClass& metaClass, bool create) {
  RVClassConstraint found;
  for (RVClassConstraint& constraint :
       roleItems<RVClassConstraint>(*metaClass, &_RVMetaClass::_getFirst_pConstraints, &_RVMetaClass::_getNext_pConstraints)) {
    uINT4 mask = constraint->_get_constraintMask();
    bool isCreate = (mask & CONSTRAINT_CREATE) != 0;
    bool isDelete = !isCreate && (mask & CONSTRAINT_DELETE) != 0;
    if (create ? isCreate : isDelete) found = constraint;
  }
  return found;
}

std::string methodNamesOf(const RVClassConstraint& constraint) {
  // An empty handle and null names both give "".
  const char* names = constraint ? constraint->_get_methodNames() : nullptr;
  return names ? names : "";
}

std::string textOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

RVClassConstraint createConstraintOf(const RVMetaClass& metaClass) { return lastConstraintOf(metaClass, true); }
RVClassConstraint deleteConstraintOf(const RVMetaClass& metaClass) { return lastConstraintOf(metaClass, false); }

ConstraintsPage::ConstraintsPage(vantri::Notebook& notebook, const RVMetaClass& metaClass, MainWindow& mainWindow)
    : SettingsPage(kConstraintsPage, notebook, metaClass, mainWindow) {
  // The fields are filled once, here; createText and deleteText then read what the person typed.
  entryField(kCreateMethodsField).setText(methodNamesOf(createConstraintOf(metaClass_)));
  entryField(kDeleteMethodsField).setText(methodNamesOf(deleteConstraintOf(metaClass_)));
}

std::string ConstraintsPage::createText() { return entryField(kCreateMethodsField).text(); }
std::string ConstraintsPage::deleteText() { return entryField(kDeleteMethodsField).text(); }

PassthruPage::PassthruPage(int templateId, vantri::Notebook& notebook, const RVMetaClass& metaClass,
                           MainWindow& mainWindow)
    : SettingsPage(templateId, notebook, metaClass, mainWindow),
      isHpp_(templateId == kHppPassthruPage),
      cacheField_(isHpp_ ? kCacheHppPassthruText : kCacheCppPassthruText),
      serverField_(isHpp_ ? kServerHppPassthruText : kServerCppPassthruText) {
  // The server field first, so that an editable cache field ends with the focus.
  for (Layer layer : {Layer::server, Layer::cache})
    if (updateField(layer, true)) multiLineEdit(fieldOf(layer)).setFocus();
  FocusHandler::handleEventsFor(*this);
}

std::string PassthruPage::ownText(Layer layer) {
  _RVMetaClass* metaClass = *metaClass_;
  if (layer == Layer::cache)
    return textOrEmpty(isHpp_ ? metaClass->_get_cHppPassText() : metaClass->_get_cCppPassText());
  return textOrEmpty(isHpp_ ? metaClass->_get_sHppPassText() : metaClass->_get_sCppPassText());
}

std::string PassthruPage::otherText(Layer layer) {
  _RVMetaClass* metaClass = *metaClass_;
  if (layer == Layer::cache)
    return textOrEmpty(isHpp_ ? metaClass->_get_cCppPassText() : metaClass->_get_cHppPassText());
  return textOrEmpty(isHpp_ ? metaClass->_get_sCppPassText() : metaClass->_get_sHppPassText());
}

void PassthruPage::setOwnText(Layer layer, const std::string& text) {
  _RVMetaClass* metaClass = *metaClass_;
  char* value = modelText(text);
  if (layer == Layer::cache)
    isHpp_ ? metaClass->_set_cHppPassText(value, SET_CHANGE_FLAG) : metaClass->_set_cCppPassText(value, SET_CHANGE_FLAG);
  else
    isHpp_ ? metaClass->_set_sHppPassText(value, SET_CHANGE_FLAG) : metaClass->_set_sCppPassText(value, SET_CHANGE_FLAG);
}

bool PassthruPage::updateField(Layer layer, bool initial) {
  vantri::MultiLineEdit& field = multiLineEdit(fieldOf(layer));
  bool editable = !vantri::hasVisibleChar(otherText(layer));
  // A field that turns editable shows the class's text, so that what it later
  // writes back is what the person saw; a read-only field shows nothing.
  if (editable && (initial || field.isReadOnly()))
    field.setText(ownText(layer));
  else if (!editable)
    field.setText("");
  // The read-only state is set every time, so a field locks as soon as the other page's text gains
  // a visible character.
  field.setReadOnly(!editable);
  return editable;
}

bool PassthruPage::onFocusGained(vantri::ControlEvent& event) {
  int id = event.controlId();
  // Focus changes on other controls, or while the class is not loaded, change nothing. Every path
  // returns false.
  if ((id != cacheField_ && id != serverField_) || !classIsLoaded()) return false;
  updateField(Layer::server, false);
  updateField(Layer::cache, false);
  return false;
}

bool PassthruPage::onFocusLost(vantri::ControlEvent& event) {
  int id = event.controlId();
  // The fields are written when they lose the focus, so the other page sees the new text when its
  // own fields gain the focus.
  if ((id == cacheField_ || id == serverField_) && classIsLoaded()) flush();
  return false;
}

void PassthruPage::flush() {
  for (Layer layer : {Layer::cache, Layer::server}) {
    vantri::MultiLineEdit& field = multiLineEdit(fieldOf(layer));
    // Read-only fields are skipped, so their empty display never overwrites the class's text.
    if (field.isReadOnly()) continue;
    std::string text = field.text();
    // For example, "a\r\nb" is stored as "a\nb".
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    setOwnText(layer, text);
  }
}

}  // namespace velmora
