// Template windows and dialogs: controls from the table, lookup by id, the modal loop.
#include "template_window.h"

#include <QDialog>
#include <QWidget>

#include "ui.h"

namespace vantri {

namespace {

// The dialog's widget: Esc and the close button come to the dialog object.
class DialogWidget : public QDialog {
public:
  DialogWidget(Dialog& dialog, QWidget* parent) : QDialog(parent), dialog_(dialog) {}
  // Overriding reject keeps QDialog from closing itself with its rejected result; Esc and the
  // close button instead go to the dialog object's requestClose, which decides whether a button is
  // pressed or the dialog is dismissed.
  void reject() override { dialog_.requestClose(); }

private:
  Dialog& dialog_;
};

// QWidget::window() gives the top-level widget that holds the window's widget, so a dialog is
// parented to the owner's top-level window; without a widget the dialog gets no parent.
QWidget* topLevelOf(Window& window) { return window.widget() ? window.widget()->window() : nullptr; }

// One concrete control for each kind. Both drop-down kinds make a DropDownList, told by the flag
// whether it is editable. A slider takes the spec's limit, and a slider or scroll bar takes the
// vertical bit of the style.
std::unique_ptr<Control> makeControl(const ControlSpec& spec, Window& parent) {
  switch (spec.kind) {
    case ControlKind::entryField: return std::make_unique<EntryField>(spec.id, parent);
    case ControlKind::multiLineEdit: return std::make_unique<MultiLineEdit>(spec.id, parent);
    case ControlKind::dropDownList: return std::make_unique<DropDownList>(spec.id, parent, false);
    case ControlKind::editableDropDown: return std::make_unique<DropDownList>(spec.id, parent, true);
    case ControlKind::listBox: return std::make_unique<ListBox>(spec.id, parent);
    case ControlKind::checkBox: return std::make_unique<CheckBox>(spec.id, parent);
    case ControlKind::pushButton: return std::make_unique<PushButton>(spec.id, parent);
    case ControlKind::staticText: return std::make_unique<StaticText>(spec.id, parent);
    case ControlKind::slider: return std::make_unique<Slider>(spec.id, parent, spec.limit, (spec.style & vertical) != 0);
    case ControlKind::bitmap: return std::make_unique<Bitmap>(spec.id, parent);
    case ControlKind::scrollBar: return std::make_unique<ScrollBar>(spec.id, parent, (spec.style & vertical) != 0);
  }
  // Reached only for a value outside the listed kinds, since every case returns.
  throw ResourceError("unknown control kind");
}

// The rect is set first for every kind. The static_casts hold because makeControl made the class
// for this same kind. Drop-down lists, sliders and scroll bars get only their rect and visibility
// here.
void applySpec(Control& control, const ControlSpec& spec) {
  control.moveSizeTo(spec.rect);
  switch (spec.kind) {
    case ControlKind::entryField: {
      auto& field = static_cast<EntryField&>(control);
      field.setLimit(spec.limit);
      field.setReadOnly((spec.style & readOnly) != 0);
      break;
    }
    case ControlKind::multiLineEdit:
      static_cast<MultiLineEdit&>(control).setReadOnly((spec.style & readOnly) != 0);
      break;
    case ControlKind::listBox:
      static_cast<ListBox&>(control).setDisplayOnly((spec.style & displayOnly) != 0);
      break;
    case ControlKind::checkBox: static_cast<CheckBox&>(control).setText(spec.text); break;
    case ControlKind::pushButton: {
      auto& button = static_cast<PushButton&>(control);
      button.setText(spec.text);
      button.setDefault((spec.style & defaultButton) != 0);
      break;
    }
    case ControlKind::staticText: static_cast<StaticText&>(control).setText(spec.text); break;
    case ControlKind::bitmap:
      // A bitmap id of 0 leaves the control without a bitmap.
      if (spec.bitmapId != 0) static_cast<Bitmap&>(control).setBitmap(spec.bitmapId);
      break;
    default: break;
  }
  // Visibility comes last, after text and settings are in place; the hidden bit hides the control.
  control.show((spec.style & hidden) == 0);
}

// The room a control needs for its text or picture in its own font, as the
// window measures its content. Fields and lists take the room they are given.
std::optional<Size> roomOf(const Control* control) {
  // No control (an index past the owned ones) or no widget gives an empty size, not nullopt, so
  // the layout still gives that entry room.
  if (!control || !control->widget()) return Size{};
  // nullopt tells the layout that the control takes no room.
  if (control->widget()->isHidden()) return std::nullopt;
  switch (control->kind()) {
    case ControlKind::staticText:
    case ControlKind::checkBox:
    case ControlKind::pushButton:
    // Only these kinds report a measured need; their minimum size reflects their text or picture
    // in their own font.
    case ControlKind::bitmap: return control->minimumSize();
    default: return Size{};
  }
}

}  // namespace

TemplateWindow::TemplateWindow(int templateId, Window& parent, Window* owner)
    : Window(parent.ui(), templateId, &parent, owner), template_(&parent.ui().resources().dialogTemplate(templateId)) {
  // The minimum size keeps the parent's layout from shrinking the page below the template; the
  // widget must exist before buildControls, since each control is made with this window as its
  // parent.
  auto* page = new QWidget(parent.widget());
  page->resize(template_->size.width, template_->size.height);
  page->setMinimumSize(template_->size.width, template_->size.height);
  setWidget(page);
  buildControls();
}

// Leaves the widget unset and builds no controls; the subclass must call setWidget and then
// buildControls.
TemplateWindow::TemplateWindow(int templateId, Ui& ui, Window* owner)
    : Window(ui, templateId, nullptr, owner), template_(&ui.resources().dialogTemplate(templateId)) {}

TemplateWindow::~TemplateWindow() {
  // Owned controls are destroyed first. Any controls still registered afterwards have their
  // registeredWith_ link cleared, so that none of them points at this window once it is gone.
  own_.clear();
  for (auto& entry : controls_) entry.second->registeredWith_ = nullptr;
}

// Controls are made in table order, so own_[i] belongs to template_->controls[i]; fitToContents
// depends on this.
void TemplateWindow::buildControls() {
  for (const ControlSpec& spec : template_->controls) {
    own_.push_back(makeControl(spec, *this));
    applySpec(*own_.back(), spec);
  }
  fitToContents();
}

void TemplateWindow::fitToContents() {
  // A template without a layout (not made by TemplateBuilder) keeps its fixed geometry.
  if (!template_->layout || !widget()) return;
  // The layout works on a copy, asking for the room of each control by its index in the table.
  auto fitted = std::make_unique<DialogTemplate>(*template_);
  fitted->layout(*fitted, [this](size_t index) { return roomOf(index < own_.size() ? own_[index].get() : nullptr); });
  // If the layout gives a different number of controls, index i no longer matches own_[i], so the
  // current geometry is kept.
  if (fitted->controls.size() != own_.size()) return;
  for (size_t i = 0; i < own_.size(); ++i) own_[i]->moveSizeTo(fitted->controls[i].rect);
  QSize size(fitted->size.width, fitted->size.height);
  // A child page also gets a minimum size, so its parent cannot shrink it; a top-level window is
  // only resized.
  if (!isTopLevel()) widget()->setMinimumSize(size);
  widget()->resize(size);
  fitted_ = std::move(fitted);
  // From now on dialogTemplate() and clientArea() report the fitted geometry. On a later call the
  // previous copy is the one laid out again.
  template_ = fitted_.get();
  // The client is moved into the new client area only while its life token shows it still exists.
  if (client_ && !clientAlive_.expired()) setClient(*client_);
}

void TemplateWindow::adoptControl(Control& control) {
  // Unnumbered controls are never registered, so findControl cannot find them. A second control
  // with the same id throws, naming the window and the id.
  if (control.id() == kUnnumbered) return;
  if (!controls_.emplace(control.id(), &control).second)
    throw ResourceError("window " + std::to_string(id()) + " already has a control " + std::to_string(control.id()));
}

void TemplateWindow::releaseControl(Control& control) {
  auto found = controls_.find(control.id());
  // Erases only when the entry is this very control, so releasing a control that was never
  // registered leaves another control of that id in place.
  if (found != controls_.end() && found->second == &control) controls_.erase(found);
}

Control* TemplateWindow::findControl(int controlId) {
  auto found = controls_.find(controlId);
  return found == controls_.end() ? nullptr : found->second;
}

Control& TemplateWindow::control(int controlId) {
  if (Control* found = findControl(controlId)) return *found;
  throw ControlNotFound("template " + std::to_string(templateId()) + " has no control " + std::to_string(controlId));
}

template <class T>
T& TemplateWindow::typed(int controlId, ControlKind kind, ControlKind alternative) {
  Control* found = findControl(controlId);
  // Either kind is accepted, which lets an editable drop-down be found as a DropDownList. A
  // missing control and one of the wrong kind throw the same message, naming the first kind.
  if (found && (found->kind() == kind || found->kind() == alternative)) return static_cast<T&>(*found);
  throw ControlNotFound("template " + std::to_string(templateId()) + " has no " + controlKindName(kind) + " " +
                        std::to_string(controlId));
}

EntryField& TemplateWindow::entryField(int id) { return typed<EntryField>(id, ControlKind::entryField, ControlKind::entryField); }
MultiLineEdit& TemplateWindow::multiLineEdit(int id) {
  return typed<MultiLineEdit>(id, ControlKind::multiLineEdit, ControlKind::multiLineEdit);
}
DropDownList& TemplateWindow::dropDownList(int id) {
  return typed<DropDownList>(id, ControlKind::dropDownList, ControlKind::editableDropDown);
}
ListBox& TemplateWindow::listBox(int id) { return typed<ListBox>(id, ControlKind::listBox, ControlKind::listBox); }
CheckBox& TemplateWindow::checkBox(int id) { return typed<CheckBox>(id, ControlKind::checkBox, ControlKind::checkBox); }
PushButton& TemplateWindow::pushButton(int id) { return typed<PushButton>(id, ControlKind::pushButton, ControlKind::pushButton); }
StaticText& TemplateWindow::staticText(int id) { return typed<StaticText>(id, ControlKind::staticText, ControlKind::staticText); }
Bitmap& TemplateWindow::bitmap(int id) { return typed<Bitmap>(id, ControlKind::bitmap, ControlKind::bitmap); }
Slider& TemplateWindow::slider(int id) { return typed<Slider>(id, ControlKind::slider, ControlKind::slider); }

bool TemplateWindow::press(int buttonId) {
  Control* found = findControl(buttonId);
  // A missing id or a control that is not a push button yields false; otherwise click decides, and
  // per the header it refuses when the button is disabled or hidden.
  if (!found || found->kind() != ControlKind::pushButton) return false;
  return static_cast<PushButton*>(found)->click();
}

int TemplateWindow::focusControlId() const {
  if (!widget()) return 0;
  // focusWidget gives the widget that has the focus, or would have it when the window is active.
  // The walk goes up through parents to the first widget whose Window is a direct child of this
  // one, for example from a field's inner editor up to the EntryField. It stops at this window's
  // own widget, so focus elsewhere gives 0.
  for (QWidget* focused = widget()->window()->focusWidget(); focused; focused = focused->parentWidget()) {
    Window* owner = windowOf(focused);
    if (owner && owner->parent() == this) return owner->id();
    if (focused == widget()) break;
  }
  return 0;
}

void TemplateWindow::setClient(Window& client) {
  client_ = &client;
  // The life token lets fitToContents move the client again later, but only while it still exists.
  clientAlive_ = client.lifeToken();
  Rect area = clientArea();
  // An empty client area, such as one in a template without client space, makes the client cover
  // the whole window.
  if (area.width() <= 0 || area.height() <= 0) area = {0, 0, size().width, size().height};
  client.moveSizeTo(area);
  client.show();
}

Dialog::Dialog(int templateId, Window& owner) : TemplateWindow(templateId, owner.ui(), &owner) {
  // The base constructor made no widget, so the dialog widget must be made and set before
  // buildControls creates the controls inside it.
  auto* dialog = new DialogWidget(*this, topLevelOf(owner));
  dialog->setWindowTitle(toQString(dialogTemplate().caption));
  dialog->resize(dialogTemplate().size.width, dialogTemplate().size.height);
  setWidget(dialog);
  buildControls();
}

Dialog::~Dialog() = default;

int Dialog::showModally() {
  // Laid out again because code that ran after buildControls may have changed texts or hidden
  // controls. dismissed_ is reset so that a dialog shown a second time runs its loop again.
  fitToContents();
  dismissed_ = false;
  return ui().driver().runModal(*this);
}

void Dialog::dismiss(int result) {
  // The flag and the result are stored before done(), so the driver reads them once the loop ends.
  // The cast relies on the widget being the DialogWidget set by the constructor.
  dismissed_ = true;
  result_ = result;
  if (auto* dialog = static_cast<QDialog*>(widget())) dialog->done(result);
}

// Empty when there is no widget.
std::string Dialog::title() const { return widget() ? fromQString(widget()->windowTitle()) : std::string(); }
void Dialog::setTitle(std::string_view title) {
  if (widget()) widget()->setWindowTitle(toQString(title));
}

bool Dialog::closeRequested() {
  // With no close button, or when pressing it fails because it is disabled or hidden, the dialog
  // is dismissed with 0. Otherwise the button's own handling decides. Returns false in every case.
  if (dialogTemplate().closeButton == 0 || !press(dialogTemplate().closeButton)) dismiss(0);
  return false;
}

}  // namespace vantri
