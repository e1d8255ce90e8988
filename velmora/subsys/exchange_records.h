// The records of an exchange-model list, in list order, for walks with a range-for.
#pragma once
#include <vector>

#include "node_list.h"

namespace velmora {

template <class Record>
std::vector<Record*> recordsOf(NodeList* list) {
  std::vector<Record*> records;
  for (NodeList* node = list ? list->next : nullptr; node; node = node->next)
    if (node->data) records.push_back(static_cast<Record*>(node->data));
  return records;
}

}  // namespace velmora
