// Windows built from a dialog template: the controls of the table, found by id.
// A TemplateWindow serves as a notebook page or an owned child window; a Dialog
// is a top-level one that runs a modal loop through the Ui's driver.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "control.h"
#include "item_controls.h"
#include "resources.h"
#include "scroll_bar.h"
#include "slider.h"

namespace vantri {

class ControlNotFound : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

class TemplateWindow : public Window {
public:
  // A child of parent built from the template; its controls are made at once.
  TemplateWindow(int templateId, Window& parent, Window* owner = nullptr);
  ~TemplateWindow() override;

  const DialogTemplate& dialogTemplate() const { return *template_; }
  int templateId() const { return template_->id; }
  int helpPanel() const { return template_->helpPanel; }

  // Each throws ControlNotFound, naming template and id, when the template has
  // no control of that id and kind.
  Control& control(int controlId);
  EntryField& entryField(int controlId);
  MultiLineEdit& multiLineEdit(int controlId);
  DropDownList& dropDownList(int controlId);
  ListBox& listBox(int controlId);
  CheckBox& checkBox(int controlId);
  PushButton& pushButton(int controlId);
  StaticText& staticText(int controlId);
  Bitmap& bitmap(int controlId);
  Slider& slider(int controlId);
  Control* findControl(int controlId) override;

  // As a person clicks the button; false (nothing happens) when there is no
  // such button or it is disabled or hidden.
  bool press(int buttonId);
  // The control that has the focus, or will have it when the window is active; 0 when none.
  int focusControlId() const;

  // The template's client area, where a window made the client goes.
  Rect clientArea() const { return template_->clientArea; }
  void setClient(Window& client);

  // Lays the controls out again, by the template's layout, for the room that
  // their texts and pictures need now, in the fonts they are shown in; a hidden
  // control takes no room. Done when the window is built and when a dialog is
  // shown, so that what its constructor wrote or hid is laid out whole.
  void fitToContents();

  void adoptControl(Control& control) override;
  void releaseControl(Control& control) override;

protected:
  // For Dialog: the widget is made by the subclass before the controls.
  TemplateWindow(int templateId, Ui& ui, Window* owner);
  void buildControls();

private:
  template <class T>
  T& typed(int controlId, ControlKind kind, ControlKind alternative);

  const DialogTemplate* template_;
  std::unique_ptr<DialogTemplate> fitted_;  // the template as laid out for this window
  Window* client_ = nullptr;
  std::weak_ptr<int> clientAlive_;
  std::vector<std::unique_ptr<Control>> own_;
  std::map<int, Control*> controls_;
};

class Dialog : public TemplateWindow {
public:
  // A top-level dialog owned by owner, not yet shown.
  Dialog(int templateId, Window& owner);
  ~Dialog() override;

  // Shows the dialog and runs its modal loop (through the driver) until it is
  // dismissed; returns the result given to dismiss.
  int showModally();
  void dismiss(int result);
  bool isDismissed() const { return dismissed_; }
  int result() const { return result_; }

  std::string title() const;
  void setTitle(std::string_view title);

protected:
  // Closing the window, or Esc, presses the template's close button when it has
  // one, else dismisses the dialog with 0.
  bool closeRequested() override;

private:
  friend class QtDriver;
  bool dismissed_ = false;
  int result_ = 0;
};

}  // namespace vantri
