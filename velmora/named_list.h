// The editor's lists of named elements (view nodes, loaded classes, loaded
// subsystems): insertion order, at most one element of a name, search by name.
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// Traits name the element type, how a stored element is reached as a pointer,
// its name, and what "the element action" of the destroying operations does.
//   using Stored = ...;                  what a cell holds
//   static Element* element(Stored&);
//   static std::string nameOf(const Stored&);
//   static bool hasName(const Stored&, std::string_view)  (lists whose names may change)
//   static void retire(Stored&);         mark deleted or destroy, before the cell goes
//   static constexpr bool kNamesAreFixed  the name of a stored element never changes
template <class Traits>
class NamedList {
public:
  using Stored = typename Traits::Stored;
  using Element = typename Traits::Element;

  NamedList() = default;
  NamedList(const NamedList&) = delete;
  NamedList& operator=(const NamedList&) = delete;
  ~NamedList() = default;

  // Appends unless an element of the same name is listed: 1 done, 0 not.
  int add(Stored stored) {
    std::string name = Traits::nameOf(stored);
    if (find(name) != cells_.end()) return 0;
    cells_.push_back(std::move(stored));
    if constexpr (Traits::kNamesAreFixed) index_.emplace(std::move(name), std::prev(cells_.end()));
    return 1;
  }

  // The first element of that name, or null.
  Element* findByName(std::string_view name) {
    auto cell = find(name);
    return cell == cells_.end() ? nullptr : Traits::element(*cell);
  }

  // Unlinks the first element of that name; the element itself survives
  // wherever something else holds it. 1 done, 0 when none has the name.
  int remove(std::string_view name) { return unlink(name, false); }
  // The same, and the element is marked deleted or destroyed (Traits::retire).
  int removeAndRetire(std::string_view name) { return unlink(name, true); }

  // Frees every cell; with retire, each element is retired first.
  void freeAll(bool retire) {
    if (retire)
      for (Stored& stored : cells_) Traits::retire(stored);
    cells_.clear();
    index_.clear();
  }

  bool empty() const { return cells_.empty(); }
  std::size_t size() const { return cells_.size(); }

  // The elements in list order, as pointers.
  class Iterator {
  public:
    using Base = typename std::list<Stored>::iterator;
    explicit Iterator(Base base) : base_(base) {}
    Element* operator*() const { return Traits::element(*base_); }
    Iterator& operator++() {
      ++base_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return base_ == other.base_; }

  private:
    Base base_;
  };
  Iterator begin() { return Iterator(cells_.begin()); }
  Iterator end() { return Iterator(cells_.end()); }

private:
  using Cell = typename std::list<Stored>::iterator;

  Cell find(std::string_view name) {
    if constexpr (Traits::kNamesAreFixed) {
      auto hit = index_.find(std::string(name));
      return hit == index_.end() ? cells_.end() : hit->second;
    } else {
      // Names are read afresh each time, since an element may have been renamed.
      return std::find_if(cells_.begin(), cells_.end(),
                          [&](const Stored& stored) { return Traits::hasName(stored, name); });
    }
  }

  int unlink(std::string_view name, bool retire) {
    Cell cell = find(name);
    if (cell == cells_.end()) return 0;
    if constexpr (Traits::kNamesAreFixed) index_.erase(std::string(name));
    if (retire) Traits::retire(*cell);
    cells_.erase(cell);
    return 1;
  }

  std::list<Stored> cells_;
  // Only for fixed names: name -> cell, so that big views find their boxes at once.
  std::unordered_map<std::string, Cell> index_;
};

}  // namespace velmora
