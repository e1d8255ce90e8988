// How the cache C++ generator reads the model: the list walks, a class with
// its base classes, and the change bit that each member owns.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "exchange_model.h"
#include "method_names.h"

namespace cachegen {

// The elements of a node list as records of type T; a null list has none.
template <typename T>
class ListOf {
public:
  explicit ListOf(const NodeList* list) : first_(list ? list->next : nullptr) {}

  class iterator {
  public:
    explicit iterator(const NodeList* node) : node_(node) {}
    T* operator*() const { return static_cast<T*>(node_->data); }
    iterator& operator++() {
      node_ = node_->next;
      return *this;
    }
    bool operator!=(const iterator& other) const { return node_ != other.node_; }

  private:
    const NodeList* node_;
  };
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(nullptr); }
  int size() const {
    int n = 0;
    for (const NodeList* node = first_; node; node = node->next) ++n;
    return n;
  }

private:
  const NodeList* first_;
};

// A class as the templates see it. The model's class names its parent; the
// generated implementation class derives from "_" + parent and the handle
// class from the parent itself.
// An end of a link class: the class that holds it, the relationship there,
// and the link class; and the far end that the relationship's walkers read.
using FarEndKey = std::tuple<std::string, std::string, std::string>;
using FarEnds = std::map<FarEndKey, const char*>;

struct CacheClass {
  const ClassNode& node;
  std::string parent;        // implementation base class
  std::string parentHandle;  // handle base class
  const FarEnds* farEnds = nullptr;  // of its module's relationships, where known

  // From the model's class, whose parentName is the plain parent.
  static CacheClass fromModel(const ClassNode& node);
  // From a class whose parentName already holds the implementation base class.
  static CacheClass fromPrefixed(const ClassNode& node);

  const char* name() const { return node.name; }
  bool isRelClass() const { return node.isRelClass != 0; }
  bool named(const char* text) const;
  ListOf<AttrNode> attributes() const { return ListOf<AttrNode>(node.attributes); }
  ListOf<RelNode> relationships() const { return ListOf<RelNode>(node.relationships); }
  ListOf<MethodNode> methods() const { return ListOf<MethodNode>(node.methods); }
  // Attributes and relationships: each owns one change bit, in that order.
  int memberCount() const { return attributes().size() + relationships().size(); }
  int changeByteCount() const { return (memberCount() + 7) / 8; }
};

// Whether the class's code leaves the method out: the user's default
// constructor of the server code (see isConstructorMethod), which the cache
// classes, having constructors of their own, do not take.
inline bool isLeftOut(const CacheClass& cls, const MethodNode& method) {
  return isConstructorMethod(method.name, cls.name(), method.mask);
}

// The change bit of member index i: byte i / 8, mask 1 << (i % 8).
inline int changeByte(int index) { return index / 8; }
inline unsigned changeMask(int index) { return 1u << (index % 8); }

}  // namespace cachegen
