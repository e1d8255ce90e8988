// The painter and the text measurer on Qt.
#pragma once
#include "painter.h"

class QPainter;
class QFont;

namespace vantri {

QFont toQFont(const Font& font);

class QtPainter : public Painter {
public:
  // Draws on an active QPainter in the font given, without anti-aliasing, so
  // that one-pixel frames and lines cover whole pixels. Each call sets the pen
  // and brush it draws with and leaves them so.
  QtPainter(QPainter& painter, const Font& font);
  void setFont(const Font& font) override;
  void fillRect(const Rect& rect, Rgb colour) override;
  void frameRoundRect(const Rect& rect, Size corner, Rgb colour) override;
  void drawText(Point topLeft, std::string_view text, Rgb colour) override;
  void drawLine(Point from, Point to, Rgb colour) override;

private:
  QPainter& painter_;
  int ascent_ = 0;  // of the font set, where texts put their base line
};

class QtTextMeasurer : public TextMeasurer {
public:
  Size extent(const Font& font, std::string_view text) const override;
};

}  // namespace vantri
