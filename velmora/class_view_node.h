// One box of the class hierarchy view: the rectangle that shows a meta class,
// its name, the points where connectors meet it and its display flags.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geometry.h"
#include "velmodel.hpp"

namespace vantri {
class Window;
}

namespace velmora {

// What a view shares with its boxes: how far the boxes of its last layout
// moved since (scrolling moves them all at once), and a count that moves
// whenever a box changes its place, size, flags or hierarchy.
struct ViewFrame {
  vantri::Point shift{0, 0};
  std::uint64_t changes = 0;
};

class ClassViewNode {
public:
  // An empty box at the origin, measured at once on the device context (the
  // view: its font and the text measurer of the window layer).
  ClassViewNode(const vantri::Window& deviceContext, vantri::Point origin, std::string name);
  ClassViewNode(const ClassViewNode&) = delete;
  ClassViewNode& operator=(const ClassViewNode&) = delete;

  // Width = text width + 16, height = text height + 10; the top left corner stays.
  void measure(const vantri::Window& deviceContext);
  void moveTo(vantri::Point topLeft);
  // The view the box belongs to: the box reports its changes to the frame.
  void attach(ViewFrame* frame) { frame_ = frame; }
  // Whether the box moves with the frame's shift (placed by the last layout);
  // when it stops, it stays where the shift put it.
  bool scrolls() const { return scrolls_; }
  void setScrolls(bool scrolls);

  // The class shown; the node keeps its own handle, so it never outlives it.
  RVMetaClass* metaClass() { return metaClass_ ? &metaClass_ : nullptr; }
  void setMetaClass(RVMetaClass* metaClass);

  const std::string& name() const { return name_; }
  // Where the box is in the view's pixels, the frame's shift included.
  vantri::Rect box() const {
    if (!scrolls_) return box_;
    vantri::Point shift = frame_->shift;
    return {box_.left + shift.x, box_.top + shift.y, box_.right + shift.x, box_.bottom + shift.y};
  }
  // Where the box is without the shift: where the last layout put it.
  const vantri::Rect& placedBox() const { return box_; }
  vantri::Point topLeft() const { return {box().left, box().top}; }
  vantri::Point bottomRight() const { return {box().right, box().bottom}; }
  vantri::Point textOrigin() const { return {box().left + 8, box().top + 5}; }
  vantri::Point bottomAnchor() const { return bottomAnchorOf(box()); }
  vantri::Point topAnchor() const { return topAnchorOf(box()); }
  static vantri::Point bottomAnchorOf(const vantri::Rect& box) { return {(box.left + box.right) / 2, box.bottom}; }
  static vantri::Point topAnchorOf(const vantri::Rect& box) { return {(box.left + box.right) / 2, box.top}; }
  int width() const { return box_.right - box_.left; }
  int height() const { return box_.bottom - box_.top; }
  // Both edges count, as the view's hit test wants.
  bool hits(vantri::Point p) const {
    vantri::Rect at = box();
    return at.left <= p.x && p.x <= at.right && at.top <= p.y && p.y <= at.bottom;
  }

  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  bool expanded() const { return expanded_; }
  void setExpanded(bool expanded) {
    expanded_ = expanded;
    changed();
  }
  bool shown() const { return shown_; }
  void setShown(bool shown) {
    shown_ = shown;
    changed();
  }

  // The view's picture of the hierarchy, read from the model when the tree
  // changed: the box of the first parent and the boxes of the subclasses, in
  // the order of the model's children. Only the view sets them.
  ClassViewNode* superNode = nullptr;
  std::vector<ClassViewNode*> subNodes;
  // The layout that reached the box last: keeps each layout to one visit per box.
  std::uint64_t walkMark = 0;

private:
  void changed() {
    if (frame_) ++frame_->changes;
  }

  vantri::Rect box_;  // without the frame's shift
  RVMetaClass metaClass_;
  std::string name_;
  bool selected_ = false;
  bool expanded_ = true;
  bool shown_ = false;
  ViewFrame* frame_ = nullptr;
  bool scrolls_ = false;
};

}  // namespace velmora
