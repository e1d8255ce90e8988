// The persistent view classes: a view (ADViewType) names a top list; a list
// (ADViewList) shows attributes of one class through its ordered elements
// (ADViewElem); an element may nest a list or refer to another view. Objects
// belong to their ViewStore, one object per stored row within a transaction.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumpane {

class ViewStore;
class ADViewList;
class ADViewElem;

using Text = std::optional<std::string>;  // absent differs from empty

// What every stored object has: its row id and the store that writes it back.
// A new object has its id at once; its row is written whole with its first
// write-back.
class StoredObject {
public:
  virtual ~StoredObject() = default;
  int64_t id() const { return id_; }

protected:
  StoredObject(ViewStore& store, int64_t id, bool stored) : store_(store), id_(id), stored_(stored) {}
  void changed();

  ViewStore& store_;
  int64_t id_;
  bool stored_;  // the row is in the database

private:
  friend class ViewStore;
  virtual void write() = 0;
  bool dirty_ = false;
  bool dropped_ = false;  // deleted while a write-back was pending: never written
};

class ADViewType : public StoredObject {
public:
  const Text& _get_adViewName() const { return name_; }
  const Text& _get_adImpName() const { return impName_; }
  const Text& _get_adUserName() const { return userName_; }
  const Text& _get_adOwningTool() const { return owningTool_; }
  ADViewList* _get_adViewList() const;

  void _set_adViewName(std::string_view name);
  void _set_adImpName(std::string_view name);
  void _set_adUserName(std::string_view name);
  void _set_adOwningTool(std::string_view name);
  void _set_adViewList(ADViewList* list);

private:
  friend class ViewStore;
  using StoredObject::StoredObject;
  void write() override;

  Text name_, impName_, userName_, owningTool_;
  int64_t listId_ = 0;  // 0: no list
};

class ADViewList : public StoredObject {
public:
  const Text& _get_adClassName() const { return className_; }
  int32_t _get_adLinkObject() const { return linkObject_; }
  // The elements in list order.
  const std::vector<ADViewElem*>& _get_adViewElem() const;

  void _set_adClassName(std::string_view name);
  void _set_adLinkObject(int32_t flag);

private:
  friend class ViewStore;
  friend class ADViewElem;
  using StoredObject::StoredObject;
  void write() override;

  int64_t rootView_ = 0;
  Text className_;
  int32_t linkObject_ = 0;
  mutable bool elementsLoaded_ = false;
  mutable std::vector<ADViewElem*> elements_;
  mutable int64_t nextSeq_ = 0;
};

class ADViewElem : public StoredObject {
public:
  const Text& _get_adAttribName() const { return attribName_; }
  const Text& _get_adAttribViewName() const { return attribViewName_; }
  int32_t _get_adAttribDerived() const { return derived_; }
  ADViewList* _get_adViewList() const;
  ADViewType* _get_adViewType() const;
  ADViewList* _get_adRefViewList() const;

  void _set_adAttribName(std::string_view name);
  void _set_adAttribViewName(std::string_view name);
  void _set_adAttribDerived(int32_t derived);
  void _set_adViewList(ADViewList* list);
  void _set_adViewType(ADViewType* view);
  // Moves the element to the end of the list's elements.
  void _set_adRefViewList(ADViewList* list);

private:
  friend class ViewStore;
  using StoredObject::StoredObject;
  void write() override;

  int64_t rootView_ = 0;
  int64_t ownerList_ = 0;
  int64_t seq_ = 0;
  Text attribName_, attribViewName_;
  int32_t derived_ = 0;
  int64_t nestedList_ = 0;
  int64_t viewRef_ = 0;
};

}  // namespace lumpane
