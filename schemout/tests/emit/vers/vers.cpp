/*
 * Implements a versioned document model. Doc is an RVCollectorClass that keeps note, cover and
 * folder itself and forwards every attribute flagged VERSIONED to its latest Doc_version. Its
 * getters read Doc_version::latestVersion(this), while its setters first materialize with
 * VersionChangeTypeAttrVal and then write to the latest version. A Doc_version shares its pages
 * and tags lists with its predecessor until one is written, and then copies them. DocAtt and
 * DocCover are ADLink objects joining a Doc source to an Att target, and the free
 * _setrel_/_delrel_ functions keep both ends in step.
 */
#ifndef VERS___CPP
#define VERS___CPP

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
*  See source file vers.idl
*
**************************************************************************/

#if defined(__NT__)
#include <windows.h>
#endif
#include "vorq.h"
#include "vers.hpp"
#include <ostore/coll/policy.hh>
// Constraint checks called from the adRunUpdateConstraints methods below; each returns a count
// that is added to constraintErrorCount.
int checkTitle(ADObject *object, const char *attribute);
int checkAll(ADObject *object, const char *attribute);
int checkNote(ADObject *object, const char *attribute);

extern "C"
{
EXTERN ZACContext  *currentContext;
}

/************************* class Doc_version *************************/

Doc_version::Doc_version(Doc *thisDoc, Doc_version *pPredecessor) : 
      RVCollectorClass_version(thisDoc,pPredecessor) {
   // A version must live in a persistent segment. Each new version is added to the extent kept
   // under "Doc", which Doc::get_classExtent also returns.
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
   currentContext->addTo_versionedClassExtent("Doc", this);
}

// The extent is held by currentContext under the name "Doc", not by the class itself.
const os_set* Doc_version::get_classExtent() {
   const os_set *extent = currentContext->get_versionedClassExtent("Doc");
   return extent;
}

// Looks up the segment by the class name "Doc", exactly as Doc::segmentOf does, so a Doc and its
// versions share one lookup.
ZACVSegment* Doc_version::segmentOf(const int val) {
   return ADObject::segmentOf("Doc",val);
}

// Returns null while currentContext is frozen, so callers of this version-create function must
// accept null. Otherwise it places the version in seg and logs its creation.
Doc_version *Doc_version::_create(ZACVSegment *seg, Doc *thisDoc, Doc_version *pPred) {
   if (currentContext->isFrozen()) return 0;
   Doc_version *createdObject = new(seg->getSegment(), get_os_typespec()) Doc_version(thisDoc,pPred);
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Doc_version::isA(const char *name) const {
   return !::strcmp(name,"Doc_version") || RVCollectorClass_version::isA(name);
}

void Doc_version::adRunCreateConstraints() {
  RVCollectorClass_version::adRunCreateConstraints();
}

// Only an update of "title" runs checkTitle and checkAll; other names go straight to the base.
void Doc_version::adRunUpdateConstraints(char *updatedAttribute) {
  if(::strcmp(updatedAttribute, "title") == 0)
  {
    constraintErrorCount += ::checkTitle(this, "title");
    constraintErrorCount +=  ::checkAll(this, "title");
  }
  RVCollectorClass_version::adRunUpdateConstraints(updatedAttribute);
}

// Returns null for every name.
ADRelAttributeData *Doc_version::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Removes the version from the "Doc" extent and destroys its relationship objects before freeing
// its owned data. pages and tags are released only if they are not shared with the predecessor.
Doc_version::~Doc_version() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   currentContext->removeFrom_versionedClassExtent("Doc", this);
   this->destructRelObjs("Doc_version");
   this->setDestructed();
   deleteString("title", &this->title);
   _delete_pages();
   _delete_tags();
   deleteSequence("blob", &this->blob);
};

// Answers only the versioned attributes, because note, cover and folder live on Doc. score comes
// back as the address of the double, and refs and atts as the address of their embedded sets.
void *Doc_version::get (const char *name) const {
  if (!::strcmp(name, "title")) return (void *) (long) this->title;
  if (!::strcmp(name, "size")) return (void *) (long) this->size;
  if (!::strcmp(name, "score")) return (void *) (long) &this->score;
  if (!::strcmp(name, "pages")) return (void *) this->pages;
  if (!::strcmp(name, "tags")) return (void *) this->tags;
  if (!::strcmp(name, "blob")) return (void *) this->blob;
  if (!::strcmp(name, "refs")) return (void *) &(this->refs);
  if (!::strcmp(name, "atts")) return (void *) &(this->atts);
  if (!::strcmp(name, "home")) return (void *) this->home;
  if (!::strcmp(name, "summary")) return ((void *) _get_summary());
  return RVCollectorClass_version::get(name);
}

// "pages" and "tags" each append one element rather than replacing the list; "atts" may create a
// link object.
void Doc_version::set (const char *name, void *value) {
  if (!::strcmp(name, "title")) {_set_title((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "size")) {_set_size((long)(unsigned long)value); return;}
  if (!::strcmp(name, "score")) {_set_score((double*)(unsigned long)value); return;}
  if (!::strcmp(name, "pages")) {_set_pages((long)value); return;}
  if (!::strcmp(name, "tags")) {_set_tags((char *)value); return;}
  if (!::strcmp(name, "blob")) {_set_blob((struct ADObject_sequence*)value); return;}
  if (!::strcmp(name, "refs")) {_set_refs(value); return;}
  if (!::strcmp(name, "atts")) {_set_atts((Att *)value); return;}
  if (!::strcmp(name, "home")) {_set_home((Folder *)value); return;}
  if (!::strcmp(name, "summary")) {_set_summary((char *)(unsigned long)value); return;}
  RVCollectorClass_version::set(name,value);
  return;
}

// Raw stores. "refs" and "atts" cannot be assigned and hit ASSERT(0), and "summary" falls through
// to the base.
void Doc_version::assign (const char *name, void *value) {
  if (!::strcmp(name, "title")) {this->title=(char *)value; return;}
  if (!::strcmp(name, "size")) {this->size=(unsigned long)value; return;}
  if (!::strcmp(name, "score")) {this->score=*((double*)(unsigned long)value); return;}
  if (!::strcmp(name, "pages")) {this->pages=((os_list*)value); return;}
  if (!::strcmp(name, "tags")) {this->tags=((os_list*)value); return;}
  if (!::strcmp(name, "blob")) {this->blob = (struct ADObject_sequence*)value; return;}
  if (!::strcmp(name, "refs")) {ASSERT(0); return;}
  if (!::strcmp(name, "atts")) {ASSERT(0); return;}
  if (!::strcmp(name, "home")) {this->home=(Folder*)value; return;}
  RVCollectorClass_version::assign(name,value);
  return;
}

char*                          Doc_version::_get_title(void) const
                               {return title;}

// Logs the update, then keeps the stored copy if the strings already match; a null value clears
// the title.
void                           Doc_version::_set_title(const char *value)
                               {  if (constraintChangeLog) constraintChangeLog->logUpdate(this,"title");
                                if ((this->title != value) &&
                                       (!this->title || !value || ::strcmp(this->title,value))) {
                                   char *newValue = value ? dupString(value,_segmentOf(0)) : 0;
                                   this->deleteString("title",&this->title);
                                   this->title = newValue;
                                 }}

long                           Doc_version::_get_size(void) const
                               {return (long)size;}

void                           Doc_version::_set_size(const long value)
                               {this->size=value;}

double                        * Doc_version::_get_score(void) const
                               {return (double*)&score;}

// value must be non-null, because the double is copied.
void                           Doc_version::_set_score(const double* value)
                               {this->score=*value;}

os_collection*                 Doc_version::_get_pages(void) const
                               {return (os_collection*)pages;}

// Copy-on-write: a new version starts with the same pages list as its predecessor
// (osrelPreviousId). A shared list is duplicated into this version's segment before appending, so
// the predecessor keeps its contents. For example, if v1 holds [3] and v2 shares it,
// v2._set_pages(5) gives v2 [3,5] and leaves v1 at [3].
void                           Doc_version::_set_pages(const long value)
                               { 
                                 if (!this->pages) this->pages=&os_list::create(os_segment::of(this));
                                 else if (osrelPreviousId && (((Doc_version*)osrelPreviousId)->pages==this->pages))
                                   this->pages = dupIntSequence(this->pages,os_segment::of(this));
                                 // Each page number gets its own unsigned long cell, and the
                                 // cell's pointer is appended.
                                 unsigned long *copy = new
                                   (os_segment::of(this), os_typespec::get_unsigned_long()) unsigned long;
                                 *copy = (unsigned long) value;
                                 collInsert(*this->pages,copy,_segmentOf(0));}

// Frees the cells and the list only when they are not shared with the predecessor, which keeps a
// shared list. pages is reset to null either way.
void                           Doc_version::_delete_pages()
{
   if (this->pages && !(osrelPreviousId && (((Doc_version*)osrelPreviousId)->pages==this->pages))) {
     // The cells are deleted while a cursor walks a transient copy of the list.
     os_collection &tempSet = os_collection::create(os_database::get_transient_database());
     tempSet = *this->pages;
     os_cursor c(tempSet);
     for (long *p=(long*)c.first(); p; p = (long*)c.next()) delete p;
     delete this->pages;
   }
   this->pages= 0;
}

os_collection*                 Doc_version::_get_tags(void) const
                               {return (os_collection*)tags;}

// Uses the same copy-on-write rule as pages, with string copies. A null value detaches the list
// and frees it only if this version owns it. A shared list is duplicated by dupStrSequence before
// the new copy is appended.
void                           Doc_version::_set_tags(const char *value)
                               {
                                 if (!value) {_delete_tags(); return;}
                                 if (!this->tags) this->tags=&os_list::create(os_segment::of(this));
                                 else if (osrelPreviousId && (((Doc_version*)osrelPreviousId)->tags==this->tags))
                                   this->tags = dupStrSequence(this->tags,_segmentOf(0));
                                 collInsert(*this->tags,dupString(value,_segmentOf(0)),_segmentOf(0));}

// Frees the string copies and the list only if this version owns them; tags ends null in both
// cases.
void                           Doc_version::_delete_tags()
                               { 
                                 if (this->tags && !(osrelPreviousId && (((Doc_version*)osrelPreviousId)->tags==this->tags))) {
                                   os_cursor c(*this->tags);
                                   for (char *p=(char*)c.first(); p; p = (char*)c.next())
                                     freeString(p,_segmentOf(0));
                                   delete this->tags;
                                 }
                                 this->tags= 0; }

struct ADObject_sequence*            Doc_version::_get_blob(void) const
                               {return blob;};

// Equal pointers do nothing. A null value only drops the old sequence, while a non-null value is
// copied into this version's segment.
void                           Doc_version::_set_blob(const struct ADObject_sequence *value) {                               
                                 if (this->blob != value) {
                                   this->deleteSequence("blob",&this->blob);
                                   if (value) this->blob = dupSequence(value,_segmentOf(0));
                                 }}

os_collection&                 Doc_version::_get_refs(void) const
                               {return *(os_collection*)&refs;}

// Adds value to refs; a null value is ignored.
void                           Doc_version::_set_refs(void *const value)
                               {if (value) {collInsert(this->refs,value,_segmentOf(0));}}

os_collection&                 Doc_version::_get_atts(void) const
                               {return *(os_collection*)&atts;}

// Returns the link joining this document to value, or null for a null or invisible target. A link
// from this version to the target found by ADLink::findMatch is reused, so two calls with the same
// Att give one link. Otherwise a new DocAtt is made with the collector Doc as its source.
ADLink                        *Doc_version::_set_atts(Att *const value)
                               { ADLink *link=0;
                                 ADObject *target=(ADObject*)value;
                                 if (target && target->isVisible()) {
                                    link = ADLink::findMatch(this->atts,this,target);
                                    if (!link) link=(ADLink*)::_setrel_DocAtt((Doc*)this->getCollector(), value);
                                 }
                                 return link;
                               }

// Deletes the link only if it is in this version's atts; null values and other links are ignored.
void                           Doc_version::_delete_atts(DocAtt* const value)
                               { if (value && this->atts.contains(value))
                                    ADLink::delete_link((ADLink*)value);
                               }

Folder*                        Doc_version::_get_home(void) const
                               {return home;}

// Stores home as a plain pointer. Its table row names no inverse role, and no Folder collection is
// updated.
void                           Doc_version::_set_home(Folder *const value)
                               { ::_setrel_Doc_version_home(this, value);
                                 }

void                           _setrel_Doc_version_home(Doc_version *const source, Folder *const target)
                               { source->home=target;}


/************************* class Doc *************************/

Doc::Doc() {
   // A Doc must be persistent; its versions are created through Doc_version::_create.
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

// The extent of Doc is the set of registered Doc_version objects.
const os_set* Doc::get_classExtent() {
   const os_set *extent = Doc_version::get_classExtent();
   return extent;
}

ZACVSegment* Doc::segmentOf(const int val) {
   return ADObject::segmentOf("Doc",val);
}

// Returns null while currentContext is frozen; otherwise places the Doc in seg and logs its
// creation.
Doc *Doc::_create(ZACVSegment *seg) {
   if (currentContext->isFrozen()) return 0;
   Doc *createdObject = new(seg->getSegment(), get_os_typespec()) Doc;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Doc::isA(const char *name) const {
   return !::strcmp(name,"Doc") || RVCollectorClass::isA(name);
}

void Doc::adRunCreateConstraints() {
  RVCollectorClass::adRunCreateConstraints();
}

// Only "note" is checked here. It is the one attribute stored on Doc whose setter logs updates;
// title checks run on Doc_version.
void Doc::adRunUpdateConstraints(char *updatedAttribute) {
  if(::strcmp(updatedAttribute, "note") == 0)
  {
    constraintErrorCount += ::checkNote(this, "note");
  }
  RVCollectorClass::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Doc::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Reclaims against the collector's segment rather than _segmentOf. A Doc that belongs to a folder
// is removed from that folder's docs.
Doc::~Doc() {
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _collectorSegmentOf(0))
      _collectorSegmentOf(0)->reclaim(classSize() + ptrStorage());
   this->setDestructed();
   if (this->folder) ::_delrel_Folder_docs (this->folder, this);
};

// Rows flagged VERSIONED are stored in Doc_version and reached through the latest version; note,
// cover and folder lack the flag and are fields of Doc. In relationship rows the third column
// names the link class and the fourth the role on the other side. For example, atts pairs with
// Att's docs through DocAtt.
static ADObject_memberData _attr_Doc[] = {
  {"title", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::VERSIONED},
  {"note", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::NODELETE},
  {"size", "long", "", "", ADObject::STDTYPE | ADObject::VERSIONED},
  {"score", "double", "", "", ADObject::STDTYPE | ADObject::VERSIONED},
  {"pages", "long", "", "", ADObject::STDTYPE | ADObject::SEQUENCE | ADObject::VERSIONED},
  {"tags", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::SEQUENCE | ADObject::VERSIONED},
  {"blob", "octet", "", "", ADObject::SEQUENCE | ADObject::VERSIONED},
  {"refs", "os_set", "", "", ADObject::VERSIONED | ADObject::EMBSET},
  {"atts", "Att", "DocAtt", "docs", ADObject::REL | ADObject::RELOBJ | ADObject::PRIM | ADObject::CARD_1N | ADObject::VERSIONED | ADObject::EMBSET},
  {"cover", "Att", "DocCover", "covers", ADObject::REL | ADObject::RELOBJ | ADObject::PRIM | ADObject::CARD_11},
  {"folder", "Folder", "", "docs", ADObject::REL | ADObject::CARD_N1},
  {"home", "Folder", "", "", ADObject::REL | ADObject::CARD_N1 | ADObject::VERSIONED},
  {"summary", "char *", "", "", ADObject::STAR | ADObject::STDTYPE | ADObject::NODATA | ADObject::VERSIONED},
  {0,0,0,0,0}
};

// Unlike the unversioned records, this one also carries the version-create function, the extent
// function and the version class name.
static ADObject_metaData _meta_Doc(
  (cFn *) &Doc::_create,
  (vFn *) &Doc_version::_create,
  (extFn *) &Doc::get_classExtent,
  "Doc",
  "Doc_version",
  "RVCollectorClass",
  sizeof(Doc),
  _attr_Doc
);

ADObject_metaData *Doc::classMetaData () const {
  if (!::_meta_Doc.parentData) ::_meta_Doc.parentData = RVCollectorClass::classMetaData();
  return &::_meta_Doc;
}

// Versioned names read through accessors that go to the latest version without materializing;
// note, cover and folder read Doc's own fields.
void *Doc::get (const char *name) const {
  if (!::strcmp(name, "title")) return ((void *) _get_title());
  if (!::strcmp(name, "note")) return (void *) (long) this->note;
  if (!::strcmp(name, "size")) return ((void *) _get_size());
  if (!::strcmp(name, "score")) return ((void *) _get_score());
  if (!::strcmp(name, "pages")) return ((void *) _get_pages());
  if (!::strcmp(name, "tags")) return ((void *) _get_tags());
  if (!::strcmp(name, "blob")) return ((void *) _get_blob());
  if (!::strcmp(name, "refs")) return ((void *) &(_get_refs()));
  if (!::strcmp(name, "atts")) return ((void *) &(_get_atts()));
  if (!::strcmp(name, "cover")) return (void *) this->cover;
  if (!::strcmp(name, "folder")) return (void *) this->folder;
  if (!::strcmp(name, "home")) return ((void *) _get_home());
  if (!::strcmp(name, "summary")) return ((void *) _get_summary());
  return RVCollectorClass::get(name);
}

// Versioned names go through setters that materialize first; note, cover and folder change Doc
// itself.
void Doc::set (const char *name, void *value) {
  if (!::strcmp(name, "title")) {_set_title((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "note")) {_set_note((char *)(unsigned long)value); return;}
  if (!::strcmp(name, "size")) {_set_size((long)(unsigned long)value); return;}
  if (!::strcmp(name, "score")) {_set_score((double*)(unsigned long)value); return;}
  if (!::strcmp(name, "pages")) {_set_pages((long)value); return;}
  if (!::strcmp(name, "tags")) {_set_tags((char *)value); return;}
  if (!::strcmp(name, "blob")) {_set_blob((struct ADObject_sequence*)value); return;}
  if (!::strcmp(name, "refs")) {_set_refs(value); return;}
  if (!::strcmp(name, "atts")) {_set_atts((Att *)value); return;}
  if (!::strcmp(name, "cover")) {_set_cover((Att *)value); return;}
  if (!::strcmp(name, "folder")) {_set_folder((Folder *)value); return;}
  if (!::strcmp(name, "home")) {_set_home((Folder *)value); return;}
  if (!::strcmp(name, "summary")) {_set_summary((char *)(unsigned long)value); return;}
  RVCollectorClass::set(name,value);
  return;
}

// For versioned names, assign materializes with VersionChangeTypeNoneVal, where the setters use
// VersionChangeTypeAttrVal. It then hands the raw value to the latest version's assign, so "refs"
// and "atts" end in that method's ASSERT(0).
void Doc::assign (const char *name, void *value) {
  if (!::strcmp(name, "title"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("title",value);
     return;}
  if (!::strcmp(name, "note")) {this->note=(char *)value; return;}
  if (!::strcmp(name, "size"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("size",value);
     return;}
  if (!::strcmp(name, "score"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("score",value);
     return;}
  if (!::strcmp(name, "pages"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("pages",value);
     return;}
  if (!::strcmp(name, "tags"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("tags",value);
     return;}
  if (!::strcmp(name, "blob"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("blob",value);
     return;}
  if (!::strcmp(name, "refs"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("refs",value);
     return;}
  if (!::strcmp(name, "atts"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("atts",value);
     return;}
  // cover and folder are stored raw, and the object at the far end is not updated.
  if (!::strcmp(name, "cover")) {this->cover=(DocCover*)value; return;}
  if (!::strcmp(name, "folder")) {this->folder=(Folder*)value; return;}
  if (!::strcmp(name, "home"))
    {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();
     ASSERT(pVer);
     pVer->assign("home",value);
     return;}
  RVCollectorClass::assign(name,value);
  return;
}

// Reads through the latest version and asserts that one exists.
char*                          Doc::_get_title(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return pVer->_get_title();}

// Pattern shared by every versioned setter: materialize may return a different object, so the
// latest version is taken from the returned pointer rather than from this, and the write goes
// there.
void                           Doc::_set_title(const char *value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_title(value);}

char*                          Doc::_get_note(void) const
                               {return note;}

// Unlike title, only pointer identity is compared, so the same text from another buffer is copied
// again. The new copy is made in the collector's segment before the old one is freed.
void                           Doc::_set_note(const char *value)
                               {  if (constraintChangeLog) constraintChangeLog->logUpdate(this,"note");
                               
                                 if (this->note != value) {
                                   char *newValue = value ? dupString(value,_collectorSegmentOf(0)) : 0;
                                   this->note = freeString(this->note,_collectorSegmentOf(0));
                                   this->note = newValue;
                                 }}

long                           Doc::_get_size(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return (long)pVer->_get_size();}

void                           Doc::_set_size(const long value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_size(value);}

// Returns the address of the latest version's double, so writing through the pointer changes that
// version.
double                        * Doc::_get_score(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return (double*)pVer->_get_score();}

void                           Doc::_set_score(const double* value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_score(value);}

os_collection*                 Doc::_get_pages(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return (os_collection*)pVer->_get_pages();}

// Appends a page to the latest version, which first copies any list it still shares with its
// predecessor.
void                           Doc::_set_pages(const long value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_pages(value);}

os_collection*                 Doc::_get_tags(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return (os_collection*)pVer->_get_tags();}

void                           Doc::_set_tags(const char *value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_tags(value);}

struct ADObject_sequence*            Doc::_get_blob(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return pVer->_get_blob();};

void                           Doc::_set_blob(const struct ADObject_sequence *value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_blob(value);}

os_collection&                 Doc::_get_refs(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return *(os_collection*)&pVer->_get_refs();}

void                           Doc::_set_refs(void *const value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_refs(value);}

os_collection&                 Doc::_get_atts(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return *(os_collection*)&pVer->_get_atts();}

// Returns the link found or made by Doc_version::_set_atts, or null for a null or invisible Att.
ADLink                        *Doc::_set_atts(Att *const value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); return pVer->_set_atts(value);}

// Called when a DocAtt takes this Doc as its source; the link is recorded in the latest version's
// atts through ADLink::replaceLink.
void                           _setrel_Doc_atts(Doc *const source, DocAtt *const target)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)source->materialize())->latestVersion(); ASSERT(pVer);
                                ADLink::replaceLink(pVer->atts,target);}

// A null source is ignored. Otherwise the link is removed from the latest version's atts using
// that version's segment.
void                           _delrel_Doc_atts(Doc *const source, DocAtt *const target)
                               {if (source) {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)source->materialize())->latestVersion(); ASSERT(pVer);
                                collRemove(pVer->atts,target,pVer->_segmentOf(0));}}

DocCover*                      Doc::_get_cover(void) const
                               {return cover;}

// Creates a DocCover from this Doc to value and returns it; the link's own setters then fill in
// cover at both ends.
ADLink                        *Doc::_set_cover(Att *const value)
                               {return (::_setrel_DocCover(this, value));}

// cover lives on the materialized Doc, not on a version. RELCHECK1CARD runs on the current value
// before it is replaced.
void                           _setrel_Doc_cover(Doc *const source, DocCover *const target)
                               {Doc *newSrc=(Doc*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Doc",newSrc->cover,"cover",target);newSrc->cover=target;}

// A null source is ignored; otherwise cover is cleared after the same check.
void                           _delrel_Doc_cover(Doc *const source, DocCover *const target)
                               {if (source) {Doc *newSrc=(Doc*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Doc",newSrc->cover,"cover",target);newSrc->cover = 0;}}

Folder*                        Doc::_get_folder(void) const
                               {return folder;}

// Two steps keep both ends in step. The first detaches the Doc from its old folder and stores the
// new pointer, and the second adds the Doc to the new folder's docs. For example, moving a Doc
// from F1 with _set_folder(F2) removes it from F1.docs and adds it to F2.docs, while
// _set_folder(0) only detaches it.
void                           Doc::_set_folder(Folder *const value)
                               { ::_setrel_Doc_folder(this, value);
                                 if(value) {::_setrel_Folder_docs(value, this);}}

// Removes source from its current folder's docs before overwriting the pointer.
void                           _setrel_Doc_folder(Doc *const source, Folder *const target)
                               { if (source->folder) _delrel_Folder_docs(source->folder,source);
                                 source->folder=target;}

Folder*                        Doc::_get_home(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return pVer->_get_home();}

void                           Doc::_set_home(Folder *const value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_home(value);}

char*                          Doc::_get_summary(void) const
                               {Doc_version *pVer=(Doc_version*)Doc_version::latestVersion(this); ASSERT(pVer); return pVer->_get_summary();}

void                           Doc::_set_summary(const char *value)
                               {Doc_version *pVer=(Doc_version*)((RVCollectorClass*)this->materialize(NULL,VersionChangeTypeAttrVal))->latestVersion(); ASSERT(pVer); pVer->_set_summary(value);}


/************************* class Att *************************/

Att::Att() {
   // An Att must be placed in a persistent segment.
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

// Places the Att in seg and logs its creation when a log is active.
Att *Att::_create(ZACVSegment *seg) {
   Att *createdObject = new(seg->getSegment(), get_os_typespec()) Att;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Att::isA(const char *name) const {
   return !::strcmp(name,"Att") || ADObject::isA(name);
}

void Att::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void Att::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Att::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Follows the same teardown order as the other unversioned classes; links are removed through
// ADObject::deleteLinks only on the first pass.
Att::~Att() {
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

// docs and covers each hold a single link pointer whose class is named in the third column.
static ADObject_memberData _attr_Att[] = {
  {"docs", "Doc", "DocAtt", "atts", ADObject::REL | ADObject::RELOBJ | ADObject::CARD_N1},
  {"covers", "Doc", "DocCover", "cover", ADObject::REL | ADObject::RELOBJ | ADObject::CARD_11},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_Att(
  (cFn *) &Att::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Att",
  0,
  "ADObject",
  sizeof(Att),
  _attr_Att
);

ADObject_metaData *Att::classMetaData () const {
  if (!::_meta_Att.parentData) ::_meta_Att.parentData = ADObject::classMetaData();
  return &::_meta_Att;
}

// Returns the link objects themselves, not the Docs they lead to.
void *Att::get (const char *name) const {
  if (!::strcmp(name, "docs")) return (void *) this->docs;
  if (!::strcmp(name, "covers")) return (void *) this->covers;
  return ADObject::get(name);
}

void Att::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "docs")) {_set_docs((Doc *)value); return;}
  if (!::strcmp(name, "covers")) {_set_covers((Doc *)value); return;}
  ADObject::set(name,value);
  return;
}

// Raw stores of the link pointer that leave the link itself untouched.
void Att::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "docs")) {this->docs=(DocAtt*)value; return;}
  if (!::strcmp(name, "covers")) {this->covers=(DocCover*)value; return;}
  ADObject::assign(name,value);
  return;
}

DocAtt*                        Att::_get_docs(void) const
                               {return docs;}

// Creates a DocAtt with value as source and this Att as target; the link's _set_adTarget then
// stores the link in docs.
ADLink                        *Att::_set_docs(Doc *const value)
                               {ASSERT(!this->isFrozen()); return (::_setrel_DocAtt(value, this));}

// Stores the link on the materialized Att after RELCHECK1CARD checks the current value.
void                           _setrel_Att_docs(Att *const source, DocAtt *const target)
                               {Att *newSrc=(Att*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Att",newSrc->docs,"docs",target);newSrc->docs=target;}

// A null source is ignored; otherwise docs is cleared after the same check.
void                           _delrel_Att_docs(Att *const source, DocAtt *const target)
                               {if (source) {Att *newSrc=(Att*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Att",newSrc->docs,"docs",target);newSrc->docs = 0;}}

DocCover*                      Att::_get_covers(void) const
                               {return covers;}

// Same as _set_docs, but creates a DocCover for the cover relationship.
ADLink                        *Att::_set_covers(Doc *const value)
                               {ASSERT(!this->isFrozen()); return (::_setrel_DocCover(value, this));}

void                           _setrel_Att_covers(Att *const source, DocCover *const target)
                               {Att *newSrc=(Att*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Att",newSrc->covers,"covers",target);newSrc->covers=target;}

void                           _delrel_Att_covers(Att *const source, DocCover *const target)
                               {if (source) {Att *newSrc=(Att*)source->materialize(); ASSERT(newSrc);
                                RELCHECK1CARD("Att",newSrc->covers,"covers",target);newSrc->covers = 0;}}


/************************* class Folder *************************/

Folder::Folder() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

Folder *Folder::_create(ZACVSegment *seg) {
   Folder *createdObject = new(seg->getSegment(), get_os_typespec()) Folder;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int Folder::isA(const char *name) const {
   return !::strcmp(name,"Folder") || ADObject::isA(name);
}

void Folder::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void Folder::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *Folder::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Before its links are removed, the folder clears the folder pointer of every Doc it holds.
Folder::~Folder() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   if (constraintChangeLog) constraintChangeLog -> unLogCreate(this);
   if (constraintChangeLog) constraintChangeLog -> unLogUpdate(this);
   if (constraintChangeLog) constraintChangeLog -> logDeletedOID(_get_OID());
   this->setDestructed();
   // _setrel_Doc_folder(doc,0) removes each doc from this->docs, so the loop walks a transient
   // copy; the set itself shrinks during the loop.
   os_collection &tempSet = os_collection::create(os_database::get_transient_database());
   tempSet = this->docs;
   os_cursor c(tempSet);
   for (void *p=c.first(); p; p = c.next()) ::_setrel_Doc_folder (((Doc *) p), 0);
   if (!alreadyDestructed) {
      ADObject::deleteLinks();
      ADViewRoot *pVR = this->findController();
      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);
   }
};

// docs is the set side of Doc::folder; the fourth column names that inverse role.
static ADObject_memberData _attr_Folder[] = {
  {"docs", "Doc", "", "folder", ADObject::REL | ADObject::CARD_1N | ADObject::EMBSET},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_Folder(
  (cFn *) &Folder::_create,
  (vFn *) 0,
  (extFn *) 0,
  "Folder",
  0,
  "ADObject",
  sizeof(Folder),
  _attr_Folder
);

ADObject_metaData *Folder::classMetaData () const {
  if (!::_meta_Folder.parentData) ::_meta_Folder.parentData = ADObject::classMetaData();
  return &::_meta_Folder;
}

void *Folder::get (const char *name) const {
  if (!::strcmp(name, "docs")) return (void *) &(this->docs);
  return ADObject::get(name);
}

void Folder::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "docs")) {_set_docs((Doc *)value); return;}
  ADObject::set(name,value);
  return;
}

// docs cannot be assigned raw; ASSERT(0) stops the call, which leaves _set_docs as the way to
// change it.
void Folder::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "docs")) {ASSERT(0); return;}
  ADObject::assign(name,value);
  return;
}

os_collection&                 Folder::_get_docs(void) const
                               {return *(os_collection*)&docs;}

// Inserts value into docs, then points value at this folder; _setrel_Doc_folder also removes it
// from its previous folder's docs.
void                           Folder::_set_docs(Doc *const value)
                               {ASSERT(!this->isFrozen());  ::_setrel_Folder_docs(this, value);
                                 if(value) {::_setrel_Doc_folder(value, this);}}

// Plain set insertion and, below, removal in the folder's segment; neither function touches
// Doc::folder.
void                           _setrel_Folder_docs(Folder *const source, Doc *const target)
                               {collInsert(source->docs,target,source->_segmentOf(0));}

void                           _delrel_Folder_docs(Folder *const source, Doc *const target)
                               {collRemove(source->docs,target,source->_segmentOf(0));}


/************************* class DocAtt *************************/

DocAtt::DocAtt() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

DocAtt *DocAtt::_create(ZACVSegment *seg) {
   DocAtt *createdObject = new(seg->getSegment(), get_os_typespec()) DocAtt;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int DocAtt::isA(const char *name) const {
   return !::strcmp(name,"DocAtt") || ADLink::isA(name);
}

// Runs cardinality checks on both ends when a link is created. Doc::getRelAttributeData and
// Att::getRelAttributeData return null for every name in this file, so both blocks are skipped and
// only ADLink's checks run. Relation data that is returned is deleted here after use.
void DocAtt::adRunCreateConstraints() {
  ADRelAttributeData *relDataSource = Doc::getRelAttributeData("atts");
  if(relDataSource)
  {
    ADVerifyMinMax Docatts_verify
    ("Doc", "create", "linkSource", "atts", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    // The check fires on the source Doc, and its result is added to constraintErrorCount.
    constraintErrorCount += Docatts_verify.fire(this->_get_adSource());
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Att::getRelAttributeData("docs");
  if(relDataTarget)
  {
    ADVerifyMinMax Attdocs_verify
    ("Att", "create", "linkTarget", "docs", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Attdocs_verify.fire(this->_get_adTarget());
    delete relDataTarget;
  }
  ADLink::adRunCreateConstraints();
}

void DocAtt::adRunUpdateConstraints(char *updatedAttribute) {
  ADLink::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *DocAtt::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// cleanup runs before setDestructed, so both ends are detached while isDestructed still reports
// false.
DocAtt::~DocAtt() {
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

// The two ends of a link: adSource on the Doc side with role atts, and adTarget on the Att side
// with role docs.
static ADObject_memberData _attr_DocAtt[] = {
  {"adSource", "Doc", "", "atts", ADObject::STAR},
  {"adTarget", "Att", "", "docs", ADObject::STAR},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_DocAtt(
  (cFn *) &DocAtt::_create,
  (vFn *) 0,
  (extFn *) 0,
  "DocAtt",
  0,
  "ADLink",
  sizeof(DocAtt),
  _attr_DocAtt
);

ADObject_metaData *DocAtt::classMetaData () const {
  if (!::_meta_DocAtt.parentData) ::_meta_DocAtt.parentData = ADLink::classMetaData();
  return &::_meta_DocAtt;
}

// Casts the link's ends to their declared classes without checking them.
Doc *_getsrc_DocAtt(DocAtt *const link) {
  return (Doc*)link->_get_adSource();
};

Att *_gettgt_DocAtt(DocAtt *const link) {
  return (Att*)link->_get_adTarget();
};

// Static, so cleanup can pass it to logDelete with the ends recorded at that moment. It mirrors
// the create-time checks with "delete" as the operation.
void DocAtt::adRunDeleteConstraints(ADObject *source, ADObject *target) {
  ADRelAttributeData *relDataSource = Doc::getRelAttributeData("atts");
  if(relDataSource)
  {
    ADVerifyMinMax Docatts_verify
    ("Doc", "delete", "linkSource", "atts", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Docatts_verify.fire(source);
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Att::getRelAttributeData("docs");
  if(relDataTarget)
  {
    ADVerifyMinMax Attdocs_verify
    ("Att", "delete", "linkTarget", "docs", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Attdocs_verify.fire(target);
    delete relDataTarget;
  }
  return;
}

// The order of steps matters. The link leaves the old collector's plasma first, because
// getCollector is asked while the old source is still set. The new source is then materialized,
// the link is recorded in its latest version's atts, and the link joins the new collector's
// plasma. With a null value, only the removal and assign_adSource run.
void DocAtt::_set_adSource(ADObject *const value) {
  if ( this->adSource.isValid() ) {
     RVCollectorClass *coll = getCollector();
     if (coll) coll->removeFromPlasma(this);
  }
  this->assign_adSource(value);
  if (value) {
     Doc *newVal = (Doc*)value->materialize();
     ::_setrel_Doc_atts(newVal,this);
     RVCollectorClass *newColl = newVal->getCollector();
     if (newColl) newColl->addToPlasma(this);
  }
}

// The target side has no plasma bookkeeping; the Att is materialized with VersionChangeTypeNoneVal
// and its docs field is set to this link.
void DocAtt::_set_adTarget(ADObject *const value) {
  this->assign_adTarget(value);
  if (value) {
     Att *newVal = (Att*)value->materialize(NULL,VersionChangeTypeNoneVal);
     ::_setrel_Att_docs(newVal,this);
  }
}

// Creates the link under the source's controller and sets the source before the target, so both
// ends point back to the new link.
ADLink *_setrel_DocAtt(Doc *const source, Att *const target) {
  ADLink *link = ADLink::_create("DocAtt",source->findController());
  link->_set_adSource(source);
  link->_set_adTarget(target);
  return link;
}

// Deletes the materialized link, whose destructor runs cleanup.
void _delrel_DocAtt(DocAtt *const link) {
  delete (DocAtt *) link->materialize();
};

// Logs the deletion with the current ends and adRunDeleteConstraints so the checks can run later.
// It then clears both references before cascadeDelete and before detaching the link from Doc's
// atts and Att's docs.
void DocAtt::cleanup() {
  if(constraintChangeLog)
    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,
                                    DocAtt::adRunDeleteConstraints);
  ADObject *oldSource = this->_get_adSource();
  ADObject *oldTarget = this->_get_adTarget();
  // With the references cleared, the link no longer reports these ends while cascadeDelete and the
  // _delrel_ calls run.
  adSource.clear();
  adTarget.clear();
  cascadeDelete (oldSource, "atts", oldTarget, "docs");
  ::_delrel_Doc_atts((Doc*)oldSource, this);
  ::_delrel_Att_docs((Att*)oldTarget, this);
};

void *DocAtt::get (const char *name) const {
  if (!::strcmp(name, "adSource")) return (void *)this->_get_adSource();
  if (!::strcmp(name, "adTarget")) return (void *)this->_get_adTarget();
  return ADLink::get(name);
}

void DocAtt::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->_set_adSource((Doc*)value);return;}
  if (!::strcmp(name, "adTarget")){this->_set_adTarget((Att*)value);return;}
  ADLink::set(name,value);
  return;
}

// Raw stores of the ends that update neither object.
void DocAtt::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->assign_adSource((ADObject *const)value); return;}
  if (!::strcmp(name, "adTarget")){this->assign_adTarget((ADObject *const)value); return;}
  ADLink::assign(name,value);
  return;
}


/************************* class DocCover *************************/

DocCover::DocCover() {
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

DocCover *DocCover::_create(ZACVSegment *seg) {
   DocCover *createdObject = new(seg->getSegment(), get_os_typespec()) DocCover;
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int DocCover::isA(const char *name) const {
   return !::strcmp(name,"DocCover") || ADLink::isA(name);
}

// Same scheme as DocAtt for the cover/covers pair; with the null relation data in this file, both
// blocks are skipped.
void DocCover::adRunCreateConstraints() {
  ADRelAttributeData *relDataSource = Doc::getRelAttributeData("cover");
  if(relDataSource)
  {
    ADVerifyMinMax Doccover_verify
    ("Doc", "create", "linkSource", "cover", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Doccover_verify.fire(this->_get_adSource());
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Att::getRelAttributeData("covers");
  if(relDataTarget)
  {
    ADVerifyMinMax Attcovers_verify
    ("Att", "create", "linkTarget", "covers", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Attcovers_verify.fire(this->_get_adTarget());
    delete relDataTarget;
  }
  ADLink::adRunCreateConstraints();
}

void DocCover::adRunUpdateConstraints(char *updatedAttribute) {
  ADLink::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *DocCover::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// As in DocAtt, cleanup detaches both ends before the destructed flag is set.
DocCover::~DocCover() {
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

static ADObject_memberData _attr_DocCover[] = {
  {"adSource", "Doc", "", "cover", ADObject::STAR},
  {"adTarget", "Att", "", "covers", ADObject::STAR},
  {0,0,0,0,0}
};

static ADObject_metaData _meta_DocCover(
  (cFn *) &DocCover::_create,
  (vFn *) 0,
  (extFn *) 0,
  "DocCover",
  0,
  "ADLink",
  sizeof(DocCover),
  _attr_DocCover
);

ADObject_metaData *DocCover::classMetaData () const {
  if (!::_meta_DocCover.parentData) ::_meta_DocCover.parentData = ADLink::classMetaData();
  return &::_meta_DocCover;
}

Doc *_getsrc_DocCover(DocCover *const link) {
  return (Doc*)link->_get_adSource();
};

Att *_gettgt_DocCover(DocCover *const link) {
  return (Att*)link->_get_adTarget();
};

void DocCover::adRunDeleteConstraints(ADObject *source, ADObject *target) {
  ADRelAttributeData *relDataSource = Doc::getRelAttributeData("cover");
  if(relDataSource)
  {
    ADVerifyMinMax Doccover_verify
    ("Doc", "delete", "linkSource", "cover", relDataSource->linkName, relDataSource->minCardinality, relDataSource->maxCardinality, relDataSource->cardinality);
    constraintErrorCount += Doccover_verify.fire(source);
    delete relDataSource;
  }
  ADRelAttributeData *relDataTarget = Att::getRelAttributeData("covers");
  if(relDataTarget)
  {
    ADVerifyMinMax Attcovers_verify
    ("Att", "delete", "linkTarget", "covers", relDataTarget->linkName, relDataTarget->minCardinality, relDataTarget->maxCardinality, relDataTarget->cardinality);
    constraintErrorCount += Attcovers_verify.fire(target);
    delete relDataTarget;
  }
  return;
}

// Unlike DocAtt, the Doc end stores the link directly in Doc::cover through _setrel_Doc_cover, not
// in a version's set. The old collector's plasma is left before the source changes.
void DocCover::_set_adSource(ADObject *const value) {
  if ( this->adSource.isValid() ) {
     RVCollectorClass *coll = getCollector();
     if (coll) coll->removeFromPlasma(this);
  }
  this->assign_adSource(value);
  if (value) {
     Doc *newVal = (Doc*)value->materialize();
     ::_setrel_Doc_cover(newVal,this);
     RVCollectorClass *newColl = newVal->getCollector();
     if (newColl) newColl->addToPlasma(this);
  }
}

void DocCover::_set_adTarget(ADObject *const value) {
  this->assign_adTarget(value);
  if (value) {
     Att *newVal = (Att*)value->materialize(NULL,VersionChangeTypeNoneVal);
     ::_setrel_Att_covers(newVal,this);
  }
}

// Builds the link under the source's controller and sets the source before the target.
ADLink *_setrel_DocCover(Doc *const source, Att *const target) {
  ADLink *link = ADLink::_create("DocCover",source->findController());
  link->_set_adSource(source);
  link->_set_adTarget(target);
  return link;
}

void _delrel_DocCover(DocCover *const link) {
  delete (DocCover *) link->materialize();
};

// Logs the deletion with adRunDeleteConstraints and clears the ends, then runs cascadeDelete and
// drops the link from Doc::cover and Att::covers.
void DocCover::cleanup() {
  if(constraintChangeLog)
    constraintChangeLog ->logDelete(this->_get_adSource(), this->_get_adTarget(), &adSource, &adTarget,
                                    DocCover::adRunDeleteConstraints);
  ADObject *oldSource = this->_get_adSource();
  ADObject *oldTarget = this->_get_adTarget();
  adSource.clear();
  adTarget.clear();
  cascadeDelete (oldSource, "cover", oldTarget, "covers");
  ::_delrel_Doc_cover((Doc*)oldSource, this);
  ::_delrel_Att_covers((Att*)oldTarget, this);
};

void *DocCover::get (const char *name) const {
  if (!::strcmp(name, "adSource")) return (void *)this->_get_adSource();
  if (!::strcmp(name, "adTarget")) return (void *)this->_get_adTarget();
  return ADLink::get(name);
}

void DocCover::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->_set_adSource((Doc*)value);return;}
  if (!::strcmp(name, "adTarget")){this->_set_adTarget((Att*)value);return;}
  ADLink::set(name,value);
  return;
}

void DocCover::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "adSource")){this->assign_adSource((ADObject *const)value); return;}
  if (!::strcmp(name, "adTarget")){this->assign_adTarget((ADObject *const)value); return;}
  ADLink::assign(name,value);
  return;
}


/************************* class DocRev *************************/

DocRev::DocRev(Doc *thisDoc, DocRev *pPredecessor) : 
      ADObject(thisDoc,pPredecessor) {
   // Built from a Doc and a predecessor DocRev passed to the ADObject base; must be placed in a
   // persistent segment.
   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());
}

// Places the revision in seg and logs its creation when a log is active.
DocRev *DocRev::_create(ZACVSegment *seg, Doc *thisDoc, DocRev *pPred) {
   DocRev *createdObject = new(seg->getSegment(), get_os_typespec()) DocRev(thisDoc,pPred);
   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);
   return createdObject;
}

int DocRev::isA(const char *name) const {
   return !::strcmp(name,"DocRev") || ADObject::isA(name);
}

void DocRev::adRunCreateConstraints() {
  ADObject::adRunCreateConstraints();
}

void DocRev::adRunUpdateConstraints(char *updatedAttribute) {
  ADObject::adRunUpdateConstraints(updatedAttribute);
}

ADRelAttributeData *DocRev::getRelAttributeData(char *relAttributeName) {
  return (ADRelAttributeData *)0;
}

// Destroys the relationship objects registered under "DocRev" before marking the object
// destructed.
DocRev::~DocRev() {
   ASSERT(!this->isFrozen());
   int alreadyDestructed = this->isDestructed();
   if (!alreadyDestructed  && _segmentOf(0))
      _segmentOf(0)->reclaim(classSize() + ptrStorage());
   this->destructRelObjs("DocRev");
   this->setDestructed();
};

void *DocRev::get (const char *name) const {
  // number is returned as its value cast to a pointer.
  if (!::strcmp(name, "number")) return (void *) (long) this->number;
  return ADObject::get(name);
}

void DocRev::set (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  if (!::strcmp(name, "number")) {_set_number((long)(unsigned long)value); return;}
  ADObject::set(name,value);
  return;
}

void DocRev::assign (const char *name, void *value) {
  ASSERT(!this->isFrozen());
  // Raw store of number; set reaches the same field through _set_number.
  if (!::strcmp(name, "number")) {this->number=(unsigned long)value; return;}
  ADObject::assign(name,value);
  return;
}

long                           DocRev::_get_number(void) const
                               {return (long)number;}

void                           DocRev::_set_number(const long value)
                               {this->number=value;}


#endif
