/*
 * Declares the handle class Worker and its body class _Worker for the methods model. Worker
 * derives from ADObject and adds no state: it forwards to the body by casting the pointer p that
 * it inherits. _Worker derives from _ADObject, overrides its reflective hooks (whoAmI, change
 * flags, attribute tables, isKindOf) and declares the user methods. Of these, send, fetch and
 * secret each come both with and without a leading DSRequest*.
 */
#ifndef methods__HPP
#define methods__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in methods.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file methods.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// These forward declarations let the handle and body classes name each other before either is
// defined.
class Worker;
class _Worker;
class ADObject;

/**************************************
* Handle class Worker
**************************************/
class Worker : public ADObject 
{
public:
   Worker() : ADObject() {};
   Worker(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Worker(Worker& hPtr) : ADObject(hPtr) {};
   Worker(_Worker *ptr) : ADObject((_ADObject *)ptr) {};
    // Each operator casts the inherited p with a C-style cast and no runtime check, so the result
    // is meaningful only when the handle was built from a _Worker. operator[] indexes p by its own
    // pointee type before the cast.
    _Worker* operator->() {return((_Worker *)p);};
    _Worker* operator*() {return((_Worker *)p);};
    _Worker &operator[](int i) {return((_Worker&)p[i]);};
};

/**************************************
Class: Worker : public _ADObject
**************************************/
class _Worker : public _ADObject
{
public:
   _Worker(char *vstr, const DSUserObjectName& id);
   virtual ~_Worker();
   void cleanup(void);
   virtual char * whoAmI()  { return "Worker"; };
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
   void start( long count,char * name);
   // check is the only virtual user method here, so it is the only one a subclass body can
   // override through dispatch.
   virtual int check( int* flag);
   // make is static, so it runs without a body object and has no this to read attributes from.
   static long make( );
   void send( DSRequest* req,long code);
   void send( long code);
   char * fetch( DSRequest* req);
   char * fetch( );
   DSModelCollection& list( );
   void setup( );
   void teardown( );
   void guard( long& total);
   void both( );
private:
   // Both secret overloads are private, so only _Worker's own members can call them.
   void secret( DSRequest* req);
   void secret( );
};

// Because objFactory is declared static in a header, each source file that includes it gets its
// own internal-linkage declaration and needs a definition in that same file if it calls it.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
