// The events that windows hand their handlers: commands, scrolling, painting,
// mouse clicks, keys, and the selection and focus notifications of controls.
#pragma once
#include <string>

#include "geometry.h"

namespace vantri {

class Window;
class Painter;
class ScrollBar;

// The system command of a frame's close button (the window system's SC_CLOSE).
inline constexpr int kSystemCommandClose = 0xF060;

class Event {
public:
  enum class Kind { command, systemCommand, scroll, paint, mouseClick, key, selected, enter, focusGained, focusLost };

  Event(Kind kind, Window& window) : kind_(kind), window_(&window) {}
  virtual ~Event() = default;
  Kind kind() const { return kind_; }
  // The window (or control) where the event happened; its owner's handlers see it too.
  Window& window() const { return *window_; }
  int windowId() const;

private:
  Kind kind_;
  Window* window_;
};

enum class CommandSource { pushButton, menu, popupMenu, frame, code };

class CommandEvent : public Event {
public:
  CommandEvent(Window& window, int commandId, CommandSource source = CommandSource::code)
      : Event(Kind::command, window), commandId_(commandId), source_(source) {}
  // A system command such as kSystemCommandClose.
  static CommandEvent system(Window& window, int commandId) { return CommandEvent(window, commandId, Kind::systemCommand); }
  int commandId() const { return commandId_; }
  CommandSource source() const { return source_; }

private:
  CommandEvent(Window& window, int commandId, Kind kind)
      : Event(kind, window), commandId_(commandId), source_(CommandSource::frame) {}
  int commandId_;
  CommandSource source_;
};

// Scroll codes, as the window system numbers them.
enum ScrollCode : int {
  lineUp = 0,  // also line left
  lineDown = 1,
  pageUp = 2,
  pageDown = 3,
  thumbPosition = 4,
  thumbTrack = 5,
  toTop = 6,
  toBottom = 7,
  endScroll = 8,
};

class ScrollEvent : public Event {
public:
  // While the event is handled, the bar's scrollBoxPosition() is still the position before it.
  ScrollEvent(ScrollBar& bar, int code, int newPosition);
  ScrollBar& scrollBar() const { return *bar_; }
  int code() const { return code_; }
  int newPosition() const { return newPosition_; }

private:
  ScrollBar* bar_;
  int code_;
  int newPosition_;
};

class PaintEvent : public Event {
public:
  PaintEvent(Window& window, Painter& painter, Rect area) : Event(Kind::paint, window), painter_(&painter), area_(area) {}
  Painter& painter() const { return *painter_; }
  // The part of the window to repaint.
  Rect area() const { return area_; }

private:
  Painter* painter_;
  Rect area_;
};

enum class MouseAction { down, up, doubleClick };

class MouseClickEvent : public Event {
public:
  // button: 1 left, 2 right, 3 middle; position in the window's own pixels.
  MouseClickEvent(Window& window, int button, MouseAction action, Point position)
      : Event(Kind::mouseClick, window), button_(button), action_(action), position_(position) {}
  int mouseButton() const { return button_; }
  MouseAction action() const { return action_; }
  Point position() const { return position_; }

private:
  int button_;
  MouseAction action_;
  Point position_;
};

class KeyEvent : public Event {
public:
  // A virtual key (arrows, pages, function keys, Enter, Esc, ...) has its Qt key
  // code and no text; a character key has its text.
  KeyEvent(Window& window, int virtualKey, std::string text)
      : Event(Kind::key, window), virtualKey_(virtualKey), text_(std::move(text)) {}
  bool isVirtual() const { return text_.empty(); }
  int virtualKey() const { return virtualKey_; }
  const std::string& text() const { return text_; }

private:
  int virtualKey_;
  std::string text_;
};

// Selection changed by the user (selected), an item entered by a double click
// or Enter (enter), focus gained or lost: the control is window().
class ControlEvent : public Event {
public:
  ControlEvent(Kind kind, Window& control) : Event(kind, control) {}
  int controlId() const { return windowId(); }
};

}  // namespace vantri
