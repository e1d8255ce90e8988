// Drop-down lists and list boxes: items with handles, sorted insertion, selection.
#include "item_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "text.h"

namespace vantri {

namespace {
// Returned for an index out of range, so itemHandle can hand back a reference that stays valid.
const std::any kNoHandle;
}

ItemControl::ItemControl(ControlKind kind, int id, Window& parent, Window* owner) : Control(kind, id, parent, owner) {}

int ItemControl::insert(int index, std::string_view text) {
  // Changing spans every Qt call here; the signal handlers in the constructors raise nothing while
  // changingItems() is true, so edits made by code send no selected events.
  Changing changing(*this);
  // The selection is read first because the insert can move it: with row 3 selected, an insert at
  // 2 leaves row 4 selected.
  int selected = selection();
  insertRow(index, toQString(text));
  // handles_ has one entry per row, in the same order, so it changes in step with every insert and
  // remove.
  handles_.insert(handles_.begin() + index, std::any());
  selectRow(selected >= index ? selected + 1 : selected);
  return index;
}

int ItemControl::addAscending(std::string_view text) {
  int index = 0;
  while (index < count() && collate(fromQString(rowText(index)), text) <= 0) ++index;
  return insert(index, text);
}

int ItemControl::addAsLast(std::string_view text) { return insert(count(), text); }

void ItemControl::remove(int index) {
  if (index < 0 || index >= count()) return;
  Changing changing(*this);
  int selected = selection();
  removeRow(index);
  handles_.erase(handles_.begin() + index);
  // Removing the selected row leaves none selected, and a selection below it moves up one: with
  // row 5 selected, removing row 2 selects row 4.
  selectRow(selected == index ? -1 : (selected > index ? selected - 1 : selected));
}

void ItemControl::removeAll() {
  Changing changing(*this);
  while (count() > 0) {
    // Rows go from the end, with one handle popped each time, so rows and handles stay matched.
    removeRow(count() - 1);
    handles_.pop_back();
  }
  selectRow(-1);
}

std::string ItemControl::itemText(int index) const {
  return index >= 0 && index < count() ? fromQString(rowText(index)) : std::string();
}

void ItemControl::setItemHandle(int index, std::any handle) {
  if (index >= 0 && index < count()) handles_[static_cast<size_t>(index)] = std::move(handle);
}

const std::any& ItemControl::itemHandle(int index) const {
  return index >= 0 && index < count() ? handles_[static_cast<size_t>(index)] : kNoHandle;
}

int ItemControl::locateText(std::string_view text, int startAfter) const {
  // Exact matches only; startAfter -1 searches from the start, and passing a previous result finds
  // the next one.
  for (int index = startAfter + 1; index < count(); ++index)
    if (fromQString(rowText(index)) == text) return index;
  return -1;
}

void ItemControl::select(int index) {
  Changing changing(*this);
  // Any index out of range clears the selection.
  selectRow(index >= 0 && index < count() ? index : -1);
}

std::string ItemControl::selectedText() const { return itemText(selection()); }

// Acts as a person's choice: unlike select, it raises a selected event for the owner's handlers.
bool ItemControl::choose(int index) {
  if (index < 0 || index >= count() || !isEnabled()) return false;
  select(index);
  // The selection may not take, as in a display-only list box, and then no event is raised.
  if (selection() != index) return false;
  raiseSelected();
  return true;
}

void ItemControl::raiseSelected() {
  ControlEvent event(Event::Kind::selected, *this);
  dispatchToOwner(event);
}

DropDownList::DropDownList(int id, Window& parent, bool editable, Window* owner)
    : ItemControl(editable ? ControlKind::editableDropDown : ControlKind::dropDownList, id, parent, owner) {
  auto* combo = new QComboBox(parent.widget());
  combo->setEditable(editable);
  // Qt never adds text typed into an editable list as a new item.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCurrentIndex(-1);
  setWidget(combo);
  // Qt sends activated only when the user chooses an item.
  QObject::connect(combo, &QComboBox::activated, combo, [this](int) {
    if (!changingItems()) raiseSelected();
  });
}

QComboBox* DropDownList::combo() const { return static_cast<QComboBox*>(widget()); }
bool DropDownList::isEditable() const { return combo() && combo()->isEditable(); }
int DropDownList::selection() const { return combo() ? combo()->currentIndex() : -1; }

std::string DropDownList::text() const {
  if (!combo()) return {};
  // An editable list gives the typed field, which may match no item; a plain one gives the
  // selected item's text, or an empty text when none is selected.
  return isEditable() ? fromQString(combo()->currentText()) : selectedText();
}

void DropDownList::setText(std::string_view text) {
  if (combo() && isEditable()) combo()->setEditText(toQString(text));
}

void DropDownList::insertRow(int index, const QString& text) {
  if (!combo()) return;
  // Qt selects the first item put into an empty list, and shows its text in an
  // editable field; the caller sets the selection again, the field keeps its text.
  QString typed = combo()->currentText();
  combo()->insertItem(index, text);
  if (isEditable()) combo()->setEditText(typed);
}
void DropDownList::removeRow(int index) {
  if (combo()) combo()->removeItem(index);
}
QString DropDownList::rowText(int index) const { return combo() ? combo()->itemText(index) : QString(); }

void DropDownList::selectRow(int index) {
  if (!combo()) return;
  // An editable list keeps the typed text when the selection goes.
  QString typed = combo()->currentText();
  combo()->setCurrentIndex(index);
  // With an index of 0 or more, the field shows that item's text.
  if (index < 0 && isEditable()) combo()->setEditText(typed);
}

ListBox::ListBox(int id, Window& parent, Window* owner) : ItemControl(ControlKind::listBox, id, parent, owner) {
  auto* list = new QListWidget(parent.widget());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  setWidget(list);
  listenTo(list->viewport());
  // Unlike activated, this signal also fires for changes made by code, hence the changingItems
  // test.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] {
    if (!changingItems()) raiseSelected();
  });
  // An item activated by a double click or Enter becomes an enter event.
  QObject::connect(list, &QListWidget::itemActivated, list, [this](QListWidgetItem*) {
    ControlEvent event(Event::Kind::enter, *this);
    dispatchToOwner(event);
  });
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }

int ListBox::selection() const {
  if (!list()) return -1;
  QList<QListWidgetItem*> selected = list()->selectedItems();
  // Single or no selection mode allows at most one selected item.
  return selected.isEmpty() ? -1 : list()->row(selected.front());
}

void ListBox::setDisplayOnly(bool displayOnly) {
  displayOnly_ = displayOnly;
  if (!list()) return;
  // The selection is cleared before the mode changes; without focus, the keyboard cannot reach the
  // list either.
  select(-1);
  list()->setSelectionMode(displayOnly ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
  list()->setFocusPolicy(displayOnly ? Qt::NoFocus : Qt::StrongFocus);
}

Rect ListBox::itemRect(int index) const {
  if (!list() || index < 0 || index >= count()) return {};
  // visualItemRect is in viewport coordinates, so it is mapped into the list widget's own.
  QRect area = list()->visualItemRect(list()->item(index));
  QPoint topLeft = list()->viewport()->mapTo(list(), area.topLeft());
  return Rect::at({topLeft.x(), topLeft.y()}, {area.width(), area.height()});
}

void ListBox::insertRow(int index, const QString& text) {
  if (list()) list()->insertItem(index, text);
}
void ListBox::removeRow(int index) {
  // takeItem hands the item over without deleting it, so it is deleted here.
  if (list()) delete list()->takeItem(index);
}
QString ListBox::rowText(int index) const {
  QListWidgetItem* item = list() ? list()->item(index) : nullptr;
  return item ? item->text() : QString();
}

void ListBox::selectRow(int index) {
  if (!list()) return;
  // A display-only list never selects; -1 with NoUpdate also clears the current row, so no row
  // stays current.
  if (index < 0 || displayOnly_) {
    list()->clearSelection();
    list()->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    return;
  }
  // ClearAndSelect makes the row current and the only selected one.
  list()->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

}  // namespace vantri
