// Parts: the named objects that the repository lists, retrieves and stores.
// A part's name holds its access name between the first '>' and the next '<'
// ("<>" name "<:>"); its delete log collects what was deleted from it until it is stored.
#pragma once
#include "ad_annotation.hpp"

class _RVPart : public _ADAnnotatedObject {
public:
  // An id that is a name (not the default id, not an id the repository gave)
  // becomes the part's name; the object then gets an id of its own.
  _RVPart(const char* vstr, const DSUserObjectName& id);
  ~_RVPart() override;
  ZC_DECLARE_CLASS_OPERATIONS(_RVPart);
  ZC_DECLARE_CHANGE_OPERATIONS();
  int isNamedObject() override { return 1; }

  char* _get_adName() { return adName.get(); }
  void _set_adName(char* value, omSetProcessing setFunc);
  char* _get_component() { return component.get(); }
  void _set_component(char* value, omSetProcessing setFunc);
  DSModelCollection* _get_deleteLog() { return &deleteLog; }

  // The parts of the repository in that version whose type is one of the
  // blank-separated part types and whose name matches the pattern ('%' is the
  // only wildcard, letter case counts), in name order: a new collection that
  // the caller deletes, or 0 when there is none. Parts that are live are
  // given as they are; the others come as objects whose links are not loaded yet.
  static DSModelCollection* list(const char* partType, const char* pattern, const char* version);
  // Loads the part (for a member part, the part that holds it) with every
  // object and link of it, and the parts it depends on, so that their role
  // walks need no further retrieve. Live objects keep their unsaved changes;
  // the part's pending deletions are dropped. The three flags are accepted as callers pass them.
  int retrieve(const char* partType, int lockFlag, int loadFlag, int waitFlag, const char* version);
  // Stores the part in one transaction: its deletions, then every new or
  // changed object and link of it. Throws 2352 when the part changed in the
  // repository since it was read, or its name is taken; nothing is written then,
  // and the objects keep their change bits and delete logs.
  int store(const char* partType, int lockFlag, int keepFlag, int waitFlag, void* reserved, const char* version);

protected:
  unsigned char changeBits[1] = {0};

private:
  friend struct ZalcacheAccess;
  zalcache::TextValue adName;
  zalcache::TextValue component;
  DSModelCollection deleteLog;
  long long revision_ = 0;  // the part's revision in the repository when it was read; 0 when not stored
};

class RVPart : public ADAnnotatedObject {
public:
  RVPart() = default;
  RVPart(const char* vstr, const DSUserObjectName& id, int bCreate);
  explicit RVPart(_RVPart* obj) { share(obj); }
  _RVPart* operator->() const { return static_cast<_RVPart*>(p); }
  _RVPart* operator*() const { return static_cast<_RVPart*>(p); }
};
