// Menus from menu resources: the menu bar of a frame and pop-up menus. Choosing
// an item makes a command event of its id for the frame (or the pop-up's owner).
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QPointer>

#include "resources.h"
#include "window.h"

class QAction;
class QMenuBar;

namespace vantri {

class FrameWindow;

class MenuBar {
public:
  MenuBar(int menuId, FrameWindow& frame);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  void enableItem(int command, bool enabled = true);
  void disableItem(int command) { enableItem(command, false); }
  bool isItemEnabled(int command) const;
  std::string itemText(int command) const;
  std::vector<int> commands() const;

  // As a person chooses the item: a command event for the frame. False when
  // the item is missing or disabled (then nothing happens).
  bool choose(int command);
  // As the pointer rests on the item: the information area shows its string.
  void highlight(int command);

private:
  void addItems(class QMenu* menu, const std::vector<MenuItem>& items);
  FrameWindow& frame_;
  std::weak_ptr<int> frameAlive_;
  QPointer<QMenuBar> bar_;
  std::map<int, QPointer<QAction>> actions_;
};

class PopupMenu {
public:
  PopupMenu(int menuId, Window& owner);
  int menuId() const { return menu_->id; }
  const MenuResource& resource() const { return *menu_; }
  Window& owner() const { return owner_; }

  void enableItem(int command, bool enabled = true);
  void disableItem(int command) { enableItem(command, false); }
  bool isItemEnabled(int command) const { return resource().find(command) && !disabled_.count(command); }

  // Shows the menu at the point (the owner's pixels) through the driver; the
  // item chosen becomes a command event for the owner. The command, or 0.
  int show(Point at);

private:
  const MenuResource* menu_;
  Window& owner_;
  std::set<int> disabled_;
};

}  // namespace vantri
