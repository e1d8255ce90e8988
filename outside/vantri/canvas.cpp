// The canvas on a QWidget whose paint events go to the paint handlers.
#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "qt_painter.h"

namespace vantri {

namespace {
class CanvasWidget : public QWidget {
public:
  CanvasWidget(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter qtPainter(this);
    QRect area = event->rect();
    // Told the area, Qt cuts long lines to it before it draws them, not pixel by pixel.
    qtPainter.setClipRect(area);
    QtPainter painter(qtPainter, canvas_.font());
    canvas_.paint(painter, Rect::at({area.x(), area.y()}, {area.width(), area.height()}));
  }

private:
  Canvas& canvas_;
};
}  // namespace

Canvas::Canvas(int id, Window& parent, Window* owner) : Window(parent.ui(), id, &parent, owner) {
  setWidget(new CanvasWidget(*this, parent.widget()));
}

void Canvas::paint(Painter& painter, Rect area) {
  PaintEvent event(*this, painter, area);
  if (!dispatch(event)) painter.fillRect(area, kWhite);
}

}  // namespace vantri
