// Member types that generated cache classes may hold: bulk data, sequences,
// enumeration values, and the request handed to request methods.
#pragma once
#include <cstdint>

// Octet sequences: a heap buffer and its length.
struct DSBulkData {
  char* data = nullptr;
  long length = 0;
};

// Sequences of other types. The cache services keep no sequence values
// themselves; the class is the member type that generated code declares.
class RSCollection {
public:
  int count() const { return 0; }
};

// The value of an attribute of the editor's type "enum": a 32-bit number.
typedef std::uint32_t DSEnum;

// The request that request methods (MM_REQUEST) take as their first parameter.
class DSRequest {};
