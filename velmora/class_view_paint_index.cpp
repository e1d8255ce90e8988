// The class view's paint index: an item's id is twice its box's place in the
// list order, plus one for the connector, so that sorting ids orders drawing.
#include "class_view_paint_index.h"

#include <algorithm>

#include "class_view_node.h"

namespace velmora {

vantri::Rect paintedArea(const vantri::Rect& box, vantri::Size marker, int pointSize) {
  int markerLeft = ClassViewNode::bottomAnchorOf(box).x;
  return {std::min(box.left, markerLeft), box.top, std::max(box.right, markerLeft + marker.width) + 1,
          std::max(box.bottom, box.bottom + pointSize + marker.height) + 1};
}

vantri::Rect connectorArea(const vantri::Rect& superBox, const vantri::Rect& subBox) {
  vantri::Point from = ClassViewNode::bottomAnchorOf(superBox);
  vantri::Point to = ClassViewNode::topAnchorOf(subBox);
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1};
}

void ViewPaintIndex::build(ViewNodeList& nodes, vantri::Size marker, int pointSize, std::uint64_t changes) {
  order_.clear();
  mixed_.clear();
  std::vector<RectIndex::Entry> moving;
  std::vector<RectIndex::Entry> fixed;
  for (ClassViewNode* node : nodes) {
    if (!node->shown()) continue;
    auto id = static_cast<std::uint32_t>(order_.size() * 2);
    order_.push_back(node);
    // A box that moves is indexed where its layout put it, the others where they are.
    (node->scrolls() ? moving : fixed).push_back({paintedArea(node->placedBox(), marker, pointSize), id});
    const ClassViewNode* superNode = node->superNode;
    if (!superNode || !superNode->shown()) continue;
    if (superNode->scrolls() != node->scrolls())
      mixed_.push_back(id + 1);
    else
      (node->scrolls() ? moving : fixed).push_back({connectorArea(superNode->placedBox(), node->placedBox()), id + 1});
  }
  moving_.build(std::move(moving));
  fixed_.build(std::move(fixed));
  changes_ = changes;
  built_ = true;
}

const std::vector<ViewPaintIndex::Item>& ViewPaintIndex::candidates(const vantri::Rect& area, vantri::Point shift) {
  ids_.assign(mixed_.begin(), mixed_.end());
  moving_.query({area.left - shift.x, area.top - shift.y, area.right - shift.x, area.bottom - shift.y}, ids_);
  fixed_.query(area, ids_);
  std::sort(ids_.begin(), ids_.end());
  items_.clear();
  for (std::uint32_t id : ids_) items_.push_back({order_[id / 2], (id & 1) != 0});
  return items_;
}

}  // namespace velmora
