// Windows: widget ownership, geometry, handlers and the translation of Qt's events.
#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "handlers.h"
#include "qt_painter.h"
#include "ui.h"

namespace vantri {

namespace {
// Name of the widget property that holds the owning Window's address.
constexpr const char* kWindowProperty = "vantriWindow";

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 3;
    // Any other button gives 0, which translate ignores.
    default: return 0;
  }
}
}  // namespace

// The explicit length means the view needs no terminator and embedded null bytes are kept.
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string fromQString(const QString& text) { return text.toUtf8().toStdString(); }

Window* windowOf(const QWidget* widget) {
  if (!widget) return nullptr;
  QVariant value = widget->property(kWindowProperty);
  // The address is stored as an integer property; a widget without it, or one whose window has
  // been destroyed, gives null.
  return value.isValid() ? reinterpret_cast<Window*>(value.value<quintptr>()) : nullptr;
}

// Brings the events of a widget (and of the parts it listens to) to its window.
class EventBridge : public QObject {
public:
  explicit EventBridge(Window& window) : window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* source = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets pass through; returning true keeps the event from Qt.
    return source && window_.translate(source, event);
  }

private:
  Window& window_;
};

Window::Window(Ui& ui, int id, Window* parent, Window* owner)
    : ui_(&ui), id_(id), parent_(parent), owner_(owner ? owner : parent) {}

Window::~Window() {
  // Each handler drops its pointer back to this window so that it never keeps a dangling one.
  for (Handler* handler : handlers_) {
    auto& windows = handler->windows_;
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  }
  if (widget_) {
    // The property is cleared before the widget is deleted, so windowOf gives null during the
    // widget's destruction.
    widget_->setProperty(kWindowProperty, QVariant());
    delete widget_.data();
  }
}

void Window::setWidget(QWidget* widget) {
  widget_ = widget;
  widget->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  // A window with id 0 gets no object name.
  if (id_ != 0) widget->setObjectName(QString::number(id_));
  bridge_ = std::make_unique<EventBridge>(*this);
  widget->installEventFilter(bridge_.get());
}

// setWidget must have run first, because the bridge is created there.
void Window::listenTo(QWidget* part) { part->installEventFilter(bridge_.get()); }

bool Window::isTopLevel() const { return parent_ == nullptr; }

Rect Window::rect() const {
  if (!widget_) return {};
  QRect geometry = widget_->geometry();
  // Right and bottom are x + width and y + height, one past the last pixel.
  return {geometry.x(), geometry.y(), geometry.x() + geometry.width(), geometry.y() + geometry.height()};
}

void Window::moveSizeTo(const Rect& rect) {
  if (widget_) widget_->setGeometry(rect.left, rect.top, rect.width(), rect.height());
}
// Keeps the current size.
void Window::moveTo(Point point) { moveSizeTo(Rect::at(point, size())); }
// Only the size: a dialog that was never moved is still placed over its owner when shown.
void Window::sizeTo(Size size) {
  if (widget_) widget_->resize(size.width, size.height);
}

Size Window::minimumSize() const {
  if (!widget_) return {};
  // Takes the larger of the minimum size hint and the size hint in each dimension.
  QSize hint = widget_->minimumSizeHint().expandedTo(widget_->sizeHint());
  return {hint.width(), hint.height()};
}

Point Window::mapTo(const Window& other, Point point) const {
  if (!widget_ || !other.widget_) return point;
  // Mapping through global coordinates works for any two windows, related or not; without both
  // widgets the point is returned unchanged.
  QPoint mapped = other.widget_->mapFromGlobal(widget_->mapToGlobal(QPoint(point.x, point.y)));
  return {mapped.x(), mapped.y()};
}

void Window::show(bool visible) {
  if (widget_) widget_->setVisible(visible);
}
bool Window::isVisible() const { return widget_ && widget_->isVisible(); }
void Window::enable(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}
bool Window::isEnabled() const { return widget_ && widget_->isEnabled(); }
void Window::setFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}
void Window::refresh() {
  if (widget_) widget_->update();
}
void Window::refreshNow() {
  // repaint paints at once, whereas update only schedules a paint.
  if (widget_) widget_->repaint();
}

void Window::setFont(const Font& font) {
  font_ = font;
  fontSet_ = true;
  if (widget_) widget_->setFont(toQFont(font));
}

Font Window::font() const {
  // An explicitly set font is returned as it was set; otherwise the widget's family and point size
  // are read back.
  if (fontSet_ || !widget_) return font_;
  QFont qtFont = widget_->font();
  return {fromQString(qtFont.family()), qtFont.pointSize()};
}

Size Window::textExtent(std::string_view text) const { return ui_->textMeasurer().extent(font(), text); }

void Window::setBackgroundColor(Rgb colour) {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
  widget_->setPalette(palette);
  // Without autoFillBackground the palette's Window colour would not be painted.
  widget_->setAutoFillBackground(true);
}

void Window::setMousePointer(MousePointer pointer) {
  pointer_ = pointer;
  // Only wait gives the busy cursor; every other pointer gives the arrow.
  if (widget_) widget_->setCursor(pointer == MousePointer::wait ? Qt::WaitCursor : Qt::ArrowCursor);
}

QImage Window::renderImage() const {
  if (!widget_) return {};
  return widget_->grab().toImage();
}

void Window::addHandler(Handler* handler) {
  // Adding a handler that is already present does nothing.
  if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) handlers_.push_back(handler);
}

void Window::removeHandler(Handler* handler) {
  handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

bool Window::dispatch(Event& event) {
  // alive_ expires if the window is destroyed inside a handler; the weak copy detects this without
  // touching the window.
  std::weak_ptr<int> alive = alive_;
  // Works on a copy so handlers can add or remove handlers during dispatch; the newest handler is
  // asked first.
  std::vector<Handler*> handlers = handlers_;
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    if (alive.expired()) return true;
    // A handler removed during dispatch is skipped.
    if (std::find(handlers_.begin(), handlers_.end(), *it) == handlers_.end()) continue;
    try {
      if ((*it)->dispatchHandlerEvent(event)) return true;
    } catch (...) {
      // A throwing handler is reported and the event counts as handled; the owner passed is null
      // if the window is already gone.
      ui_->reportException(alive.expired() ? nullptr : this, std::current_exception());
      return true;
    }
  }
  return false;
}

bool Window::dispatchToOwner(Event& event) {
  std::weak_ptr<int> alive = alive_;
  if (dispatch(event)) return true;
  // The owner is asked only when this window left the event unhandled and still exists.
  if (alive.expired() || !owner_) return false;
  return owner_->dispatch(event);
}

bool Window::dispatchCommand(CommandEvent& event) {
  Window* target = this;
  while (target) {
    std::weak_ptr<int> alive = target->alive_;
    if (target->dispatch(event)) return true;
    // Climbs through owners until a top-level window, which stops the climb even if it has an
    // owner.
    if (alive.expired() || target->isTopLevel()) break;
    target = target->owner_;
  }
  return false;
}

// A plain window has no controls; these defaults do nothing.
Control* Window::findControl(int) { return nullptr; }
void Window::adoptControl(Control&) {}
void Window::releaseControl(Control&) {}

bool Window::requestClose() {
  std::weak_ptr<int> alive = alive_;
  CommandEvent close = CommandEvent::system(*this, kSystemCommandClose);
  // A handler that takes the close command vetoes closing.
  if (dispatch(close)) return false;
  if (alive.expired()) return false;
  // The base closeRequested allows closing.
  return closeRequested();
}

bool Window::closeRequested() { return true; }

bool Window::requestCloseFromQt(QEvent* event) {
  bool mayClose = requestClose();
  // Qt closes only if the event is accepted; returning true when closing is refused keeps the
  // event from Qt.
  event->setAccepted(mayClose);
  return !mayClose;
}

bool Window::translate(QWidget* source, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      // Only the top-level window's own widget is handled; close events of other widgets go on to
      // Qt.
      return source == widget_ && isTopLevel() ? requestCloseFromQt(event) : false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      int button = buttonNumber(mouse->button());
      // Other buttons are left to Qt.
      if (button == 0) return false;
      MouseAction action = event->type() == QEvent::MouseButtonPress     ? MouseAction::down
                           : event->type() == QEvent::MouseButtonRelease ? MouseAction::up
                                                                         : MouseAction::doubleClick;
      // Mapping through the top-level widget converts a point from a part such as a list's
      // viewport into widget_'s coordinates.
      QPoint where = source->mapTo(widget_->window(), mouse->position().toPoint());
      where = widget_->mapFrom(widget_->window(), where);
      MouseClickEvent ours(*this, button, action, {where.x(), where.y()});
      // An unhandled mouse click goes on to the owner; key presses go only to this window.
      return dispatchToOwner(ours);
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      QString text = key->text();
      // Only a printable first character counts as text, so Enter's "\r" gives an empty text, as a
      // virtual key does.
      bool isCharacter = !text.isEmpty() && text.at(0).isPrint();
      KeyEvent ours(*this, key->key(), isCharacter ? fromQString(text) : std::string());
      return dispatch(ours);
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // Frames and dialogs take the focus only to hand it on to a control.
      if (isTopLevel()) return false;
      ControlEvent ours(event->type() == QEvent::FocusIn ? Event::Kind::focusGained : Event::Kind::focusLost, *this);
      dispatchToOwner(ours);
      // Returning false lets Qt still move the focus.
      return false;
    }
    default:
      return false;
  }
}

}  // namespace vantri
