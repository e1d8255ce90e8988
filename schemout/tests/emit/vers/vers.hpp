/*
 * Declares the persistent classes of one schema module: a versioned document split into a
 * collector class Doc and its per-version state Doc_version, an attachment Att, a Folder that
 * groups documents, the link classes DocAtt and DocCover that join a Doc to an Att, and a numbered
 * DocRev. Relationships are kept by free _setrel_, _delrel_, _getsrc_ and _gettgt_ functions, and
 * each class they touch names them as friends, so one function can reach the private pointers and
 * sets on both ends. Every class also offers name-keyed get, set and assign, a static _create that
 * places a new object in a ZACVSegment, and hooks run on creation and on update.
 */
#ifndef VERS___HPP
#define VERS___HPP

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
*    ObjectStore HPP definition for user defined classes.
*
*  NOTE: This is a GENERATED file!  Do NOT modify direct.
*  See source file vers.idl
*
**************************************************************************/

#include "zalcore.hpp"
// A forward declaration is enough here because getRelAttributeData only returns a pointer to this
// type.
class ADRelAttributeData;

// Doc and DocAtt are named ahead of their class bodies so that the free relationship functions
// below can take pointers to them.
class Doc;

class DocAtt;



/************************* class Doc_version *************************/

#ifndef Doc_version_def
#define Doc_version_def

// Repeated forward declarations of the same class, as with Att and Folder here, are legal C++ and
// change nothing.
class ADRoleCollection;
class Att;
class DocAtt;
class Att;
class DocCover;
class Folder;
class Folder;

class Doc;
class Doc_version;
// Declaring these functions at namespace scope before the class makes them callable by ordinary
// lookup; a friend declaration inside the class alone would not make the names visible to other
// callers.
void                    _setrel_Doc_atts(Doc *const source, DocAtt *const target);
void                    _delrel_Doc_atts(Doc *const source, DocAtt *const target);
// Takes the two ends, a Doc and an Att, and hands back the joining object typed as its ADLink
// base.
ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
Doc                     *_getsrc_DocAtt(DocAtt *const link);
Att                     *_gettgt_DocAtt(DocAtt *const link);
void                    _delrel_DocAtt(DocAtt *const link);
// The home relation joins a Doc_version to a Folder; the delete function takes the Folder as its
// source, the reverse of the set function's order.
void                    _setrel_Doc_version_home(Doc_version *const source, Folder *const target);
void                    _delrel_Folder_(Folder *const source, Doc_version *const target);

// Holds the members that belong to one version of a Doc; the Doc itself keeps only note, cover and
// folder.
class Doc_version : public RVCollectorClass_version {

private:
   char *                         title;
   unsigned long                  size;
   double                         score;
   // Held by pointer, unlike refs and atts, so each list is a separate object, and _delete_pages
   // and _delete_tags name it as removable on its own.
   os_list*                       pages;
   os_list*                       tags;
   struct ADObject_sequence*      blob;
   // Held by value, so _get_refs can hand out a reference to it rather than a pointer.
   os_set                         refs;
   // Holds the DocAtt link objects; _set_atts takes an Att and returns a link, while _delete_atts
   // takes the DocAtt link itself.
   os_set                         atts;
   Folder*                        home;

   // Lets Doc's members reach the private fields of its versions, since Doc declares accessors for
   // members it has no field for.
   friend class                   Doc;
   friend void                    _setrel_Doc_atts(Doc *const source, DocAtt *const target);
   friend void                    _delrel_Doc_atts(Doc *const source, DocAtt *const target);
   friend ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
   friend Doc                     *_getsrc_DocAtt(DocAtt *const link);
   friend Att                     *_gettgt_DocAtt(DocAtt *const link);
   friend void                    _delrel_DocAtt(DocAtt *const link);
   friend void                    _setrel_Doc_version_home(Doc_version *const source, Folder *const target);
   friend void                    _delrel_Folder_(Folder *const source, Doc_version *const target);

protected:
   // Protected, unlike get and set, so only this class and its subclasses can store a member by
   // name through it.
   void                           assign (const char *name, void *value);

public:
   // The predecessor defaults to NULL, which is what the first version of a Doc is given.
   Doc_version(Doc *thisDoc, Doc_version *pPredecessor=NULL);
   ~Doc_version();

   // The result is untyped, so the caller must know the type of the named member to use it.
   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual void                   adRunCreateConstraints();
   // Takes the name of the member that was changed, so one hook can serve every attribute.
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   // Takes the same Doc and predecessor as the constructor, plus the segment in which the new
   // version is placed.
   static Doc_version             *_create(ZACVSegment *seg, Doc *thisDoc, Doc_version *pPred=NULL);
   // Only Doc_version and Doc declare a class extent here; the other classes have no such
   // accessor.
   static const os_set            *get_classExtent();
   static ZACVSegment             *segmentOf(const int pSize=0);

   long                           revise(const long step);

   char *                         _get_title(void) const;
   void                           _set_title(const char *value);
   long                           _get_size(void) const;
   void                           _set_size(const long value);
   double                        * _get_score(void) const;
   void                           _set_score(const double* value);
   os_collection*                 _get_pages(void) const;
   void                           _set_pages(const long value);
   void                           _delete_pages();
   os_collection*                 _get_tags(void) const;
   void                           _set_tags(const char * value);
   void                           _delete_tags();
   struct ADObject_sequence*            _get_blob(void) const;
   void                           _set_blob(const struct ADObject_sequence *value);
   // Returns a reference because refs is stored by value; _set_refs takes an untyped pointer, so
   // the type of what is added is not checked here.
   os_collection&                 _get_refs(void) const;
   void                           _set_refs(void *const value);
   os_collection&                 _get_atts(void) const;
   // Adding an Att goes through a link object, which is why the result is an ADLink rather than
   // nothing.
   ADLink*                        _set_atts(Att *const value);
   void                           _delete_atts(DocAtt *const value);
   Folder*                        _get_home(void) const;
   void                           _set_home(Folder *const value);
   char *                         _get_summary(void) const;
   void                           _set_summary(const char *value);

};
#endif

/************************* class Doc *************************/

#ifndef Doc_def
#define Doc_def

class ADRoleCollection;
class Att;
class DocAtt;
class Att;
class DocCover;
class Folder;
class Folder;

class Doc_version;
class Doc;
void                    _setrel_Doc_cover(Doc *const source, DocCover *const target);
void                    _delrel_Doc_cover(Doc *const source, DocCover *const target);
ADLink *_setrel_DocCover(Doc *const source, Att *const target);
Doc                     *_getsrc_DocCover(DocCover *const link);
Att                     *_gettgt_DocCover(DocCover *const link);
void                    _delrel_DocCover(DocCover *const link);
void                    _setrel_Doc_folder(Doc *const source, Folder *const target);
void                    _setrel_Folder_docs(Folder *const source, Doc *const target);
void                    _delrel_Folder_docs(Folder *const source, Doc *const target);

// The collector side of the document; its own fields are the members kept outside any version.
class Doc : public RVCollectorClass {

private:
   char *                         note;
   // A single link pointer, so a Doc holds at most one cover; _set_cover takes the Att at the far
   // end and returns the new link.
   DocCover*                      cover;
   // One end of the Folder relation; the Folder's docs set is the other end, and the three
   // Folder/Doc functions are friends of both classes.
   Folder*                        folder;

   friend void                    _setrel_Doc_cover(Doc *const source, DocCover *const target);
   friend void                    _delrel_Doc_cover(Doc *const source, DocCover *const target);
   friend ADLink *_setrel_DocCover(Doc *const source, Att *const target);
   friend Doc                     *_getsrc_DocCover(DocCover *const link);
   friend Att                     *_gettgt_DocCover(DocCover *const link);
   friend void                    _delrel_DocCover(DocCover *const link);
   friend void                    _setrel_Doc_folder(Doc *const source, Folder *const target);
   friend void                    _setrel_Folder_docs(Folder *const source, Doc *const target);
   friend void                    _delrel_Folder_docs(Folder *const source, Doc *const target);

protected:
   void                           assign (const char *name, void *value);

public:
   Doc();
   ~Doc();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   // Doc, Att, Folder, DocAtt and DocCover declare this override; Doc_version and DocRev do not.
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   // Unlike Doc_version::_create, takes only the segment, since a Doc has no owner or predecessor.
   static Doc                     *_create(ZACVSegment *seg);
   static const os_set            *get_classExtent();
   static ZACVSegment             *segmentOf(const int pSize=0);

   long                           count(void);

   // Doc declares no title, size, score, pages, tags, blob, refs, atts or home field of its own;
   // those fields sit on Doc_version, whose friendship lets Doc's members reach them.
   char *                         _get_title(void) const;
   void                           _set_title(const char *value);
   char *                         _get_note(void) const;
   void                           _set_note(const char *value);
   long                           _get_size(void) const;
   void                           _set_size(const long value);
   double                        * _get_score(void) const;
   void                           _set_score(const double* value);
   os_collection*                 _get_pages(void) const;
   void                           _set_pages(const long value);
   void                           _delete_pages();
   os_collection*                 _get_tags(void) const;
   void                           _set_tags(const char * value);
   void                           _delete_tags();
   struct ADObject_sequence*            _get_blob(void) const;
   void                           _set_blob(const struct ADObject_sequence *value);
   os_collection&                 _get_refs(void) const;
   void                           _set_refs(void *const value);
   os_collection&                 _get_atts(void) const;
   ADLink*                        _set_atts(Att *const value);
   DocCover*                      _get_cover(void) const;
   ADLink*                        _set_cover(Att *const value);
   Folder*                        _get_folder(void) const;
   void                           _set_folder(Folder *const value);
   Folder*                        _get_home(void) const;
   void                           _set_home(Folder *const value);
   char *                         _get_summary(void) const;
   void                           _set_summary(const char *value);

};
#endif

/************************* class Att *************************/

#ifndef Att_def
#define Att_def

class Doc;
class DocAtt;
class Doc;
class DocCover;

class Att;
void                    _setrel_Att_docs(Att *const source, DocAtt *const target);
void                    _delrel_Att_docs(Att *const source, DocAtt *const target);
ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
Doc                     *_getsrc_DocAtt(DocAtt *const link);
Att                     *_gettgt_DocAtt(DocAtt *const link);
void                    _delrel_DocAtt(DocAtt *const link);
void                    _setrel_Att_covers(Att *const source, DocCover *const target);
void                    _delrel_Att_covers(Att *const source, DocCover *const target);
ADLink *_setrel_DocCover(Doc *const source, Att *const target);
Doc                     *_getsrc_DocCover(DocCover *const link);
Att                     *_gettgt_DocCover(DocCover *const link);
void                    _delrel_DocCover(DocCover *const link);

// Derives from ADObject directly, so it has no version part; each of its two fields is a single
// link pointer.
class Att : public ADObject {

private:
   DocAtt*                        docs;
   DocCover*                      covers;

   friend void                    _setrel_Att_docs(Att *const source, DocAtt *const target);
   friend void                    _delrel_Att_docs(Att *const source, DocAtt *const target);
   friend ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
   friend Doc                     *_getsrc_DocAtt(DocAtt *const link);
   friend Att                     *_gettgt_DocAtt(DocAtt *const link);
   friend void                    _delrel_DocAtt(DocAtt *const link);
   friend void                    _setrel_Att_covers(Att *const source, DocCover *const target);
   friend void                    _delrel_Att_covers(Att *const source, DocCover *const target);
   friend ADLink *_setrel_DocCover(Doc *const source, Att *const target);
   friend Doc                     *_getsrc_DocCover(DocCover *const link);
   friend Att                     *_gettgt_DocCover(DocCover *const link);
   friend void                    _delrel_DocCover(DocCover *const link);

protected:
   void                           assign (const char *name, void *value);

public:
   Att();
   ~Att();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Att                     *_create(ZACVSegment *seg);


   DocAtt*                        _get_docs(void) const;
   // Takes the Doc at the other end of the link and returns the link, mirroring
   // Doc_version::_set_atts from the Att side.
   ADLink*                        _set_docs(Doc *const value);
   DocCover*                      _get_covers(void) const;
   ADLink*                        _set_covers(Doc *const value);

};
#endif

/************************* class Folder *************************/

#ifndef Folder_def
#define Folder_def

class Doc;

class Folder;
void                    _setrel_Folder_docs(Folder *const source, Doc *const target);
void                    _setrel_Doc_folder(Doc *const source, Folder *const target);
void                    _delrel_Folder_docs(Folder *const source, Doc *const target);

// Groups Docs in its docs set; each Doc's folder pointer is the other end of the same relation.
class Folder : public ADObject {

private:
   // Held by value, so _get_docs returns a reference to it, as _get_refs does for Doc_version.
   os_set                         docs;

   friend void                    _setrel_Folder_docs(Folder *const source, Doc *const target);
   friend void                    _setrel_Doc_folder(Doc *const source, Folder *const target);
   friend void                    _delrel_Folder_docs(Folder *const source, Doc *const target);

protected:
   void                           assign (const char *name, void *value);

public:
   Folder();
   ~Folder();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Folder                  *_create(ZACVSegment *seg);


   os_collection&                 _get_docs(void) const;
   void                           _set_docs(Doc *const value);

};
#endif

/************************* class DocAtt *************************/

#ifndef DocAtt_def
#define DocAtt_def

class Doc;
class Att;
class DocAtt;
Doc                     *_getsrc_DocAtt(DocAtt *const link);
Att                     *_gettgt_DocAtt(DocAtt *const link);
void                    _delrel_DocAtt(DocAtt *const link);
ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
void                    _setrel_Doc_atts(Doc *const source, DocAtt *const target);
void                    _setrel_Att_docs(Att *const source, DocAtt *const target);
void                    _delrel_Doc_atts(Doc *const source, DocAtt *const target);
void                    _delrel_Att_docs(Att *const source, DocAtt *const target);

// A link object between a Doc source and an Att target; it declares no data fields of its own.
class DocAtt : public ADLink {

private:

   friend Doc                     *_getsrc_DocAtt(DocAtt *const link);
   friend Att                     *_gettgt_DocAtt(DocAtt *const link);
   friend void                    _delrel_DocAtt(DocAtt *const link);
   friend ADLink *_setrel_DocAtt(Doc *const source, Att *const target);
   friend void                    _setrel_Doc_atts(Doc *const source, DocAtt *const target);
   friend void                    _setrel_Att_docs(Att *const source, DocAtt *const target);
   friend void                    _delrel_Doc_atts(Doc *const source, DocAtt *const target);
   friend void                    _delrel_Att_docs(Att *const source, DocAtt *const target);
   // Private, so only the class and the friend relationship functions can call it.
   void cleanup                   ();
public:
   // Take plain ADObject pointers, so the signature does not check that the source is a Doc or the
   // target an Att; only the callers decide that.
   void                           _set_adSource(ADObject *const value);
   void                           _set_adTarget(ADObject *const value);
   // Static and given both ends, so it can run for a pair of objects without a link object in
   // hand.
   static void                    adRunDeleteConstraints(ADObject *source, ADObject *target);


protected:
   void                           assign (const char *name, void *value);

public:
   DocAtt();
   ~DocAtt();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static DocAtt                  *_create(ZACVSegment *seg);



};
#endif

/************************* class DocCover *************************/

#ifndef DocCover_def
#define DocCover_def

class Doc;
class Att;
class DocCover;
Doc                     *_getsrc_DocCover(DocCover *const link);
Att                     *_gettgt_DocCover(DocCover *const link);
void                    _delrel_DocCover(DocCover *const link);
ADLink *_setrel_DocCover(Doc *const source, Att *const target);
void                    _setrel_Doc_cover(Doc *const source, DocCover *const target);
void                    _setrel_Att_covers(Att *const source, DocCover *const target);
void                    _delrel_Doc_cover(Doc *const source, DocCover *const target);
void                    _delrel_Att_covers(Att *const source, DocCover *const target);

// Same shape as DocAtt, for the single cover relation from a Doc to an Att.
class DocCover : public ADLink {

private:

   friend Doc                     *_getsrc_DocCover(DocCover *const link);
   friend Att                     *_gettgt_DocCover(DocCover *const link);
   friend void                    _delrel_DocCover(DocCover *const link);
   friend ADLink *_setrel_DocCover(Doc *const source, Att *const target);
   friend void                    _setrel_Doc_cover(Doc *const source, DocCover *const target);
   friend void                    _setrel_Att_covers(Att *const source, DocCover *const target);
   friend void                    _delrel_Doc_cover(Doc *const source, DocCover *const target);
   friend void                    _delrel_Att_covers(Att *const source, DocCover *const target);
   void cleanup                   ();
public:
   void                           _set_adSource(ADObject *const value);
   void                           _set_adTarget(ADObject *const value);
   static void                    adRunDeleteConstraints(ADObject *source, ADObject *target);


protected:
   void                           assign (const char *name, void *value);

public:
   DocCover();
   ~DocCover();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static DocCover                *_create(ZACVSegment *seg);



};
#endif

/************************* class DocRev *************************/

#ifndef DocRev_def
#define DocRev_def

class Doc;
// Built like a version, from a Doc and a predecessor, yet it derives from ADObject, not from a
// version base, and carries only a number.
class DocRev : public ADObject {

private:
   unsigned long                  number;

   // Lets Doc's members read and write the private number field.
   friend class                   Doc;

protected:
   void                           assign (const char *name, void *value);

public:
   DocRev(Doc *thisDoc, DocRev *pPredecessor=NULL);
   ~DocRev();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static DocRev                  *_create(ZACVSegment *seg, Doc *thisDoc, DocRev *pPred=NULL);


   long                           _get_number(void) const;
   void                           _set_number(const long value);

};
#endif

#endif
