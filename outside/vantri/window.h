// The base of every window and control: a Qt widget owned by a C++ object, with
// an id, a parent and an owner, handlers, and the events Qt delivers turned into
// our events. No exception leaves a handler: the Ui reports it.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "events.h"
#include "geometry.h"
#include "painter.h"

class QEvent;
class QImage;

namespace vantri {

class Handler;
class Ui;
class Control;

enum class MousePointer { arrow, wait };

class Window {
public:
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int id() const { return id_; }
  Ui& ui() const { return *ui_; }
  Window* parent() const { return parent_; }
  // The window that hears this one's notifications (for controls, the dialog or page).
  Window* owner() const { return owner_; }
  // Null once Qt has destroyed the widget.
  QWidget* widget() const { return widget_; }
  bool isTopLevel() const;

  // Geometry in the parent's pixels (the desktop's for a frame or dialog).
  Rect rect() const;
  Size size() const { return rect().size(); }
  Point position() const { return rect().topLeft(); }
  void moveSizeTo(const Rect& rect);
  void moveTo(Point point);
  void sizeTo(Size size);
  // The size the window needs to show its content.
  Size minimumSize() const;
  // Where a point of this window lies in another window's pixels.
  Point mapTo(const Window& other, Point point) const;

  void show(bool visible = true);
  void hide() { show(false); }
  bool isVisible() const;
  void enable(bool enabled = true);
  bool isEnabled() const;
  void setFocus();
  // Repaint later; repaint at once.
  void refresh();
  void refreshNow();

  void setFont(const Font& font);
  Font font() const;
  // The extent of the text in this window's font, by the Ui's measurer.
  Size textExtent(std::string_view text) const;
  void setBackgroundColor(Rgb colour);
  void setMousePointer(MousePointer pointer);
  MousePointer mousePointer() const { return pointer_; }

  // What the window and its children show, drawn into an image.
  QImage renderImage() const;

  // Offers the event to the handlers, the one attached last first; true when
  // one consumed it. An exception from a handler is reported and counts as consumed.
  bool dispatch(Event& event);
  // Control notifications go to the control and then to its owner.
  bool dispatchToOwner(Event& event);
  // Commands go up the owners, from this window to its frame or dialog.
  bool dispatchCommand(CommandEvent& event);

  // Expires when this object is destroyed.
  std::weak_ptr<int> lifeToken() const { return alive_; }

  // The person asks to close the window (its close button, or Esc in a dialog):
  // the handlers hear the system command kSystemCommandClose, and when none
  // consumes it, closeRequested() decides. True when the window may close.
  bool requestClose();

  // The control with the id among those a template window holds; null when none.
  virtual Control* findControl(int controlId);
  // A control made as a child of this window announces itself, and leaves.
  virtual void adoptControl(Control& control);
  virtual void releaseControl(Control& control);

protected:
  // parent null: a top-level window. owner null: the parent.
  Window(Ui& ui, int id, Window* parent, Window* owner = nullptr);
  // Hands the widget to this object, which deletes it when destroyed, and
  // brings Qt's events to the handlers.
  void setWidget(QWidget* widget);
  // Also hears the mouse, key and focus events of a part of the widget (a list's viewport).
  void listenTo(QWidget* part);
  // The default processing of a close that no handler kept off.
  virtual bool closeRequested();

private:
  friend class Handler;
  friend class EventBridge;
  void addHandler(Handler* handler);
  void removeHandler(Handler* handler);
  bool translate(QWidget* source, QEvent* event);
  bool requestCloseFromQt(QEvent* event);

  Ui* ui_;
  int id_;
  Window* parent_;
  Window* owner_;
  QPointer<QWidget> widget_;
  std::unique_ptr<class EventBridge> bridge_;
  std::vector<Handler*> handlers_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Font font_;
  bool fontSet_ = false;
  MousePointer pointer_ = MousePointer::arrow;
};

// UTF-8 text across to Qt and back.
QString toQString(std::string_view text);
std::string fromQString(const QString& text);

// The window that a widget belongs to, or null.
Window* windowOf(const QWidget* widget);

}  // namespace vantri
