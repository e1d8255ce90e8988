// What the class view does with paint, mouse, key and command events, and how it draws a box.
#include "class_view.h"


#include "class_view_node.h"
#include "editor_operations.h"
#include "main_window.h"
#include "menus.h"

namespace velmora {

namespace {

constexpr vantri::Size kCorner{30, 30};

}  // namespace

void ClassView::drawNode(vantri::Painter& painter, const ClassViewNode& node) const {
  vantri::Rgb colour = node.selected() ? vantri::kRed : vantri::kBlack;
  painter.frameRoundRect(node.box(), kCorner, colour);
  painter.drawText(node.textOrigin(), node.name(), colour);
  if (!node.expanded()) painter.drawText({node.bottomAnchor().x, node.box().bottom + pointSize_}, "+", colour);
}

void ClassView::drawConnector(vantri::Painter& painter, const ClassViewNode& superNode,
                              const ClassViewNode& subNode) const {
  painter.drawLine(superNode.bottomAnchor(), subNode.topAnchor(), vantri::kBlack);
}

bool ClassView::onPaint(vantri::PaintEvent& event) {
  vantri::Painter& painter = event.painter();
  vantri::Rect area = event.area();
  painter.fillRect(area, vantri::kWhite);
  painter.setFont(font());
  ensureHierarchy();
  vantri::Size marker = textExtent("+");
  // Boxes and lines wholly outside the area are left out: they would not show.
  auto draw = [&](ClassViewNode& node, bool connector) {
    if (!node.shown()) return;
    if (!connector) {
      if (meets(paintedArea(node.box(), marker, pointSize_), area)) drawNode(painter, node);
      return;
    }
    // A connector only to a box that a layout placed; any other would lead to a stale spot.
    ClassViewNode* superNode = node.superNode;
    if (superNode && superNode->shown() && meets(connectorArea(superNode->box(), node.box()), area))
      drawConnector(painter, *superNode, node);
  };
  if (!layoutKnown_) {
    for (ClassViewNode* node : *nodes_) {
      draw(*node, false);
      draw(*node, true);
    }
    return true;
  }
  // A laid-out tree is painted through the index, which leaves the boxes outside the area unvisited.
  if (!paintIndex_.current(frame_.changes)) paintIndex_.build(*nodes_, marker, pointSize_, frame_.changes);
  for (const ViewPaintIndex::Item& item : paintIndex_.candidates(area, frame_.shift)) draw(*item.node, item.connector);
  return true;
}

bool ClassView::onMouseClick(vantri::MouseClickEvent& event) {
  vantri::Point at = event.position();
  ClassViewNode* hit = nullptr;
  for (ClassViewNode* node : *nodes_) {
    if (node->shown() && node->hits(at)) {
      hit = node;
      break;
    }
  }
  if (!hit) return false;
  currentNode_ = hit;

  if (event.mouseButton() == 1 && event.action() == vantri::MouseAction::doubleClick) {
    toggleSelection(*hit);
    mainWindow_.operations().openSettingsNotebook(*hit);
  } else if (event.mouseButton() == 1 && event.action() == vantri::MouseAction::up) {
    toggleSelection(*hit);
  } else if (event.mouseButton() != 1 && event.action() == vantri::MouseAction::up) {
    int menuId = hit->name() == kRootClassName ? kRootPopupMenu : kClassPopupMenu;
    vantri::PopupMenu(menuId, *this).show(at);
  }
  return true;
}

bool ClassView::onVirtualKey(vantri::KeyEvent&) { return true; }

bool ClassView::onCommand(vantri::CommandEvent& event) {
  int command = event.commandId();
  switch (command) {
    case kClassSettingsCommand:
    case kAddChildCommand:
    case kRelationshipAsSourceCommand:
    case kRelationshipAsTargetCommand:
    case kDeleteClassCommand:
    case kExpandCommand:
    case kCollapseCommand:
      break;
    default: return false;
  }
  // The box may have gone since the menu was opened (a deletion, Clear All).
  ClassViewNode* node = currentNode_;
  if (!node) return true;
  EditorOperations& operations = mainWindow_.operations();
  switch (command) {
    case kClassSettingsCommand:
      operations.openSettingsNotebook(*node);
      return true;
    case kAddChildCommand:
      operations.runAddClassDialog(node->name());
      break;
    case kRelationshipAsSourceCommand:
      operations.runCreateRelClassDialog(*node->metaClass(), true);
      break;
    case kRelationshipAsTargetCommand:
      operations.runCreateRelClassDialog(*node->metaClass(), false);
      break;
    case kDeleteClassCommand:
      deleteClass(node);
      break;
    case kExpandCommand:
      node->setExpanded(true);
      layoutKnown_ = false;
      break;
    case kCollapseCommand:
      collapse(node->metaClass());
      break;
  }
  refresh();
  return true;
}

}  // namespace velmora
