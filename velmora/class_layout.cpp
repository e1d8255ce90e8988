// The vertical layout of the class tree.
#include "class_layout.h"

#include "class_view_node.h"

namespace velmora {

namespace {

constexpr int kGap = 5;        // between the boxes of one row
constexpr int kRowSpace = 60;  // between a row's boxes and the next row
constexpr int kTopSpace = 20;  // above the root, below one box height

// The boxes under the expanded boxes of a row, each once, in the model's order.
std::vector<ClassViewNode*> nextRow(const std::vector<ClassViewNode*>& row, std::uint64_t walkMark) {
  std::vector<ClassViewNode*> next;
  for (ClassViewNode* parent : row) {
    if (!parent->expanded()) continue;
    for (ClassViewNode* child : parent->subNodes) {
      if (child->walkMark == walkMark) continue;
      child->walkMark = walkMark;
      next.push_back(child);
    }
  }
  return next;
}

}  // namespace

std::vector<ClassViewNode*> layoutVertical(ClassViewNode& root, const LayoutFrame& frame, std::uint64_t walkMark) {
  std::vector<ClassViewNode*> placed;
  root.walkMark = walkMark;
  root.moveTo({(frame.viewWidth - root.width()) / 2 + frame.scrollX, root.height() + kTopSpace - frame.scrollY});
  root.setShown(true);
  placed.push_back(&root);

  int rowY = root.topLeft().y;
  std::vector<ClassViewNode*> row{&root};
  for (;;) {
    row = nextRow(row, walkMark);
    if (row.empty()) break;
    int rowWidth = 0;
    for (ClassViewNode* node : row) rowWidth += node->width() + kGap;
    int x = (frame.viewWidth - (rowWidth - kGap)) / 2 + frame.scrollX;
    rowY += row.back()->height() + kRowSpace;
    for (ClassViewNode* node : row) {
      node->moveTo({x, rowY});
      node->setShown(true);
      placed.push_back(node);
      x += node->width() + kGap;
    }
  }
  return placed;
}

}  // namespace velmora
