// Boxes of the class hierarchy view: measuring and moving.
#include "class_view_node.h"

#include "window.h"

namespace velmora {

// The box starts with no size at the origin and is measured at once; no frame is attached yet, so
// this first measurement counts no change.
ClassViewNode::ClassViewNode(const vantri::Window& deviceContext, vantri::Point origin, std::string name)
    : box_{origin.x, origin.y, origin.x, origin.y}, name_(std::move(name)) {
  measure(deviceContext);
}

void ClassViewNode::measure(const vantri::Window& deviceContext) {
  vantri::Size text = deviceContext.textExtent(name_);
  // The 16 and 10 leave the 8 and 5 pixel margins that textOrigin uses: a name 40 by 12 pixels
  // gives a box 56 wide and 22 high.
  box_.right = box_.left + text.width + 16;
  box_.bottom = box_.top + text.height + 10;
  changed();
}

void ClassViewNode::moveTo(vantri::Point topLeft) {
  // The shift is taken off so that box() shows the corner where asked; the size is read before
  // box_ is overwritten.
  vantri::Point shift = scrolls_ ? frame_->shift : vantri::Point{0, 0};
  int width = this->width();
  int height = this->height();
  box_ = {topLeft.x - shift.x, topLeft.y - shift.y, topLeft.x - shift.x + width, topLeft.y - shift.y + height};
  changed();
}

void ClassViewNode::setScrolls(bool scrolls) {
  // The corner is read under the old flag and stored again under the new one, so the box stays
  // where it is seen.
  if (scrolls == scrolls_ || !frame_) return;
  vantri::Point at = topLeft();
  scrolls_ = scrolls;
  moveTo(at);
}

void ClassViewNode::setMetaClass(RVMetaClass* metaClass) {
  if (metaClass)
    metaClass_ = *metaClass;
  else
    metaClass_ = RVMetaClass();
}

}  // namespace velmora
