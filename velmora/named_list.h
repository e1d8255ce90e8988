// The editor's lists of named elements (view nodes, loaded classes, loaded
// subsystems): insertion order, at most one element of a name, search by name.
// An index by name finds an element at once, however long the list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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
//   static void retire(Stored&);         mark deleted or destroy, before the cell goes
//   static constexpr bool kNamesAreFixed  the name of a stored element never changes
// Lists whose names may change also have
//   static bool hasName(const Stored&, std::string_view)
//   static std::uint64_t nameChanges()   moves whenever the name of any element may have changed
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
    cells_.push_back({std::move(stored), name, nextOrder_++});
    index_.emplace(std::move(name), std::prev(cells_.end()));
    return 1;
  }

  // The first element of that name, or null.
  Element* findByName(std::string_view name) {
    auto cell = find(name);
    return cell == cells_.end() ? nullptr : Traits::element(cell->stored);
  }

  // Unlinks the first element of that name; the element itself survives
  // wherever something else holds it. 1 done, 0 when none has the name.
  int remove(std::string_view name) { return unlink(name, false); }
  // The same, and the element is marked deleted or destroyed (Traits::retire).
  int removeAndRetire(std::string_view name) { return unlink(name, true); }

  // Frees every cell; with retire, each element is retired first.
  void freeAll(bool retire) {
    if (retire)
      for (Entry& entry : cells_) Traits::retire(entry.stored);
    cells_.clear();
    index_.clear();
  }

  bool empty() const { return cells_.empty(); }
  std::size_t size() const { return cells_.size(); }

private:
  struct Entry {
    Stored stored;
    std::string key;      // the name the index knows the element by
    std::uint64_t order;  // rises along the list
  };
  using Cell = typename std::list<Entry>::iterator;

public:
  // The elements in list order, as pointers.
  class Iterator {
  public:
    explicit Iterator(Cell base) : base_(base) {}
    Element* operator*() const { return Traits::element(base_->stored); }
    Iterator& operator++() {
      ++base_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return base_ == other.base_; }

  private:
    Cell base_;
  };
  Iterator begin() { return Iterator(cells_.begin()); }
  Iterator end() { return Iterator(cells_.end()); }

private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  // Of the elements of that name, the one nearest the head.
  Cell find(std::string_view name) {
    readRenames();
    auto [first, last] = index_.equal_range(name);
    Cell found = cells_.end();
    for (; first != last; ++first)
      if (found == cells_.end() || first->second->order < found->order) found = first->second;
    return found;
  }

  // After a rename anywhere, each element whose name is no longer the one it
  // is indexed by moves to its new name; a rename costs one pass, a lookup none.
  void readRenames() {
    if constexpr (!Traits::kNamesAreFixed) {
      std::uint64_t changes = Traits::nameChanges();
      if (changes == namesRead_) return;
      namesRead_ = changes;
      for (Cell cell = cells_.begin(); cell != cells_.end(); ++cell) {
        if (Traits::hasName(cell->stored, cell->key)) continue;
        forget(cell);
        cell->key = Traits::nameOf(cell->stored);
        index_.emplace(cell->key, cell);
      }
    }
  }

  void forget(Cell cell) {
    auto [first, last] = index_.equal_range(std::string_view(cell->key));
    for (; first != last; ++first)
      if (first->second == cell) {
        index_.erase(first);
        return;
      }
  }

  int unlink(std::string_view name, bool retire) {
    Cell cell = find(name);
    if (cell == cells_.end()) return 0;
    forget(cell);
    if (retire) Traits::retire(cell->stored);
    cells_.erase(cell);
    return 1;
  }

  std::list<Entry> cells_;
  std::unordered_multimap<std::string, Cell, NameHash, std::equal_to<>> index_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t namesRead_ = 0;  // Traits::nameChanges() when the keys were last checked
};

}  // namespace velmora
