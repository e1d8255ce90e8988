// A scroll bar: a range with a scroll box (thumb) that a person moves by lines,
// pages or by dragging; each move is a scroll event with the window system's code.
#pragma once
#include "control.h"

class QScrollBar;

namespace vantri {

class ScrollBar : public Control {
public:
  // The events go to the bar's handlers and then to its owner (a frame, usually).
  ScrollBar(int id, Window& parent, bool vertical, Window* owner = nullptr);
  bool isVertical() const;
  int low() const;
  int high() const;
  void moveScrollBoxTo(int position);
  int scrollBoxPosition() const;

  // As a person's mouse on the bar does: a line or page up or down (codes 0 to 3).
  void scroll(ScrollCode code);
  // As a person drags the scroll box to the position and lets it go: thumb-track
  // events while it moves, then a thumb-position event.
  void dragScrollBoxTo(int position);

private:
  QScrollBar* bar() const;
};

}  // namespace vantri
