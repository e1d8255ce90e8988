// Event accessors that need the window classes.
#include "events.h"

#include "scroll_bar.h"
#include "window.h"

namespace vantri {

int Event::windowId() const { return window_->id(); }

ScrollEvent::ScrollEvent(ScrollBar& bar, int code, int newPosition)
    : Event(Kind::scroll, bar), bar_(&bar), code_(code), newPosition_(newPosition) {}

}  // namespace vantri
