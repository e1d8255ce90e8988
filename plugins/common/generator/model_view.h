// Reading an exchange model: its lists as ranges of records, its name fields
// and texts as views. A null list reads as an empty one and a null text as "".
#pragma once
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "exchange_model.h"

// The records of a NodeList, first to last; nodes without data are passed over.
template <typename Record>
class Records {
public:
  class iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using pointer = const Record*;
    using reference = const Record&;

    explicit iterator(const NodeList* node) : node_(skipEmpty(node)) {}
    reference operator*() const { return *static_cast<const Record*>(node_->data); }
    pointer operator->() const { return static_cast<const Record*>(node_->data); }
    iterator& operator++() {
      node_ = skipEmpty(node_->next);
      return *this;
    }
    bool operator==(const iterator& other) const { return node_ == other.node_; }

  private:
    static const NodeList* skipEmpty(const NodeList* node) {
      while (node && !node->data) node = node->next;
      return node;
    }
    const NodeList* node_;
  };

  explicit Records(const NodeList* list) : first_(list ? list->next : nullptr) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(nullptr); }
  bool empty() const { return begin() == end(); }
  int size() const {
    int count = 0;
    for (auto it = begin(); it != end(); ++it) ++count;
    return count;
  }

private:
  const NodeList* first_;
};

// A name or type field as a string of its own, for the printers' "%s": its
// text up to the terminator, never past the field. Where a std::string_view
// does, fieldText reads the field in place.
inline std::string nameOf(const char (&field)[kModelNameSize]) { return std::string(fieldText(field)); }

inline std::string_view textOf(const char* text) { return text ? std::string_view(text) : std::string_view(); }
