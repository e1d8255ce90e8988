// A slider: an arm that a person moves over a number of ticks, with texts under some ticks.
#pragma once
#include <string>
#include <vector>

#include <QPointer>
#include <QSlider>

#include "control.h"

namespace vantri {

class Slider : public Control {
public:
  Slider(int id, Window& parent, int tickCount, bool vertical = false, Window* owner = nullptr);
  int tickCount() const { return static_cast<int>(tickTexts_.size()); }
  void setTickText(int tick, std::string text);
  std::string tickText(int tick) const;
  // The tick the arm stands on, 0 to tickCount() - 1.
  int armTickOffset() const;
  void moveArmToTick(int tick);

private:
  void layOutTickTexts();
  QPointer<QSlider> slider_;
  std::vector<std::string> tickTexts_;
};

}  // namespace vantri
