// A painter that writes each drawing call as one line of text, so that tests
// compare what a window draws with a draw list written by hand:
//   font <points> <family>
//   fill <left> <top> <right> <bottom> #rrggbb
//   frame <left> <top> <right> <bottom> <corner width> <corner height> #rrggbb
//   text <x> <y> #rrggbb <text>
//   line <x1> <y1> <x2> <y2> #rrggbb
#pragma once
#include <string>
#include <vector>

#include "painter.h"

namespace vantri {

class RecordingPainter : public Painter {
public:
  void setFont(const Font& font) override;
  void fillRect(const Rect& rect, Rgb colour) override;
  void frameRoundRect(const Rect& rect, Size corner, Rgb colour) override;
  void drawText(Point topLeft, std::string_view text, Rgb colour) override;
  void drawLine(Point from, Point to, Rgb colour) override;

  const std::vector<std::string>& lines() const { return lines_; }
  // Every line, each ended by a line feed.
  std::string drawList() const;
  void clear() { lines_.clear(); }

private:
  std::vector<std::string> lines_;
};

}  // namespace vantri
