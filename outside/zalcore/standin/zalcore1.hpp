// Stand-in for the first part of the repository kernel's header: the base
// classes, helpers and tables that generated server classes are built on,
// declared as the generated header and body use them. The kernel's own
// generated header includes this part; every other one includes zalcore.hpp.
#ifndef ZALCORE1_STANDIN_HPP
#define ZALCORE1_STANDIN_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>

#include <ostore/coll.hh>
#include <ostore/ostore.hh>

#define ASSERT(condition) ((void)sizeof(!(condition)))
#define EXTERN extern
// Refuses a second link on a to-one end.
#define RELCHECK1CARD(className, current, member, target) ((void)sizeof(current))

class ADObject;
class ADLink;
class ADViewRoot;
class RVCollectorClass;
class ZACVSegment;
class ZACFile;
class ADObject_metaData;
class ADRelAttributeData;
class RVCollectorClass_version;

// An enumeration value as the repository stores it.
typedef unsigned long DSEnum;
typedef unsigned char octet;

struct OIDstruct {
  unsigned long high;
  unsigned long low;
};

class OIDtype {
public:
  explicit OIDtype(const OIDstruct *id);
};

struct ADObject_sequence {
  unsigned long length;
  unsigned char *data;
};

enum VersionChangeType { VersionChangeTypeAttrVal, VersionChangeTypeBulkVal, VersionChangeTypeNoneVal };

class ZACVSegment {
public:
  os_segment *getSegment();
  void reclaim(unsigned long size);
};

class ZACContext {
public:
  void addTo_versionedClassExtent(const char *className, ADObject *object);
  void removeFrom_versionedClassExtent(const char *className, ADObject *object);
  const os_set *get_versionedClassExtent(const char *className);
  int isFrozen();
};

class ZACVRoot {
public:
  static ZACVRoot *get_unversionedRoot(const char *className);
  static ZACVRoot *get_unversionedRoot(const char *className, int segmentNumber);
  os_collection &_get_value();
  os_segment *_get_extentSegment();
  ZACVSegment *getSegment(int size);
};

// The back pointers that keep an object's index entries in step.
class ADBackPointers {
public:
  void make_link(void *member, void *value, long offset);
  void break_link(void *member, void *value, long offset);
};

// Each kernel class defines the guard that a generated header tests before
// it declares a class, so that IDL declaring one of them again leaves these.
#define ADObject_def
class ADObject {
public:
  enum MemberFlags : uint32_t {
    REL = 0x1, RELOBJ = 0x2, ATTRIB = 0x8, READONLY = 0x10, RUNTIME = 0x20, STAR = 0x40, REFERENCE = 0x80,
    STDTYPE = 0x100, CONT = 0x200, MAND = 0x400, PRIM = 0x800, CARD_11 = 0x1000, CARD_1N = 0x2000,
    CARD_N1 = 0x4000, CARD_MN = 0x8000, DUPS = 0x10000, ORDER = 0x20000, RELMINMAX = 0x40000,
    SEQUENCE = 0x80000, INDEXABLE = 0x100000, NODATA = 0x200000, NOINHERIT = 0x400000, VERSIONED = 0x800000,
    RVINTERNAL = 0x1000000, BULKCHNG = 0x2000000, NONECHNG = 0x4000000, EMBSET = 0x8000000, NODELETE = 0x10000000
  };

  ADObject();
  // The base of a version: its collector and its predecessor version.
  ADObject(RVCollectorClass *collector, ADObject *predecessor);
  virtual ~ADObject();

  void *get(const char *name) const;
  void set(const char *name, void *value);
  virtual int isA(const char *name) const;
  virtual ADObject_metaData *classMetaData() const;
  virtual void adRunCreateConstraints();
  virtual void adRunUpdateConstraints(char *updatedAttribute);
  static ADRelAttributeData *getRelAttributeData(char *relAttributeName);
  static os_typespec *get_os_typespec();
  static ADObject *_create(ZACVSegment *seg);

  static ZACVSegment *segmentOf(const char *className, const int size);
  static const os_set *get_unversionedClassExtent(const char *className);
  static RVCollectorClass_version *latestVersion(const ADObject *object);

  ZACVSegment *_segmentOf(int size) const;
  ZACVSegment *_collectorSegmentOf(int size) const;
  ADObject *materialize(void *context = 0, VersionChangeType change = VersionChangeTypeAttrVal) const;
  RVCollectorClass *getCollector() const;
  ADViewRoot *findController() const;

  int isFrozen() const;
  int isVisible() const;
  int isDestructed() const;
  void setDestructed();
  unsigned long classSize() const;
  unsigned long ptrStorage() const;
  OIDstruct _get_OID() const;
  void deleteLinks();
  void destructRelObjs(const char *className);
  void deleteString(const char *member, char **value);
  void deleteSequence(const char *member, ADObject_sequence **value);
  void createIdIndex(os_set *extent, const char *elementType);

protected:
  void assign(const char *name, void *value);

  ADObject *osrelPreviousId;  // the predecessor of a version
  ADBackPointers adBackptr;
};

class ADLinkEnd {
public:
  int isValid() const;
  void clear();
};

#define ADLink_def
class ADLink : public ADObject {
public:
  ADLink();
  // A link kept by a version: the collector and the predecessor link.
  ADLink(ADLink *collector, ADLink *predecessor);
  ADObject *_get_adSource() const;
  ADObject *_get_adTarget() const;
  virtual void _set_adSource(ADObject *const value);
  virtual void _set_adTarget(ADObject *const value);
  void assign_adSource(ADObject *const value);
  void assign_adTarget(ADObject *const value);

  static ADLink *_create(const char *linkName, ADViewRoot *controller);
  static ADLink *findMatch(const os_collection &links, const ADObject *source, const ADObject *target);
  static void replaceLink(os_collection &links, ADLink *link);
  static void delete_link(ADLink *link);

protected:
  ADLinkEnd adSource;
  ADLinkEnd adTarget;
};

#define ADViewRoot_def
class ADViewRoot : public ADObject {
public:
  static ADObject *getById(const OIDtype *id, const os_set *extent);
  virtual void _set_oid1(const unsigned long value);
  void removeFromPlasma(ADObject *object);
};

class ZACFile {
public:
  ZACFile();
};

class DSRequest {
public:
  void *getReturnedObject();
};

class DSSubsystem {
public:
  static void dynamicAPIExecute(DSRequest *req, const char *subsystemDll, void *object, const char *subsystem,
                                const char *className, const char *method, void *params);
};

// The metadata of a class: its factory, extent function, names, size and members.
struct ADObject_memberData {
  const char *name;
  const char *type;
  const char *linkClass;
  const char *farMember;
  uint32_t flags;
};

typedef ADObject *cFn(ZACVSegment *seg);
typedef ADObject *vFn(ZACVSegment *seg, ADObject *collector, ADObject *predecessor);
typedef const os_set *extFn();

class ADObject_metaData {
public:
  ADObject_metaData(cFn *create, vFn *createVersion, extFn *extent, const char *className,
                    const char *versionClassName, const char *parentName, std::size_t size,
                    ADObject_memberData *members);
  ADObject_metaData *parentData;
};

class ADRelAttributeData {
public:
  ADRelAttributeData(const char *linkName, const char *minCardinality, const char *maxCardinality,
                     const char *cardinality);
  const char *linkName;
  const char *minCardinality;
  const char *maxCardinality;
  const char *cardinality;
};

class ADVerifyMinMax {
public:
  ADVerifyMinMax(const char *className, const char *action, const char *end, const char *member,
                 const char *linkName, const char *minCardinality, const char *maxCardinality,
                 const char *cardinality);
  int fire(ADObject *object);
};

// Logs creations, updates and deletions for the constraint runners.
class ADChangeLog {
public:
  void logCreate(ADObject *object);
  void unLogCreate(ADObject *object);
  void unLogUpdate(ADObject *object);
  void logDeletedOID(OIDstruct id);
  void logUpdate(ADObject *object, const char *member);
  void logDelete(ADObject *source, ADObject *target, void *sourceEnd, void *targetEnd,
                 void (*deleteConstraints)(ADObject *source, ADObject *target));
};

extern ADChangeLog *constraintChangeLog;
extern int constraintErrorCount;

// Collection and text helpers of the kernel. A collection of the database
// is placed by a segment of the database or by the kernel's segment wrapper.
void collInsert(os_collection &collection, const void *element, os_segment *segment);
void collInsert(os_collection &collection, const void *element, ZACVSegment *segment);
void collRemove(os_collection &collection, const void *element, os_segment *segment);
void collRemove(os_collection &collection, const void *element, ZACVSegment *segment);
void createIndex(os_collection &collection, const char *elementType, const char *path, int kinds, int options);
char *dupString(const char *value, ZACVSegment *segment);
char *freeString(char *value, ZACVSegment *segment);
ADObject_sequence *dupSequence(const ADObject_sequence *value, ZACVSegment *segment);
os_list *dupStrSequence(os_list *list, ZACVSegment *segment);
os_list *dupIntSequence(os_list *list, os_segment *segment);
void cascadeDelete(ADObject *source, const char *sourceMember, ADObject *target, const char *targetMember);

#endif
