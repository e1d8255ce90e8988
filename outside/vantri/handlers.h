// Handler objects: a window offers each event to its handlers, the one attached
// last first, until one returns true (consumed); an event no handler consumes
// gets the window's default processing.
#pragma once
#include <vector>

#include "events.h"

namespace vantri {

class Handler {
public:
  Handler() = default;
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
  virtual ~Handler();

  Handler& handleEventsFor(Window& window);

  // Calls the operation for the event's kind; false for kinds this handler ignores.
  virtual bool dispatchHandlerEvent(Event& event) = 0;

private:
  friend class Window;
  std::vector<Window*> windows_;
};

class CommandHandler : public Handler {
public:
  virtual bool onCommand(CommandEvent&) { return false; }
  virtual bool onSystemCommand(CommandEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class ScrollHandler : public Handler {
public:
  virtual bool onScroll(ScrollEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class PaintHandler : public Handler {
public:
  virtual bool onPaint(PaintEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class MouseClickHandler : public Handler {
public:
  virtual bool onMouseClick(MouseClickEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class KeyboardHandler : public Handler {
public:
  virtual bool onVirtualKey(KeyEvent&) { return false; }
  virtual bool onCharacterKey(KeyEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class SelectHandler : public Handler {
public:
  virtual bool onSelected(ControlEvent&) { return false; }
  virtual bool onEnter(ControlEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

class FocusHandler : public Handler {
public:
  virtual bool onFocusGained(ControlEvent&) { return false; }
  virtual bool onFocusLost(ControlEvent&) { return false; }
  bool dispatchHandlerEvent(Event& event) override;
};

}  // namespace vantri
