// Drawing and measuring with Qt.
#include "qt_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace vantri {

namespace {
QColor toQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }
QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

// Only the family and a positive point size carry over; a size of 0 or less leaves the size QFont
// gives by default.
QFont toQFont(const Font& font) {
  QFont result(QString::fromStdString(font.family));
  if (font.points > 0) result.setPointSize(font.points);
  return result;
}

QtPainter::QtPainter(QPainter& painter, const Font& font) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  setFont(font);
}

void QtPainter::setFont(const Font& font) {
  painter_.setFont(toQFont(font));
  // The ascent is cached so that drawText can turn a top-left point into the base line QPainter
  // draws on, so it must be read again after each font change.
  ascent_ = QFontMetrics(painter_.font()).ascent();
}

void QtPainter::fillRect(const Rect& rect, Rgb colour) {
  painter_.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), toQColor(colour));
}

void QtPainter::frameRoundRect(const Rect& rect, Size corner, Rgb colour) {
  // An empty or inverted rectangle draws nothing. The corner is the full width and height of the
  // rounding, so Qt gets half of each as radii: a corner of 8 by 6 gives radii 4 and 3. Pen width
  // 0 is Qt's cosmetic one-pixel pen.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  painter_.setPen(QPen(toQColor(colour), 0));
  painter_.setBrush(Qt::NoBrush);
  // An outline drawn around a QRect covers its last column and row too, so the
  // rectangle is one pixel smaller to keep the frame inside.
  painter_.drawRoundedRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1), corner.width / 2.0,
                           corner.height / 2.0);
}

void QtPainter::drawText(Point topLeft, std::string_view text, Rgb colour) {
  painter_.setPen(toQColor(colour));
  // QPainter places text by its base line, so a text with top 10 in a font of ascent 12 is drawn
  // at y 22.
  painter_.drawText(QPoint(topLeft.x, topLeft.y + ascent_), toQString(text));
}

void QtPainter::drawLine(Point from, Point to, Rgb colour) {
  painter_.setPen(QPen(toQColor(colour), 0));
  painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

Size QtTextMeasurer::extent(const Font& font, std::string_view text) const {
  QFontMetrics metrics(toQFont(font));
  // The width is the advance of the whole text; the height is the font's line height, which is the
  // same for any text, empty included.
  return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

}  // namespace vantri
