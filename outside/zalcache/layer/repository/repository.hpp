// The repository operations on parts that _RVPart offers: list, retrieve, store.
#pragma once

class _RVPart;
class DSModelCollection;

namespace zalcache {

DSModelCollection* listParts(const char* partTypes, const char* pattern, const char* version);
void retrievePart(_RVPart* part, const char* partType, const char* version);
void storePart(_RVPart* root, const char* partType, const char* version);

}  // namespace zalcache
