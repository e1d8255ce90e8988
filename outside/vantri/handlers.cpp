// Handler attachment and the dispatch of each event kind to its operation.
#include "handlers.h"

#include <algorithm>

#include "window.h"

namespace vantri {

Handler::~Handler() {
  // Detaches from each window it was attached to, so no window keeps a pointer to a destroyed
  // handler.
  for (Window* window : windows_) window->removeHandler(this);
}

Handler& Handler::handleEventsFor(Window& window) {
  // windows_ holds each window once, so the destructor detaches from each once; returning *this
  // lets calls be chained.
  if (std::find(windows_.begin(), windows_.end(), &window) == windows_.end()) windows_.push_back(&window);
  window.addHandler(this);
  return *this;
}

bool CommandHandler::dispatchHandlerEvent(Event& event) {
  switch (event.kind()) {
    // The static casts rely on each kind being built by its class: CommandEvent makes the command
    // and, through CommandEvent::system, the systemCommand events; ControlEvent makes the
    // selected, enter and focus kinds.
    case Event::Kind::command: return onCommand(static_cast<CommandEvent&>(event));
    case Event::Kind::systemCommand: return onSystemCommand(static_cast<CommandEvent&>(event));
    default: return false;
  }
}

bool ScrollHandler::dispatchHandlerEvent(Event& event) {
  return event.kind() == Event::Kind::scroll && onScroll(static_cast<ScrollEvent&>(event));
}

bool PaintHandler::dispatchHandlerEvent(Event& event) {
  return event.kind() == Event::Kind::paint && onPaint(static_cast<PaintEvent&>(event));
}

bool MouseClickHandler::dispatchHandlerEvent(Event& event) {
  return event.kind() == Event::Kind::mouseClick && onMouseClick(static_cast<MouseClickEvent&>(event));
}

bool KeyboardHandler::dispatchHandlerEvent(Event& event) {
  if (event.kind() != Event::Kind::key) return false;
  auto& key = static_cast<KeyEvent&>(event);
  // A key event with empty text counts as a virtual key; any text makes it a character key.
  return key.isVirtual() ? onVirtualKey(key) : onCharacterKey(key);
}

bool SelectHandler::dispatchHandlerEvent(Event& event) {
  switch (event.kind()) {
    case Event::Kind::selected: return onSelected(static_cast<ControlEvent&>(event));
    case Event::Kind::enter: return onEnter(static_cast<ControlEvent&>(event));
    default: return false;
  }
}

bool FocusHandler::dispatchHandlerEvent(Event& event) {
  switch (event.kind()) {
    case Event::Kind::focusGained: return onFocusGained(static_cast<ControlEvent&>(event));
    case Event::Kind::focusLost: return onFocusLost(static_cast<ControlEvent&>(event));
    default: return false;
  }
}

}  // namespace vantri
