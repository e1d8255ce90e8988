// Exchange-model record helpers.
#include "model_records.h"

#include <cstring>

// Rejects text longer than kModelNameMax or holding a NUL byte; a rejected copy leaves the field
// empty and returns false. A name of exactly kModelNameMax bytes is accepted.
bool copyName(char (&field)[kModelNameSize], std::string_view text) {
  if (text.size() > static_cast<size_t>(kModelNameMax) || text.find('\0') != std::string_view::npos) {
    field[0] = '\0';
    return false;
  }
  // memcpy is skipped for an empty view, whose data() may be null.
  if (!text.empty()) std::memcpy(field, text.data(), text.size());
  field[text.size()] = '\0';
  return true;
}

// The copy comes from malloc, and the free functions below release it with std::free. An
// allocation failure throws rather than returning null.
char* copyText(std::string_view text) {
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) throw std::bad_alloc();
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

TextNode* newTextNode(std::string_view text) {
  auto* node = newRecord<TextNode>();
  node->text = copyText(text);
  return node;
}

// Turns a null from initList into std::bad_alloc, so callers never see a null list.
NodeList* newList() {
  NodeList* list = initList();
  if (!list) throw std::bad_alloc();
  return list;
}

namespace {

// Frees the strings each TextNode holds before deleteList, since the loop walks the list's nodes;
// null lists and null entries are skipped.
void freeTextList(NodeList* list) {
  if (!list) return;
  for (NodeList* node = list->next; node; node = node->next) {
    auto* text = static_cast<TextNode*>(node->data);
    if (!text) continue;
    std::free(text->text);
    std::free(text->extra);
  }
  deleteList(list);
}

// The loops read each member's strings through the list nodes, so each must run before the
// deleteList of that same list.
void freeClass(ClassNode* cls) {
  for (NodeList* node = cls->attributes ? cls->attributes->next : nullptr; node; node = node->next) {
    auto* attr = static_cast<AttrNode*>(node->data);
    std::free(attr->comment);
    freeTextList(attr->updateTexts);
    freeTextList(attr->prototypeTexts);
    freeTextList(attr->indexTexts);
    freeTextList(attr->indexPathTexts);
  }
  deleteList(cls->attributes);
  for (NodeList* node = cls->relationships ? cls->relationships->next : nullptr; node; node = node->next)
    std::free(static_cast<RelNode*>(node->data)->comment);
  deleteList(cls->relationships);
  for (NodeList* node = cls->methods ? cls->methods->next : nullptr; node; node = node->next) {
    auto* method = static_cast<MethodNode*>(node->data);
    std::free(method->comment);
    deleteList(method->params);
  }
  deleteList(cls->methods);
  freeRelNode(cls->sourceEnd);
  freeRelNode(cls->targetEnd);
  std::free(cls->comment);
  std::free(cls->extraText);
  freeTextList(cls->createConstraints);
  freeTextList(cls->deleteConstraints);
  freeTextList(cls->updateConstraints);
}

}  // namespace

void freeRelNode(RelNode* rel) {
  if (!rel) return;
  std::free(rel->comment);
  std::free(rel);
}

// The module record is released with std::free, so it must come from malloc or calloc.
void freeOwnedModule(ModuleNode* module) {
  if (!module) return;
  for (NodeList* node = module->classes ? module->classes->next : nullptr; node; node = node->next)
    freeClass(static_cast<ClassNode*>(node->data));
  deleteList(module->classes);
  freeTextList(module->forwards);
  freeTextList(module->cacheHeaderPassthru);
  freeTextList(module->cacheCodePassthru);
  freeTextList(module->serverHeaderPassthru);
  freeTextList(module->serverCodePassthru);
  std::free(module);
}

// When tail is null, it is found by walking from the head. For an empty list, tail becomes the
// head, the new node is linked after it, and tail then points to that node. The caller keeps tail,
// so later appends link directly. A tail that is given must be the last node, since its next is
// overwritten.
void appendAfterTail(NodeList*& list, NodeList*& tail, void* data) {
  if (!list) list = newList();
  if (!tail) {
    tail = list;
    while (tail->next) tail = tail->next;
  }
  // calloc zeroes next, so the new node ends the list.
  auto* node = static_cast<NodeList*>(std::calloc(1, sizeof(NodeList)));
  if (!node) throw std::bad_alloc();
  node->data = data;
  node->prev = tail;
  tail->next = node;
  tail = node;
}
