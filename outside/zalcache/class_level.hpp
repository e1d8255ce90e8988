// The rules that every class level of a cache class follows, written once:
// owned text members, setters under a processing mode, and the change-flag,
// table, kind and handle operations that each level answers for its own rows.
#pragma once
#include <bit>
#include <cstring>

#include "ad_object.hpp"
#include "ds_model_collection.hpp"

namespace zalcache {

// A text member: null or an owned copy.
class TextValue {
public:
  TextValue() = default;
  TextValue(const TextValue&) = delete;
  TextValue& operator=(const TextValue&) = delete;
  ~TextValue() { delete[] text_; }
  char* get() const { return text_; }
  // Copies before it frees, so that the member's own text may be assigned.
  void assign(const char* value);

private:
  char* text_ = nullptr;
};

// The setter rule: mode 2 returns when the row's bit is set, 1 stores, 4 sets
// and 8 clears the bit, and 1 or 4 notify with the member's name.
template <class Store>
void setMember(_ADObject* self, unsigned char* bits, int row, const char* name, omSetProcessing setFunc,
               Store&& store) {
  unsigned char mask = static_cast<unsigned char>(1u << (row % 8));
  unsigned char& byte = bits[row / 8];
  if ((setFunc & SET_IFNOCHANGE) && (byte & mask)) return;
  if (setFunc & SET_VALUE) store();
  if (setFunc & SET_SETBIT) byte |= mask;
  if (setFunc & SET_CLRBIT) byte &= static_cast<unsigned char>(~mask);
  if (setFunc & (SET_ALL | SET_NOTIFICATION)) self->processNotification(name);
}

// The accessors of a table row, kept as base-class member pointers of their exact type.
template <class T, class C>
PGET getter(T (C::*get)()) {
  return std::bit_cast<PGET>(static_cast<T (_ADObject::*)()>(get));
}
template <class T, class C>
PSET setter(void (C::*set)(T, omSetProcessing)) {
  return std::bit_cast<PSET>(static_cast<void (_ADObject::*)(T, omSetProcessing)>(set));
}
// The accessor of a row as the type it was stored as.
template <class T>
T (_ADObject::*getterAs(PGET get))() {
  return std::bit_cast<T (_ADObject::*)()>(get);
}
template <class T>
void (_ADObject::*setterAs(PSET set))(T, omSetProcessing) {
  return std::bit_cast<void (_ADObject::*)(T, omSetProcessing)>(set);
}

// Position of a row by name in one table (not its bases), or -1.
int rowIndex(const ADAttributeEntry* table, const char* name);

// The own bytes hold a set bit.
bool anyBitSet(const unsigned char* bits, size_t count);

// getChangeFlag of one level: with no name the object's state, with one of
// the level's own rows that row's bit as it stands in its byte, else the base's answer.
template <class Base, class Self, size_t N>
uINT4 levelChangeFlag(Self* self, const ADAttributeEntry* ownTable, const unsigned char (&bits)[N], char* attrName) {
  if (!attrName) {
    if (self->isCreated()) return QOROCREATE;
    if (self->isDeleted()) return QORODELETE;
    return anyBitSet(bits, N) || self->Base::getChangeFlag(nullptr) ? QOROUPDATE : QORONONE;
  }
  int row = rowIndex(ownTable, attrName);
  if (row >= 0) return bits[row / 8] & (1u << (row % 8));
  return self->Base::getChangeFlag(attrName);
}

// setChangeBit of one level: an own row's bit is set whatever the mode asks.
template <class Base, class Self, size_t N>
uINT4 levelSetChangeBit(Self* self, const ADAttributeEntry* ownTable, unsigned char (&bits)[N], char* attrName,
                        omSetProcessing setFunc) {
  int row = attrName ? rowIndex(ownTable, attrName) : -1;
  if (row < 0) return self->Base::setChangeBit(attrName, setFunc);
  bits[row / 8] |= static_cast<unsigned char>(1u << (row % 8));
  return 1;
}

// nextAttributeTable of one level: null starts at the most derived table.
template <class Base, class Self>
ADAttributeEntry* levelNextTable(Self* self, ADAttributeEntry* ownTable, ADAttributeEntry* pTable) {
  if (!pTable) return self->attributeTable();
  if (pTable == ownTable) return self->Base::attributeTable();
  return self->Base::nextAttributeTable(pTable);
}

// The object for a handle constructor (see ZC_DEFINE_HANDLE), counting the new handle.
_ADObject* findOrCreate(const char* className, const char* vstr, const char* id, const char* source,
                        _ADObject* (*make)(const char* vstr, const char* id));

// The far end of the link under a role collection's handle: the target when
// the object is the link's source (a role row with RM_PRIM), else the source.
ADObject* farEnd(ADObject* linkHandle, bool objectIsSource);

// The role collection of an object named by its role, found through its tables; 0 when it has none.
DSModelCollection* roleCollection(_ADObject* obj, const char* roleName);

}  // namespace zalcache

// The identity and table operations of one implementation class, declared
// in its body and defined with ZC_DEFINE_CLASS_OPERATIONS.
#define ZC_DECLARE_CLASS_OPERATIONS(Impl)                                                      \
  char* whoAmI() override;                                                                     \
  ADObject* createNewHandle() override;                                                        \
  int isKindOf(char* clsName) override;                                                        \
  ADAttributeEntry* attributeTable() override;                                                 \
  ADAttributeEntry* nextAttributeTable(ADAttributeEntry* pTable) override;                     \
  static ADAttributeEntry Impl##_attributeTable[]

// The change-bit operations of a level with rows of its own, kept in its `changeBits`.
#define ZC_DECLARE_CHANGE_OPERATIONS()                                                         \
  uINT4 getChangeFlag(char* attrName = NULL) override;                                         \
  uINT4 setChangeBit(char* attrName, omSetProcessing setFunc = SET_CHANGE_FLAG) override;      \
  void clearChangeBits() override

// Handle is the handle class, Impl its implementation, Base the implementation
// base, Name the class name.
#define ZC_DEFINE_CLASS_OPERATIONS(Handle, Impl, Base, Name)                                    \
  char* Impl::whoAmI() { return const_cast<char*>(Name); }                                     \
  ADObject* Impl::createNewHandle() { return new Handle(this); }                               \
  int Impl::isKindOf(char* clsName) {                                                          \
    return clsName && std::strcmp(clsName, Name) == 0 ? 1 : Base::isKindOf(clsName);           \
  }                                                                                            \
  ADAttributeEntry* Impl::attributeTable() { return Impl##_attributeTable; }                   \
  ADAttributeEntry* Impl::nextAttributeTable(ADAttributeEntry* pTable) {                       \
    return zalcache::levelNextTable<Base>(this, Impl##_attributeTable, pTable);                \
  }

#define ZC_DEFINE_CHANGE_OPERATIONS(Impl, Base)                                                 \
  uINT4 Impl::getChangeFlag(char* attrName) {                                                  \
    return zalcache::levelChangeFlag<Base>(this, Impl##_attributeTable, changeBits, attrName); \
  }                                                                                            \
  uINT4 Impl::setChangeBit(char* attrName, omSetProcessing setFunc) {                          \
    return zalcache::levelSetChangeBit<Base>(this, Impl##_attributeTable, changeBits, attrName, setFunc); \
  }                                                                                            \
  void Impl::clearChangeBits() {                                                               \
    std::memset(changeBits, 0, sizeof changeBits);                                             \
    Base::clearChangeBits();                                                                   \
  }

// A handle class, declared after its implementation class: empty, found or
// created by id (ZC_DEFINE_HANDLE), or sharing an object.
#define ZC_DECLARE_HANDLE(Handle, BaseHandle)                                                  \
  class Handle : public BaseHandle {                                                           \
  public:                                                                                      \
    Handle() = default;                                                                        \
    Handle(const char* vstr, const DSUserObjectName& id, int bCreate);                         \
    explicit Handle(_##Handle* obj) { share(obj); }                                            \
    _##Handle* operator->() const { return static_cast<_##Handle*>(p); }                       \
    _##Handle* operator*() const { return static_cast<_##Handle*>(p); }                        \
  }

// With bCreate: a new object for the default id, else the live object of that
// id or name, else a new one registered under it. Source is the library's name
// for the exception it throws when the id belongs to an object of another class.
#define ZC_DEFINE_HANDLE(Handle, Name, Source)                                                 \
  Handle::Handle(const char* vstr, const DSUserObjectName& id, int bCreate) {                  \
    if (bCreate)                                                                               \
      adopt(zalcache::findOrCreate(Name, vstr, id.getFullName(), Source,                       \
                                   [](const char* v, const char* i) -> _ADObject* { return new _##Handle(v, i); })); \
  }
