// The node list: order, cursor walks, removal and freeing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "node_list.h"

namespace {

// Gathers the data of each node in order by advancing a cursor, which starts at the list head,
// through nextNode. The walk stops at the first null that nextNode returns, and every finished
// walk must leave the cursor null.
std::vector<void*> walk(NodeList* list) {
  std::vector<void*> seen;
  NodeList* cursor = list;
  while (void* data = nextNode(&cursor)) seen.push_back(data);
  EXPECT_EQ(cursor, nullptr) << "a finished walk leaves the cursor null";
  return seen;
}

// next and prev agree from the sentinel to the tail.
void expectLinked(NodeList* list) {
  EXPECT_EQ(list->prev, nullptr);
  EXPECT_EQ(list->data, nullptr);
  // Each forward link must have a matching back link. A list that holds only its head never enters
  // the loop body.
  for (NodeList* node = list; node->next; node = node->next) EXPECT_EQ(node->next->prev, node);
}

// Eight heap bytes give each element its own non-null address.
void* newData() { return std::malloc(8); }

}  // namespace

TEST(NodeList, WalksInInsertionOrder) {
  NodeList* empty = nullptr;
  // A null cursor gives no data and stays null.
  EXPECT_EQ(nextNode(&empty), nullptr);
  EXPECT_EQ(empty, nullptr);

  NodeList* list = initList();
  EXPECT_EQ(isEmpty(list), 1);
  EXPECT_TRUE(walk(list).empty());
  void* a = newData();
  EXPECT_EQ(addNode(list, a), 1);
  EXPECT_EQ(isEmpty(list), 0);
  EXPECT_EQ(walk(list), std::vector<void*>{a});
  void* b = newData();
  void* c = newData();
  addNode(list, b);
  addNode(list, c);
  EXPECT_EQ(walk(list), (std::vector<void*>{a, b, c}));
  expectLinked(list);
  // Even an element that was added is not found.
  EXPECT_EQ(findNode(list, b), nullptr) << "findNode finds nothing";
  EXPECT_EQ(deleteList(list), 1);
}

TEST(NodeList, RemovesOnlyTheNodeOfTheGivenElement) {
  struct Case {
    const char* name;
    int remove;  // index of the element to remove, -1 for one not in the list, -2 for null
    std::vector<int> left;
  };
  const Case cases[] = {
      {"head", 0, {1, 2}}, {"middle", 1, {0, 2}}, {"tail", 2, {0, 1}},
      {"absent", -1, {0, 1, 2}}, {"null", -2, {0, 1, 2}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    NodeList* list = initList();
    void* items[3] = {newData(), newData(), newData()};
    for (void* item : items) addNode(list, item);
    void* outsider = newData();
    // The marker picks the target: an index from 0 to 2 removes that item, -1 an allocation that
    // was never added, and -2 null. So the "middle" case removes items[1] and leaves items 0 and 2
    // in order.
    void* target = test.remove >= 0 ? items[test.remove] : test.remove == -1 ? outsider : nullptr;
    void* removed = removeNode(list, target);
    EXPECT_EQ(removed, test.remove >= 0 ? target : nullptr);
    std::vector<void*> expected;
    for (int i : test.left) expected.push_back(items[i]);
    EXPECT_EQ(walk(list), expected);
    expectLinked(list);
    // In the absent and null cases removed is null, and freeing null does nothing.
    std::free(removed);  // the element itself stays the caller's
    std::free(outsider);
    deleteList(list);
  }
}

TEST(NodeList, NullListsReadAsEmpty) {
  EXPECT_EQ(isEmpty(nullptr), 1);
  EXPECT_EQ(deleteList(nullptr), 1);
  EXPECT_EQ(removeNode(nullptr, nullptr), nullptr);
  EXPECT_EQ(addNode(nullptr, nullptr), 0);
}
