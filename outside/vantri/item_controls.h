// Controls that hold a list of items, each with a text and a handle: the
// drop-down list (also with a free-text field) and the list box. Both start
// with no item selected; only a person's choice raises a selection event.
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"

class QComboBox;
class QListWidget;

namespace vantri {

class ItemControl : public Control {
public:
  int count() const { return static_cast<int>(handles_.size()); }
  // Inserts before the first item that sorts after the text (collate); returns its index.
  int addAscending(std::string_view text);
  int addAsLast(std::string_view text);
  void remove(int index);
  void removeAll();
  std::string itemText(int index) const;

  void setItemHandle(int index, std::any handle);
  // An empty handle for an item that has none.
  const std::any& itemHandle(int index) const;
  template <class T>
  T itemHandleAs(int index) const { return std::any_cast<T>(itemHandle(index)); }

  // The first item after startAfter whose text equals the text; -1 when none.
  int locateText(std::string_view text, int startAfter = -1) const;

  // Selects the item (-1: none) without a selection event.
  void select(int index);
  // The selected item; -1 when none.
  virtual int selection() const = 0;
  std::string selectedText() const;

  // As a person chooses the item: selects it and raises the selection event,
  // which the control's handlers and then its owner's hear. False for an index
  // out of range or a control that is disabled.
  bool choose(int index);

protected:
  ItemControl(ControlKind kind, int id, Window& parent, Window* owner);
  // Raised from Qt's signals, unless the layer itself is changing the items.
  void raiseSelected();
  bool changingItems() const { return changing_ > 0; }

  virtual void insertRow(int index, const QString& text) = 0;
  virtual void removeRow(int index) = 0;
  virtual QString rowText(int index) const = 0;
  virtual void selectRow(int index) = 0;

private:
  int insert(int index, std::string_view text);
  struct Changing {
    explicit Changing(ItemControl& control) : control_(control) { ++control_.changing_; }
    ~Changing() { --control_.changing_; }
    ItemControl& control_;
  };
  std::vector<std::any> handles_;
  int changing_ = 0;
};

class DropDownList : public ItemControl {
public:
  // editable: the field above the list also takes free text.
  DropDownList(int id, Window& parent, bool editable = false, Window* owner = nullptr);
  bool isEditable() const;
  int selection() const override;
  // The field's text: the typed text of an editable list, else the selected item's text.
  std::string text() const;
  // Editable lists only: the field's text, without selecting an item.
  void setText(std::string_view text);

private:
  QComboBox* combo() const;
  void insertRow(int index, const QString& text) override;
  void removeRow(int index) override;
  QString rowText(int index) const override;
  void selectRow(int index) override;
};

class ListBox : public ItemControl {
public:
  ListBox(int id, Window& parent, Window* owner = nullptr);
  int selection() const override;
  // Shown and scrolled, never selected nor focused.
  void setDisplayOnly(bool displayOnly = true);
  bool isDisplayOnly() const { return displayOnly_; }
  // The rectangle of an item in the list's pixels, for clicking it.
  Rect itemRect(int index) const;

private:
  QListWidget* list() const;
  void insertRow(int index, const QString& text) override;
  void removeRow(int index) override;
  QString rowText(int index) const override;
  void selectRow(int index) override;
  bool displayOnly_ = false;
};

}  // namespace vantri
