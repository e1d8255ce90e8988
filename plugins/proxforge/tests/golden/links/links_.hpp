/*
 * Golden header for the links module, one of the models the Generate test writes twice and
 * compares with these files. Owner and Item are ordinary classes deriving from ADObject, and
 * OwnsItem is a link class deriving from ADLink, with Owner as its source and Item as its target.
 * Each end of the link appears as a DSModelCollection field on its class: items on Owner and owner
 * on Item. Each end has a getter for the collection and _getFirst_ and _getNext_ accessors typed
 * to the class at the other end. The link class adds a constructor from source and target, names
 * the attribute at each end, reports its source as controlling, and gets typed source and target
 * accessors in place of attribute fields.
 */
#ifndef links__HPP
#define links__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in links.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file links.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// ADObject is named after Owner, the first class to derive from it, and ADLink after OwnsItem, the
// link class that derives from it.
class Owner;
class _Owner;
class ADObject;
class Item;
class _Item;
class OwnsItem;
class _OwnsItem;
class ADLink;

/**************************************
* Handle class Owner
**************************************/
class Owner : public ADObject 
{
public:
   Owner() : ADObject() {};
   Owner(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Owner(Owner& hPtr) : ADObject(hPtr) {};
   Owner(_Owner *ptr) : ADObject((_ADObject *)ptr) {};
    _Owner* operator->() {return((_Owner *)p);};
    _Owner* operator*() {return((_Owner *)p);};
    _Owner &operator[](int i) {return((_Owner&)p[i]);};
};

/**************************************
Class: Owner : public _ADObject
**************************************/
class _Owner : public _ADObject
{
public:
   _Owner(char *vstr, const DSUserObjectName& id);
   virtual ~_Owner();
   virtual char * whoAmI()  { return "Owner"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_title( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char* _get_title( void );
   // items is read as the whole collection or through _getFirst_items and _getNext_items, both
   // typed Item * since Item is the target of OwnsItem.
   DSModelCollection * _get_items( void );
   Item * _getFirst_items( void );
   Item * _getNext_items( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // The link end items takes a change bit like the plain attribute title: title is member 0 at
   // 0-0x01, and items is member 1 at 0-0x02.
   char*             title                 ;  // CB: 0-0x01
   DSModelCollection items                 ;  // CB: 0-0x02
protected:
   // Two change bits fit one byte.
   char changeBits[1];
};

/**************************************
* Handle class Item
**************************************/
class Item : public ADObject 
{
public:
   Item() : ADObject() {};
   Item(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Item(Item& hPtr) : ADObject(hPtr) {};
   Item(_Item *ptr) : ADObject((_ADObject *)ptr) {};
    _Item* operator->() {return((_Item *)p);};
    _Item* operator*() {return((_Item *)p);};
    _Item &operator[](int i) {return((_Item&)p[i]);};
};

/**************************************
Class: Item : public _ADObject
**************************************/
class _Item : public _ADObject
{
public:
   _Item(char *vstr, const DSUserObjectName& id);
   virtual ~_Item();
   virtual char * whoAmI()  { return "Item"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   DSModelCollection * _get_owner( void );
   // Item's end of the same link returns Owner *, the source class.
   Owner * _getFirst_owner( void );
   Owner * _getNext_owner( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // owner is member 0 of Item and so takes 0-0x01; the numbering restarts in each class.
   DSModelCollection owner                 ;  // CB: 0-0x01
protected:
   char changeBits[1];
};

/**************************************
* Handle class OwnsItem
**************************************/
class OwnsItem : public ADLink 
{
public:
   OwnsItem() : ADLink() {};
   // The handle can also be built from a source and a target pointer, with bCreate defaulting to
   // True as in the string constructor.
   OwnsItem(Owner* src, Item* tgt, int bCreate=True);
   OwnsItem(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   OwnsItem(OwnsItem& hPtr) : ADLink(hPtr) {};
   // The pointer is cast to _ADLink*, the type ADLink's constructor receives.
   OwnsItem(_OwnsItem *ptr) : ADLink((_ADLink *)ptr) {};
    _OwnsItem* operator->() {return((_OwnsItem *)p);};
    _OwnsItem* operator*() {return((_OwnsItem *)p);};
    _OwnsItem &operator[](int i) {return((_OwnsItem&)p[i]);};
};

/**************************************
Class: OwnsItem : public _ADLink
**************************************/
class _OwnsItem : public _ADLink
{
public:
   _OwnsItem(char *vstr, const DSUserObjectName& id);
   virtual ~_OwnsItem();
   virtual char * whoAmI()  { return "OwnsItem"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   // The implementation's source-and-target constructor takes no id, unlike the string form above
   // it.
   _OwnsItem(Owner* src, Item* tgt);
   // The source end is reported as controlling by a constant True.
   int sourceIsControlling() {return(True);};
   // These strings name the collection on each end, items on Owner and owner on Item, matching the
   // fields declared in those classes.
   virtual const char * _get_sourceAttribute() {return( "items");};
   virtual const char * _get_targetAttribute() {return( "owner");};
   /**************************************
   *Generated access methods
   **************************************/
   Owner* _get_source( void );
   void _set_source( Owner* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   Item* _get_target( void );
   void _set_target( Item* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // The remove_ hooks are private virtual members, declared with an explicit void parameter list.
   virtual int remove_source(void );
   virtual int remove_target(void );
};

// As in the other golden headers, objFactory closes the file after the last class.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
