// Lookup and checks of the resource tables.
#include "resources.h"

#include <set>

namespace vantri {

// Every label has the id kUnnumbered, so asking for that id returns null rather than the first
// label.
const ControlSpec* DialogTemplate::control(int controlId) const {
  for (const ControlSpec& spec : controls)
    if (spec.id == controlId && controlId != kUnnumbered) return &spec;
  return nullptr;
}

namespace {
// Searches depth first, so a sub-menu's items come before the items after it, and returns the
// first match. Command 0, used by separators and sub-menus, is never found.
const MenuItem* findIn(const std::vector<MenuItem>& items, int command) {
  for (const MenuItem& item : items) {
    if (item.command == command && command != 0) return &item;
    if (const MenuItem* inner = findIn(item.items, command)) return inner;
  }
  return nullptr;
}

template <class Map>
void refuseTaken(const Map& map, int id, const char* what) {
  // The message names the kind and the id, as in "menu 7 is defined twice".
  if (map.count(id)) throw ResourceError(std::string(what) + " " + std::to_string(id) + " is defined twice");
}

template <class Map>
const typename Map::mapped_type& lookup(const Map& map, int id, const char* what) {
  auto found = map.find(id);
  if (found == map.end()) throw ResourceError("there is no " + std::string(what) + " " + std::to_string(id));
  return found->second;
}
}  // namespace

const MenuItem* MenuResource::find(int command) const { return findIn(items, command); }

void Resources::add(DialogTemplate dialogTemplate) {
  refuseTaken(templates_, dialogTemplate.id, "dialog template");
  // Only numbered controls must have distinct ids; unnumbered labels may repeat. If either check
  // throws, nothing is stored.
  std::set<int> seen;
  for (const ControlSpec& spec : dialogTemplate.controls)
    if (spec.id != kUnnumbered && !seen.insert(spec.id).second)
      throw ResourceError("dialog template " + std::to_string(dialogTemplate.id) + " has two controls " +
                          std::to_string(spec.id));
  // The id is copied out before the template is moved into the map, so the key is never read from
  // a moved-from object.
  int id = dialogTemplate.id;
  templates_.emplace(id, std::move(dialogTemplate));
}

void Resources::add(MenuResource menu) {
  refuseTaken(menus_, menu.id, "menu");
  int id = menu.id;
  menus_.emplace(id, std::move(menu));
}

void Resources::add(BitmapResource bitmap) {
  refuseTaken(bitmaps_, bitmap.id, "bitmap");
  int id = bitmap.id;
  bitmaps_.emplace(id, std::move(bitmap));
}

void Resources::addString(int id, std::string text) {
  refuseTaken(strings_, id, "string");
  strings_.emplace(id, std::move(text));
}

const DialogTemplate& Resources::dialogTemplate(int id) const { return lookup(templates_, id, "dialog template"); }
const MenuResource& Resources::menu(int id) const { return lookup(menus_, id, "menu"); }
const BitmapResource& Resources::bitmap(int id) const { return lookup(bitmaps_, id, "bitmap"); }

// Unlike the other lookups, a missing string is not an error.
const std::string* Resources::string(int id) const {
  auto found = strings_.find(id);
  return found == strings_.end() ? nullptr : &found->second;
}

std::string Resources::stringOr(int id, std::string fallback) const {
  const std::string* text = string(id);
  // The fallback is used only when the table has no string of that id; a stored empty string is
  // returned instead of it.
  return text ? *text : std::move(fallback);
}

const char* controlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::entryField: return "entry field";
    case ControlKind::multiLineEdit: return "multi-line edit";
    case ControlKind::dropDownList: return "drop-down list";
    case ControlKind::editableDropDown: return "editable drop-down list";
    case ControlKind::listBox: return "list box";
    case ControlKind::checkBox: return "check box";
    case ControlKind::pushButton: return "push button";
    case ControlKind::staticText: return "static text";
    case ControlKind::slider: return "slider";
    case ControlKind::bitmap: return "bitmap";
    case ControlKind::scrollBar: return "scroll bar";
  }
  // Reached only for a value outside the named kinds.
  return "control";
}

}  // namespace vantri
