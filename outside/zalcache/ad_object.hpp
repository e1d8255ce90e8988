// Counted handles (ADObject) over shared implementation objects (_ADObject):
// the base of every cache class, with its use count, repository key, created
// and deleted marks and the table, kind and change-bit operations.
#pragma once
#include <string>

#include "ad_attribute_entry.hpp"
#include "ds_user_object_name.hpp"

// What a model collection holds: a handle.
class DSModelObject {};

// A handle: one pointer to an implementation object, shared by its copies.
// Handles of every class have this layout, so a pointer to a handle may be
// used as a pointer to a handle of the class its object really is.
class ADObject : public DSModelObject {
public:
  ADObject() = default;
  // Builds an empty handle; the handles of concrete classes find or create.
  ADObject(const char* vstr, const DSUserObjectName& id, int bCreate);
  explicit ADObject(_ADObject* obj);  // shares obj: use count + 1
  ADObject(const ADObject& other);
  ADObject(ADObject&& other) noexcept : p(other.p) { other.p = nullptr; }
  ~ADObject();

  ADObject& operator=(const ADObject& other);
  ADObject& operator=(ADObject&& other) noexcept;
  ADObject& operator=(ADObject* other);  // 0 empties the handle

  _ADObject* operator->() const { return p; }
  _ADObject* operator*() const { return p; }
  bool operator==(const ADObject& other) const { return p == other.p; }
  bool operator==(const _ADObject* obj) const { return p == obj; }
  explicit operator bool() const { return p != nullptr; }

  // The id that asks for a new object with an id of its own.
  static char* defaultObjID();
  static bool isDefaultId(const char* id);

protected:
  // Puts a new object, whose use count already counts this handle, into the handle.
  void adopt(_ADObject* obj);
  // Shares obj: use count + 1.
  void share(_ADObject* obj);

  _ADObject* p = nullptr;
};

// Where an object lives in the repository: its version and its id.
class ADRepositoryKey {
public:
  char* getVersionString() const { return const_cast<char*>(version_->c_str()); }
  char* getObjectId() const { return const_cast<char*>(id_.c_str()); }

private:
  friend class _ADObject;
  friend struct ZalcacheAccess;
  const std::string* version_ = nullptr;  // interned by the registrar
  std::string id_;
};

namespace zalcache {
// What the registrar and the repository keep of one object.
struct ObjectState {
  _ADObject* prevLive = nullptr;  // every object alive, for the purge
  _ADObject* nextLive = nullptr;
  std::uint64_t serial = 0;       // never reused within the process
  bool registered = false;        // found by findObj
  std::string nameKey;            // where the registrar indexed it by part name, "" when not
  bool linksComplete = true;      // every stored link of the object is in memory
  std::string storedPart;         // id of the part that holds it in the repository, "" when never stored
  std::uint64_t walkMark = 0;     // the walk of the repository that saw it last (zalcache::newWalkMark)
  int walkIndex = -1;             // its place in that walk's lists
};
}  // namespace zalcache

class _ADObject {
public:
  _ADObject(const char* vstr, const DSUserObjectName& id);
  _ADObject(const _ADObject&) = delete;
  _ADObject& operator=(const _ADObject&) = delete;

  // The operations every class answers, in the order of the generated classes.
  virtual char* whoAmI();
  virtual char* getClassName();  // whoAmI() of the object
  virtual ADObject* createNewHandle();
  virtual int isNamedObject();
  virtual int isRelationshipObject();
  virtual int isKindOf(char* clsName);
  virtual ~_ADObject();
  // Marks the object deleted into the log (when bLog), takes its links out of
  // the role collections at both ends and deletes what it controls with it.
  virtual void markDeleted(DSModelCollection* pLog, int bLog = TRUE);
  virtual ADAttributeEntry* attributeTable();
  virtual ADAttributeEntry* nextAttributeTable(ADAttributeEntry* pTable);
  virtual uINT4 getChangeFlag(char* attrName = NULL);
  virtual uINT4 setChangeBit(char* attrName, omSetProcessing setFunc = SET_CHANGE_FLAG);
  // Clears the change bits of every level once a store has committed them.
  virtual void clearChangeBits();

  int _get_useCount() const { return useCount_; }
  void newHandle() { ++useCount_; }
  void freeHandle() { --useCount_; }

  ADRepositoryKey* getRepositoryKey() { return &key_; }
  char* getObjectId() { return key_.getObjectId(); }

  // Called by every setter after a change it was asked to announce.
  void processNotification(const char* attrName);
  // Called on the source of a new link: the object counts as changed.
  void processChangeFlag();

  bool isCreated() const { return (changeBits[0] & createdMark) != 0; }
  bool isDeleted() const { return (changeBits[0] & deletedMark) != 0; }

  static constexpr char createdMark = 0x01;
  static constexpr char deletedMark = 0x02;
  static constexpr char touchedMark = 0x04;

protected:
  char changeBits[1] = {createdMark};

private:
  friend class DSRegistrar;
  friend struct ZalcacheAccess;
  ADRepositoryKey key_;
  int useCount_ = 1;
  zalcache::ObjectState state_;
};
