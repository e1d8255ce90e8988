/*
 * Defines the persistent ObjectStore classes Owner, Part, Tool and Comp, plus the link classes
 * OwnerPart and OwnerComp, and keeps both ends of every relationship consistent. Each class has a
 * _create factory that allocates in a given segment and logs the creation, name-keyed
 * get/set/assign accessors, and a static metadata table describing its attributes. Plain
 * relationships (spare, tools, peers) are kept by pairs of free _setrel_/_delrel_ functions that
 * update one side each. Link-backed relationships (parts, comps) create a link object whose
 * _set_adSource/_set_adTarget register it on both ends, and whose cleanup unregisters it. Part
 * also keeps an indexed class extent under an unversioned root.
 */
#ifndef LINKS___CPP
#define LINKS___CPP

/**************************************************************************
*
*  Velmora schema emitter schemout: generated ObjectStore classes.
*  Owned by the Velmora repository team; changes go through the model.
*
*  Classification: internal.
*  Distribution: with the repository server only.
*  Export control: none.
*
*  Description:
*  ------------
*    ObjectStore cpp definition for user defined classes.
*
*  NOTE: This is a GENERATED file!  Do NOT modify direct.
*  See source file links.idl
*
**************************************************************************/

#if defined(__NT__)
#include <windows.h>
#endif
#include "vorq.h"
#include "links.hpp"
#include <ostore/coll/policy.hh>
// Returns a count that OwnerPart::adRunDeleteConstraints adds to constraintErrorCount before it
// runs its min/max checks.
int checkUnlink(ADObject *source, ADObject *target, const char *link);

extern "C"
{
EXTERN ZACContext  *currentContext;
}

/************************* class Owner *************************/

Owner::Owner() {
   // Instances must live in a persistent segment; _create guarantees this by placing the object in
   // seg->getSegment(), so constructing one on the stack or with plain new trips this assert.
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

Owner *Owner::_create(ZACVSegment *seg) {
   // The typespec tells ObjectStore the persistent type of the allocation. The creation is logged
   // only when a change log is active, and the destructor's unLogCreate withdraws that entry
   // again.
   Owner *createdObject = new(seg->getSegment(), get_os_typespec()) Owner;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Owner::isA(const char *name) const {
   // Matches the class's own name first and then defers up the base chain, so isA("Owner") and any
   // name the ADObject chain accepts both return nonzero.
   return !::strcmp(name,"Owner") || ADObject::isA(name);
}

void Owner::adRunCreateConstraints() {
  // Parts must number between "1" and "5"; these strings match what getRelAttributeData("parts")
  // returns. Whatever fire reports for this object is accumulated into constraintErrorCount before
  // the base checks run.
  ADVerifyMinMax parts_verify("Owner", "create", "source", "parts", "OwnerPart", "1", "5", "1-N");
  constraintErrorCount += parts_verify.fire(this);
  ADObject::adRunCreateConstraints();
}

void Owner::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

// Called without an instance by the link classes. It returns a freshly allocated descriptor only
// for "parts", and the caller must delete it; any other name yields null, which makes callers skip
// their check (for example "comps").
ADRelAttributeData *Owner::getRelAttributeData(char *relAttributeName) {
  if(::strcmp(relAttributeName, "parts") == 0)
  {
    return new ADRelAttributeData("OwnerPart", "1", "5", "1-N");
  }
  return (ADRelAttributeData *)0;
}

// isDestructed is read before setDestructed, so if the destructor runs again for the same object,
// the reclaim and the deleteLinks/plasma steps are skipped, while the log and relationship steps
// repeat harmlessly.
Owner::~Owner() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   // Returns this object's storage to its segment's accounting only on the first pass and only
   // when a segment is known.
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   // Records the OID after the create/update entries are withdrawn, so the log keeps only the
   // deletion.
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   this->setDestructed();
   // Clears both ends of the one-to-one spare pair. _setrel_Part_spareOf(spare,0) zeroes the
   // Part's spareOf and calls back _setrel_Owner_spare(this,0), which zeroes this->spare. Its own
   // call back finds spareOf already 0, so the mutual recursion stops there.
   if (this->spare) ::_setrel_Part_spareOf (this->spare, 0);
   // Works on a transient copy because deleting a Tool runs _delrel_Owner_tools, which removes it
   // from this->tools. Iterating the live collection would mean iterating a set that shrinks under
   // the cursor.
   os_collection &tempSet = os_collection::create(os_database::get_transient_database());
   tempSet = this->tools;
   os_cursor c(tempSet);
   // Tools are contained (CONT in the member table), so they die with their owner.
   for (void *p=c.first(); p; p = c.next()) delete (Tool *) p;
   // Peers are not deleted. Each peer only loses this Owner from its own peers set, and the same
   // cursor is rebound to the refreshed copy.
   tempSet = this->peers;
   c.rebind(tempSet);
   for (void *p=c.first(); p; p = c.next()) ::_delrel_Owner_peers (((Owner *) p), this);
   // Only on the first pass: deleteLinks runs, and the object leaves its controller's plasma
   // unless it is its own controller.
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// Each row gives the attribute name, target class, link class (empty when no link object is used),
// inverse attribute and flags; the all-zero row terminates the table. parts and comps carry RELOBJ
// because they hold link objects, while spare, tools and peers point at their targets directly.
static ADObject_memberData _attr_Owner[] = {
  {"parts", "Part", "OwnerPart", "owner", ADObject::REL | ADObject::RELOBJ | ADObject::PRIM | ADObject::CARD_1N | ADObject::ORDER | ADObject::EMBSET},
  {"spare", "Part", "", "spareOf", ADObject::REL | ADObject::CARD_11},
  {"tools", "Tool", "", "owner", ADObject::REL | ADObject::CONT | ADObject::CARD_1N | ADObject::EMBSET},
  {"comps", "Comp", "OwnerComp", "owner", ADObject::REL | ADObject::RELOBJ | ADObject::CONT | ADObject::PRIM | ADObject::CARD_1N | ADObject::DUPS | ADObject::EMBSET},
  {"peers", "Owner", "", "peers", ADObject::REL | ADObject::CARD_MN | ADObject::EMBSET},
  {0,0,0,0,0}
};

// No extent function is registered here (0), unlike Part, because Owner keeps no class extent.
static ADObject_metaData _meta_Owner(
  (cFn *) &Owner::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Owner",
  0,
  "ADObject",
  sizeof(Owner),
  _attr_Owner
);

ADObject_metaData *Owner::classMetaData () const {
  // The parent pointer is filled lazily on first use, because the base metadata comes from a
  // function call; later calls return the cached chain.
  if (!::_meta_Owner.parentData) ::_meta_Owner.parentData = ADObject::classMetaData();
  return &::_meta_Owner;
}

// The collection-valued attributes return the address of the embedded collection, while spare
// returns the pointer itself, so callers must know each attribute's kind from the member table.
void *Owner::get (const char *name) const {
  if (!::strcmp(name, "parts")) return (void *) &(this->parts);
  if (!::strcmp(name, "spare")) return (void *) this->spare;
  if (!::strcmp(name, "tools")) return (void *) &(this->tools);
  if (!::strcmp(name, "comps")) return (void *) &(this->comps);
  if (!::strcmp(name, "peers")) return (void *) &(this->peers);
  return ADObject::get(name);
}

// Routes through the relationship setters so the inverse side is updated too; names not listed
// fall through to ADObject.
void Owner::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "parts")) {_set_parts((Part *)value); return;}
  if (!::strcmp(name, "spare")) {_set_spare((Part *)value); return;}
  if (!::strcmp(name, "tools")) {_set_tools((Tool *)value); return;}
  if (!::strcmp(name, "comps")) {_set_comps((Comp *)value); return;}
  if (!::strcmp(name, "peers")) {_set_peers((Owner *)value); return;}
  ADObject::set(name,value);
  return;
}

// assign writes fields raw, without touching the inverse. Only spare can be written this way; the
// collection attributes assert, because they cannot be replaced by a single pointer.
void Owner::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "parts")) {ASSERT(0); return;}
  if (!::strcmp(name, "spare")) {this->spare=(Part*)value; return;}
  if (!::strcmp(name, "tools")) {ASSERT(0); return;}
  if (!::strcmp(name, "comps")) {ASSERT(0); return;}
  if (!::strcmp(name, "peers")) {ASSERT(0); return;}
  ADObject::assign(name,value);
  return;
}

// Casts away const so callers can modify the embedded collection through a const Owner.
os_collection&                 Owner::_get_parts(void) const
                               {return *(os_collection*)&parts;}

// Adds a part rather than replacing existing ones: a new OwnerPart link from this Owner to value
// is created, and it is returned so the caller can hold or delete it.
ADLink                        *Owner::_set_parts(Part *const value)
                               {ASSERT(!this->isFrozen()); return (::_setrel_OwnerPart(this, value));}

// Called from OwnerPart::_set_adSource. materialize yields the Owner instance to modify (asserted
// non-null), and the link is then handed to ADLink::replaceLink for the parts collection.
void                           _setrel_Owner_parts(Owner *const source, OwnerPart *const target)
                               {Owner *newSrc=(Owner*)source->materialize(); ASSERT(newSrc);
                                ADLink::replaceLink(newSrc->parts,target);}

// Accepts a null source because OwnerPart::cleanup passes whatever end the link had, which may be
// empty.
void                           _delrel_Owner_parts(Owner *const source, OwnerPart *const target)
                               {if (source) {Owner *newSrc=(Owner*)source->materialize(); ASSERT(newSrc);
                                collRemove(newSrc->parts,target,newSrc->_segmentOf(0));}}

Part*                          Owner::_get_spare(void) const
                               {return spare;}

void                           Owner::_set_spare(Part *const value)
                               {ASSERT(!this->isFrozen());  ::_setrel_Owner_spare(this, value);
                                 if(value) {::_setrel_Part_spareOf(value, this);}}

// Zeroes its own field before notifying the old partner, which is what ends the mutual recursion
// with _setrel_Part_spareOf.
void                           _setrel_Owner_spare(Owner *const source, Part *const target)
                               {Part *temp=source->spare; source->spare=0; if (temp) _setrel_Part_spareOf(temp,0); source->spare=target;}

os_collection&                 Owner::_get_tools(void) const
                               {return *(os_collection*)&tools;}

// Inserts the Tool into this Owner's set, then lets _setrel_Tool_owner point the Tool here, which
// first removes it from the set of its previous owner.
void                           Owner::_set_tools(Tool *const value)
                               {ASSERT(!this->isFrozen());  ::_setrel_Owner_tools(this, value);
                                 if(value) {::_setrel_Tool_owner(value, this);}}

// Stores the reference in the source Owner's own segment.
void                           _setrel_Owner_tools(Owner *const source, Tool *const target)
                               {collInsert(source->tools,target,source->_segmentOf(0));}

void                           _delrel_Owner_tools(Owner *const source, Tool *const target)
                               {collRemove(source->tools,target,source->_segmentOf(0));}

os_collection&                 Owner::_get_comps(void) const
                               {return *(os_collection*)&comps;}

ADLink                        *Owner::_set_comps(Comp *const value)
                               {ASSERT(!this->isFrozen()); return (::_setrel_OwnerComp(this, value));}

void                           _setrel_Owner_comps(Owner *const source, OwnerComp *const target)
                               {Owner *newSrc=(Owner*)source->materialize(); ASSERT(newSrc);
                                ADLink::replaceLink(newSrc->comps,target);}

void                           _delrel_Owner_comps(Owner *const source, OwnerComp *const target)
                               {if (source) {Owner *newSrc=(Owner*)source->materialize(); ASSERT(newSrc);
                                collRemove(newSrc->comps,target,newSrc->_segmentOf(0));}}

os_collection&                 Owner::_get_peers(void) const
                               {return *(os_collection*)&peers;}

// peers is symmetric many-to-many, so the value is inserted into this set and this Owner into the
// value's set.
void                           Owner::_set_peers(Owner *const value)
                               {ASSERT(!this->isFrozen());  ::_setrel_Owner_peers(this, value);
                                 if(value) {::_setrel_Owner_peers(value, this);}}

void                           _setrel_Owner_peers(Owner *const source, Owner *const target)
                               {collInsert(source->peers,target,source->_segmentOf(0));}

void                           _delrel_Owner_peers(Owner *const source, Owner *const target)
                               {collRemove(source->peers,target,source->_segmentOf(0));}


/************************* class Part *************************/

Part::Part() {
   // Every Part registers itself in the extent held by the unversioned root "Part".
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot("Part");
   os_set *extent= (os_set*)&(pVR->_get_value());
   // Indexes and the representation are set up only while the extent is empty, meaning only by the
   // first Part ever constructed; later constructions reuse them.
   if (!extent->cardinality()) {
     this->createIdIndex(extent,"Part*");
     createIndex(*extent,"Part*","name",os_index_path::ordered|os_index_path::use_references,0);
     createIndex(*extent,"Part*","first",os_index_path::ordered|os_index_path::use_references,0);
     createIndex(*extent,"Part*","last",os_index_path::ordered|os_index_path::use_references,0);
     createIndex(*extent,"Part*","",os_index_path::ordered|os_index_path::use_references,0);
     extent->change_rep(128,os_rep(os_ixonly_rep,0xFFFFFFFFu));
   }
   // Inserts into the extent using the root's extent segment rather than the Part's own segment.
   collInsert(*extent, this, pVR->_get_extentSegment());
}

const os_set* Part::get_classExtent() {
   const os_set *extent = get_unversionedClassExtent("Part");
   return extent;
}

ZACVSegment* Part::segmentOf(const int val) {
   return ZACVRoot::get_unversionedRoot("Part",2)->getSegment(val);
}

// The Part is pulled out of the extent while its OID changes and reinserted only if it was a
// member, so the extent's indexes see the new value instead of a stale one.
void  Part::_set_oid1(const unsigned long value) {
  os_set *extent = (os_set*) get_classExtent();
  os_int32 found = extent->remove(this);
  ADViewRoot::_set_oid1(value);
  if (found) extent->insert(this);
}

// Wraps the raw struct in an OIDtype and searches only Part's extent, so objects of other classes
// with the same id are not returned.
Part* Part::getById(const OIDstruct *id)
{
   OIDtype tmpOID( id );
   return( (Part*) ADViewRoot::getById(&tmpOID, get_classExtent()) );
}

Part* Part::getById(const OIDtype *oid)
{
   return( (Part*) ADViewRoot::getById(oid, get_classExtent()) );
}

Part *Part::_create(ZACVSegment *seg) {
   Part *createdObject = new(seg->getSegment(), get_os_typespec()) Part;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Part::isA(const char *name) const {
   return !::strcmp(name,"Part") || ADViewRoot::isA(name);
}

void Part::adRunCreateConstraints() {
  ADViewRoot::adRunCreateConstraints();
}

void Part::adRunUpdateConstraints(char *updatedAttribute) {
  ADViewRoot::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Part::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Besides the common steps, it removes itself from the extent, breaks the spare pair from its side
// and frees its name string.
Part::~Part() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot("Part");
   os_set *extent= (os_set*)&(pVR->_get_value());
   collRemove(*extent, this, pVR->_get_extentSegment());
   this->setDestructed();
   // Same mutual clearing as Owner's destructor, starting from the Owner side.
   if (this->spareOf) ::_setrel_Owner_spare (this->spareOf, 0);
   deleteString("name", &this->name);
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// id and name are indexable scalars, matching the indexes created in the constructor. owner holds
// an OwnerPart link, while spareOf points at the Owner directly.
static ADObject_memberData _attr_Part[] = {
  {"id", "long", "", "", ADObject::STDTYPE | ADObject::INDEXABLE},
  {"name", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::INDEXABLE},
  {"owner", "Owner", "OwnerPart", "parts", ADObject::REL | ADObject::RELOBJ | ADObject::CARD_N1},
  {"spareOf", "Owner", "", "spare", ADObject::REL | ADObject::CARD_11},
  {0,0,0,0,0}
};

// get_classExtent is registered as the extent function, so generic code can enumerate Parts by
// class.
static ADObject_metaData _meta_Part(
  (cFn *) &Part::_create,
  (vFn *) 0,
  (extFn *) &Part::get_classExtent,
  "Part",
  0,
  "ADViewRoot",
  sizeof(Part),
  _attr_Part
);

ADObject_metaData *Part::classMetaData () const {
  if (!::_meta_Part.parentData) ::_meta_Part.parentData = ADViewRoot::classMetaData();
  return &::_meta_Part;
}

void *Part::get (const char *name) const {
  // Scalars are packed into the void* by casting through long; name yields the stored string
  // pointer, not a copy.
  if (!::strcmp(name, "id")) return (void *) (long) this->id;
  if (!::strcmp(name, "name")) return (void *) (long) this->name;
  if (!::strcmp(name, "owner")) return (void *) this->owner;
  if (!::strcmp(name, "spareOf")) return (void *) this->spareOf;
  return ADViewRoot::get(name);
}

void Part::set (const char *name, void *value) {
  // Unpacks the same way get packs: set("id",(void*)42) ends as _set_id(42), which keeps the index
  // links updated. Unlike Owner, no frozen check is made here.
  if (!::strcmp(name, "id")) {_set_id((long)(unsigned long)value); return;}
  if (!::strcmp(name, "name")) {_set_name((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "owner")) {_set_owner((Owner *)value); return;}
  if (!::strcmp(name, "spareOf")) {_set_spareOf((Owner *)value); return;}
  ADViewRoot::set(name,value);
  return;
}

void Part::assign (const char *name, void *value) {
  // For id and name, assign still goes through set, so index back-pointers and string copying are
  // maintained; only owner and spareOf are written raw.
  if (!::strcmp(name, "id")) {this->set(name,value); return;}
  if (!::strcmp(name, "name")) {this->set(name,value); return;}
  if (!::strcmp(name, "owner")) {this->owner=(OwnerPart*)value; return;}
  if (!::strcmp(name, "spareOf")) {this->spareOf=(Owner*)value; return;}
  ADViewRoot::assign(name,value);
  return;
}

long                           Part::_get_id(void) const
                               {return (long)id;}

// The indexed member is unlinked from adBackptr before it changes and relinked after, as
// ObjectStore index maintenance requires. The offset argument is the distance from the member to
// adBackptr.
void                           Part::_set_id(const long value)
                               {adBackptr.break_link(&this->id,&this->id,os_index(Part,adBackptr)-os_index(Part,id));
                                 this->id=value;
                                 adBackptr.make_link(&this->id,&this->id,os_index(Part,adBackptr)-os_index(Part,id));}

char*                          Part::_get_name(void) const
                               {return name;}

// Copies only when the value really differs. If the same pointer is passed, or the current name is
// "bolt" and another "bolt" arrives, nothing changes. With a null value the old string is freed
// and name becomes 0. The new copy is made in the Part's segment before the old string is deleted,
// so a value pointing into the current name is still read intact.
void                           Part::_set_name(const char *value)
                               { adBackptr.break_link(&this->name,&this->name,os_index(Part,adBackptr)-os_index(Part,name));
                                 if ((this->name != value) &&
                                       (!this->name || !value || ::strcmp(this->name,value))) {
                                   char *newValue = value ? dupString(value,_segmentOf(0)) : 0;
                                   this->deleteString("name",&this->name);
                                   this->name = newValue;
                                 }
                                 adBackptr.make_link(&this->name,&this->name,os_index(Part,adBackptr)-os_index(Part,name));}

OwnerPart*                     Part::_get_owner(void) const
                               {return owner;}

// Creates an OwnerPart link from value to this Part and returns it; Part's owner field then holds
// that link, not the Owner.
ADLink                        *Part::_set_owner(Owner *const value)
                               {return (::_setrel_OwnerPart(value, this));}

// The single-cardinality check runs against the current owner before the new link overwrites it.
void                           _setrel_Part_owner(Part *const source, OwnerPart *const target)
                               {Part *newSrc=(Part*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Part",newSrc->owner,"owner",target);newSrc->owner=target;}

// Sets owner to 0 without comparing it to target; null source is tolerated for the same reason as
// _delrel_Owner_parts.
void                           _delrel_Part_owner(Part *const source, OwnerPart *const target)
                               {if (source) {Part *newSrc=(Part*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Part",newSrc->owner,"owner",target);newSrc->owner = 0;}}

Owner*                         Part::_get_spareOf(void) const
                               {return spareOf;}

// Mirror of Owner::_set_spare: detaches this Part's old Owner, then, when value is non-null, makes
// value's spare point here, which also detaches value's previous spare.
void                           Part::_set_spareOf(Owner *const value)
                               { ::_setrel_Part_spareOf(this, value);
                                 if(value) {::_setrel_Owner_spare(value, this);}}

// Zeroes spareOf before calling the old Owner back, which stops the mutual recursion.
void                           _setrel_Part_spareOf(Part *const source, Owner *const target)
                               {Owner *temp=source->spareOf; source->spareOf=0; if (temp) _setrel_Owner_spare(temp,0); source->spareOf=target;}


/************************* class Tool *************************/

Tool::Tool() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

Tool *Tool::_create(ZACVSegment *seg) {
   Tool *createdObject = new(seg->getSegment(), get_os_typespec()) Tool;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Tool::isA(const char *name) const {
   return !::strcmp(name,"Tool") || ADObject::isA(name);
}

void Tool::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void Tool::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Tool::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Removes itself from its owner's tools set. That removal is why Owner's destructor iterates a
// copy of tools while deleting them.
Tool::~Tool() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   this->setDestructed();
   if (this->owner) ::_delrel_Owner_tools (this->owner, this);
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// owner is a direct many-to-one pointer with no link object; the inverse is Owner's tools set.
static ADObject_memberData _attr_Tool[] = {
  {"owner", "Owner", "", "tools", ADObject::REL | ADObject::CARD_N1},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_Tool(
  (cFn *) &Tool::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Tool",
  0,
  "ADObject",
  sizeof(Tool),
  _attr_Tool
);

ADObject_metaData *Tool::classMetaData () const {
  if (!::_meta_Tool.parentData) ::_meta_Tool.parentData = ADObject::classMetaData();
  return &::_meta_Tool;
}

void *Tool::get (const char *name) const {
  if (!::strcmp(name, "owner")) return (void *) this->owner;
  return ADObject::get(name);
}

void Tool::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "owner")) {_set_owner((Owner *)value); return;}
  ADObject::set(name,value);
  return;
}

// Raw write: the owner's tools set is not updated.
void Tool::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "owner")) {this->owner=(Owner*)value; return;}
  ADObject::assign(name,value);
  return;
}

Owner*                         Tool::_get_owner(void) const
                               {return owner;}

// First repoints this Tool (removing it from the old owner's set), then inserts it into the new
// owner's set; a null value leaves the Tool without an owner.
void                           Tool::_set_owner(Owner *const value)
                               {ASSERT(!this->isFrozen());  ::_setrel_Tool_owner(this, value);
                                 if(value) {::_setrel_Owner_tools(value, this);}}

// Leaves the previous owner's collection before the pointer is overwritten, so no stale membership
// remains.
void                           _setrel_Tool_owner(Tool *const source, Owner *const target)
                               { if (source->owner) _delrel_Owner_tools(source->owner,source);
                                 source->owner=target;}


/************************* class Comp *************************/

Comp::Comp() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

Comp *Comp::_create(ZACVSegment *seg) {
   Comp *createdObject = new(seg->getSegment(), get_os_typespec()) Comp;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Comp::isA(const char *name) const {
   return !::strcmp(name,"Comp") || ADObject::isA(name);
}

void Comp::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void Comp::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Comp::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Apart from the common steps, the destructor has no field clearing of its own; OwnerComp links
// are handled through deleteLinks.
Comp::~Comp() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   this->setDestructed();
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// owner holds an OwnerComp link whose inverse on the Owner side is comps.
static ADObject_memberData _attr_Comp[] = {
  {"owner", "Owner", "OwnerComp", "comps", ADObject::REL | ADObject::RELOBJ | ADObject::CARD_N1},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_Comp(
  (cFn *) &Comp::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Comp",
  0,
  "ADObject",
  sizeof(Comp),
  _attr_Comp
);

ADObject_metaData *Comp::classMetaData () const {
  if (!::_meta_Comp.parentData) ::_meta_Comp.parentData = ADObject::classMetaData();
  return &::_meta_Comp;
}

void *Comp::get (const char *name) const {
  if (!::strcmp(name, "owner")) return (void *) this->owner;
  return ADObject::get(name);
}

void Comp::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "owner")) {_set_owner((Owner *)value); return;}
  ADObject::set(name,value);
  return;
}

void Comp::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "owner")) {this->owner=(OwnerComp*)value; return;}
  ADObject::assign(name,value);
  return;
}

OwnerComp*                     Comp::_get_owner(void) const
                               {return owner;}

// Creates an OwnerComp link from value to this Comp and returns it.
ADLink                        *Comp::_set_owner(Owner *const value)
                               {ASSERT(!this->isFrozen()); return (::_setrel_OwnerComp(value, this));}

// Called from OwnerComp::_set_adTarget to store the link on the Comp end after the
// single-cardinality check.
void                           _setrel_Comp_owner(Comp *const source, OwnerComp *const target)
                               {Comp *newSrc=(Comp*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Comp",newSrc->owner,"owner",target);newSrc->owner=target;}

// Clears owner unconditionally; a null source is ignored.
void                           _delrel_Comp_owner(Comp *const source, OwnerComp *const target)
                               {if (source) {Comp *newSrc=(Comp*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Comp",newSrc->owner,"owner",target);newSrc->owner = 0;}}


/************************* class OwnerPartImpl *************************/

OwnerPartImpl::OwnerPartImpl() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

OwnerPartImpl *OwnerPartImpl::_create(ZACVSegment *seg) {
   OwnerPartImpl *createdObject = new(seg->getSegment(), get_os_typespec()) OwnerPartImpl;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

// Answers to the link name "OwnerPart" (the name ADLink::_create and the member tables use), then
// to the ADLink chain.
int OwnerPartImpl::isA(const char *name) const {
   return !::strcmp(name,"OwnerPart") || ADLink::isA(name);
}

// Checks the parts cardinality (1..5) on the link's source Owner. Part::getRelAttributeData always
// returns null, so the target-side block is skipped. Each descriptor is deleted after use.
void OwnerPartImpl::adRunCreateConstraints() {
  ADRelAttributeData *relDataSource = Owner::getRelAttributeData("parts");
  if(relDataSource)
  {
    ADVerifyMinMax Ownerparts_verify
    ("Owner", "create", "linkSource", "parts", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Ownerparts_verify.fire(this->_get_adSource());
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Part::getRelAttributeData("owner");
  if(relDataTarget)
  {
    ADVerifyMinMax Partowner_verify
    ("Part", "create", "linkTarget", "owner", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Partowner_verify.fire(this->_get_adTarget());
    delete relDataTarget;
  }
  ADLink::adRunCreateConstraints();
}

void OwnerPartImpl::adRunUpdateConstraints(char *updatedAttribute) {
  ADLink::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *OwnerPartImpl::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// cleanup runs before setDestructed, while adSource and adTarget are still readable, so the ends
// can be logged and unhooked.
OwnerPartImpl::~OwnerPartImpl() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   cleanup();
   this->setDestructed();
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// Describes the two link ends as pointer attributes, naming the inverse attribute on each end
// class.
static ADObject_memberData _attr_OwnerPartImpl[] = {
  {"adSource", "Owner", "", "parts", ADObject::STAR},
  {"adTarget", "Part", "", "owner", ADObject::STAR},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_OwnerPartImpl(
  (cFn *) &OwnerPartImpl::_create,
  (vFn *) 0,
  (extFn *) 0,
  "OwnerPartImpl",
  0,
  "ADLink",
  sizeof(OwnerPartImpl),
  _attr_OwnerPartImpl
);

ADObject_metaData *OwnerPartImpl::classMetaData () const {
  if (!::_meta_OwnerPartImpl.parentData) ::_meta_OwnerPartImpl.parentData = ADLink::classMetaData();
  return &::_meta_OwnerPartImpl;
}

// Plain downcast of the stored source; no type check is made.
Owner *_getsrc_OwnerPart(OwnerPart *const link) {
  return (Owner*)link->_get_adSource();
};

Part *_gettgt_OwnerPart(OwnerPart *const link) {
  return (Part*)link->_get_adTarget();
};

// Handed to logDelete by cleanup together with the old ends. The checkUnlink count is added first,
// then the Owner side's parts cardinality is rechecked for the delete case; the Part side again
// yields no descriptor.
void OwnerPart::adRunDeleteConstraints(ADObject *source, ADObject *target) {
  constraintErrorCount += ::checkUnlink(source, target, "OwnerPart");
  ADRelAttributeData *relDataSource = Owner::getRelAttributeData("parts");
  if(relDataSource)
  {
    ADVerifyMinMax Ownerparts_verify
    ("Owner", "delete", "linkSource", "parts", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Ownerparts_verify.fire(source);
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Part::getRelAttributeData("owner");
  if(relDataTarget)
  {
    ADVerifyMinMax Partowner_verify
    ("Part", "delete", "linkTarget", "owner", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Partowner_verify.fire(target);
    delete relDataTarget;
  }
  return;
}

// The link leaves the old collector while the old source is still assigned, then joins the new
// Owner's parts collection and that Owner's collector. A null value only detaches.
void OwnerPart::_set_adSource(ADObject *const value) {
  if ( this->adSource.isValid() ) {
     RVCollectorClass *coll = getCollector();
     if (coll) coll->removeFromPlasma(this);
  }
  this->assign_adSource(value);
  if (value) {
     Owner *newVal = (Owner*)value->materialize();
     ::_setrel_Owner_parts(newVal,this);
     RVCollectorClass *newColl = newVal->getCollector();
     if (newColl) newColl->addToPlasma(this);
  }
}

// The target is materialized with VersionChangeTypeNoneVal, unlike the source, and then Part's
// owner field is pointed at this link.
void OwnerPart::_set_adTarget(ADObject *const value) {
  this->assign_adTarget(value);
  if (value) {
     Part *newVal = (Part*)value->materialize(NULL,VersionChangeTypeNoneVal);
     ::_setrel_Part_owner(newVal,this);
  }
}

// Example: A._set_parts(P) creates link L under A's controller. Setting the source adds L to
// A.parts, and setting the target sets P.owner to L. The source must be set before the target.
ADLink *_setrel_OwnerPart(Owner *const source, Part *const target) {
  ADLink *link = ADLink::_create("OwnerPart",source->findController());
  link->_set_adSource(source);
  link->_set_adTarget(target);
  return link;
}

// Deleting the link runs its destructor, whose cleanup detaches both ends.
void _delrel_OwnerPart(OwnerPart *const link) {
  delete (OwnerPart *) link->materialize();
};

// The delete is logged while both ends are still set, so the log can replay adRunDeleteConstraints
// with them later.
void OwnerPart::cleanup() {
  if(constraintChangeLog)
    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,
                                    OwnerPart::adRunDeleteConstraints);
  ADObject *oldSource = this->_get_adSource();
  ADObject *oldTarget = this->_get_adTarget();
  // The ends are cleared before the cascade and the _delrel calls, so nothing reached from them
  // sees this link as still attached.
  adSource.clear();
  adTarget.clear();
  cascadeDelete (oldSource, "parts", oldTarget, "owner");
  ::_delrel_Owner_parts((Owner*)oldSource, this);
  ::_delrel_Part_owner((Part*)oldTarget, this);
};

// Returns the ends as generic pointers; callers cast using the member table types.
void *OwnerPartImpl::get (const char *name) const {
  if (!::strcmp(name, "adSource")) return (void *)this->_get_adSource();
  if (!::strcmp(name, "adTarget")) return (void *)this->_get_adTarget();
  return ADLink::get(name);
}

// Goes through _set_adSource/_set_adTarget so both ends and the collector are updated; assign
// below writes the ends raw.
void OwnerPartImpl::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->_set_adSource((Owner*)value);return;}
  if (!::strcmp(name, "adTarget")){this->_set_adTarget((Part*)value);return;}
  ADLink::set(name,value);
  return;
}

void OwnerPartImpl::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->assign_adSource((ADObject *const)value); return;}
  if (!::strcmp(name, "adTarget")){this->assign_adTarget((ADObject *const)value); return;}
  ADLink::assign(name,value);
  return;
}


/************************* class OwnerComp *************************/

OwnerComp::OwnerComp() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

// Same creation pattern as the other classes: persistent placement in the segment, then logCreate
// when a log exists.
OwnerComp *OwnerComp::_create(ZACVSegment *seg) {
   OwnerComp *createdObject = new(seg->getSegment(), get_os_typespec()) OwnerComp;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int OwnerComp::isA(const char *name) const {
   return !::strcmp(name,"OwnerComp") || ADLink::isA(name);
}

// Owner::getRelAttributeData("comps") and Comp::getRelAttributeData both return null, so both
// checks are skipped and only the ADLink checks run.
void OwnerComp::adRunCreateConstraints() {
  ADRelAttributeData *relDataSource = Owner::getRelAttributeData("comps");
  if(relDataSource)
  {
    ADVerifyMinMax Ownercomps_verify
    ("Owner", "create", "linkSource", "comps", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Ownercomps_verify.fire(this->_get_adSource());
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Comp::getRelAttributeData("owner");
  if(relDataTarget)
  {
    ADVerifyMinMax Compowner_verify
    ("Comp", "create", "linkTarget", "owner", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Compowner_verify.fire(this->_get_adTarget());
    delete relDataTarget;
  }
  ADLink::adRunCreateConstraints();
}

void OwnerComp::adRunUpdateConstraints(char *updatedAttribute) {
  ADLink::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *OwnerComp::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// As for OwnerPartImpl, cleanup detaches both ends before the object is marked destructed.
OwnerComp::~OwnerComp() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   cleanup();
   this->setDestructed();
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

static ADObject_memberData _attr_OwnerComp[] = {
  {"adSource", "Owner", "", "comps", ADObject::STAR},
  {"adTarget", "Comp", "", "owner", ADObject::STAR},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_OwnerComp(
  (cFn *) &OwnerComp::_create,
  (vFn *) 0,
  (extFn *) 0,
  "OwnerComp",
  0,
  "ADLink",
  sizeof(OwnerComp),
  _attr_OwnerComp
);

ADObject_metaData *OwnerComp::classMetaData () const {
  if (!::_meta_OwnerComp.parentData) ::_meta_OwnerComp.parentData = ADLink::classMetaData();
  return &::_meta_OwnerComp;
}

Owner *_getsrc_OwnerComp(OwnerComp *const link) {
  return (Owner*)link->_get_adSource();
};

Comp *_gettgt_OwnerComp(OwnerComp *const link) {
  return (Comp*)link->_get_adTarget();
};

// Same shape as OwnerPart's delete check but without checkUnlink; with no descriptors returned,
// nothing is added here.
void OwnerComp::adRunDeleteConstraints(ADObject *source, ADObject *target) {
  ADRelAttributeData *relDataSource = Owner::getRelAttributeData("comps");
  if(relDataSource)
  {
    ADVerifyMinMax Ownercomps_verify
    ("Owner", "delete", "linkSource", "comps", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Ownercomps_verify.fire(source);
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Comp::getRelAttributeData("owner");
  if(relDataTarget)
  {
    ADVerifyMinMax Compowner_verify
    ("Comp", "delete", "linkTarget", "owner", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Compowner_verify.fire(target);
    delete relDataTarget;
  }
  return;
}

// Same order as OwnerPart::_set_adSource: leave the old collector, assign, then register in the
// Owner's comps and the new collector.
void OwnerComp::_set_adSource(ADObject *const value) {
  if ( this->adSource.isValid() ) {
     RVCollectorClass *coll = getCollector();
     if (coll) coll->removeFromPlasma(this);
  }
  this->assign_adSource(value);
  if (value) {
     Owner *newVal = (Owner*)value->materialize();
     ::_setrel_Owner_comps(newVal,this);
     RVCollectorClass *newColl = newVal->getCollector();
     if (newColl) newColl->addToPlasma(this);
  }
}

// Points the Comp's owner at this link after the single-cardinality check in _setrel_Comp_owner.
void OwnerComp::_set_adTarget(ADObject *const value) {
  this->assign_adTarget(value);
  if (value) {
     Comp *newVal = (Comp*)value->materialize(NULL,VersionChangeTypeNoneVal);
     ::_setrel_Comp_owner(newVal,this);
  }
}

// Creates the link under the source Owner's controller, then sets source before target.
ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target) {
  ADLink *link = ADLink::_create("OwnerComp",source->findController());
  link->_set_adSource(source);
  link->_set_adTarget(target);
  return link;
}

void _delrel_OwnerComp(OwnerComp *const link) {
  delete (OwnerComp *) link->materialize();
};

// Logs the delete with both ends, clears them, cascades, then removes the link from the Owner's
// comps and clears the Comp's owner; both removals accept a null end.
void OwnerComp::cleanup() {
  if(constraintChangeLog)
    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,
                                    OwnerComp::adRunDeleteConstraints);
  ADObject *oldSource = this->_get_adSource();
  ADObject *oldTarget = this->_get_adTarget();
  adSource.clear();
  adTarget.clear();
  cascadeDelete (oldSource, "comps", oldTarget, "owner");
  ::_delrel_Owner_comps((Owner*)oldSource, this);
  ::_delrel_Comp_owner((Comp*)oldTarget, this);
};

// Returns the ends; set routes through the ends' setters, and assign writes them raw.
void *OwnerComp::get (const char *name) const {
  if (!::strcmp(name, "adSource")) return (void *)this->_get_adSource();
  if (!::strcmp(name, "adTarget")) return (void *)this->_get_adTarget();
  return ADLink::get(name);
}

void OwnerComp::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->_set_adSource((Owner*)value);return;}
  if (!::strcmp(name, "adTarget")){this->_set_adTarget((Comp*)value);return;}
  ADLink::set(name,value);
  return;
}

void OwnerComp::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->assign_adSource((ADObject *const)value); return;}
  if (!::strcmp(name, "adTarget")){this->assign_adTarget((ADObject *const)value); return;}
  ADLink::assign(name,value);
  return;
}


#endif
