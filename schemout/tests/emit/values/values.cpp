/*
 * Implements two persistent classes, Item and Holder, on top of ADObject. Each class answers
 * name-based reflection in three ways: get returns a field packed into a void pointer, set goes
 * through the typed _set_ accessors that copy strings and log updates to constraintChangeLog, and
 * assign stores the raw value without copying. A static ADObject_memberData table and an
 * ADObject_metaData record per class describe the attributes and the creation function. Holder
 * owns data in its own segment (strings, a sequence, two lists) and releases it in end(), which
 * its destructor calls. end() also marks the embedded Item pos destructed before that member's own
 * destructor runs.
 */
#ifndef VALUES___CPP
#define VALUES___CPP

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
*  See source file values.idl
*
**************************************************************************/

#if defined(__NT__)
#include <windows.h>
#endif
#include "vorq.h"
#include "values.hpp"
#include <ostore/coll/policy.hh>
// Constraint check used for Holder's "name" attribute; its return value is added to
// constraintErrorCount as a number of errors.
int checkName(ADObject *object, const char *attribute);

extern "C"
{
EXTERN ZACContext  *currentContext;
}

/************************* class Item *************************/

Item::Item() {
}

// True for "Item" itself or for any name the ADObject chain accepts, so isA("Item") is 1 whatever
// the base answers.
int Item::isA(const char *name) const {
   return !::strcmp(name,"Item") || ADObject::isA(name);
}

void Item::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void Item::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

// Returns null for every name; Item's attribute table has no relationship rows.
ADRelAttributeData *Item::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Teardown runs in this order: segment size accounting, change-log entries, destructed flag, owned
// string, then link removal. The flag is read first so that a second pass skips the reclaim and
// the link removal. Holder::end sets that flag on its embedded pos, so that member's second pass
// skips both.
Item::~Item() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   // Objects in the transient segment skip the segment reclaim and every change-log call, so only
   // persistent Items are accounted and logged.
   int transient = (os_segment::of(this) == os_segment::get_transient_segment());
   if (!alreadyDestructed  && !transient && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog && !transient) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog && !transient) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog && !transient) constraintChangeLog -> logDeletedOID(_get_OID());
   // Set before the string is freed, so isDestructed already reports true during deleteString and
   // the link cleanup below.
   this->setDestructed();
   // Frees the owned label copy that _set_label made in this object's segment.
   deleteString("label", &this->label);
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// Attribute table reached through classMetaData. Each row holds the name, the type name, two
// relation columns left empty here, and the flags. The table ends with an all-zero row.
static ADObject_memberData _attr_Item[] = {
  {"label", "char *", "", "", ADObject::STAR | ADObject::STDTYPE},
  {0,0,0,0,0}
};

// Class record, with its arguments in this order: the create function, no version-create or extent
// function, the class name, no version class, the base class name, the size, and the table above.
// parentData is filled later by classMetaData.
static ADObject_metaData _meta_Item(
  (cFn *) &Item::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Item",
  0,
  "ADObject",
  sizeof(Item),
  _attr_Item
);

ADObject_metaData *Item::classMetaData () const {
  // parentData is linked on the first call and reused afterward, so the chain up to ADObject is
  // resolved at run time.
  if (!::_meta_Item.parentData) ::_meta_Item.parentData = ADObject::classMetaData();
  return &::_meta_Item;
}

// Unknown names fall through to ADObject::get, so a subclass attribute shadows a base one of the
// same name.
void *Item::get (const char *name) const {
  if (!::strcmp(name, "label")) return (void *) (long) this->label;
  return ADObject::get(name);
}

// Unlike assign, set goes through _set_label, which copies the string into the object's segment
// and frees the old copy.
void Item::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "label")) {_set_label((char *)(unsigned long)value); return;}
  ADObject::set(name,value);
  return;
}

// Stores the caller's pointer as it is: no copy is made, the old string is not freed, and no
// change-log entry is written.
void Item::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "label")) {this->label=(char *)value; return;}
  ADObject::assign(name,value);
  return;
}

char*                          Item::_get_label(void) const
                               {return label;}

// Does nothing when the pointers match or both strings compare equal. For example, label "abc" and
// a value pointing to another buffer holding "abc" leaves the stored copy untouched. A null value
// clears the label.
void                           Item::_set_label(const char *value)
                               { if ((this->label != value) &&
                                       (!this->label || !value || ::strcmp(this->label,value))) {
                                   // The new copy is made before the old one is freed, so value is
                                   // read while the old string still exists.
                                   char *newValue = value ? dupString(value,_segmentOf(0)) : 0;
                                   this->deleteString("label",&this->label);
                                   this->label = newValue;
                                 }}


/************************* class Holder *************************/

#include "holderchecks.hpp"

// Construction runs begin(), so a Holder must be allocated in a persistent segment; begin asserts
// this.
Holder::Holder() {begin();}

void Holder::begin() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
   // Indexes members on each Item's label, kept ordered, and rejects two Items with the same
   // label.
   createIndex(members,"Item*","label",os_index_path::ordered | os_index_path::no_duplicates,128);
}

// Places the object in seg's segment and registers its creation with constraintChangeLog when a
// log is active; returns whatever the placement new yields.
Holder *Holder::_create(ZACVSegment *seg) {
   Holder *createdObject = new(seg->getSegment(), get_os_typespec()) Holder;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Holder::isA(const char *name) const {
   return !::strcmp(name,"Holder") || ADObject::isA(name);
}

// Runs checkA and checkB and adds their counts to constraintErrorCount before the base class
// checks run.
void Holder::adRunCreateConstraints() {
  constraintErrorCount += ::checkA(this);
  constraintErrorCount += ::checkB(this);
  ADObject::adRunCreateConstraints();
}

// Matches updatedAttribute exactly. "count" runs checkCount and checkAll, "name" runs checkName,
// and any other name reaches only the base. These two names are the ones _set_count and _set_name
// pass to logUpdate.
void Holder::adRunUpdateConstraints(char *updatedAttribute) {
  if(::strcmp(updatedAttribute, "count") == 0)
  {
    constraintErrorCount += ::checkCount(this, "count");
    constraintErrorCount +=  ::checkAll(this, "count");
  }
  if(::strcmp(updatedAttribute, "name") == 0)
  {
    constraintErrorCount += ::checkName(this, "name");
  }
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Holder::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// All teardown lives in end(). Member destructors, including ~Item for pos, run after it returns.
Holder::~Holder() {end();}

// Follows the same order as ~Item but has no transient test. It also releases name, code, blob,
// the tags strings and the numbers cells.
void Holder::end() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   this->setDestructed();
   deleteString("name", &this->name);
   deleteString("code", &this->code);
   deleteSequence("blob", &this->blob);
   _delete_tags();
   _delete_numbers();
   // Marking pos here makes the later ~Item for this embedded member see alreadyDestructed, so it
   // skips the reclaim and the link removal.
   this->pos.setDestructed();
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// code is READONLY and has no branch in set, secret is NODATA and is read through _get_secret, and
// shared is the static member.
static ADObject_memberData _attr_Holder[] = {
  {"name", "char *", "", "", ADObject::STAR | ADObject::STDTYPE},
  {"code", "char *", "", "", ADObject::READONLY | ADObject::STAR | ADObject::STDTYPE},
  {"count", "long", "", "", ADObject::STDTYPE},
  {"flag", "int", "", "", ADObject::STDTYPE},
  {"ratio", "float", "", "", ADObject::STDTYPE},
  {"members", "os_set", "", "", ADObject::INDEXABLE | ADObject::EMBSET},
  {"blob", "octet", "", "", ADObject::SEQUENCE},
  {"tags", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::SEQUENCE},
  {"numbers", "long", "", "", ADObject::STDTYPE | ADObject::SEQUENCE},
  {"pos", "Item", "", "", 0},
  {"other", "Item", "", "", 0},
  {"ptr", "Item*", "", "", ADObject::STAR},
  {"shared", "long", "", "", ADObject::STDTYPE | ADObject::CARD_11 | ADObject::CARD_MN},
  {"secret", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::NODATA},
  {"manual", "long", "", "", ADObject::STDTYPE},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_Holder(
  (cFn *) &Holder::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Holder",
  0,
  "ADObject",
  sizeof(Holder),
  _attr_Holder
);

ADObject_metaData *Holder::classMetaData () const {
  if (!::_meta_Holder.parentData) ::_meta_Holder.parentData = ADObject::classMetaData();
  return &::_meta_Holder;
}

// The form of the result depends on the name. Numeric fields come back as their value cast to a
// pointer, ratio as the address of the float, members as the address of the embedded set, and pos
// as the address of the embedded Item. Callers must know which form each name uses.
void *Holder::get (const char *name) const {
  if (!::strcmp(name, "name")) return (void *) (long) this->name;
  if (!::strcmp(name, "code")) return (void *) (long) this->code;
  if (!::strcmp(name, "count")) return (void *) (long) this->count;
  if (!::strcmp(name, "flag")) return (void *) (long) this->flag;
  if (!::strcmp(name, "ratio")) return (void *) (long) &this->ratio;
  if (!::strcmp(name, "members")) return (void *) &(this->members);
  if (!::strcmp(name, "blob")) return (void *) this->blob;
  if (!::strcmp(name, "tags")) return (void *) this->tags;
  if (!::strcmp(name, "numbers")) return (void *) this->numbers;
  if (!::strcmp(name, "pos")) return (void *) _get_pos();
  if (!::strcmp(name, "other")) return (void *) _get_other();
  if (!::strcmp(name, "ptr")) return (void *) _get_ptr();
  if (!::strcmp(name, "shared")) return (void *) (long) this->shared;
  if (!::strcmp(name, "secret")) return ((void *) _get_secret());
  if (!::strcmp(name, "manual")) return (void *) (long) this->manual;
  return ADObject::get(name);
}

// Each name calls its _set_ accessor, and "code" falls through to ADObject::set. For example,
// set("count",(void*)5) stores 5 and logs an update, and set("ratio",&f) copies the float f.
void Holder::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "name")) {_set_name((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "count")) {_set_count((long)(unsigned long)value); return;}
  if (!::strcmp(name, "flag")) {_set_flag((int)(unsigned long)value); return;}
  if (!::strcmp(name, "ratio")) {_set_ratio((float*)(unsigned long)value); return;}
  if (!::strcmp(name, "members")) {_set_members(value); return;}
  if (!::strcmp(name, "blob")) {_set_blob((struct ADObject_sequence*)value); return;}
  if (!::strcmp(name, "tags")) {_set_tags((char *)value); return;}
  if (!::strcmp(name, "numbers")) {_set_numbers((long)value); return;}
  if (!::strcmp(name, "pos")) {_set_pos((Item *)value); return;}
  if (!::strcmp(name, "other")) {_set_other((Item *)value); return;}
  if (!::strcmp(name, "ptr")) {_set_ptr((Item*)value); return;}
  if (!::strcmp(name, "shared")) {_set_shared((long)(unsigned long)value); return;}
  if (!::strcmp(name, "secret")) {_set_secret((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "manual")) {_set_manual((long)(unsigned long)value); return;}
  ADObject::set(name,value);
  return;
}

// Raw stores without copying or change logging. The exceptions are members, which goes through
// set, and pos and other, which go through their accessors. "secret" and "code" fall through to
// the base.
void Holder::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "name")) {this->name=(char *)value; return;}
  if (!::strcmp(name, "count")) {this->count=(unsigned long)value; return;}
  if (!::strcmp(name, "flag")) {this->flag=(unsigned long)value; return;}
  if (!::strcmp(name, "ratio")) {this->ratio=*((float*)(unsigned long)value); return;}
  if (!::strcmp(name, "members")) {this->set(name,value); return;}
  if (!::strcmp(name, "blob")) {this->blob = (struct ADObject_sequence*)value; return;}
  if (!::strcmp(name, "tags")) {this->tags=((os_list*)value); return;}
  if (!::strcmp(name, "numbers")) {this->numbers=((os_list*)value); return;}
  if (!::strcmp(name, "pos")) {this->_set_pos((Item*)value); return;}
  if (!::strcmp(name, "other")) {this->_set_other((Item*)value); return;}
  if (!::strcmp(name, "ptr")) {this->ptr=(Item*)value; return;}
  if (!::strcmp(name, "shared")) {this->shared=(unsigned long)value; return;}
  if (!::strcmp(name, "manual")) {this->manual=(unsigned long)value; return;}
  ADObject::assign(name,value);
  return;
}

char*                          Holder::_get_name(void) const
                               {return name;}

// The update is logged before the equality test, so a call that changes nothing is still logged.
void                           Holder::_set_name(const char *value)
                               {  if (constraintChangeLog) constraintChangeLog->logUpdate(this,"name");
                                if ((this->name != value) &&
                                       (!this->name || !value || ::strcmp(this->name,value))) {
                                   char *newValue = value ? dupString(value,_segmentOf(0)) : 0;
                                   this->deleteString("name",&this->name);
                                   this->name = newValue;
                                 }}

char*                          Holder::_get_code(void) const
                               {return code;}

long                           Holder::_get_count(void) const
                               {return (long)count;}

// Logs the update, then stores the value; _set_flag below logs nothing.
void                           Holder::_set_count(const long value)
                               {  if (constraintChangeLog) constraintChangeLog->logUpdate(this,"count");
                               this->count=value;}

int                            Holder::_get_flag(void) const
                               {return (int)flag;}

void                           Holder::_set_flag(const int value)
                               {this->flag=value;}

float                         * Holder::_get_ratio(void) const
                               {return (float*)&ratio;}

// value must be non-null, because the float it points at is copied.
void                           Holder::_set_ratio(const float* value)
                               {this->ratio=*value;}

os_collection&                 Holder::_get_members(void) const
                               {return *(os_collection*)&members;}

// Adds value to members and replaces nothing; a null value is ignored. The inserted Item's label
// becomes its key in the no_duplicates index from begin.
void                           Holder::_set_members(void *const value)
                               {if (value) {ASSERT(!this->isFrozen()); collInsert(this->members,value,_segmentOf(0));}}

struct ADObject_sequence*            Holder::_get_blob(void) const
                               {return blob;};

// Only when the pointer differs: drops the old sequence and stores a copy of value in this
// object's segment.
void                           Holder::_set_blob(const struct ADObject_sequence *value)
                               {if (this->blob!=value) {this->deleteSequence("blob",&this->blob); this->blob=dupSequence(value,_segmentOf(0));}}

os_collection*                 Holder::_get_tags(void) const
                               {return (os_collection*)tags;}

// Appends a copy of value to tags, creating the list in this object's segment on first use. A null
// value empties and removes the whole list. For example, "a" then "b" gives [a, b], and a null
// call after that leaves tags null.
void                           Holder::_set_tags(const char *value)
                               {ASSERT(!this->isFrozen()); 
                                 if (!value) {_delete_tags(); return;}
                                 if (!this->tags) this->tags=&os_list::create(os_segment::of(this));
                                 collInsert(*this->tags,dupString(value,_segmentOf(0)),_segmentOf(0));}

// Frees each string copy, then the list. Deleting a null pointer does nothing, so a call with tags
// already null only resets the field.
void                           Holder::_delete_tags()
                               { ASSERT(!this->isFrozen()); 
                                 if (this->tags) {
                                   os_cursor c(*this->tags);
                                   for (char *p=(char*)c.first(); p; p = (char*)c.next())
                                     freeString(p,_segmentOf(0));
                                 }
                                 delete this->tags;
                                 this->tags= 0; }

os_collection*                 Holder::_get_numbers(void) const
                               {return (os_collection*)numbers;}

// Each number is stored in its own unsigned long cell in this object's segment, and the cell's
// pointer is appended. For example, _set_numbers(7) then _set_numbers(9) gives two cells holding 7
// and 9.
void                           Holder::_set_numbers(const long value)
                               { ASSERT(!this->isFrozen()); 
                                 if (!this->numbers) this->numbers=&os_list::create(os_segment::of(this));
                                 unsigned long *copy = new
                                   (os_segment::of(this), os_typespec::get_unsigned_long()) unsigned long;
                                 *copy = (unsigned long) value;
                                 collInsert(*this->numbers,copy,_segmentOf(0));}

// Walks a transient copy of the list and deletes every cell, then deletes the list itself. numbers
// ends null whether or not a list existed.
void                           Holder::_delete_numbers()
{
   if (this->numbers) {
     os_collection &tempSet = os_collection::create(os_database::get_transient_database());
     tempSet = *this->numbers;
     os_cursor c(tempSet);
     for (long *p=(long*)c.first(); p; p = (long*)c.next()) delete p;
     delete this->numbers;
   }
   this->numbers= 0;
}

const Item*                          Holder::_get_pos(void) const {return &pos;};
// Copies the whole Item into the embedded pos using Item's assignment; value must be non-null.
void                           Holder::_set_pos(const Item *value) 
                               {ASSERT(!this->isFrozen()); ;this->pos=*(Item*)value;};
Item*                          Holder::_get_other(void) const {return other;};
// other here and ptr below store only the pointer; the Item pointed to is neither copied nor
// released by Holder.
void                           Holder::_set_other(const Item *value) 
                               {ASSERT(!this->isFrozen()); ;this->other=(Item*)value;};
Item*                          Holder::_get_ptr(void) const {return ptr;};
void                           Holder::_set_ptr(const Item* value) 
                               {ASSERT(!this->isFrozen()); ;this->ptr=(Item*)value;};
// Single definition of the static shared, so one value serves every Holder.
decltype(Holder::shared) Holder::shared;

long                           Holder::_get_shared(void) const
                               {return (long)shared;}

void                           Holder::_set_shared(const long value)
                               {this->shared=value;}

long                           Holder::_get_manual(void) const
                               {return (long)manual;}


#endif
