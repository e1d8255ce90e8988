// The vertical layout of the class tree: the root centred at the top, each
// generation one row further down, every row centred in the view.
#pragma once
#include <cstdint>
#include <vector>

namespace velmora {

class ClassViewNode;

struct LayoutFrame {
  int viewWidth = 0;
  int scrollX = 0;
  int scrollY = 0;
};

// Places the boxes that the root reaches through expanded boxes, marks them
// shown, and returns them in the order placed. Each box is placed at most once
// per layout, so that a class that is its own ancestor cannot make it loop.
// walkMark must differ from every mark of an earlier walk over these nodes.
std::vector<ClassViewNode*> layoutVertical(ClassViewNode& root, const LayoutFrame& frame, std::uint64_t walkMark);

}  // namespace velmora
