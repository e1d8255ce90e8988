// The recording painter.
#include "recording_painter.h"

#include <cstdio>

namespace vantri {

namespace {
std::string colourText(Rgb colour) {
  char text[8];
  // Gives lowercase #rrggbb; the 8 bytes hold its seven characters and the terminator.
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

std::string numbers(std::initializer_list<int> values) {
  std::string text;
  // Each number is followed by a space, so "fill " plus 1 2 3 4 and red gives "fill 1 2 3 4
  // #ff0000".
  for (int value : values) text += std::to_string(value) + " ";
  return text;
}
}  // namespace

void RecordingPainter::setFont(const Font& font) { lines_.push_back("font " + std::to_string(font.points) + " " + font.family); }

void RecordingPainter::fillRect(const Rect& rect, Rgb colour) {
  lines_.push_back("fill " + numbers({rect.left, rect.top, rect.right, rect.bottom}) + colourText(colour));
}

void RecordingPainter::frameRoundRect(const Rect& rect, Size corner, Rgb colour) {
  lines_.push_back("frame " + numbers({rect.left, rect.top, rect.right, rect.bottom, corner.width, corner.height}) +
                   colourText(colour));
}

void RecordingPainter::drawText(Point topLeft, std::string_view text, Rgb colour) {
  // The text follows the colour verbatim after one space; a text that holds a line feed spreads
  // this entry over two lines of drawList.
  lines_.push_back("text " + numbers({topLeft.x, topLeft.y}) + colourText(colour) + " " + std::string(text));
}

void RecordingPainter::drawLine(Point from, Point to, Rgb colour) {
  lines_.push_back("line " + numbers({from.x, from.y, to.x, to.y}) + colourText(colour));
}

std::string RecordingPainter::drawList() const {
  std::string list;
  // Empty when nothing was drawn.
  for (const std::string& line : lines_) list += line + "\n";
  return list;
}

}  // namespace vantri
