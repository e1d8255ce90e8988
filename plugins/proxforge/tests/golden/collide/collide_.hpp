/*
 * Golden text of the header that generate writes for the collide module. expectGolden compares it
 * whole with the written file, so any change here is a change to what the generator must write. It
 * declares three classes. Each has a handle class deriving from ADObject, which reaches its
 * implementation through the inherited pointer p, and an underscore implementation class deriving
 * from _ADObject, which declares the cache's virtual hooks. None has attributes, so the
 * access-method sections are empty and no changeBits array is declared. WidgetAb and WidgetBB
 * share the class key 690103 in the steps test, yet both are written in full here.
 */
#ifndef collide__HPP
#define collide__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in collide.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file collide.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// Each class is declared with its implementation class, and ADObject only once, after the first
// class that derives from it, so later handles can use the names before their definitions.
class WidgetAb;
class _WidgetAb;
class ADObject;
class Gizmo;
class _Gizmo;
class WidgetBB;
class _WidgetBB;

/**************************************
* Handle class WidgetAb
**************************************/
class WidgetAb : public ADObject 
{
public:
   WidgetAb() : ADObject() {};
   // id defaults to defaultObjID() and bCreate to True only on the handle; the implementation
   // constructor below takes vstr and id without defaults.
   WidgetAb(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   WidgetAb(WidgetAb& hPtr) : ADObject(hPtr) {};
   // The handles only pass on to ADObject, and this one casts to _ADObject* because that is what
   // ADObject's constructor receives.
   WidgetAb(_WidgetAb *ptr) : ADObject((_ADObject *)ptr) {};
    // p is inherited, not declared here; these operators cast it back to _WidgetAb so that calls
    // through the handle reach this class's implementation.
    _WidgetAb* operator->() {return((_WidgetAb *)p);};
    _WidgetAb* operator*() {return((_WidgetAb *)p);};
    _WidgetAb &operator[](int i) {return((_WidgetAb&)p[i]);};
};

/**************************************
Class: WidgetAb : public _ADObject
**************************************/
class _WidgetAb : public _ADObject
{
public:
   _WidgetAb(char *vstr, const DSUserObjectName& id);
   virtual ~_WidgetAb();
   // whoAmI returns the class name as a literal, the same text the handle and the banner carry.
   virtual char * whoAmI()  { return "WidgetAb"; };
   // attrName defaults to NULL here, and setChangeBit's setFunc defaults to SET_CHANGE_FLAG; the
   // same pair appears in every implementation class.
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   // attributeTable is the one table hook not declared virtual, while nextAttributeTable takes the
   // table to continue from.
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

/**************************************
* Handle class Gizmo
**************************************/
class Gizmo : public ADObject 
{
public:
   Gizmo() : ADObject() {};
   Gizmo(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Gizmo(Gizmo& hPtr) : ADObject(hPtr) {};
   Gizmo(_Gizmo *ptr) : ADObject((_ADObject *)ptr) {};
    _Gizmo* operator->() {return((_Gizmo *)p);};
    _Gizmo* operator*() {return((_Gizmo *)p);};
    _Gizmo &operator[](int i) {return((_Gizmo&)p[i]);};
};

/**************************************
Class: Gizmo : public _ADObject
**************************************/
class _Gizmo : public _ADObject
{
public:
   _Gizmo(char *vstr, const DSUserObjectName& id);
   virtual ~_Gizmo();
   virtual char * whoAmI()  { return "Gizmo"; };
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

/**************************************
* Handle class WidgetBB
**************************************/
class WidgetBB : public ADObject 
{
public:
   WidgetBB() : ADObject() {};
   WidgetBB(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   WidgetBB(WidgetBB& hPtr) : ADObject(hPtr) {};
   WidgetBB(_WidgetBB *ptr) : ADObject((_ADObject *)ptr) {};
    _WidgetBB* operator->() {return((_WidgetBB *)p);};
    _WidgetBB* operator*() {return((_WidgetBB *)p);};
    _WidgetBB &operator[](int i) {return((_WidgetBB&)p[i]);};
};

/**************************************
Class: WidgetBB : public _ADObject
**************************************/
class _WidgetBB : public _ADObject
{
public:
   _WidgetBB(char *vstr, const DSUserObjectName& id);
   virtual ~_WidgetBB();
   virtual char * whoAmI()  { return "WidgetBB"; };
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

// objFactory is declared static in a header, so each file that includes it gets its own internal
// declaration. It takes a class name, vstr and id, returns an ADObject pointer, and is written
// once after all classes.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
