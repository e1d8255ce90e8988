// Rows of the attribute tables that every cache class publishes, and the
// class-struct table a model library registers them with.
#pragma once
#include "qor_types.hpp"

// Accessors are kept as member-function pointers of the base class; whoever
// calls one casts it back to its real type, chosen by the row's type text.
typedef void (_ADObject::*PGET)(void);
typedef void (_ADObject::*PSET)(void);

// One member of a class: a value ("string", "ulong", ... or a generated member
// type) or a role (the far-end class name, with the link class and the inverse role).
struct ADAttributeEntry {
  const char* name = nullptr;
  const char* inverse = nullptr;      // role at the far end; null for values
  const char* type = nullptr;
  int valueSize = 0;                  // 2 for "short", else 4; never a byte count
  const char* linkClass = nullptr;    // "" for values
  PGET get = nullptr;
  PSET set = nullptr;
  uINT4 flags = 0;

  ADAttributeEntry() = default;
  // The row as the model library writes it: name, inverse, type, value size, link class, get, set, flags.
  ADAttributeEntry(const char* n, const char* inv, const char* t, int size, const char* link, PGET g, PSET s, uINT4 f)
      : name(n), inverse(inv), type(t), valueSize(size), linkClass(link), get(g), set(s), flags(f) {}
  // The row as generated cache code writes it, without the value size.
  ADAttributeEntry(const char* n, const char* inv, const char* t, const char* link, PGET g, PSET s, uINT4 f)
      : name(n), inverse(inv), type(t), valueSize(4), linkClass(link), get(g), set(s), flags(f) {}

  bool isEnd() const { return name == nullptr; }
  bool isRole() const { return (flags & RM_REL) != 0 && linkClass && *linkClass; }
};

// One row of a model library's class table: class, base class, attribute table.
struct _classStruct {
  const char* className;
  const char* baseName;
  ADAttributeEntry* attributeTable;
};
typedef _classStruct ClassStruct;
