// A text dump of views for tests: every list with its elements, indented; a
// nested list that is already open above is shown as "^Class" instead of
// being written again, so cyclic views dump finitely. Works on the stored
// view classes and on the view-list library's alike.
#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace view_dump {

inline std::string shown(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "-"; }

// A view table names a view with a list in capitals: dumps use that name, so
// that stored views and the views a table rebuilds compare alike.
template <class View>
std::string tableName(View& view) {
  std::string name = view._get_adViewName().value_or("-");
  if (view._get_adViewList()) {
    for (char& c : name) c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
  }
  return name;
}

template <class List>
void dumpList(List* list, std::vector<List*>& open, int indent, std::string& out) {
  out += std::string(indent * 2, ' ') + "list " + list->_get_adClassName().value_or("-") + " link " +
         std::to_string(list->_get_adLinkObject()) + "\n";
  open.push_back(list);
  for (auto* elem : list->_get_adViewElem()) {
    out += std::string(indent * 2 + 2, ' ') + elem->_get_adAttribName().value_or("-");
    if (elem->_get_adAttribViewName() != elem->_get_adAttribName()) out += " as " + shown(elem->_get_adAttribViewName());
    if (elem->_get_adAttribDerived() != 1) out += " #" + std::to_string(elem->_get_adAttribDerived());
    if (auto* nested = elem->_get_adViewList()) {
      if (std::find(open.begin(), open.end(), nested) != open.end()) {
        out += " -> ^" + nested->_get_adClassName().value_or("-") + "\n";
      } else {
        out += " ->\n";
        dumpList(nested, open, indent + 2, out);
      }
    } else if (auto* view = elem->_get_adViewType()) {
      out += " -> view " + tableName(*view) + "\n";
    } else {
      out += "\n";
    }
  }
  open.pop_back();
}

// `implName` stands for the implementation name as a view table carries it.
template <class View>
std::string dumpView(View& view, const std::optional<std::string>& implName) {
  std::string out = "view " + tableName(view) + " imp " + shown(implName) + " user " +
                    shown(view._get_adUserName()) + " tool " + shown(view._get_adOwningTool()) + "\n";
  using List = std::remove_pointer_t<decltype(view._get_adViewList())>;
  std::vector<List*> open;
  if (auto* list = view._get_adViewList()) dumpList(list, open, 1, out);
  return out;
}

}  // namespace view_dump
