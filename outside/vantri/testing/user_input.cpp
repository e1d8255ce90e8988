// Mouse and key events sent through Qt.
#include "user_input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "window.h"

namespace vantri {

namespace {
// Maps the numbers of the header (1 left, 2 right) to Qt buttons; any other number, 3 included,
// becomes the middle button.
Qt::MouseButton qtButton(int button) {
  switch (button) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::RightButton;
    default: return Qt::MiddleButton;
  }
}
}  // namespace

void sendMouse(Window& window, int button, MouseAction action, Point point) {
  QWidget* target = window.widget();
  // With no widget nothing is sent.
  if (!target) return;
  QPoint local(point.x, point.y);
  // A list takes its clicks on the viewport inside its frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
    // mapFrom converts the point from the scroll area's coordinates to the viewport's, so the
    // frame's width is taken off before the viewport receives it.
    local = area->viewport()->mapFrom(target, local);
    target = area->viewport();
  }
  QEvent::Type type = action == MouseAction::down   ? QEvent::MouseButtonPress
                      : action == MouseAction::up   ? QEvent::MouseButtonRelease
                                                    : QEvent::MouseButtonDblClick;
  Qt::MouseButton pressed = qtButton(button);
  // On release no button is held any more, so the buttons field is empty; on press and double
  // click it holds the pressed button. The global position comes from the widget that actually
  // receives the event.
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), pressed,
                    action == MouseAction::up ? Qt::NoButton : Qt::MouseButtons(pressed), Qt::NoModifier);
  // sendEvent delivers the event at once, through the widget's event filters, before it returns.
  QApplication::sendEvent(target, &event);
}

void clickMouse(Window& window, int button, Point point) {
  sendMouse(window, button, MouseAction::down, point);
  sendMouse(window, button, MouseAction::up, point);
}

void doubleClickMouse(Window& window, int button, Point point) {
  sendMouse(window, button, MouseAction::down, point);
  sendMouse(window, button, MouseAction::up, point);
  // The double click event follows a full press and release, the same sequence a real double click
  // produces.
  sendMouse(window, button, MouseAction::doubleClick, point);
  sendMouse(window, button, MouseAction::up, point);
}

void pressKey(Window& window, int qtKey, const std::string& text) {
  if (!window.widget()) return;
  // Empty text means a virtual key.
  QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromStdString(text));
  QApplication::sendEvent(window.widget(), &event);
}

}  // namespace vantri
