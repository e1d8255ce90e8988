// Links: objects that relate a source object to a target object. Each end
// object keeps the link in the role collection that the link's attribute
// table names, so both ends can walk to the other.
#pragma once
#include "class_level.hpp"

class _ADLink : public _ADObject {
public:
  _ADLink(const char* vstr, const DSUserObjectName& id);
  ~_ADLink() override;

  char* whoAmI() override;
  ADObject* createNewHandle() override;
  int isRelationshipObject() override { return 1; }
  int isKindOf(char* clsName) override;
  // Takes the link out of the role collections at both ends and empties its ends.
  void markDeleted(DSModelCollection* pLog, int bLog = TRUE) override;
  ADAttributeEntry* attributeTable() override;
  ADAttributeEntry* nextAttributeTable(ADAttributeEntry* pTable) override;
  // "source" and "target" are answered by the link's own change byte (0x01, 0x02).
  uINT4 getChangeFlag(char* attrName = NULL) override;
  uINT4 setChangeBit(char* attrName, omSetProcessing setFunc = SET_CHANGE_FLAG) override;
  void clearChangeBits() override;

  // The role names at the two ends: the inverse names of the table's "source" and "target" rows.
  virtual const char* _get_sourceAttribute();
  virtual const char* _get_targetAttribute();
  virtual ADObject* getSource() { return &source; }
  virtual ADObject* getTarget() { return &target; }
  // Whether an end contains the other: RM_CONT on the table's row of that end.
  virtual int sourceIsControlling();
  virtual int targetIsControlling();
  // Takes the link out of the end object's role collection and empties the end; always 1.
  virtual int remove_source();
  virtual int remove_target();

protected:
  // The end setter of every link class: the class check of the end, mode 2,
  // the version check against the other end, the move from the old end
  // object's role collection to the new one's, the cardinality trace, the
  // change bit and the notification. Source names the library in exceptions and traces.
  void setEnd(bool sourceEnd, ADObject* value, omSetProcessing setFunc, const char* source);

  ADObject source;
  ADObject target;
  unsigned char changeBits[1] = {0};

private:
  friend struct ZalcacheAccess;
  friend class ADLink;
  const ADAttributeEntry* endRow(bool sourceEnd);
  void detachEnd(bool sourceEnd);

  // Positions of the link in the ends' role collections as the repository
  // holds them, valid for the end object with that serial number.
  long long sourcePos_ = 0;
  long long targetPos_ = 0;
  std::uint64_t sourcePosOf_ = 0;
  std::uint64_t targetPosOf_ = 0;
};

class ADLink : public ADObject {
public:
  ADLink() = default;
  ADLink(const char* vstr, const DSUserObjectName& id, int bCreate);
  explicit ADLink(_ADLink* obj) { share(obj); }
  _ADLink* operator->() const { return static_cast<_ADLink*>(p); }
  _ADLink* operator*() const { return static_cast<_ADLink*>(p); }

protected:
  // Makes a new link of a class from src to tgt, after the checks that the end
  // setters would make: a link of that class from src to tgt exists (2280,
  // traced), an end that is empty or of the wrong class (2337), ends of
  // different versions (2349). Nothing is made when one fails. The new link
  // has its source set with mode 5, the source's change flag processed, and its target set with mode 1.
  void createLink(ADAttributeEntry* linkTable, const char* linkClass, ADObject* src, ADObject* tgt,
                  const char* source, _ADLink* (*make)(const char* vstr));
};

// A link class's handle constructor on its two ends.
#define ZC_DEFINE_LINK_CONSTRUCTOR(Handle, Src, Tgt, Source)                                   \
  Handle::Handle(Src* src, Tgt* tgt, int bCreate) {                                            \
    if (bCreate)                                                                               \
      createLink(_##Handle::_##Handle##_attributeTable, #Handle, src, tgt, Source,             \
                 [](const char* v) -> _ADLink* { return new _##Handle(v, ADObject::defaultObjID()); }); \
  }
