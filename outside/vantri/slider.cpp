// The slider on a QSlider with labels under its ticks.
#include "slider.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace vantri {

// A tick count below 1 still makes one tick, so the slider's range and the label grid are never
// empty.
Slider::Slider(int id, Window& parent, int tickCount, bool vertical, Window* owner)
    : Control(ControlKind::slider, id, parent, owner), tickTexts_(static_cast<size_t>(tickCount > 0 ? tickCount : 1)) {
  auto* box = new QWidget(parent.widget());
  auto* layout = new QGridLayout(box);
  slider_ = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, box);
  // There is one value per tick: with 5 ticks the arm takes 0 to 4, and a line or page step moves
  // it by one tick.
  slider_->setRange(0, this->tickCount() - 1);
  slider_->setSingleStep(1);
  slider_->setPageStep(1);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  // The slider spans every column of the first grid row, and each tick's label takes one column of
  // the second row, so the labels share the width beneath the arm evenly.
  layout->addWidget(slider_, 0, 0, 1, this->tickCount());
  for (int tick = 0; tick < this->tickCount(); ++tick) {
    auto* label = new QLabel(box);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(label, 1, tick);
  }
  // The focus given to the control goes to the arm, so that the keys move it.
  box->setFocusProxy(slider_);
  setWidget(box);
  listenTo(slider_);
}

void Slider::setTickText(int tick, std::string text) {
  // A tick outside 0 to tickCount() - 1 is ignored.
  if (tick < 0 || tick >= tickCount()) return;
  tickTexts_[static_cast<size_t>(tick)] = std::move(text);
  layOutTickTexts();
}

std::string Slider::tickText(int tick) const {
  return tick >= 0 && tick < tickCount() ? tickTexts_[static_cast<size_t>(tick)] : std::string();
}

void Slider::layOutTickTexts() {
  // Labels are found by their grid cell, row 1 and the tick's column, as the constructor placed
  // them. Every label's text is set again on each change.
  auto* layout = widget() ? static_cast<QGridLayout*>(widget()->layout()) : nullptr;
  if (!layout) return;
  for (int tick = 0; tick < tickCount(); ++tick)
    if (auto* label = qobject_cast<QLabel*>(layout->itemAtPosition(1, tick)->widget()))
      label->setText(toQString(tickTexts_[static_cast<size_t>(tick)]));
}

int Slider::armTickOffset() const { return slider_ ? slider_->value() : 0; }

void Slider::moveArmToTick(int tick) {
  if (slider_) slider_->setValue(tick);
}

}  // namespace vantri
