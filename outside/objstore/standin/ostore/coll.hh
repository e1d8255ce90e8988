// Stand-in for the object database's collections: sets, lists, cursors,
// index paths and representation policies.
#ifndef OSTORE_STANDIN_COLL_HH
#define OSTORE_STANDIN_COLL_HH

#include <ostore/ostore.hh>

// The enum has a single enumerator, os_ixonly_rep.
enum os_rep_kind { os_ixonly_rep };

class os_rep {
public:
  os_rep(os_rep_kind kind, unsigned long limit);
};

class os_index_path {
public:
  // Each flag is a distinct power of two from 1 to 32, so flags can be combined with |, for
  // example ordered | allow_duplicates is 9.
  enum { ordered = 1, unordered = 2, no_duplicates = 4, allow_duplicates = 8, copy_key = 16, use_references = 32 };
};

class os_collection {
public:
  // This factory takes a database, while os_set::create and os_list::create take a segment.
  static os_collection &create(os_database *database);
  os_collection &operator=(const os_collection &other);
  long cardinality() const;
  int contains(const void *element) const;
  void insert(const void *element);
  // remove gives an os_int32 back, while insert gives nothing back.
  os_int32 remove(const void *element);
  void change_rep(unsigned long expected, const os_rep &rep);
};

class os_set : public os_collection {
public:
  static os_set &create(os_segment *segment);
};

class os_list : public os_collection {
public:
  static os_list &create(os_segment *segment);
};

class os_cursor {
public:
  // The cursor is built on a collection; rebind points it at another one.
  explicit os_cursor(const os_collection &collection);
  void *first();
  void *next();
  void rebind(const os_collection &collection);
};

#endif
