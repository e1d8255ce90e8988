// Model collections: a vector of handles and a cursor that stays on its
// element while the library inserts and removes around it.
#include "ds_model_collection.hpp"

namespace {

const ADObject& asHandle(DSModelObject* element) { return *static_cast<ADObject*>(element); }

}  // namespace

ADObject* DSModelCollection::first() {
  cursor_ = 0;
  return items_.empty() ? nullptr : &items_.front();
}

ADObject* DSModelCollection::next() {
  if (cursor_ < count()) ++cursor_;
  return cursor_ >= 0 && cursor_ < count() ? &items_[static_cast<size_t>(cursor_)] : nullptr;
}

int DSModelCollection::indexOf(DSModelObject* element) const {
  return element ? find(*asHandle(element)) : -1;
}

void DSModelCollection::remove() {
  if (cursor_ >= 0 && cursor_ < count()) eraseAt(cursor_);
}

void DSModelCollection::addLast(DSModelObject* handle) {
  if (handle) items_.push_back(asHandle(handle));
}

void DSModelCollection::addFirst(DSModelObject* handle) {
  if (!handle) return;
  insertAt(0, asHandle(handle));
  reordered_ = true;
}

void DSModelCollection::addAfter(DSModelObject* handle, int index) {
  if (!handle) return;
  if (index < -1 || index >= count()) index = count() - 1;
  insertAt(index + 1, asHandle(handle));
  if (index + 1 < count() - 1) reordered_ = true;
}

void DSModelCollection::moveAfter(DSModelObject* preceding) {
  int from = cursor_;
  if (from < 0 || from >= count()) return;
  int target = preceding ? find(*asHandle(preceding)) : -1;
  if (preceding && (target < 0 || target == from)) return;  // unknown, or the element itself
  ADObject moving = items_[static_cast<size_t>(from)];
  eraseAt(from);
  if (target > from) --target;
  insertAt(target + 1, moving);
  cursor_ = target + 1;
  reordered_ = true;
}

int DSModelCollection::find(const _ADObject* obj) const {
  if (!obj) return -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == obj) return static_cast<int>(i);
  return -1;
}

void DSModelCollection::insertAt(int index, const ADObject& handle) {
  if (index < 0) index = 0;
  if (index > count()) index = count();
  items_.insert(items_.begin() + index, handle);
  if (index <= cursor_) ++cursor_;
}

void DSModelCollection::eraseAt(int index) {
  if (index < 0 || index >= count()) return;
  // The handle is released after the vector has settled, so that an object
  // freed by its release finds the collection in order.
  ADObject released = std::move(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  if (index <= cursor_) --cursor_;
}

void DSModelCollection::clear() {
  std::vector<ADObject> released;
  released.swap(items_);
  cursor_ = -1;
}
