// Which boxes and connectors of the class view may meet an area, found
// without visiting every box, in the order in which the view draws them.
#pragma once
#include <cstdint>
#include <vector>

#include "editor_lists.h"
#include "geometry.h"
#include "rect_index.h"

namespace velmora {

class ClassViewNode;

// Where a box draws: its frame, its name and the collapsed marker below it.
vantri::Rect paintedArea(const vantri::Rect& box, vantri::Size marker, int pointSize);
// Where the connector between two boxes draws.
vantri::Rect connectorArea(const vantri::Rect& superBox, const vantri::Rect& subBox);

class ViewPaintIndex {
public:
  struct Item {
    ClassViewNode* node;
    bool connector;  // the line from the box's super class box, else the box itself
  };

  // Whether the index was built at this count of the frame's changes.
  bool current(std::uint64_t changes) const { return built_ && changes == changes_; }
  // Indexes the shown boxes and their connectors: those that move with the
  // frame's shift where the last layout put them, the others where they are.
  void build(ViewNodeList& nodes, vantri::Size marker, int pointSize, std::uint64_t changes);
  // Every item that meets the area, and perhaps a few more, in drawing order:
  // the list order of the boxes, each box before its connector.
  const std::vector<Item>& candidates(const vantri::Rect& area, vantri::Point shift);

private:
  std::vector<ClassViewNode*> order_;  // the shown boxes in list order
  RectIndex moving_;                   // without the shift
  RectIndex fixed_;
  std::vector<std::uint32_t> mixed_;   // connectors between a box that moves and one that does not
  std::vector<std::uint32_t> ids_;
  std::vector<Item> items_;
  std::uint64_t changes_ = 0;
  bool built_ = false;
};

}  // namespace velmora
