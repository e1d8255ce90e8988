// The element actions of the editor's lists, and the search of a node list.
#include "editor_lists.h"

#include <cstring>

#include "class_view_node.h"
#include "ds_registrar.hpp"
#include "exchange_model.h"

namespace velmora {

// Supplies the steps that the NamedList-based lists call for each element: a box's name, how an
// element is retired on removal or free (a box is deleted and its pointer nulled, while a class or
// subsystem is marked deleted in a delete log), and the rename counter that the handle lists read.
// It also holds two plain name searches, one over a part name and one over a node list.
std::string ViewNodeTraits::nameOf(const Stored& stored) { return stored->name(); }

void ViewNodeTraits::retire(Stored& stored) {
  delete stored;
  stored = nullptr;
}

// A class whose _getFirst_pMetaToSys gives null is retired without any mark.
void ClassTraits::retire(Stored& stored) {
  if (RVSubsystem* subsystem = stored->_getFirst_pMetaToSys())
    stored->markDeleted((*subsystem)->_get_deleteLog(), 1);
}

void SubsystemTraits::retire(Stored& stored) { stored->markDeleted(stored->_get_deleteLog(), 1); }

std::uint64_t ClassTraits::nameChanges() { return DSRegistrar::renameCount(); }

std::uint64_t SubsystemTraits::nameChanges() { return DSRegistrar::renameCount(); }

bool hasAccessName(const RVPart& part, std::string_view name) {
  const char* partName = part ? part->_get_adName() : nullptr;
  const char* open = partName ? std::strchr(partName, '>') : nullptr;
  // With no '>' (or no name at all), only an empty name matches, and only for a non-null part. For
  // example, "x>Bank<y" gives rest "Bank<y", and '<' at index 4 leaves "Bank"; with no '<', npos
  // keeps the whole rest.
  if (!open) return name.empty() && part;
  std::string_view rest(open + 1);
  return rest.substr(0, rest.find('<')) == name;
}

int containsName(NodeList* list, const char* text) {
  if (!list || !text) return 0;
  // The search starts at list->next, so the data of the node passed in is never compared.
  for (NodeList* node = list->next; node; node = node->next) {
    auto* element = static_cast<TextNode*>(node->data);
    if (element && element->text && std::strcmp(element->text, text) == 0) return 1;
  }
  return 0;
}

}  // namespace velmora
