// The shared rules of the class levels, and the layout of a class as its
// attribute tables give it.
#include "class_level.hpp"

#include <typeinfo>
#include <unordered_map>

#include "ad_link.hpp"
#include "ds_registrar.hpp"
#include "rv_exception.hpp"
#include "zagtrace.h"
#include "zalcache_internal.hpp"

namespace zalcache {

void TextValue::assign(const char* value) {
  char* copy = nullptr;
  if (value) {
    size_t length = std::strlen(value);
    copy = new char[length + 1];
    std::memcpy(copy, value, length + 1);
  }
  delete[] text_;
  text_ = copy;
}

int rowIndex(const ADAttributeEntry* table, const char* name) {
  if (!table || !name) return -1;
  for (int i = 0; table[i].name; ++i)
    if (std::strcmp(table[i].name, name) == 0) return i;
  return -1;
}

bool anyBitSet(const unsigned char* bits, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (bits[i]) return true;
  return false;
}

namespace {

// The registered class named base is className or one of its bases.
bool isBaseClass(const char* base, const char* className) {
  for (const ClassStruct* row = DSRegistrar::findClass(className); row; row = DSRegistrar::findClass(row->baseName))
    if (std::strcmp(row->className, base) == 0) return true;
  return false;
}

}  // namespace

_ADObject* findOrCreate(const char* className, const char* vstr, const char* id, const char* source,
                        _ADObject* (*make)(const char* vstr, const char* id)) {
  // Nothing live under that id or name is the common case, answered by one lookup.
  if (_ADObject* other = ADObject::isDefaultId(id) ? nullptr : DSRegistrar::findAnyObj(id, vstr)) {
    if (_ADObject* found = DSRegistrar::findObj(className, id, vstr)) {
      found->newHandle();
      return found;
    }
    // The id of a live object of another class, or the name of a live object
    // of a base class (a class asked for as a relationship class), would give
    // one id or name to two objects: the handle is refused instead. Unrelated
    // classes (a subsystem and a class) may share a name.
    if (std::strcmp(other->getObjectId(), id) == 0 || isBaseClass(other->whoAmI(), className))
      throw new RVException(source, CC_RSS_BAD_SET_OBJECT_TYPE, className, other->whoAmI(),
                            std::string("_") + className, id);
  }
  _ADObject* obj = make(vstr, id);
  DSRegistrar::registerObj(obj);
  return obj;
}

ADObject* farEnd(ADObject* linkHandle, bool objectIsSource) {
  if (!linkHandle || !**linkHandle) return nullptr;
  auto* link = static_cast<_ADLink*>(**linkHandle);
  return objectIsSource ? link->getTarget() : link->getSource();
}

ValueKind valueKindOf(const char* type) {
  static const std::unordered_map<std::string, ValueKind> kinds = {
      {"string", ValueKind::Text},        {"char*", ValueKind::Text},     {"char *", ValueKind::Text},
      {"ulong", ValueKind::U32},          {"uINT4", ValueKind::U32},      {"unsigned long", ValueKind::U32},
      {"long", ValueKind::I32},           {"INT4", ValueKind::I32},       {"int", ValueKind::I32},
      {"boolean", ValueKind::I32},        {"short", ValueKind::I16},      {"INT2", ValueKind::I16},
      {"uINT2", ValueKind::U16},          {"unsigned short", ValueKind::U16}, {"char", ValueKind::Char},
      {"float", ValueKind::Float},        {"double", ValueKind::Double}};
  auto found = kinds.find(type ? type : "");
  return found == kinds.end() ? ValueKind::Unsupported : found->second;
}

// By the address of the class's type information, which is quick to hash; a
// class whose type information two libraries both hold gets two equal layouts.
const ClassLayout& layoutOf(_ADObject* obj) {
  static auto* layouts = new std::unordered_map<const std::type_info*, ClassLayout>;
  const std::type_info* type = &typeid(*obj);
  auto found = layouts->find(type);
  if (found != layouts->end()) return found->second;
  ClassLayout layout;
  if (const ADAttributeEntry* own = obj->attributeTable()) {
    int source = rowIndex(own, "source"), target = rowIndex(own, "target");
    layout.sourceRow = source < 0 ? nullptr : &own[source];
    layout.targetRow = target < 0 ? nullptr : &own[target];
  }
  for (ADAttributeEntry* table = obj->nextAttributeTable(nullptr); table; table = obj->nextAttributeTable(table))
    for (const ADAttributeEntry* row = table; row->name; ++row) {
      if (row->isRole())
        layout.roles.push_back({row, (row->flags & RM_PRIM) != 0});
      else if (!(row->flags & RM_REL))
        layout.values.push_back({row, valueKindOf(row->type)});
    }
  return layouts->emplace(type, std::move(layout)).first->second;
}

DSModelCollection* collectionOf(_ADObject* obj, const RoleRow& role) {
  if (!role.row->get) return nullptr;
  return (obj->*getterAs<DSModelCollection*>(role.row->get))();
}

DSModelCollection* roleCollection(_ADObject* obj, const char* roleName) {
  if (!obj || !roleName) return nullptr;
  for (const RoleRow& role : layoutOf(obj).roles)
    if (std::strcmp(role.row->name, roleName) == 0) return collectionOf(obj, role);
  return nullptr;
}

void trace(const char* source, int line, const std::string& text) {
  if (TRACEFLAG && ZAGCRIT()) {
    TRACELINE = line;
    TRACEFILENAME = source;
    ZAGTRACE(text.c_str());
  }
}

}  // namespace zalcache
