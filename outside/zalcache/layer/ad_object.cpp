// Handles and the implementation base: use counts, ids, marks and deletion.
#include "ad_object.hpp"

#include "ds_registrar.hpp"
#include "zalcache_internal.hpp"

namespace {

// Drops one handle's share of obj; the last share frees it.
void release(_ADObject* obj) {
  // A null handle holds no share, so there is nothing to drop.
  if (!obj) return;
  // A count of one or less means this handle holds the last share, so the object is deleted rather
  // than just having its count lowered.
  if (obj->_get_useCount() <= 1)
    delete obj;
  else
    obj->freeHandle();
}

}  // namespace

ADObject::ADObject(const char*, const DSUserObjectName&, int) {}

// Adds a share for this handle, so the caller's own share is left as it was.
ADObject::ADObject(_ADObject* obj) { share(obj); }

ADObject::ADObject(const ADObject& other) { share(other.p); }

ADObject::~ADObject() { release(p); }

ADObject& ADObject::operator=(const ADObject& other) {
  // Assigning a handle that already points at the same object skips the count increase and the
  // release.
  if (other.p != p) share(other.p);
  return *this;
}

ADObject& ADObject::operator=(ADObject&& other) noexcept {
  if (this != &other) {
    // The pointer is taken over before the old object is released, and other is emptied, so its
    // destructor releases nothing.
    _ADObject* old = p;
    p = other.p;
    other.p = nullptr;
    release(old);
  }
  return *this;
}

ADObject& ADObject::operator=(ADObject* other) {
  // A null pointer empties this handle, dropping its share of the object it held.
  if (other)
    *this = *other;
  else
    adopt(nullptr);
  return *this;
}

char* ADObject::defaultObjID() {
  static char defaultId[] = "";
  return defaultId;
}

// An id that is null or of zero length counts as the default, which the constructor below replaces
// with a new id.
bool ADObject::isDefaultId(const char* id) { return !id || !*id; }

void ADObject::adopt(_ADObject* obj) {
  _ADObject* old = p;
  p = obj;
  // Releasing only after p is reassigned means that if the release frees the old object, this
  // handle already points elsewhere.
  release(old);
}

void ADObject::share(_ADObject* obj) {
  // Taking the new share before adopt releases the old one keeps the count from reaching zero when
  // obj is the object already held.
  if (obj) obj->newHandle();
  adopt(obj);
}

_ADObject::_ADObject(const char* vstr, const DSUserObjectName& id) {
  key_.version_ = zalcache::internVersion(vstr);
  const char* text = id.getFullName();
  key_.id_ = ADObject::isDefaultId(text) ? zalcache::newObjectId() : std::string(text);
  zalcache::addLive(this);
}

_ADObject::~_ADObject() {
  // Deregistering drops the object from the id and name indexes, so lookups cannot return it while
  // it is being destroyed.
  DSRegistrar::deRegisterObj(this);
  zalcache::removeLive(this);
}

char* _ADObject::whoAmI() { return const_cast<char*>("ADObject"); }

char* _ADObject::getClassName() { return whoAmI(); }

ADObject* _ADObject::createNewHandle() { return new ADObject(this); }

int _ADObject::isNamedObject() { return 0; }

int _ADObject::isRelationshipObject() { return 0; }

int _ADObject::isKindOf(char* clsName) { return clsName && std::strcmp(clsName, "ADObject") == 0; }

void _ADObject::markDeleted(DSModelCollection* pLog, int bLog) {
  if (isDeleted()) return;
  // The local handle's share keeps this object alive while its links are deleted, and the mark set
  // next makes re-entry return at the first line.
  ADObject keep(this);
  changeBits[0] |= deletedMark;
  DSRegistrar::deRegisterObj(this);
  for (const zalcache::RoleRow& role : zalcache::layoutOf(this).roles) {
    DSModelCollection* links = zalcache::collectionOf(this, role);
    while (links && links->size() > 0) {
      ADObject linkHandle = links->at(0);
      if (linkHandle->isRelationshipObject()) {
        auto* link = static_cast<_ADLink*>(*linkHandle);
        bool thisIsSource = *link->getSource() == this;
        bool controls = thisIsSource ? link->sourceIsControlling() : link->targetIsControlling();
        ADObject far = *(thisIsSource ? link->getTarget() : link->getSource());
        // Only the controlling end deletes the far object, and the check against keep stops a link
        // to this same object from deleting it again.
        if (controls && far && far != keep) far->markDeleted(pLog, bLog);
        link->markDeleted(pLog, bLog);
      }
      // Whatever did not leave the collection by itself (not a link) is taken out here.
      if (links->size() > 0 && links->at(0) == *linkHandle) links->eraseAt(0);
    }
  }
  if (bLog && pLog) pLog->addLast(&keep);
}

ADAttributeEntry* _ADObject::attributeTable() { return nullptr; }

ADAttributeEntry* _ADObject::nextAttributeTable(ADAttributeEntry* pTable) {
  // A null table yields this class's own table and any other table yields null, so a walk over the
  // tables sees exactly one.
  return pTable ? nullptr : attributeTable();
}

uINT4 _ADObject::getChangeFlag(char* attrName) {
  // Per-attribute flags are not kept, so a named attribute always reports zero.
  if (attrName) return 0;
  if (isCreated()) return QOROCREATE;
  if (isDeleted()) return QORODELETE;
  return changeBits[0] & touchedMark ? QOROUPDATE : QORONONE;
}

uINT4 _ADObject::setChangeBit(char*, omSetProcessing) { return 0; }

// The deleted mark survives, so a deleted object still reports QORODELETE afterwards.
void _ADObject::clearChangeBits() { changeBits[0] &= static_cast<char>(~(createdMark | touchedMark)); }

void _ADObject::processNotification(const char* attrName) {
  zalcache::notifyObserver(this, attrName);
}

// Marks the object touched, which getChangeFlag reports as QOROUPDATE until clearChangeBits.
void _ADObject::processChangeFlag() { changeBits[0] |= touchedMark; }
