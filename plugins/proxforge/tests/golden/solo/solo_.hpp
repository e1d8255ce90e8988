#ifndef solo__HPP
#define solo__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in solo.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file solo.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
class Gadget;
class _Gadget;
class ADObject;

// solo header
/**************************************
* Handle class Gadget
**************************************/
class Gadget : public ADObject 
{
public:
   Gadget() : ADObject() {};
   Gadget(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Gadget(Gadget& hPtr) : ADObject(hPtr) {};
   Gadget(_Gadget *ptr) : ADObject((_ADObject *)ptr) {};
    _Gadget* operator->() {return((_Gadget *)p);};
    _Gadget* operator*() {return((_Gadget *)p);};
    _Gadget &operator[](int i) {return((_Gadget&)p[i]);};
};

/**************************************
Class: Gadget : public _ADObject
**************************************/
class _Gadget : public _ADObject
{
public:
   _Gadget(char *vstr, const DSUserObjectName& id);
   virtual ~_Gadget();
   virtual char * whoAmI()  { return "Gadget"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_x( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_x( void );
   /**************************************
   * User-defined methods
   **************************************/
   void reset( );
private:
   INT4              x                     ;  // CB: 0-0x01
protected:
   char changeBits[1];
};

static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
