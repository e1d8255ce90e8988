// Controls: the children of dialogs, pages and frames that a person types into,
// clicks or reads: entry fields, multi-line edits, check boxes, push buttons,
// static texts and bitmaps. List controls, sliders and scroll bars have their own files.
#pragma once
#include <string>
#include <string_view>

#include "resources.h"
#include "window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantri {

class Control : public Window {
public:
  ~Control() override;
  ControlKind kind() const { return kind_; }

protected:
  // The control joins the lookup by id of its parent (a dialog or page).
  Control(ControlKind kind, int id, Window& parent, Window* owner = nullptr);

private:
  friend class TemplateWindow;
  ControlKind kind_;
  Window* registeredWith_ = nullptr;
  std::weak_ptr<int> registrarAlive_;
};

class EntryField : public Control {
public:
  EntryField(int id, Window& parent, Window* owner = nullptr);
  std::string text() const;
  // A text longer than the limit is cut at the limit (on a character boundary).
  void setText(std::string_view text);
  // The most bytes the field takes; 0 = no limit.
  void setLimit(int bytes);
  int limit() const { return limit_; }
  void setReadOnly(bool readOnly = true);
  bool isReadOnly() const;
  // As a person types: replaces the text, as far as the limit lets it in.
  void type(std::string_view text);

private:
  QLineEdit* edit() const;
  int limit_ = 0;
};

class MultiLineEdit : public Control {
public:
  MultiLineEdit(int id, Window& parent, Window* owner = nullptr);
  // Lines end in carriage return and line feed, as the model keeps them.
  std::string text() const;
  // Takes lines ended by line feed or by carriage return and line feed.
  void setText(std::string_view text);
  void setReadOnly(bool readOnly = true);
  bool isReadOnly() const;

private:
  QPlainTextEdit* edit() const;
};

class CheckBox : public Control {
public:
  CheckBox(int id, Window& parent, Window* owner = nullptr);
  std::string text() const;
  void setText(std::string_view text);
  bool isSelected() const;
  void select(bool selected = true);
  // As a person clicks it: the mark turns over.
  void click();

private:
  QCheckBox* box() const;
};

class PushButton : public Control {
public:
  // A click makes a command event of the button's id, which goes to the
  // button's handlers and then up its owners.
  PushButton(int id, Window& parent, Window* owner = nullptr);
  std::string text() const;
  void setText(std::string_view text);
  void setDefault(bool isDefault = true);
  bool isDefault() const;
  // As a person clicks it; false when the button is disabled or hidden.
  bool click();

private:
  QPushButton* button() const;
};

class StaticText : public Control {
public:
  StaticText(int id, Window& parent, Window* owner = nullptr);
  std::string text() const;
  void setText(std::string_view text);

private:
  QLabel* label() const;
};

class Bitmap : public Control {
public:
  Bitmap(int id, Window& parent, Window* owner = nullptr);
  // Shows the bitmap resource, drawn at its own size.
  void setBitmap(int bitmapId);
  int bitmapId() const { return bitmapId_; }

private:
  int bitmapId_ = 0;
};

}  // namespace vantri
