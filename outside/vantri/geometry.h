// Integer geometry of windows, controls and drawings: points, sizes, rectangles
// whose right and bottom edges lie outside them, colours and whole-number percentages.
#pragma once
#include <cstdint>

namespace vantri {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// left <= x < right, top <= y < bottom, as the drawing calls of the class view count them.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static Rect at(Point topLeft, Size size) {
    return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
  }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  Point topLeft() const { return {left, top}; }
  Size size() const { return {width(), height()}; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kPaleGray{192, 192, 192};

// value * percent / 100, truncated toward zero, without the rounding errors of
// a product in floating point (0.69 * 600 would give 413).
constexpr int percentOf(int value, int percent) {
  return static_cast<int>(static_cast<std::int64_t>(value) * percent / 100);
}

// value * numerator / denominator, truncated toward zero.
constexpr int scaled(int value, int numerator, int denominator) {
  return static_cast<int>(static_cast<std::int64_t>(value) * numerator / denominator);
}

}  // namespace vantri
