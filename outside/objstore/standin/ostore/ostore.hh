// Stand-in for the object database's core declarations, as generated server
// code uses them: databases, segments, type specs and persistent new.
#ifndef OSTORE_STANDIN_OSTORE_HH
#define OSTORE_STANDIN_OSTORE_HH

#include <cstddef>

typedef int os_int32;
typedef unsigned int os_unsigned_int32;

class os_database {
public:
  static os_database *get_transient_database();
};

class os_segment {
public:
  static os_segment *of(const void *object);
  static os_segment *get_transient_segment();
};

class os_typespec {
public:
  static os_typespec *get_unsigned_long();
  static os_typespec *get_float();
  static os_typespec *get_double();
};

// Allocation in a segment, typed for the schema.
void *operator new(std::size_t size, os_segment *segment, os_typespec *type);

// The offset of a member inside its class, as index back pointers need it.
template <class Member>
long os_member_offset(const Member &) { return 0; }
#define os_index(cls, member) os_member_offset(((cls *)0)->member)

// Names a class for the schema generator.
#define OS_MARK_SCHEMA_TYPE(type) ((void)sizeof(type))

#endif
