// What a person does with the mouse and the keyboard, sent to a window as Qt's
// own events, so that they take the same road as on the screen.
#pragma once
#include <string>

#include "events.h"
#include "geometry.h"

namespace vantri {

class Window;

// button: 1 left, 2 right, 3 middle; the point in the window's pixels.
void sendMouse(Window& window, int button, MouseAction action, Point point);
// Press and release.
void clickMouse(Window& window, int button, Point point);
// Press, release, double click, release: what the window system reports.
void doubleClickMouse(Window& window, int button, Point point);
// A key press: a Qt key code, and the text it types (empty for a virtual key).
void pressKey(Window& window, int qtKey, const std::string& text = {});

}  // namespace vantri
