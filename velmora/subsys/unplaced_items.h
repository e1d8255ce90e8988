// What a class file may hold that the meta model has no place for: the editor
// names it after an integration instead of dropping it unseen.
#pragma once
#include <string>

#include "exchange_model.h"

namespace velmora {

// "Class: item, item; Class: item" for each class of the model that holds such
// items (an extra name, an extra text, a finalize function, index texts of
// attributes, constraint prototypes without an update constraint to describe);
// empty when there are none.
std::string unplacedItems(const ModuleNode& model);

}  // namespace velmora
