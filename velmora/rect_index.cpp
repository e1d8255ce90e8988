// The rectangle index: packed by slices of the x axis, then by y within each
// slice, so that each run of entries covers a small neighbourhood.
#include "rect_index.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Each bounding rectangle on every level covers up to this many children: entries on level 0,
// bounds of the level below above that.
constexpr std::size_t kFanout = 16;

// The sum of the two edges is twice the centre, which is enough for ordering; widening to long
// long before the add keeps the sum of two large coordinates from wrapping.
long long centreX(const vantri::Rect& rect) { return static_cast<long long>(rect.left) + rect.right; }
long long centreY(const vantri::Rect& rect) { return static_cast<long long>(rect.top) + rect.bottom; }

vantri::Rect unite(const vantri::Rect& a, const vantri::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The bounds of each run of kFanout rectangles.
template <class Item, class RectOf>
std::vector<vantri::Rect> boundsOfRuns(const std::vector<Item>& items, RectOf rectOf) {
  std::vector<vantri::Rect> bounds;
  // Runs are counted rounded up, so 33 items give 3 bounds, the last covering only one item.
  bounds.reserve((items.size() + kFanout - 1) / kFanout);
  for (std::size_t first = 0; first < items.size(); first += kFanout) {
    vantri::Rect bound = rectOf(items[first]);
    for (std::size_t i = first + 1; i < std::min(items.size(), first + kFanout); ++i) bound = unite(bound, rectOf(items[i]));
    bounds.push_back(bound);
  }
  return bounds;
}

}  // namespace

void RectIndex::build(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  levels_.clear();
  // With no entries, levels_ stays empty and query returns at once without adding ids.
  if (entries_.empty()) return;
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return centreX(a.rect) < centreX(b.rect); });
  std::size_t runs = (entries_.size() + kFanout - 1) / kFanout;
  // Worked example: 1000 entries make 63 runs; ceil(sqrt(63)) gives 8 slices; each slice is
  // ceil(63/8) = 8 runs, that is 128 entries. Because the slice size is a multiple of kFanout, no
  // run straddles two slices.
  auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(runs))));
  std::size_t sliceSize = ((runs + slices - 1) / slices) * kFanout;
  for (std::size_t first = 0; first < entries_.size(); first += sliceSize)
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first),
              entries_.begin() + static_cast<std::ptrdiff_t>(std::min(entries_.size(), first + sliceSize)),
              [](const Entry& a, const Entry& b) { return centreY(a.rect) < centreY(b.rect); });
  // Level 0 bounds runs of entries_ in their final sorted order, so it must come after both sorts.
  // For 1000 entries the levels hold 63, then 4, then 1 bound.
  levels_.push_back(boundsOfRuns(entries_, [](const Entry& entry) { return entry.rect; }));
  while (levels_.back().size() > 1)
    levels_.push_back(boundsOfRuns(levels_.back(), [](const vantri::Rect& rect) { return rect; }));
}

void RectIndex::query(const vantri::Rect& area, std::vector<std::uint32_t>& ids) const {
  if (levels_.empty()) return;
  // The search starts at the single root bound on the top level.
  visit(levels_.size() - 1, 0, area, ids);
}

void RectIndex::visit(std::size_t level, std::size_t group, const vantri::Rect& area,
                      std::vector<std::uint32_t>& ids) const {
  // A group whose bound misses the area is skipped along with everything below it.
  if (!meets(levels_[level][group], area)) return;
  // Group g covers children g*kFanout up to (g+1)*kFanout - 1 on the level below, or in entries_
  // on level 0; the min below cuts the last, shorter group.
  std::size_t first = group * kFanout;
  if (level == 0) {
    for (std::size_t i = first; i < std::min(entries_.size(), first + kFanout); ++i)
      if (meets(entries_[i].rect, area)) ids.push_back(entries_[i].id);
    return;
  }
  for (std::size_t i = first; i < std::min(levels_[level - 1].size(), first + kFanout); ++i) visit(level - 1, i, area, ids);
}

}  // namespace velmora
