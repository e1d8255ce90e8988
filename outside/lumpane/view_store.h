// The view objects of one database connection: the extent of ADViewType in
// name order, creation and deletion, and the identity map that gives one
// object per row until the transaction ends. New objects and changes are
// written back before every query, savepoint and commit, a new object's row
// whole in one INSERT; everything cached is dropped when the transaction ends
// or rolls back, so no object pointer outlives it.
#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database.h"
#include "row_ids.h"
#include "view_classes.h"

namespace lumpane {

class ViewStore : public objstore::TransactionListener {
public:
  // Creates the view tables on first use; a read-only database without them
  // holds no views.
  explicit ViewStore(objstore::Database& database);
  ~ViewStore() override;
  ViewStore(const ViewStore&) = delete;
  ViewStore& operator=(const ViewStore&) = delete;

  objstore::Database& database() { return db_; }
  // False for a read-only database that has no view tables.
  bool hasViewTables() const { return hasTables_; }

  // The extent of ADViewType: every view, ordered by the bytes of adViewName, then by age.
  std::vector<ADViewType*> viewsByName();
  int64_t viewCount();
  // The oldest view of that name, or none.
  ADViewType* findView(std::string_view name);
  // New objects, only inside an update transaction.
  ADViewType* createView();
  ADViewList* createList(ADViewType* root);
  ADViewElem* createElem(ADViewType* root);
  // Removes the list with its elements and every other list and element built
  // for the same view, nested or left over; views lose their link to them.
  void deleteList(ADViewList* list);
  // Removes the element from its list and from the database; the object goes.
  void deleteElem(ADViewElem* elem);

  void flush() override;
  void forget() override;

private:
  friend class StoredObject;
  friend class ADViewType;
  friend class ADViewList;
  friend class ADViewElem;

  ADViewType* view(int64_t id);
  ADViewList* list(int64_t id);
  void loadElements(const ADViewList& list);
  ADViewType* viewFromRow(objstore::Statement& row);
  ADViewElem* elemFromRow(objstore::Statement& row);
  void markChanged(StoredObject& object);
  void removeFromList(ADViewElem& elem);
  template <class Object>
  Object* createObject(std::unordered_map<int64_t, std::unique_ptr<Object>>& objects, RowIds& ids);

  objstore::Database& db_;
  bool hasTables_;
  std::unordered_map<int64_t, std::unique_ptr<ADViewType>> views_;
  std::unordered_map<int64_t, std::unique_ptr<ADViewList>> lists_;
  std::unordered_map<int64_t, std::unique_ptr<ADViewElem>> elems_;
  std::vector<StoredObject*> changed_;
  // Objects deleted while in changed_, kept until the next write-back passes them.
  std::vector<std::unique_ptr<StoredObject>> dropped_;
  RowIds viewIds_, listIds_, elemIds_;
};

// Creates the view tables and their schema version when the database has
// none, unless it is read-only. False: there are no view tables.
bool ensureViewSchema(objstore::Database& database);
// True when the file holds the repository's own tables (those of the class
// models), with or without view tables beside them.
bool holdsRepositoryTables(objstore::Database& database);

}  // namespace lumpane
