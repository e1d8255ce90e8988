// A sentinel-headed doubly linked list of untyped element pointers. A list is
// the pointer to its sentinel, whose data and prev are null; the first element
// is the sentinel's next. Every plug-in exports these operations by name.
#pragma once

struct NodeList {
  void* data;
  NodeList* next;
  NodeList* prev;
};

#define NODE_LIST_EXPORT extern "C" __attribute__((visibility("default")))

// A new empty list (a sentinel).
NODE_LIST_EXPORT NodeList* initList(void);
// 1 when the list has no element (a null list included), else 0.
NODE_LIST_EXPORT int isEmpty(NodeList* list);
// Appends data at the tail; 1, or 0 for a null list.
NODE_LIST_EXPORT int addNode(NodeList* list, void* data);
// Unlinks and frees the first node holding data; returns data, or null when absent.
NODE_LIST_EXPORT void* removeNode(NodeList* list, void* data);
// A placeholder that finds nothing.
NODE_LIST_EXPORT void* findNode(NodeList* list, void* data);
// Steps the cursor to the next node and returns its data; at the end the cursor becomes null.
NODE_LIST_EXPORT void* nextNode(NodeList** cursor);
// Frees every node, the sentinel and each node's data (with free); 1.
NODE_LIST_EXPORT int deleteList(NodeList* list);

