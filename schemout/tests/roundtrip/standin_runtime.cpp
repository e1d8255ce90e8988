// A small in-memory runtime behind the stand-in headers, for programs that
// run generated server code: collections keep their elements in memory,
// persistent allocation is plain allocation, and the kernel's bookkeeping
// does nothing. Only what the round trip of list elements reaches is here.
#include <map>
#include <new>
#include <vector>

#include "zalcore.hpp"

namespace {

// The elements of every collection and the place of every cursor, by address.
struct Store {
  std::map<const os_collection*, std::vector<const void*>> elements;
  std::map<const os_cursor*, std::pair<const os_collection*, size_t>> cursors;
};

Store& store() {
  static Store s;
  return s;
}

void* elementAt(const os_cursor* cursor) {
  auto& [collection, index] = store().cursors[cursor];
  const std::vector<const void*>& list = store().elements[collection];
  return index < list.size() ? const_cast<void*>(list[index]) : nullptr;
}

}  // namespace

// Persistent memory starts zero-filled, as the object database gives it.
void* operator new(std::size_t size, os_segment*, os_typespec*) { return std::memset(::operator new(size), 0, size); }

os_segment* os_segment::of(const void*) { return nullptr; }
os_segment* os_segment::get_transient_segment() { return reinterpret_cast<os_segment*>(&store()); }
os_database* os_database::get_transient_database() { return nullptr; }
os_typespec* os_typespec::get_unsigned_long() { return nullptr; }
os_typespec* os_typespec::get_float() { return nullptr; }
os_typespec* os_typespec::get_double() { return nullptr; }

os_collection& os_collection::create(os_database*) { return *new os_collection; }
os_collection& os_collection::operator=(const os_collection& other) {
  store().elements[this] = store().elements[&other];
  return *this;
}
long os_collection::cardinality() const { return static_cast<long>(store().elements[this].size()); }
void os_collection::insert(const void* element) { store().elements[this].push_back(element); }
os_list& os_list::create(os_segment*) { return *new os_list; }

os_cursor::os_cursor(const os_collection& collection) { store().cursors[this] = {&collection, 0}; }
void* os_cursor::first() {
  store().cursors[this].second = 0;
  return elementAt(this);
}
void* os_cursor::next() {
  ++store().cursors[this].second;
  return elementAt(this);
}

void collInsert(os_collection& collection, const void* element, ZACVSegment*) { collection.insert(element); }

ADChangeLog* constraintChangeLog = nullptr;
int constraintErrorCount = 0;
void ADChangeLog::logCreate(ADObject*) {}
void ADChangeLog::unLogCreate(ADObject*) {}
void ADChangeLog::unLogUpdate(ADObject*) {}
void ADChangeLog::logDeletedOID(OIDstruct) {}

ADObject_metaData::ADObject_metaData(cFn*, vFn*, extFn*, const char*, const char*, const char*, std::size_t,
                                     ADObject_memberData*)
    : parentData(nullptr) {}

os_segment* ZACVSegment::getSegment() { return nullptr; }
void ZACVSegment::reclaim(unsigned long) {}

ADObject::ADObject() : osrelPreviousId(nullptr) {}
ADObject::~ADObject() {}
void* ADObject::get(const char*) const { return nullptr; }
void ADObject::set(const char*, void*) {}
void ADObject::assign(const char*, void*) {}
int ADObject::isA(const char* name) const { return std::strcmp(name, "ADObject") == 0; }
ADObject_metaData* ADObject::classMetaData() const { return nullptr; }
void ADObject::adRunCreateConstraints() {}
void ADObject::adRunUpdateConstraints(char*) {}
ZACVSegment* ADObject::_segmentOf(int) const { return nullptr; }
int ADObject::isFrozen() const { return 0; }
int ADObject::isDestructed() const { return 0; }
void ADObject::setDestructed() {}
unsigned long ADObject::classSize() const { return 0; }
unsigned long ADObject::ptrStorage() const { return 0; }
OIDstruct ADObject::_get_OID() const { return {0, 0}; }
void ADObject::deleteLinks() {}
ADViewRoot* ADObject::findController() const { return nullptr; }
void ADViewRoot::_set_oid1(const unsigned long) {}
void ADViewRoot::removeFromPlasma(ADObject*) {}
