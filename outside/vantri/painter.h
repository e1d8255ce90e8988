// The drawing calls of a window (fill, rounded frame, text, line) and the
// measure of texts, as interfaces: Qt serves the screen, tests record or fix them.
#pragma once
#include <string>
#include <string_view>

#include "geometry.h"

namespace vantri {

struct Font {
  std::string family;
  int points = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

class Painter {
public:
  virtual ~Painter() = default;
  // The font of the texts drawn after it.
  virtual void setFont(const Font& font) = 0;
  // Fills the rectangle (right and bottom edges excluded).
  virtual void fillRect(const Rect& rect, Rgb colour) = 0;
  // A frame one pixel wide along the inside of the rectangle, with rounded
  // corners whose ellipse is corner.width by corner.height.
  virtual void frameRoundRect(const Rect& rect, Size corner, Rgb colour) = 0;
  // The text with the top left corner of its first character cell at topLeft.
  virtual void drawText(Point topLeft, std::string_view text, Rgb colour) = 0;
  // A line one pixel wide from `from` to `to`.
  virtual void drawLine(Point from, Point to, Rgb colour) = 0;
};

class TextMeasurer {
public:
  virtual ~TextMeasurer() = default;
  // Width and height of the text's cells in the font.
  virtual Size extent(const Font& font, std::string_view text) const = 0;
};

}  // namespace vantri
