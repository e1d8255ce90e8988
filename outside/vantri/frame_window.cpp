// Frames on QMainWindow: client, extensions, closing, information area.
#include "frame_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "resources.h"
#include "ui.h"

namespace vantri {

namespace {
// Side's enumerator order (above, below, left, right) is the index into sides_, so the four boxes
// made in the constructor line up with it.
int sideIndex(FrameWindow::Side side) { return static_cast<int>(side); }

// A sunken rule lying across when horizontal, for extensions above or below the client; upright
// otherwise.
QFrame* separatorLine(bool horizontal, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}
}  // namespace

FrameWindow::FrameWindow(Ui& ui, int id, Window* owner) : Window(ui, id, nullptr, owner) {
  // A frame owned by another window takes that window's top-level widget as its Qt parent, not the
  // owner's own widget, which may be a child control.
  QWidget* ownerWidget = owner && owner->widget() ? owner->widget()->window() : nullptr;
  auto* frame = new QMainWindow(ownerWidget, Qt::Window);
  auto* area = new QWidget(frame);
  // A 3 by 3 grid: the client goes in the middle cell (1,1) with the left and right boxes beside
  // it, the above box over the whole top row, and the below box under the client only.
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  sides_[sideIndex(Side::above)] = new QVBoxLayout;
  sides_[sideIndex(Side::below)] = new QVBoxLayout;
  sides_[sideIndex(Side::left)] = new QHBoxLayout;
  sides_[sideIndex(Side::right)] = new QHBoxLayout;
  grid->addLayout(sides_[sideIndex(Side::above)], 0, 0, 1, 3);
  grid->addLayout(sides_[sideIndex(Side::left)], 1, 0);
  grid->addLayout(sides_[sideIndex(Side::right)], 1, 2);
  grid->addLayout(sides_[sideIndex(Side::below)], 2, 1);
  // Only the middle row and column stretch, so the client takes all the spare room and the
  // extensions keep their fixed thickness.
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);
  frame->setCentralWidget(area);
  setWidget(frame);
  if (const std::string* title = ui.resources().string(id)) setTitle(*title);
}

FrameWindow::~FrameWindow() = default;

QMainWindow* FrameWindow::frame() const { return static_cast<QMainWindow*>(widget()); }

std::string FrameWindow::title() const { return frame() ? fromQString(frame()->windowTitle()) : std::string(); }

void FrameWindow::setTitle(std::string_view title) {
  if (frame()) frame()->setWindowTitle(toQString(title));
}

void FrameWindow::setClient(Window& client) {
  if (!frame() || !client.widget()) return;
  auto* grid = static_cast<QGridLayout*>(frame()->centralWidget()->layout());
  // A previous client is only taken out of the layout; it is not deleted here.
  if (client_ && client_->widget()) grid->removeWidget(client_->widget());
  client_ = &client;
  client.widget()->setParent(frame()->centralWidget());
  grid->addWidget(client.widget(), 1, 1);
  client.show();
}

void FrameWindow::addExtension(Window& extension, Side side, int thickness, bool separator) {
  if (!frame() || !extension.widget()) return;
  QWidget* widget = extension.widget();
  widget->setParent(frame()->centralWidget());
  bool acrossTop = side == Side::above || side == Side::below;
  // Example: a status line added below with thickness 0 and a minimum height of 20 gets a fixed
  // height of 20, and its width follows the layout.
  int size = thickness > 0 ? thickness : (acrossTop ? extension.minimumSize().height : extension.minimumSize().width);
  if (acrossTop)
    widget->setFixedHeight(size);
  else
    widget->setFixedWidth(size);
  QBoxLayout* box = sides_[sideIndex(side)];
  // The below and right boxes come after the client, so the line goes in first to sit between
  // client and extension; above and left it goes in after the extension for the same reason. A
  // later extension on the same side is added after the earlier ones.
  bool lineFirst = side == Side::below || side == Side::right;
  if (separator && lineFirst) box->addWidget(separatorLine(acrossTop, frame()->centralWidget()));
  box->addWidget(widget);
  if (separator && !lineFirst) box->addWidget(separatorLine(acrossTop, frame()->centralWidget()));
  widget->show();
}

bool FrameWindow::close() {
  // closed_ turns true only in closeRequested, so a second call does nothing, and after
  // frame()->close() the value tells whether the close went through.
  if (!frame() || closed_) return closed_;
  frame()->close();
  return closed_;
}

bool FrameWindow::closeRequested() {
  closed_ = true;
  // quit only asks the Qt event loop to end; the code below still runs.
  if (endsApplication_) QCoreApplication::quit();
  if (autoDelete_) {
    // The deletion is queued to run after the current closing event; the weak token skips it if
    // this object is already gone by then.
    std::weak_ptr<int> alive = lifeToken();
    QMetaObject::invokeMethod(
        qApp, [this, alive] {
          if (!alive.expired()) delete this;
        },
        Qt::QueuedConnection);
  }
  return true;
}

void FrameWindow::menuItemHighlighted(int command) {
  if (!infoArea_) return;
  // A menu item's help line is the string-table entry with the item's command id; an id with no
  // entry shows the default text instead.
  const std::string* text = ui().resources().string(command);
  infoArea_->setText(text ? *text : infoArea_->defaultText());
}

void FrameWindow::menuClosed() {
  if (infoArea_) infoArea_->setText(infoArea_->defaultText());
}

InfoArea::InfoArea(FrameWindow& frame) : Window(frame.ui(), 0, &frame), frame_(frame), frameAlive_(frame.lifeToken()) {
  // The label sits in the QMainWindow's status bar with stretch 1, so it fills the bar's width;
  // the frame finds it through infoArea_.
  auto* label = new QLabel(frame.frame());
  frame.frame()->statusBar()->addWidget(label, 1);
  setWidget(label);
  frame.infoArea_ = this;
}

InfoArea::~InfoArea() {
  // frame_ may already be destroyed, hence the token check; the pointer is cleared only if no
  // later InfoArea has taken its place.
  if (!frameAlive_.expired() && frame_.infoArea_ == this) frame_.infoArea_ = nullptr;
}

QLabel* InfoArea::label() const { return static_cast<QLabel*>(widget()); }

void InfoArea::setDefaultText(std::string_view text) {
  // Stored and shown at once; menuClosed, and commands with no string, return to it.
  defaultText_ = std::string(text);
  setText(text);
}

void InfoArea::setText(std::string_view text) {
  if (label()) label()->setText(toQString(text));
}

std::string InfoArea::text() const { return label() ? fromQString(label()->text()) : std::string(); }

}  // namespace vantri
