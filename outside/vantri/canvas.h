// A canvas: a plain window that its paint handlers draw through the painter
// interface, and that hears the mouse and the keyboard.
#pragma once
#include "window.h"

namespace vantri {

class Canvas : public Window {
public:
  Canvas(int id, Window& parent, Window* owner = nullptr);
  // Paints the area as a paint event does: the handlers draw through the
  // painter; when none consumes the event the area is filled white. Tests
  // pass a recording painter; Qt's paint events pass one on the window.
  void paint(Painter& painter, Rect area);
  // The canvas in its own pixels.
  Rect clientRect() const { return {0, 0, size().width, size().height}; }
};

}  // namespace vantri
