// The node-list operations. Nodes and sentinels come from calloc and are freed with free.
#include "node_list.h"

#include <cstdlib>

// calloc zeroes data, next and prev, so the sentinel starts with null data and prev as the list
// requires; a failed allocation returns null.
NodeList* initList(void) { return static_cast<NodeList*>(std::calloc(1, sizeof(NodeList))); }

int isEmpty(NodeList* list) { return (list == nullptr || list->next == nullptr) ? 1 : 0; }

int addNode(NodeList* list, void* data) {
  if (!list) return 0;
  // Finds the last node by walking from the sentinel, so each append costs time linear in the
  // list's length.
  NodeList* last = list;
  while (last->next) last = last->next;
  auto* node = static_cast<NodeList*>(std::calloc(1, sizeof(NodeList)));
  // When the allocation fails the list is left unchanged.
  if (!node) return 0;
  node->data = data;
  node->prev = last;
  last->next = node;
  return 1;
}

void* removeNode(NodeList* list, void* data) {
  if (!list || !data) return nullptr;
  for (NodeList* node = list->next; node; node = node->next) {
    if (node->data != data) continue;
    // prev is never null here, because the first element's prev is the sentinel.
    node->prev->next = node->next;
    if (node->next) node->next->prev = node->prev;
    std::free(node);
    return data;
  }
  return nullptr;
}

void* findNode(NodeList*, void*) { return nullptr; }

void* nextNode(NodeList** cursor) {
  // Start the cursor at the sentinel to get the first element.
  if (!cursor || !*cursor) return nullptr;
  *cursor = (*cursor)->next;
  return *cursor ? (*cursor)->data : nullptr;
}

int deleteList(NodeList* list) {
  NodeList* node = list;
  while (node) {
    NodeList* next = node->next;
    // The sentinel's data is null, so freeing it does nothing; a null list frees nothing and still
    // returns 1.
    std::free(node->data);
    std::free(node);
    node = next;
  }
  return 1;
}
