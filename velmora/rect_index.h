// A fixed set of rectangles, each with a number, that answers which of them
// meet an area without looking at each: the rectangles are packed into a
// tree of bounding rectangles, neighbours with neighbours.
#pragma once
#include <cstdint>
#include <vector>

#include "geometry.h"

namespace velmora {

// Whether two rectangles share a pixel (right and bottom edges lie outside).
inline bool meets(const vantri::Rect& a, const vantri::Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class RectIndex {
public:
  struct Entry {
    vantri::Rect rect;
    std::uint32_t id = 0;
  };

  // Replaces what the index held.
  void build(std::vector<Entry> entries);
  // Appends the ids of the rectangles that meet the area, in no particular order.
  void query(const vantri::Rect& area, std::vector<std::uint32_t>& ids) const;

private:
  void visit(std::size_t level, std::size_t group, const vantri::Rect& area, std::vector<std::uint32_t>& ids) const;

  std::vector<Entry> entries_;
  // levels_[0] bounds each run of kFanout entries, levels_[k] each run of kFanout bounds of levels_[k - 1].
  std::vector<std::vector<vantri::Rect>> levels_;
};

}  // namespace velmora
