// Member types that generated cache classes may hold: bulk data, sequences,
// and the request handed to request methods.
#pragma once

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

// The request that request methods (MM_REQUEST) take as their first parameter.
class DSRequest {};
