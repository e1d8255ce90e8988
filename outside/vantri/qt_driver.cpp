// Qt's own loops for dialogs, menus, message boxes and file choices.
#include "qt_driver.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <map>

#include "help_window.h"
#include "menus.h"
#include "template_window.h"
#include "ui.h"

namespace vantri {

namespace {

// With a null window or no widget, the parent is null, so dialogs and menus become top-level.
QWidget* topLevelOf(Window* window) { return window && window->widget() ? window->widget()->window() : nullptr; }

// This builds the same tree as MenuBar::addItems, but takes each item's enabled state from the
// popup's disabled set. The map records which command each action stands for, so the chosen action
// can be mapped back.
void addItems(QMenu& menu, const std::vector<MenuItem>& items, const PopupMenu& popup, std::map<QAction*, int>& commands) {
  for (const MenuItem& item : items) {
    if (item.isSeparator()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      addItems(*menu.addMenu(toQString(item.text)), item.items, popup, commands);
    } else {
      QAction* action = menu.addAction(toQString(item.text));
      action->setEnabled(popup.isItemEnabled(item.command));
      commands[action] = item.command;
    }
  }
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::ok: return QMessageBox::Ok;
    case MessageButtons::okCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::yesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::yesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // This is reached only for values outside the listed enumerators.
  return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::none: return QMessageBox::NoIcon;
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::error: return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

MessageAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Yes: return MessageAnswer::yes;
    case QMessageBox::No: return MessageAnswer::no;
    case QMessageBox::Ok: return MessageAnswer::ok;
    // Any other returned button, Cancel included, maps to cancel.
    default: return MessageAnswer::cancel;
  }
}

}  // namespace

int QtDriver::runModal(Dialog& dialog) {
  auto* widget = static_cast<QDialog*>(dialog.widget());
  // With no widget, or a dialog already dismissed before it runs, no loop is entered and the
  // stored result is returned.
  if (!widget || dialog.isDismissed()) return dialog.result();
  std::weak_ptr<int> alive = dialog.lifeToken();
  int result = widget->exec();
  // If the dialog was destroyed during exec, its result cannot be read, so Qt's exec code is
  // returned instead.
  return alive.expired() ? result : dialog.result();
}

int QtDriver::popupMenu(PopupMenu& popup, Point at) {
  QMenu menu(topLevelOf(&popup.owner()));
  std::map<QAction*, int> commands;
  addItems(menu, popup.resource().items, popup, commands);
  QWidget* owner = popup.owner().widget();
  // at is in the owner's pixels and is mapped to global screen coordinates. Without an owner
  // widget, it is used as given.
  QPoint where = owner ? owner->mapToGlobal(QPoint(at.x, at.y)) : QPoint(at.x, at.y);
  // exec returns null when the menu closes without a choice. The lookup then fails and 0 is
  // returned.
  QAction* chosen = menu.exec(where);
  auto found = commands.find(chosen);
  return found == commands.end() ? 0 : found->second;
}

MessageAnswer QtDriver::showMessage(const MessageRequest& request) {
  QMessageBox box(iconOf(request.style.icon), toQString(request.title), toQString(request.text),
                  buttonsOf(request.style.buttons), topLevelOf(request.owner));
  // Plain text format keeps message text and inserts from being read as rich-text markup.
  box.setTextFormat(Qt::PlainText);
  if (request.style.systemModal) box.setWindowModality(Qt::ApplicationModal);
  return answerOf(box.exec());
}

// Help goes straight to the help window's display, with no loop of its own.
void QtDriver::showHelp(HelpWindow& helpWindow, const HelpRequest& request) { helpWindow.display(request); }

std::string QtDriver::chooseFile(Window* owner, const FileDialogSettings& settings) {
  QFileDialog dialog(topLevelOf(owner), toQString(settings.title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!settings.okButtonText.empty()) dialog.setLabelText(QFileDialog::Accept, toQString(settings.okButtonText));
  QString initial = toQString(settings.fileName);
  // A name with "*" or "?", such as "*.txt", becomes the filter. Any other non-empty name is
  // preselected.
  if (initial.contains('*') || initial.contains('?'))
    dialog.setNameFilter(initial);
  else if (!initial.isEmpty())
    dialog.selectFile(initial);
  // Cancelling, or accepting with nothing selected, returns an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return fromQString(dialog.selectedFiles().front());
}

}  // namespace vantri
