/*
 * Declares persistent Owner, Part, Tool and Comp classes, the ADLink classes OwnerPart and
 * OwnerComp, and the free relation functions that read and change their private pointer fields.
 * Owner is the shared end. It holds a list of parts, one spare Part, and sets of tools, comps and
 * peers. Part, Tool and Comp each hold a single back pointer. Parts and comps go through a link
 * object, while spare, tools and peers join the objects directly. The _setrel_, _delrel_, _getsrc_
 * and _gettgt_ functions are friends of every class they touch, and each class also offers
 * _get_/_set_ accessors, name-keyed get/set and a static _create that takes a ZACVSegment.
 */
#ifndef LINKS___HPP
#define LINKS___HPP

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
*  See source file links.idl
*
**************************************************************************/

#include "zalcore.hpp"
// Only a pointer to ADRelAttributeData is needed, as the return type of every class's static
// getRelAttributeData, so an incomplete type is enough.
class ADRelAttributeData;

// Every later OwnerPartImpl token becomes OwnerPart, so the class defined further down is really
// OwnerPart, the type the free functions take. Its constructor OwnerPartImpl() becomes
// OwnerPart(), and _create returns OwnerPart*. The guard name OwnerPartImpl_def is a different
// token and is left alone.
#define OwnerPartImpl OwnerPart
// After the macro this declares OwnerPart, letting Owner's block use OwnerPart pointers before the
// link class is defined.
class OwnerPartImpl;



/************************* class Owner *************************/

#ifndef Owner_def
#define Owner_def

// Each class block repeats the declarations it needs so it still compiles if other blocks are
// skipped by their own _def guards; a repeated declaration such as Part's has no effect.
class Part;
class OwnerPart;
class Part;
class Tool;
class Comp;
class OwnerComp;
class Owner;

class Owner;
// These functions are declared at namespace scope before the class, so the friend declarations
// below refer to these same functions and ::-qualified calls can find them.
void                    _setrel_Owner_parts(Owner *const source, OwnerPart *const target);
void                    _delrel_Owner_parts(Owner *const source, OwnerPart *const target);
// The OwnerPart relation is handled as an object: _setrel_ returns the ADLink* joining an Owner
// and a Part, _getsrc_ and _gettgt_ read its two ends back, and _delrel_ needs only the link.
ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
Part                    *_gettgt_OwnerPart(OwnerPart *const link);
void                    _delrel_OwnerPart(OwnerPart *const link);
void                    _setrel_Owner_spare(Owner *const source, Part *const target);
void                    _setrel_Part_spareOf(Part *const source, Owner *const target);
void                    _setrel_Owner_tools(Owner *const source, Tool *const target);
void                    _setrel_Tool_owner(Tool *const source, Owner *const target);
void                    _delrel_Owner_tools(Owner *const source, Tool *const target);
void                    _setrel_Owner_comps(Owner *const source, OwnerComp *const target);
void                    _delrel_Owner_comps(Owner *const source, OwnerComp *const target);
ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
void                    _delrel_OwnerComp(OwnerComp *const link);
// peers relates Owner to Owner, so source and target share one type.
void                    _setrel_Owner_peers(Owner *const source, Owner *const target);
void                    _delrel_Owner_peers(Owner *const source, Owner *const target);

// Owner takes part in all five relations and stores its side of each in a private field reached
// through the friend functions and its own accessors.
class Owner : public ADObject {

private:
   // parts is an os_list, which keeps order and allows repeats, unlike the os_set fields below.
   // The function that feeds it, _setrel_Owner_parts, takes OwnerPart links rather than Part
   // objects.
   os_list                        parts;
   // A single Part pointer, paired by the functions _setrel_Owner_spare and _setrel_Part_spareOf
   // with Part::spareOf.
   Part*                          spare;
   // tools and peers are fed Tool and Owner objects directly, while comps, like parts, is fed
   // OwnerComp links.
   os_set                         tools;
   os_set                         comps;
   os_set                         peers;

   friend void                    _setrel_Owner_parts(Owner *const source, OwnerPart *const target);
   friend void                    _delrel_Owner_parts(Owner *const source, OwnerPart *const target);
   friend ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
   friend Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
   friend Part                    *_gettgt_OwnerPart(OwnerPart *const link);
   friend void                    _delrel_OwnerPart(OwnerPart *const link);
   friend void                    _setrel_Owner_spare(Owner *const source, Part *const target);
   friend void                    _setrel_Part_spareOf(Part *const source, Owner *const target);
   friend void                    _setrel_Owner_tools(Owner *const source, Tool *const target);
   friend void                    _setrel_Tool_owner(Tool *const source, Owner *const target);
   friend void                    _delrel_Owner_tools(Owner *const source, Tool *const target);
   friend void                    _setrel_Owner_comps(Owner *const source, OwnerComp *const target);
   friend void                    _delrel_Owner_comps(Owner *const source, OwnerComp *const target);
   friend ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
   friend Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
   friend Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
   friend void                    _delrel_OwnerComp(OwnerComp *const link);
   friend void                    _setrel_Owner_peers(Owner *const source, Owner *const target);
   friend void                    _setrel_Owner_peers(Owner *const source, Owner *const target);
   friend void                    _delrel_Owner_peers(Owner *const source, Owner *const target);
   friend void                    _delrel_Owner_peers(Owner *const source, Owner *const target);

protected:
   // Protected, name-keyed store used alongside the public set.
   void                           assign (const char *name, void *value);

public:
   Owner();
   ~Owner();

   // Attributes are read and written by name through void*, so the caller must know each
   // attribute's real type to cast the value.
   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   // Hooks run when an object is created and when a named attribute changes; the update hook
   // receives the attribute's name.
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   // Static lookup keyed by the name of a relation attribute.
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   // Objects are made in the given segment through this factory rather than by a bare constructor
   // call.
   static Owner                   *_create(ZACVSegment *seg);


   // Returns the collection by reference, so a caller sees later changes to it.
   os_collection&                 _get_parts(void) const;
   // Takes a Part, not an OwnerPart, and returns an ADLink*, the same shape as _setrel_OwnerPart.
   ADLink*                        _set_parts(Part *const value);
   Part*                          _get_spare(void) const;
   // Single-valued, unlike _set_parts, and returns nothing because no link object is involved.
   void                           _set_spare(Part *const value);
   os_collection&                 _get_tools(void) const;
   // Returns void, since tools join Owner and Tool without a link object.
   void                           _set_tools(Tool *const value);
   os_collection&                 _get_comps(void) const;
   // Works like _set_parts: takes the far end, a Comp, and returns an ADLink*.
   ADLink*                        _set_comps(Comp *const value);
   os_collection&                 _get_peers(void) const;
   void                           _set_peers(Owner *const value);

};
#endif

/************************* class Part *************************/

#ifndef Part_def
#define Part_def

class Owner;
class OwnerPart;
class Owner;

class Part;
void                    _setrel_Part_owner(Part *const source, OwnerPart *const target);
void                    _delrel_Part_owner(Part *const source, OwnerPart *const target);
ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
Part                    *_gettgt_OwnerPart(OwnerPart *const link);
void                    _delrel_OwnerPart(OwnerPart *const link);
void                    _setrel_Part_spareOf(Part *const source, Owner *const target);
void                    _setrel_Owner_spare(Owner *const source, Part *const target);

// Part is the only class here derived from ADViewRoot, and the only one with a static extent,
// segment choice and OID lookup.
class Part : public ADViewRoot {

private:
   unsigned long                  id;
   // Stored as a char pointer, while _set_name accepts a const char pointer.
   char *                         name;
   // Points at the OwnerPart link, not at the Owner; reaching the Owner takes _getsrc_OwnerPart on
   // this link.
   OwnerPart*                     owner;
   // Back pointer for Owner::spare.
   Owner*                         spareOf;

   friend void                    _setrel_Part_owner(Part *const source, OwnerPart *const target);
   friend void                    _delrel_Part_owner(Part *const source, OwnerPart *const target);
   friend ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
   friend Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
   friend Part                    *_gettgt_OwnerPart(OwnerPart *const link);
   friend void                    _delrel_OwnerPart(OwnerPart *const link);
   friend void                    _setrel_Part_spareOf(Part *const source, Owner *const target);
   friend void                    _setrel_Owner_spare(Owner *const source, Part *const target);
   // The :: prefix makes this call the namespace-scope free function, which is why
   // _setrel_Part_spareOf is declared before the class.
   virtual void                   _setrel_spareOf(Owner *const target)
     {::_setrel_Part_spareOf((Part*)this, target);}
   virtual void                   _setrel_spare(Part *const target)
     {::_setrel_Owner_spare((Owner*)this, target);}

protected:
   void                           assign (const char *name, void *value);

public:
   Part();
   ~Part();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Part                    *_create(ZACVSegment *seg);
   // Static, returning a read-only os_set pointer.
   static const os_set            *get_classExtent();
   // pSize defaults to 0, so callers may omit it.
   static ZACVSegment             *segmentOf(const int pSize=0);
   // Virtual, so a derived class can override how the value is set.
   virtual void                   _set_oid1(const unsigned long value);
   // Two overloads take an OIDstruct or an OIDtype pointer.
   static Part                    *getById(const OIDstruct *id);
   static Part                    *getById(const OIDtype *id);


   long                           _get_id(void) const;
   void                           _set_id(const long value);
   char *                         _get_name(void) const;
   void                           _set_name(const char *value);
   OwnerPart*                     _get_owner(void) const;
   // Takes an Owner and returns an ADLink*, while _get_owner returns the OwnerPart link. The
   // setter and getter therefore deal in different types.
   ADLink*                        _set_owner(Owner *const value);
   Owner*                         _get_spareOf(void) const;
   void                           _set_spareOf(Owner *const value);

};
#endif

/************************* class Tool *************************/

#ifndef Tool_def
#define Tool_def

class Owner;

class Tool;
void                    _setrel_Tool_owner(Tool *const source, Owner *const target);
void                    _setrel_Owner_tools(Owner *const source, Tool *const target);
void                    _delrel_Owner_tools(Owner *const source, Tool *const target);

// Tool reaches its Owner through a plain pointer with no link class, so its side of the relation
// carries no data of its own.
class Tool : public ADObject {

private:
   // Back pointer for Owner::tools; one Owner may list many Tools in its os_set.
   Owner*                         owner;

   friend void                    _setrel_Tool_owner(Tool *const source, Owner *const target);
   friend void                    _setrel_Owner_tools(Owner *const source, Tool *const target);
   friend void                    _delrel_Owner_tools(Owner *const source, Tool *const target);
   // Forwards to the namespace-scope function through ::, which needs the declaration at 211.
   virtual void                   _setrel_owner(Owner *const target)
     {::_setrel_Tool_owner((Tool*)this, target);}
   virtual void                   _setrel_tools(Tool *const target)
     {::_setrel_Owner_tools((Owner*)this, target);}
   virtual void                   _delrel_tools(Tool *const target)
     {::_delrel_Owner_tools((Owner*)this, target);}

protected:
   void                           assign (const char *name, void *value);

public:
   Tool();
   ~Tool();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Tool                    *_create(ZACVSegment *seg);


   // Plain Owner pointer in both directions, unlike Comp and Part whose owner accessors differ in
   // type.
   Owner*                         _get_owner(void) const;
   void                           _set_owner(Owner *const value);

};
#endif

/************************* class Comp *************************/

#ifndef Comp_def
#define Comp_def

class Owner;
class OwnerComp;

class Comp;
void                    _setrel_Comp_owner(Comp *const source, OwnerComp *const target);
void                    _delrel_Comp_owner(Comp *const source, OwnerComp *const target);
ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
void                    _delrel_OwnerComp(OwnerComp *const link);

// Comp follows the same link pattern as Part's owner relation, through OwnerComp, but derives from
// ADObject and has no extent or OID lookup.
class Comp : public ADObject {

private:
   // Points at the OwnerComp link; _getsrc_OwnerComp on it yields the Owner.
   OwnerComp*                     owner;

   friend void                    _setrel_Comp_owner(Comp *const source, OwnerComp *const target);
   friend void                    _delrel_Comp_owner(Comp *const source, OwnerComp *const target);
   friend ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
   friend Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
   friend Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
   friend void                    _delrel_OwnerComp(OwnerComp *const link);

protected:
   void                           assign (const char *name, void *value);

public:
   Comp();
   ~Comp();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Comp                    *_create(ZACVSegment *seg);


   // The getter returns the link, and the setter takes the Owner and returns an ADLink*.
   OwnerComp*                     _get_owner(void) const;
   ADLink*                        _set_owner(Owner *const value);

};
#endif

/************************* class OwnerPartImpl *************************/

#ifndef OwnerPartImpl_def
#define OwnerPartImpl_def

class Owner;
class Part;
class OwnerPartImpl;
Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
Part                    *_gettgt_OwnerPart(OwnerPart *const link);
void                    _delrel_OwnerPart(OwnerPart *const link);
ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
void                    _setrel_Owner_parts(Owner *const source, OwnerPart *const target);
void                    _setrel_Part_owner(Part *const source, OwnerPart *const target);
void                    _delrel_Owner_parts(Owner *const source, OwnerPart *const target);
void                    _delrel_Part_owner(Part *const source, OwnerPart *const target);

// Declares no data fields of its own. Its two ends are set through ADLink's source and target, and
// only the friend functions and its own members touch its private part.
class OwnerPartImpl : public ADLink {

private:

   friend Owner                   *_getsrc_OwnerPart(OwnerPart *const link);
   friend Part                    *_gettgt_OwnerPart(OwnerPart *const link);
   friend void                    _delrel_OwnerPart(OwnerPart *const link);
   friend ADLink *_setrel_OwnerPart(Owner *const source, Part *const target);
   friend void                    _setrel_Owner_parts(Owner *const source, OwnerPart *const target);
   friend void                    _setrel_Part_owner(Part *const source, OwnerPart *const target);
   friend void                    _delrel_Owner_parts(Owner *const source, OwnerPart *const target);
   friend void                    _delrel_Part_owner(Part *const source, OwnerPart *const target);
   // Private, so it is reachable only from members and the friend relation functions.
   void cleanup                   ();
public:
   // Takes a plain ADObject pointer, so the compiler accepts any ADObject type for either end.
   void                           _set_adSource(ADObject *const value);
   void                           _set_adTarget(ADObject *const value);
   // Static and given both ends, so it can run without a link object being passed.
   static void                    adRunDeleteConstraints(ADObject *source, ADObject *target);


protected:
   void                           assign (const char *name, void *value);

public:
   OwnerPartImpl();
   ~OwnerPartImpl();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   // Because of the macro, this factory returns an OwnerPart pointer.
   static OwnerPartImpl           *_create(ZACVSegment *seg);



};
#endif

/************************* class OwnerComp *************************/

#ifndef OwnerComp_def
#define OwnerComp_def

class Owner;
class Comp;
class OwnerComp;
Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
void                    _delrel_OwnerComp(OwnerComp *const link);
ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
void                    _setrel_Owner_comps(Owner *const source, OwnerComp *const target);
void                    _setrel_Comp_owner(Comp *const source, OwnerComp *const target);
void                    _delrel_Owner_comps(Owner *const source, OwnerComp *const target);
void                    _delrel_Comp_owner(Comp *const source, OwnerComp *const target);

// Same shape as OwnerPart, joining Owner to Comp, but declared under its own name with no macro.
class OwnerComp : public ADLink {

private:

   friend Owner                   *_getsrc_OwnerComp(OwnerComp *const link);
   friend Comp                    *_gettgt_OwnerComp(OwnerComp *const link);
   friend void                    _delrel_OwnerComp(OwnerComp *const link);
   friend ADLink *_setrel_OwnerComp(Owner *const source, Comp *const target);
   friend void                    _setrel_Owner_comps(Owner *const source, OwnerComp *const target);
   friend void                    _setrel_Comp_owner(Comp *const source, OwnerComp *const target);
   friend void                    _delrel_Owner_comps(Owner *const source, OwnerComp *const target);
   friend void                    _delrel_Comp_owner(Comp *const source, OwnerComp *const target);
   void cleanup                   ();
public:
   // Accepts any ADObject for either end, as in OwnerPart.
   void                           _set_adSource(ADObject *const value);
   void                           _set_adTarget(ADObject *const value);
   static void                    adRunDeleteConstraints(ADObject *source, ADObject *target);


protected:
   void                           assign (const char *name, void *value);

public:
   OwnerComp();
   ~OwnerComp();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   // Factory that places a new link in the given segment.
   static OwnerComp               *_create(ZACVSegment *seg);



};
#endif

#endif
