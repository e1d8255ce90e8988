/*
 * Golden header for the kinds module. Sample carries attributes of many kinds, and Leaf derives
 * from Sample, so Leaf's handle and implementation take Sample and _Sample as bases instead of
 * ADObject and _ADObject. The declared types are member types of the type table, such as INT4,
 * uINT2, char*, int, DSBulkData, RSCollection and DSModelCollection, next to the model's own
 * typedef Money. Every attribute gets a _get_ accessor and most also get a _set_ whose setFunc
 * defaults to SET_CHANGE_FLAG; tags, members, size, numbers and variants get only the getter. Each
 * field is followed by its change bit, and changeBits is sized to hold them all.
 */
#ifndef kinds__HPP
#define kinds__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in kinds.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file kinds.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// Leaf's parent is this module's Sample, so Sample is declared before it, and ADObject is named
// once, after Sample, which derives from it.
class Sample;
class _Sample;
class ADObject;
class Leaf;
class _Leaf;

// Money is the model's own type, defined before any class so that the worth accessors and field
// can use it.
typedef double Money;
/**************************************
* Handle class Sample
**************************************/
class Sample : public ADObject 
{
public:
   Sample() : ADObject() {};
   Sample(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Sample(Sample& hPtr) : ADObject(hPtr) {};
   Sample(_Sample *ptr) : ADObject((_ADObject *)ptr) {};
    _Sample* operator->() {return((_Sample *)p);};
    _Sample* operator*() {return((_Sample *)p);};
    _Sample &operator[](int i) {return((_Sample&)p[i]);};
};

/**************************************
Class: Sample : public _ADObject
**************************************/
class _Sample : public _ADObject
{
public:
   _Sample(char *vstr, const DSUserObjectName& id);
   virtual ~_Sample();
   virtual char * whoAmI()  { return "Sample"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_count( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_count( void );
   void _set_label( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char* _get_label( void );
   // ratio and blob are stored by value, but their accessors take and return a pointer, while
   // worth is stored as Money * and uses that same pointer type throughout.
   void _set_ratio( double *value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   double * _get_ratio( void );
   void _set_blob( DSBulkData *value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   DSBulkData * _get_blob( void );
   void _set_flag( int value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   int _get_flag( void );
   void _set_letter( char value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char _get_letter( void );
   // tags, numbers and variants are stored as collection objects and read through a pointer to
   // them; members is already stored as a pointer, and its getter returns it as is.
   RSCollection * _get_tags( void );
   DSModelCollection* _get_members( void );
   uINT2 _get_size( void );
   void _set_adName( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char* _get_adName( void );
   // shared is a static field below, yet its accessors are ordinary members and it keeps its own
   // change bit.
   void _set_shared( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_shared( void );
   void _set_custom( int value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   int _get_custom( void );
   // derived has accessors but no field. Its bodies in kinds.cpp only set and clear changeBits[1]
   // 0x10 and notify, leaving the stored value as a commented example.
   void _set_derived( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_derived( void );
   void _set_worth( Money * value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   Money * _get_worth( void );
   RSCollection * _get_numbers( void );
   DSModelCollection * _get_variants( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // The CB comment gives the byte and mask of the field's change bit: member n sits in
   // changeBits[n/8] at 1<<(n%8). So count, member 0, is 0-0x01, and size, member 8, is 1-0x01.
   INT4              count                 ;  // CB: 0-0x01
   char*             label                 ;  // CB: 0-0x02
   double            ratio                 ;  // CB: 0-0x04
   DSBulkData        blob                  ;  // CB: 0-0x08
   int               flag                  ;  // CB: 0-0x10
   char              letter                ;  // CB: 0-0x20
   RSCollection      tags                  ;  // CB: 0-0x40
   DSModelCollection* members               ;  // CB: 0-0x80
   uINT2             size                  ;  // CB: 1-0x01
   char*             adName                ;  // CB: 1-0x02
   static INT4              shared                ;  // CB: 1-0x04
   int               custom                ;  // CB: 1-0x08
   // Bit 1-0x10 is skipped between custom and worth because derived, member 12, holds it without a
   // field.
   Money *           worth                 ;  // CB: 1-0x20
   RSCollection      numbers               ;  // CB: 1-0x40
   DSModelCollection variants              ;  // CB: 1-0x80
protected:
   // Sixteen members, counting derived, need 16 bits and so two bytes, while Owner in links needs
   // two bits and one byte. The array is protected, so _Leaf reaches the one in _Sample.
   char changeBits[2];
};

/**************************************
* Handle class Leaf
**************************************/
class Leaf : public Sample 
{
public:
   Leaf() : Sample() {};
   Leaf(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Leaf(Leaf& hPtr) : Sample(hPtr) {};
   // The implementation pointer is cast to _Sample*, the type Sample's constructor receives.
   Leaf(_Leaf *ptr) : Sample((_Sample *)ptr) {};
    _Leaf* operator->() {return((_Leaf *)p);};
    _Leaf* operator*() {return((_Leaf *)p);};
    _Leaf &operator[](int i) {return((_Leaf&)p[i]);};
};

/**************************************
Class: Leaf : public _Sample
**************************************/
class _Leaf : public _Sample
{
public:
   // _Leaf adds no attributes, so it declares neither accessors nor a changeBits array of its own.
   _Leaf(char *vstr, const DSUserObjectName& id);
   virtual ~_Leaf();
   virtual char * whoAmI()  { return "Leaf"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   /**************************************
   * User-defined methods
   **************************************/
private:
};

// objFactory again closes the header, after the last class.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
