// Stand-in for the repository kernel's header as server code includes it:
// the first part, and the kernel classes its own generated header declares
// (the collector root with its version class).
#ifndef ZALCORE_STANDIN_HPP
#define ZALCORE_STANDIN_HPP

#include "zalcore1.hpp"

// The repository's base server classes: annotated objects, parts, versions.
// Each defines the guard that a generated header tests before it declares a
// class, so that IDL declaring one of them again leaves the kernel's own.
#define ADAnnotatedObject_def
class ADAnnotatedObject : public ADViewRoot {
};

#define RVPart_def
class RVPart : public ADAnnotatedObject {
};

#define RVVersion_def
class RVVersion : public RVPart {
public:
  RVVersion();
  // The base of a version class: its collector and its predecessor version.
  RVVersion(RVCollectorClass *collector, RVVersion *pPredecessor = NULL);
};

#define RVCollectorClass_def
class RVCollectorClass : public RVPart {
public:
  RVCollectorClass_version *latestVersion() const;
  void removeFromPlasma(ADObject *object);
  void addToPlasma(ADObject *object);
};

#define RVCollectorClass_version_def
class RVCollectorClass_version : public ADObject {
public:
  RVCollectorClass_version(RVCollectorClass *thisRVCollectorClass, RVCollectorClass_version *pPredecessor = NULL);
  virtual void _set_oid1(const unsigned long value);
};

#endif
