// RVSubsystem: a subsystem: one repository part, with the classes it owns and the subsystems it depends on.
#pragma once
#include <string>

#include "qorwglo_.hpp"

class RVMetaClass;
class RVSubsystem;

class _RVSubsystem : public _RVPart {
public:
  _RVSubsystem(const char* vstr, const DSUserObjectName& id);
  ZC_DECLARE_CLASS_OPERATIONS(_RVSubsystem);
  ZC_DECLARE_CHANGE_OPERATIONS();

  char* _get_subsystemDll() { return subsystemDll.get(); }
  void _set_subsystemDll(char* value, omSetProcessing setFunc);
  DSModelCollection* _get_pDependsOnSubs() { return &pDependsOnSubs; }
  RVSubsystem* _getFirst_pDependsOnSubs();
  RVSubsystem* _getNext_pDependsOnSubs();
  DSModelCollection* _get_pDependantSubs() { return &pDependantSubs; }
  RVSubsystem* _getFirst_pDependantSubs();
  RVSubsystem* _getNext_pDependantSubs();
  DSModelCollection* _get_pMetaClasses() { return &pMetaClasses; }
  RVMetaClass* _getFirst_pMetaClasses();
  RVMetaClass* _getNext_pMetaClasses();

  // The access name: the part name between its first '>' and the next '<'.
  char* getAccessName(char* buffer);
  std::string accessName();
  // Rebuilds pDependsOnSubs from the subsystems of the first parents of its classes.
  void resetDependencies();

protected:
  unsigned char changeBits[1] = {0};

private:
  zalcache::TextValue subsystemDll;
  DSModelCollection pDependsOnSubs;
  DSModelCollection pDependantSubs;
  DSModelCollection pMetaClasses;
};

ZC_DECLARE_HANDLE(RVSubsystem, RVPart);
