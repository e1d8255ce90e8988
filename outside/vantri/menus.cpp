// Menu bars and pop-up menus on Qt's menus.
#include "menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "frame_window.h"
#include "ui.h"

namespace vantri {

// frameAlive_ keeps the frame's life token only as a weak pointer. The destructor and every Qt
// handler test it before touching frame_, so a signal that arrives after the frame has gone does
// nothing.
MenuBar::MenuBar(int menuId, FrameWindow& frame) : frame_(frame), frameAlive_(frame.lifeToken()) {
  const MenuResource& resource = frame.ui().resources().menu(menuId);
  // The bar is created with the frame's widget as its Qt parent, and then installed as that
  // frame's menu bar.
  bar_ = new QMenuBar(frame.frame());
  for (const MenuItem& pullDown : resource.items) {
    QMenu* menu = bar_->addMenu(toQString(pullDown.text));
    addItems(menu, pullDown.items);
  }
  frame.frame()->setMenuBar(bar_);
  // This registers the bar with the frame. The destructor clears the registration only while it
  // still points here, so a bar made later keeps its place.
  frame.menuBar_ = this;
}

MenuBar::~MenuBar() {
  // Once the frame is gone, neither frame_ nor bar_ is touched.
  if (frameAlive_.expired()) return;
  if (frame_.menuBar_ == this) frame_.menuBar_ = nullptr;
  delete bar_.data();
}

void MenuBar::addItems(QMenu* menu, const std::vector<MenuItem>& items) {
  // Every menu gets this connection, including each nested submenu reached by the recursion, so
  // menuClosed may run once for each menu that hides.
  QObject::connect(menu, &QMenu::aboutToHide, menu, [this] {
    if (!frameAlive_.expired()) frame_.menuClosed();
  });
  for (const MenuItem& item : items) {
    if (item.isSeparator()) {
      menu->addSeparator();
    } else if (!item.items.empty()) {
      addItems(menu->addMenu(toQString(item.text)), item.items);
    } else {
      QAction* action = menu->addAction(toQString(item.text));
      action->setEnabled(!item.disabled);
      int command = item.command;
      // Actions are keyed by command, so a command that appears twice keeps only its last action.
      // enableItem, choose and highlight reach only that one.
      actions_[command] = action;
      QObject::connect(action, &QAction::triggered, action, [this, command] {
        if (frameAlive_.expired()) return;
        CommandEvent event(frame_, command, CommandSource::menu);
        frame_.dispatchCommand(event);
      });
      // highlight() calls hover(), which emits this same signal, so a scripted highlight takes the
      // person's path to menuItemHighlighted.
      QObject::connect(action, &QAction::hovered, action, [this, command] {
        if (!frameAlive_.expired()) frame_.menuItemHighlighted(command);
      });
    }
  }
}

void MenuBar::enableItem(int command, bool enabled) {
  auto found = actions_.find(command);
  if (found != actions_.end() && found->second) found->second->setEnabled(enabled);
}

bool MenuBar::isItemEnabled(int command) const {
  auto found = actions_.find(command);
  return found != actions_.end() && found->second && found->second->isEnabled();
}

std::string MenuBar::itemText(int command) const {
  auto found = actions_.find(command);
  return found != actions_.end() && found->second ? fromQString(found->second->text()) : std::string();
}

std::vector<int> MenuBar::commands() const {
  std::vector<int> result;
  for (const auto& entry : actions_) result.push_back(entry.first);
  return result;
}

bool MenuBar::choose(int command) {
  // isItemEnabled is false for a missing command. This keeps the operator[] below from inserting
  // an empty entry.
  if (!isItemEnabled(command)) return false;
  // trigger() emits triggered, which runs the handler connected in addItems, just as a click does.
  actions_[command]->trigger();
  return true;
}

void MenuBar::highlight(int command) {
  auto found = actions_.find(command);
  if (found != actions_.end() && found->second) found->second->hover();
}

PopupMenu::PopupMenu(int menuId, Window& owner) : menu_(&owner.ui().resources().menu(menuId)), owner_(owner) {}

void PopupMenu::enableItem(int command, bool enabled) {
  if (enabled)
    disabled_.erase(command);
  else
    disabled_.insert(command);
}

int PopupMenu::show(Point at) {
  std::weak_ptr<int> alive = owner_.lifeToken();
  int command = owner_.ui().driver().popupMenu(*this, at);
  if (command == 0 || alive.expired() || !isItemEnabled(command)) return 0;
  CommandEvent event(owner_, command, CommandSource::popupMenu);
  owner_.dispatchCommand(event);
  return command;
}

}  // namespace vantri
