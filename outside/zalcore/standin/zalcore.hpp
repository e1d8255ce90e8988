// Stand-in for the repository kernel's header as server code includes it:
// the first part, and the kernel classes its own generated header declares
// (the collector root with its version class).
#ifndef ZALCORE_STANDIN_HPP
#define ZALCORE_STANDIN_HPP

#include "zalcore1.hpp"

// The repository's base server classes: annotated objects, parts, versions.
class ADAnnotatedObject : public ADViewRoot {
};

class RVPart : public ADAnnotatedObject {
};

class RVVersion : public RVPart {
};

class RVCollectorClass : public RVPart {
public:
  RVCollectorClass_version *latestVersion() const;
  void removeFromPlasma(ADObject *object);
  void addToPlasma(ADObject *object);
};

class RVCollectorClass_version : public ADObject {
public:
  RVCollectorClass_version(RVCollectorClass *thisRVCollectorClass, RVCollectorClass_version *pPredecessor = NULL);
  virtual void _set_oid1(const unsigned long value);
};

#endif
