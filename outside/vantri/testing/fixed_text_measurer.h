// A text measurer of fixed metrics, so that the geometry that tests check is exact.
#pragma once
#include "painter.h"

namespace vantri {

// Texts measured with fixed metrics: each byte is charWidth wide and a line
// lineHeight high. With atPoints > 0 both scale with the font's point size
// (their values hold at atPoints).
class FixedTextMeasurer : public TextMeasurer {
public:
  explicit FixedTextMeasurer(int charWidth = 8, int lineHeight = 13, int atPoints = 0)
      : charWidth_(charWidth), lineHeight_(lineHeight), atPoints_(atPoints) {}
  Size extent(const Font& font, std::string_view text) const override;

private:
  int charWidth_;
  int lineHeight_;
  int atPoints_;
};

}  // namespace vantri
