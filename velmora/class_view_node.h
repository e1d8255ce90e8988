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

  // The class shown; the node keeps its own handle, so it never outlives it.
  RVMetaClass* metaClass() { return metaClass_ ? &metaClass_ : nullptr; }
  void setMetaClass(RVMetaClass* metaClass);

  const std::string& name() const { return name_; }
  const vantri::Rect& box() const { return box_; }
  vantri::Point topLeft() const { return {box_.left, box_.top}; }
  vantri::Point bottomRight() const { return {box_.right, box_.bottom}; }
  vantri::Point textOrigin() const { return {box_.left + 8, box_.top + 5}; }
  vantri::Point bottomAnchor() const { return {(box_.left + box_.right) / 2, box_.bottom}; }
  vantri::Point topAnchor() const { return {(box_.left + box_.right) / 2, box_.top}; }
  int width() const { return box_.right - box_.left; }
  int height() const { return box_.bottom - box_.top; }
  // Both edges count, as the view's hit test wants.
  bool hits(vantri::Point p) const { return box_.left <= p.x && p.x <= box_.right && box_.top <= p.y && p.y <= box_.bottom; }

  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  bool expanded() const { return expanded_; }
  void setExpanded(bool expanded) { expanded_ = expanded; }
  bool shown() const { return shown_; }
  void setShown(bool shown) { shown_ = shown; }

  // The view's picture of the hierarchy, read from the model when the tree
  // changed: the box of the first parent and the boxes of the subclasses, in
  // the order of the model's children. Only the view sets them.
  ClassViewNode* superNode = nullptr;
  std::vector<ClassViewNode*> subNodes;
  // The layout that reached the box last: keeps each layout to one visit per box.
  std::uint64_t walkMark = 0;

private:
  vantri::Rect box_;
  RVMetaClass metaClass_;
  std::string name_;
  bool selected_ = false;
  bool expanded_ = true;
  bool shown_ = false;
};

}  // namespace velmora
