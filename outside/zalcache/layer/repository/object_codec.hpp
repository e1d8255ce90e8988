// The values of an object as the repository keeps them: one blob of
// (row name, kind, value) entries, written and read through the class's
// attribute tables, so that one codec serves every class.
#pragma once
#include <string>

class _ADObject;

namespace zalcache {

std::string encodeValues(_ADObject* obj);
void encodeValues(_ADObject* obj, std::string& out);  // into out, which it empties first
// Sets every value the blob holds through the row's setter with mode 1;
// rows the class no longer has are skipped.
void decodeValues(_ADObject* obj, const void* data, int size);

}  // namespace zalcache
