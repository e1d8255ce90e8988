/*
 * Declares the two base classes of the rvbase model. RVPart is an ADObject with two string
 * attributes. ADLink is the handle and body pair from which the relationship classes derive.
 * _ADLink holds its two ends as ADObject handles, source and target, with get and set accessors.
 * It also exposes _get_sourceAttribute and _get_targetAttribute as virtual hooks that return an
 * empty name here; derived link bodies replace them with the attribute names on their end objects.
 */
#ifndef rvbase__HPP
#define rvbase__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in rvbase.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file rvbase.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// These forward declarations let each handle and its body name one another before either is
// defined.
class RVPart;
class _RVPart;
class ADObject;
class ADLink;
class _ADLink;

/**************************************
* Handle class RVPart
**************************************/
class RVPart : public ADObject 
{
public:
   RVPart() : ADObject() {};
   RVPart(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   RVPart(RVPart& hPtr) : ADObject(hPtr) {};
   RVPart(_RVPart *ptr) : ADObject((_ADObject *)ptr) {};
    // These operators cast the inherited p to _RVPart with no runtime check, so they assume the
    // handle came from an _RVPart.
    _RVPart* operator->() {return((_RVPart *)p);};
    _RVPart* operator*() {return((_RVPart *)p);};
    _RVPart &operator[](int i) {return((_RVPart&)p[i]);};
};

/**************************************
Class: RVPart : public _ADObject
**************************************/
class _RVPart : public _ADObject
{
public:
   _RVPart(char *vstr, const DSUserObjectName& id);
   virtual ~_RVPart();
   virtual char * whoAmI()  { return "RVPart"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_adName( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   // The getters return the stored char* directly. The setters default setFunc to SET_CHANGE_FLAG.
   char* _get_adName( void );
   void _set_component( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char* _get_component( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // adName and component are private, so they change only through the setters, which take the
   // omSetProcessing mode. Their CB notes give masks 0x01 and 0x02 under 0, within the one-byte
   // changeBits below.
   char*             adName                ;  // CB: 0-0x01
   char*             component             ;  // CB: 0-0x02
protected:
   char changeBits[1];
};

/**************************************
* Handle class ADLink
**************************************/
class ADLink : public ADObject 
{
public:
   ADLink() : ADObject() {};
   // The end objects are typed as plain ADObject*, so any object class can sit at either end of a
   // base link.
   ADLink(ADObject* src, ADObject* tgt, int bCreate=True);
   ADLink(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   ADLink(ADLink& hPtr) : ADObject(hPtr) {};
   ADLink(_ADLink *ptr) : ADObject((_ADObject *)ptr) {};
    _ADLink* operator->() {return((_ADLink *)p);};
    _ADLink* operator*() {return((_ADLink *)p);};
    _ADLink &operator[](int i) {return((_ADLink&)p[i]);};
};

/**************************************
Class: ADLink : public _ADObject
**************************************/
class _ADLink : public _ADObject
{
public:
   _ADLink(char *vstr, const DSUserObjectName& id);
   virtual ~_ADLink();
   virtual char * whoAmI()  { return "ADLink"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   // This body constructor takes the two end objects instead of a name string and id.
   _ADLink(ADObject* src, ADObject* tgt);
   // Both hooks return an empty string in the base. The derived bodies in the ordered model
   // override them with "links" and "backs".
   virtual const char * _get_sourceAttribute() {return( "");};
   virtual const char * _get_targetAttribute() {return( "");};
   /**************************************
   *Generated access methods
   **************************************/
   ADObject* _get_source( void );
   void _set_source( ADObject* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   ADObject* _get_target( void );
   void _set_target( ADObject* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   // markDeleted is virtual and takes a log collection. Logging defaults on through bLog=TRUE.
   virtual void markDeleted(DSModelCollection *pLog, int bLog=TRUE);
   /**************************************
   * User-defined methods
   **************************************/
protected:
   // The ends are protected ADObject handles held by value, so derived link bodies can read them
   // directly. Outside code goes through _get_source, _set_source, _get_target and _set_target.
   ADObject source;    // CB: 0-0x01 
   ADObject target;    // CB: 0-0x02 
private:
   // These are private virtual hooks that derived link bodies override, while outside callers
   // cannot invoke them.
   virtual int remove_source(void );
   virtual int remove_target(void );
};

static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
