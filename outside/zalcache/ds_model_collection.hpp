// Collections of handles in insertion order with one cursor: the role
// collections of the model objects, the delete logs and the results of a list.
#pragma once
#include <vector>

#include "ad_object.hpp"

class DSModelCollection {
public:
  DSModelCollection() = default;
  DSModelCollection(const DSModelCollection&) = delete;
  DSModelCollection& operator=(const DSModelCollection&) = delete;

  // The cursor: first() and next() give the element (a pointer to the handle
  // kept in the collection, valid until the collection changes) or 0.
  ADObject* first();
  ADObject* next();
  int indexOf() const { return cursor_; }  // position of the cursor, counted from 0; -1 before first()
  int indexOf(DSModelObject* element) const;  // position of the element's object, or -1
  // Drops the element under the cursor; next() then gives the one that followed it.
  void remove();
  int count() const { return static_cast<int>(items_.size()); }

  // Each of these keeps a copy of the handle.
  void addLast(DSModelObject* handle);
  void addFirst(DSModelObject* handle);
  void addAfter(DSModelObject* handle, int index);  // index -1 puts it first
  // Moves the element under the cursor to just after `preceding` (to the front when null).
  void moveAfter(DSModelObject* preceding);

  // Walks of the library itself, which never move the cursor: the cursor stays on its element.
  int size() const { return count(); }
  ADObject& at(int index) { return items_[static_cast<size_t>(index)]; }
  int find(const _ADObject* obj) const;
  void insertAt(int index, const ADObject& handle);
  void eraseAt(int index);
  void clear();
  // The collection's order was changed other than by appending since this was last cleared.
  bool reordered() const { return reordered_; }
  void clearReordered() { reordered_ = false; }

private:
  std::vector<ADObject> items_;
  int cursor_ = -1;
  bool reordered_ = false;
};
