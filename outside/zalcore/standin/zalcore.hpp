// Stand-in for the repository kernel's header as server code includes it:
// the first part, and the kernel classes its own generated header declares
// (the collector root with its version class).
#ifndef ZALCORE_STANDIN_HPP
#define ZALCORE_STANDIN_HPP

#include "zalcore1.hpp"

class RVCollectorClass_version;

class RVCollectorClass : public ADViewRoot {
public:
  ADAnyObject latestVersion() const;
  void removeFromPlasma(ADObject *object);
  void addToPlasma(ADObject *object);
};

class RVCollectorClass_version : public ADObject {
public:
  RVCollectorClass_version(RVCollectorClass *thisRVCollectorClass, RVCollectorClass_version *pPredecessor = NULL);
};

#endif
