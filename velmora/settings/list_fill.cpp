// Filling the settings windows' lists.
#include "list_fill.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "main_window.h"
#include "text.h"
#include "ui.h"

namespace velmora {

namespace {

// Sorting once and appending keeps big lists quick; the order is that of addAscending.
template <class Handle>
void appendSorted(vantri::ItemControl& list, std::vector<std::pair<std::string, Handle>> items) {
  // stable_sort keeps items whose names compare equal in the order the loaded collection yielded
  // them.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return vantri::sortsBefore(a.first, b.first); });
  // addAsLast returns the new item's index, which setItemHandle needs. Items already in the list
  // are not merged with these: the sorted batch follows them.
  for (auto& [name, handle] : items) list.setItemHandle(list.addAsLast(name), std::move(handle));
}

template <class Handle>
Handle chosen(const vantri::ItemControl& list) {
  // A negative selection means nothing is chosen, so the result is a default-constructed, empty
  // handle.
  int index = list.selection();
  if (index < 0) return Handle();
  // The pointer form of any_cast yields null when the item holds no handle or one of another type,
  // so such an item also gives an empty handle.
  const Handle* handle = std::any_cast<Handle>(&list.itemHandle(index));
  return handle ? *handle : Handle();
}

}  // namespace

void fillWithClasses(vantri::ItemControl& list, MainWindow& mainWindow,
                     const std::function<bool(const RVMetaClass&)>& keep) {
  // Without a loaded collection the list is left exactly as it was.
  if (!mainWindow.loadedClasses) return;
  std::vector<std::pair<std::string, RVMetaClass>> items;
  for (RVMetaClass* metaClass : *mainWindow.loadedClasses)
    if (!keep || keep(*metaClass)) items.emplace_back((*metaClass)->accessName(), *metaClass);
  appendSorted(list, std::move(items));
}

void fillWithSubsystems(vantri::ItemControl& list, MainWindow& mainWindow) {
  if (!mainWindow.loadedSubsystems) return;
  std::vector<std::pair<std::string, RVSubsystem>> items;
  for (RVSubsystem* subsystem : *mainWindow.loadedSubsystems) items.emplace_back((*subsystem)->accessName(), *subsystem);
  appendSorted(list, std::move(items));
}

RVMetaClass chosenClass(const vantri::ItemControl& list) { return chosen<RVMetaClass>(list); }
RVSubsystem chosenSubsystem(const vantri::ItemControl& list) { return chosen<RVSubsystem>(list); }

bool selectText(vantri::ItemControl& list, const std::string& text) {
  int index = list.locateText(text);
  if (index >= 0) list.select(index);
  return index >= 0;
}

void addStringsSorted(vantri::ItemControl& list, int first, int last) {
  // stringOr gives "" for an id the table lacks, so every id in the range adds an item, possibly
  // blank. When first > last, nothing is added.
  for (int id = first; id <= last; ++id) list.addAscending(list.ui().resources().stringOr(id, ""));
}

void addStringsInOrder(vantri::ItemControl& list, int first, int last) {
  // Appending keeps item index = id - first. SourceTargetDialog relies on this to turn a
  // cardinality into a list position.
  for (int id = first; id <= last; ++id) list.addAsLast(list.ui().resources().stringOr(id, ""));
}

}  // namespace velmora
