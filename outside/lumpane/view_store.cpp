// Rows of the view tables as objects, one per row within a transaction.
#include "view_store.h"

#include <algorithm>
#include <unordered_set>

namespace lumpane {

namespace {

// viewFromRow reads these columns by position, 0 for id through 5 for list_id, so the two must
// change together.
const char* const viewColumns = "id, name, imp_name, user_name, owning_tool, list_id";

// A NULL reference column reads as 0, the value the objects use for no link.
int64_t idOrZero(objstore::Statement& row, int column) { return row.isNull(column) ? 0 : row.integer(column); }

}  // namespace

// Members start in declaration order, so db_ is bound before ensureViewSchema uses it, and
// hasTables_ is fixed for the store's life.
ViewStore::ViewStore(objstore::Database& database)
    : db_(database),
      hasTables_(ensureViewSchema(db_)),
      viewIds_("view_type"),
      listIds_("view_list"),
      elemIds_("view_elem") {
  // Once registered, the database calls flush before each savepoint and commit, and forget after
  // commit, abort and rollback to the savepoint.
  db_.addListener(this);
}

ViewStore::~ViewStore() { db_.removeListener(this); }

void ViewStore::markChanged(StoredObject& object) {
  // A second change to a dirty object adds nothing, so each object sits in changed_ once and is
  // written once per pass.
  if (object.dirty_) return;
  object.dirty_ = true;
  changed_.push_back(&object);
}

void ViewStore::flush() {
  // Rows are written in the order their objects changed first, new rows in
  // the order of their ids. Writing can fail half way: what is left stays
  // marked for the next try.
  size_t written = 0;
  try {
    for (; written < changed_.size(); ++written) {
      StoredObject* object = changed_[written];
      // A deleted object is skipped; its owner in dropped_ keeps this pointer valid until the pass
      // ends.
      if (object->dropped_) continue;
      object->write();
      object->stored_ = true;
      object->dirty_ = false;
    }
  } catch (...) {
    // With five pending objects where the third throws, written is 2: the first two leave the list
    // and the failing one and the two after it stay dirty.
    changed_.erase(changed_.begin(), changed_.begin() + static_cast<std::ptrdiff_t>(written));
    throw;
  }
  changed_.clear();
  dropped_.clear();
  // The row id counters get record only after every pending row was written without a throw.
  for (RowIds* ids : {&viewIds_, &listIds_, &elemIds_}) ids->record(db_);
}

void ViewStore::forget() {
  // Pending changes are discarded, not written, and changed_ empties before the maps free the
  // objects it points to.
  changed_.clear();
  dropped_.clear();
  for (RowIds* ids : {&viewIds_, &listIds_, &elemIds_}) ids->forget();
  elems_.clear();
  lists_.clear();
  views_.clear();
}

ADViewType* ViewStore::viewFromRow(objstore::Statement& row) {
  int64_t id = row.integer(0);
  // operator[] makes an empty slot for an unseen id; a cached object is returned as it is, so its
  // unwritten edits win over the row's values.
  auto& slot = views_[id];
  if (!slot) {
    slot.reset(new ADViewType(*this, id, true));
    slot->name_ = row.text(1);
    slot->impName_ = row.text(2);
    slot->userName_ = row.text(3);
    slot->owningTool_ = row.text(4);
    slot->listId_ = idOrZero(row, 5);
  }
  return slot.get();
}

std::vector<ADViewType*> ViewStore::viewsByName() {
  // Flushing first lets the query see new and changed rows; it ignores a database without view
  // tables.
  flush();
  if (!hasTables_) return {};
  // Built once; prepare keys its cache on the text, so every call reuses one prepared statement.
  static const std::string sql = std::string("SELECT ") + viewColumns + " FROM view_type ORDER BY name, id";
  auto rows = db_.prepare(sql.c_str());
  std::vector<ADViewType*> views;
  while (rows.step()) views.push_back(viewFromRow(rows));
  return views;
}

int64_t ViewStore::viewCount() {
  flush();
  if (!hasTables_) return 0;
  auto count = db_.prepare("SELECT count(*) FROM view_type");
  count.step();
  return count.integer(0);
}

ADViewType* ViewStore::findView(std::string_view name) {
  flush();
  if (!hasTables_) return nullptr;
  static const std::string sql =
      std::string("SELECT ") + viewColumns + " FROM view_type WHERE name=?1 ORDER BY id LIMIT 1";
  auto rows = db_.prepare(sql.c_str()).bind(1, name);
  return rows.step() ? viewFromRow(rows) : nullptr;
}

ADViewType* ViewStore::view(int64_t id) {
  // No flush is needed here: a created but unwritten view is already in views_.
  if (auto found = views_.find(id); found != views_.end()) return found->second.get();
  static const std::string sql = std::string("SELECT ") + viewColumns + " FROM view_type WHERE id=?1";
  auto rows = db_.prepare(sql.c_str()).bind(1, id);
  return rows.step() ? viewFromRow(rows) : nullptr;
}

ADViewList* ViewStore::list(int64_t id) {
  if (auto found = lists_.find(id); found != lists_.end()) return found->second.get();
  auto rows = db_.prepare("SELECT root_view, class_name, link_object FROM view_list WHERE id=?1").bind(1, id);
  if (!rows.step()) return nullptr;
  // The list's elements stay unloaded until loadElements runs.
  auto* list = new ADViewList(*this, id, true);
  lists_[id].reset(list);
  list->rootView_ = rows.integer(0);
  list->className_ = rows.text(1);
  list->linkObject_ = static_cast<int32_t>(rows.integer(2));
  return list;
}

ADViewElem* ViewStore::elemFromRow(objstore::Statement& row) {
  int64_t id = row.integer(0);
  auto& slot = elems_[id];
  if (!slot) {
    slot.reset(new ADViewElem(*this, id, true));
    slot->rootView_ = row.integer(1);
    slot->ownerList_ = idOrZero(row, 2);
    slot->seq_ = row.integer(3);
    slot->attribName_ = row.text(4);
    slot->attribViewName_ = row.text(5);
    slot->derived_ = static_cast<int32_t>(row.integer(6));
    slot->nestedList_ = idOrZero(row, 7);
    slot->viewRef_ = idOrZero(row, 8);
  }
  return slot.get();
}

void ViewStore::loadElements(const ADViewList& list) {
  // Flushing first puts unwritten elements and their seq values in the rows the query reads.
  flush();
  auto rows = db_.prepare(
                      "SELECT id, root_view, owner_list, seq, attrib_name, attrib_view_name, derived, nested_list,"
                      " view_ref FROM view_elem WHERE owner_list=?1 ORDER BY seq, id")
                   .bind(1, list.id());
  list.elements_.clear();
  while (rows.step()) {
    ADViewElem* elem = elemFromRow(rows);
    list.elements_.push_back(elem);
    // nextSeq_ ends one past the largest seq: seqs 0, 1 and 4 give 5, and it never drops below an
    // earlier value.
    list.nextSeq_ = std::max(list.nextSeq_, elem->seq_ + 1);
  }
  list.elementsLoaded_ = true;
}

template <class Object>
Object* ViewStore::createObject(std::unordered_map<int64_t, std::unique_ptr<Object>>& objects, RowIds& ids) {
  // The object gets its id before its row exists; stored_ false and the change mark make the next
  // flush insert it.
  int64_t id = ids.next(db_);
  auto* object = new Object(*this, id, false);
  objects[id].reset(object);
  markChanged(*object);
  return object;
}

ADViewType* ViewStore::createView() { return createObject(views_, viewIds_); }

ADViewList* ViewStore::createList(ADViewType* root) {
  ADViewList* list = createObject(lists_, listIds_);
  list->rootView_ = root->id();
  // A new list has no rows, so its empty element vector is already complete.
  list->elementsLoaded_ = true;
  return list;
}

ADViewElem* ViewStore::createElem(ADViewType* root) {
  ADViewElem* elem = createObject(elems_, elemIds_);
  elem->rootView_ = root->id();
  return elem;
}

void ViewStore::removeFromList(ADViewElem& elem) {
  if (!elem.ownerList_) return;
  // An unloaded list keeps no vector to edit; its next load reads the rows.
  if (ADViewList* owner = list(elem.ownerList_); owner && owner->elementsLoaded_) {
    auto& elements = owner->elements_;
    elements.erase(std::remove(elements.begin(), elements.end(), &elem), elements.end());
  }
  elem.ownerList_ = 0;
}

void ViewStore::deleteList(ADViewList* doomed) {
  // Every list and element is built for one view only, so the whole
  // structure of that view goes, shared and cyclic parts included.
  flush();
  int64_t root = doomed->rootView_;
  std::unordered_set<int64_t> goneLists;
  auto ids = db_.prepare("SELECT id FROM view_list WHERE root_view=?1").bind(1, root);
  while (ids.step()) goneLists.insert(ids.integer(0));
  // This runs before the list rows go, since its subquery needs them.
  db_.prepare("UPDATE view_type SET list_id=NULL WHERE list_id IN (SELECT id FROM view_list WHERE root_view=?1)")
      .bind(1, root)
      .run();
  db_.prepare("DELETE FROM view_elem WHERE root_view=?1").bind(1, root).run();
  db_.prepare("DELETE FROM view_list WHERE root_view=?1").bind(1, root).run();
  // Every cached object of this view is freed, the doomed list included, so pointers to them must
  // not be used again.
  std::erase_if(lists_, [&](const auto& entry) { return entry.second->rootView_ == root; });
  std::erase_if(elems_, [&](const auto& entry) { return entry.second->rootView_ == root; });
  for (auto& [id, view] : views_) {
    // Cached views loaded before this call get the same cleared link the UPDATE gave their rows.
    if (goneLists.count(view->listId_)) view->listId_ = 0;
  }
}

void ViewStore::deleteElem(ADViewElem* elem) {
  removeFromList(*elem);
  if (elem->stored_) {
    db_.prepare("DELETE FROM view_elem WHERE id=?1").bind(1, elem->id()).run();
  } else {
    // A never-written element has no row to delete, so its id goes back through dropped.
    elemIds_.dropped();
  }
  auto found = elems_.find(elem->id());
  if (elem->dirty_) {
    elem->dropped_ = true;
    // A dirty element is still in changed_; its object moves to dropped_ so flush can skip it, and
    // the erase below removes only the empty slot.
    dropped_.push_back(std::move(found->second));
  }
  elems_.erase(found);
}

}  // namespace lumpane
