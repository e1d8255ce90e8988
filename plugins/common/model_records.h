// Building and freeing exchange-model records: zero-filled records from calloc,
// texts from malloc, bounded copies into the fixed name fields, and the deep
// free of a model whose texts all belong to it.
#pragma once
#include <cstdlib>
#include <new>
#include <string_view>

#include "exchange_model.h"

// A zero-filled record; throws std::bad_alloc when memory runs out.
template <typename Record>
Record* newRecord() {
  void* record = std::calloc(1, sizeof(Record));
  if (!record) throw std::bad_alloc();
  return static_cast<Record*>(record);
}

// Copies text into a name field. False, leaving the field empty, when the text
// does not fit in 199 characters or holds a NUL byte.
bool copyName(char (&field)[kModelNameSize], std::string_view text);

// A new zero-terminated copy of text; throws std::bad_alloc when memory runs out.
char* copyText(std::string_view text);

// A new TextNode owning a copy of text, with a null extra.
TextNode* newTextNode(std::string_view text);

// A new empty list; throws std::bad_alloc when memory runs out.
NodeList* newList();

// Frees a relationship record with its comment; null frees nothing.
void freeRelNode(RelNode* rel);

// Frees a model and everything in it, texts included (a model read from a class
// file owns all its texts). A null model frees nothing.
void freeOwnedModule(ModuleNode* module);

// Appends data behind tail, the last node of list, in constant time; addNode
// walks the whole list, which grows quadratic on large modules. A null list is
// created; a null tail is found by one walk. tail then names the new node.
void appendAfterTail(NodeList*& list, NodeList*& tail, void* data);
