// The scroll bar on a QScrollBar: Qt's slider actions become scroll codes.
#include "scroll_bar.h"

#include <QScrollBar>

namespace vantri {

namespace {
int codeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return lineUp;
    case QAbstractSlider::SliderSingleStepAdd: return lineDown;
    case QAbstractSlider::SliderPageStepSub: return pageUp;
    case QAbstractSlider::SliderPageStepAdd: return pageDown;
    case QAbstractSlider::SliderMove: return thumbTrack;
    case QAbstractSlider::SliderToMinimum: return toTop;
    case QAbstractSlider::SliderToMaximum: return toBottom;
    default: return -1;
  }
}
}  // namespace

ScrollBar::ScrollBar(int id, Window& parent, bool vertical, Window* owner)
    : Control(ControlKind::scrollBar, id, parent, owner) {
  auto* bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent.widget());
  // The window system's scroll bars start with the range 0 to 100.
  bar->setRange(0, 100);
  setWidget(bar);
  // Qt has already moved the box when it reports an action; value() still holds
  // the position from before, which is what the handlers read as the current one.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this](int action) {
    int code = codeOf(action);
    if (code < 0 || !this->bar()) return;
    ScrollEvent event(*this, code, this->bar()->sliderPosition());
    dispatchToOwner(event);
  });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [this] {
    if (!this->bar()) return;
    ScrollEvent event(*this, thumbPosition, this->bar()->sliderPosition());
    dispatchToOwner(event);
  });
}

QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }
bool ScrollBar::isVertical() const { return bar() && bar()->orientation() == Qt::Vertical; }

int ScrollBar::low() const { return bar() ? bar()->minimum() : 0; }
int ScrollBar::high() const { return bar() ? bar()->maximum() : 0; }

void ScrollBar::moveScrollBoxTo(int position) {
  if (bar()) bar()->setValue(position);
}
int ScrollBar::scrollBoxPosition() const { return bar() ? bar()->value() : 0; }

void ScrollBar::scroll(ScrollCode code) {
  if (!bar()) return;
  switch (code) {
    case lineUp: bar()->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case lineDown: bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case pageUp: bar()->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case pageDown: bar()->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    default: break;
  }
}

void ScrollBar::dragScrollBoxTo(int position) {
  if (!bar()) return;
  bar()->setSliderDown(true);
  bar()->setSliderPosition(position);
  bar()->setSliderDown(false);
}

}  // namespace vantri
