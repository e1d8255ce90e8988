// Fixed text metrics.
#include "fixed_text_measurer.h"

namespace vantri {

// Width is charWidth per byte. With both sizes positive, it scales by integer division: "ab" at 8
// px is 16, at 15 points with atPoints 10 it becomes 24.
Size FixedTextMeasurer::extent(const Font& font, std::string_view text) const {
  int width = charWidth_ * static_cast<int>(text.size());
  int height = lineHeight_;
  if (atPoints_ > 0 && font.points > 0) {
    width = width * font.points / atPoints_;
    height = height * font.points / atPoints_;
  }
  return {width, height};
}

}  // namespace vantri
