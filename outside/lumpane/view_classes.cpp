// Accessors of the view classes: setters copy and mark the object for writing
// back; references are held as row ids and resolved through the store.
#include "view_classes.h"

#include "view_store.h"

namespace lumpane {

// Hands the object to its store, which later writes the changed objects back with write().
void StoredObject::changed() { store_.markChanged(*this); }

// A list id of 0 means no list; any other id is resolved through the store.
ADViewList* ADViewType::_get_adViewList() const { return listId_ ? store_.list(listId_) : nullptr; }

void ADViewType::_set_adViewName(std::string_view name) {
  name_ = std::string(name);
  changed();
}

void ADViewType::_set_adImpName(std::string_view name) {
  impName_ = std::string(name);
  changed();
}

void ADViewType::_set_adUserName(std::string_view name) {
  userName_ = std::string(name);
  changed();
}

void ADViewType::_set_adOwningTool(std::string_view name) {
  owningTool_ = std::string(name);
  changed();
}

void ADViewType::_set_adViewList(ADViewList* list) {
  // A null list is kept as id 0, which write leaves unbound so that the column stores NULL.
  listId_ = list ? list->id() : 0;
  changed();
}

// A new row is written with the same values in the same places as a change.
void ADViewType::write() {
  // Both statements give each column the same parameter number, so one set of binds serves an
  // update and an insert alike.
  auto row = store_.database().prepare(
      stored_ ? "UPDATE view_type SET name=?1, imp_name=?2, user_name=?3, owning_tool=?4, list_id=?5 WHERE id=?6"
              : "INSERT INTO view_type(name, imp_name, user_name, owning_tool, list_id, id)"
                " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  row.bind(1, name_).bind(2, impName_).bind(3, userName_).bind(4, owningTool_);
  if (listId_) row.bind(5, listId_);
  row.bind(6, id_).run();
}

// The elements are loaded from the store on the first read only.
const std::vector<ADViewElem*>& ADViewList::_get_adViewElem() const {
  if (!elementsLoaded_) store_.loadElements(*this);
  return elements_;
}

void ADViewList::_set_adClassName(std::string_view name) {
  className_ = std::string(name);
  changed();
}

void ADViewList::_set_adLinkObject(int32_t flag) {
  linkObject_ = flag;
  changed();
}

void ADViewList::write() {
  auto row = store_.database().prepare(
      stored_ ? "UPDATE view_list SET class_name=?1, link_object=?2 WHERE id=?3"
              : "INSERT INTO view_list(class_name, link_object, id, root_view) VALUES(?1, ?2, ?3, ?4)");
  row.bind(1, className_).bind(2, int64_t{linkObject_}).bind(3, id_);
  // root_view is written only when the row is inserted; an update never changes it.
  if (!stored_) row.bind(4, rootView_);
  row.run();
}

ADViewList* ADViewElem::_get_adViewList() const { return nestedList_ ? store_.list(nestedList_) : nullptr; }
ADViewType* ADViewElem::_get_adViewType() const { return viewRef_ ? store_.view(viewRef_) : nullptr; }
ADViewList* ADViewElem::_get_adRefViewList() const { return ownerList_ ? store_.list(ownerList_) : nullptr; }

void ADViewElem::_set_adAttribName(std::string_view name) {
  attribName_ = std::string(name);
  changed();
}

void ADViewElem::_set_adAttribViewName(std::string_view name) {
  attribViewName_ = std::string(name);
  changed();
}

void ADViewElem::_set_adAttribDerived(int32_t derived) {
  derived_ = derived;
  changed();
}

void ADViewElem::_set_adViewList(ADViewList* list) {
  nestedList_ = list ? list->id() : 0;
  changed();
}

void ADViewElem::_set_adViewType(ADViewType* view) {
  viewRef_ = view ? view->id() : 0;
  changed();
}

void ADViewElem::_set_adRefViewList(ADViewList* list) {
  // Removes the element from the list that holds it now, so it is never in two lists at once, even
  // when list is null.
  store_.removeFromList(*this);
  if (list) {
    // Called for its side effect: the list's stored elements are loaded before this one is
    // appended.
    list->_get_adViewElem();
    list->elements_.push_back(this);
    ownerList_ = list->id();
    // The element takes the list's next sequence number, so elements added as c, a, b keep that
    // order when read back.
    seq_ = list->nextSeq_++;
  }
  changed();
}

void ADViewElem::write() {
  auto row = store_.database().prepare(
      stored_ ? "UPDATE view_elem SET owner_list=?1, seq=?2, attrib_name=?3, attrib_view_name=?4, derived=?5,"
                " nested_list=?6, view_ref=?7 WHERE id=?8"
              : "INSERT INTO view_elem(owner_list, seq, attrib_name, attrib_view_name, derived, nested_list, view_ref,"
                " id, root_view) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  // Zero references are left unbound and are written as NULL; root_view is bound only for an
  // insert.
  if (ownerList_) row.bind(1, ownerList_);
  row.bind(2, seq_).bind(3, attribName_).bind(4, attribViewName_).bind(5, int64_t{derived_});
  if (nestedList_) row.bind(6, nestedList_);
  if (viewRef_) row.bind(7, viewRef_);
  row.bind(8, id_);
  if (!stored_) row.bind(9, rootView_);
  row.run();
}

}  // namespace lumpane
