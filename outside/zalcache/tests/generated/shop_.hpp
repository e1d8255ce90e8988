/*
 * Declares the cached classes of the shop model as pairs: a handle (Customer, Order,
 * CustomerOrder) that holds the body pointer p from its base and hands it out through -> and *,
 * and a body (_Customer, _Order, _CustomerOrder) that holds the attribute values. Callers reach
 * the attributes through the generated _get_ and _set_ methods on the body. Each setter takes an
 * omSetProcessing mode, and most default to SET_CHANGE_FLAG. The body keeps a changeBits array,
 * read and set by attribute name through getChangeFlag and setChangeBit. CustomerOrder is a link
 * with a Customer as its source and an Order as its target. Its two ends are named by the Customer
 * member orders and the Order member customer.
 */
#ifndef shop__HPP
#define shop__HPP
/**************************************************************************
*
*  Cache classes of a model
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in shop.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file shop.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// Declared ahead so that the handles, bodies and link can name one another before their
// definitions, for example Customer returning Order* and Order returning Customer*.
class Customer;
class _Customer;
class RVPart;
class Order;
class _Order;
class ADObject;
class CustomerOrder;
class _CustomerOrder;
class ADLink;

// A plain long, used only for Customer's total.
typedef long Money;
/**************************************
* Handle class Customer
**************************************/
class Customer : public RVPart 
{
public:
   Customer() : RVPart() {};
   // vstr is the version string, and id defaults to a fresh object id from defaultObjID(); bCreate
   // is an int flag passed as True or False.
   Customer(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   // Copying a handle copies the base handle, so both handles point at the same body p.
   Customer(Customer& hPtr) : RVPart(hPtr) {};
   // The body pointer is cast to the base body type so that the base handle constructor can hold
   // it in p.
   Customer(_Customer *ptr) : RVPart((_RVPart *)ptr) {};
    // The handle stores p as a base body pointer and casts it back here, so handle->_get_age()
    // reaches the _Customer members.
    _Customer* operator->() {return((_Customer *)p);};
    // Returns the body pointer itself, not a reference to the body.
    _Customer* operator*() {return((_Customer *)p);};
    _Customer &operator[](int i) {return((_Customer&)p[i]);};
};

/**************************************
Class: Customer : public _RVPart
**************************************/
class _Customer : public _RVPart
{
public:
   // The body constructor takes a version string and an id, with no defaults and no create flag.
   _Customer(char *vstr, const DSUserObjectName& id);
   virtual ~_Customer();
   // Returns a fixed class name; a caller holding only a base body pointer can use it to tell the
   // concrete class.
   virtual char * whoAmI()  { return "Customer"; };
   // With the default NULL name the call is not tied to one attribute.
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   // Takes the same omSetProcessing mode as the setters, so a caller can pass a setter's mode
   // straight on.
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_name( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   // The getters return the stored value or a pointer, while the setters take a value and a mode.
   char* _get_name( void );
   void _set_age( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_age( void );
   // score is kept as a double by value, but it is set and read through a pointer to double.
   void _set_score( double *value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   double * _get_score( void );
   // flags has a getter but no generated setter.
   uINT4 _get_flags( void );
   void _set_photo( DSBulkData *value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   DSBulkData * _get_photo( void );
   // tags and orders are collections, so they have only getters, and orders also has a first/next
   // walk through _getFirst_orders and _getNext_orders.
   RSCollection * _get_tags( void );
   void _set_note( char* value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   char* _get_note( void );
   void _set_total( Money value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   Money _get_total( void );
   DSModelCollection * _get_orders( void );
   Order * _getFirst_orders( void );
   Order * _getNext_orders( void );
   /**************************************
   * User-defined methods
   **************************************/
   virtual void place( DSRequest* req,int count,char * why);
   virtual void place( int count,char * why);
   void init( );
private:
   int check( );
   // Each CB comment gives a byte index into changeBits and a bit mask within that byte; for
   // example orders is byte 1, bit 0x01.
   char*             name                  ;  // CB: 0-0x01
   INT4              age                   ;  // CB: 0-0x02
   double            score                 ;  // CB: 0-0x04
   uINT4             flags                 ;  // CB: 0-0x08
   DSBulkData        photo                 ;  // CB: 0-0x10
   RSCollection      tags                  ;  // CB: 0-0x20
   Money             total                 ;  // CB: 0-0x80
   DSModelCollection orders                ;  // CB: 1-0x01
protected:
   // Two bytes, because orders is placed in byte 1; all the other members are in byte 0.
   char changeBits[2];
};

/**************************************
* Handle class Order
**************************************/
class Order : public ADObject 
{
public:
   Order() : ADObject() {};
   // Built the same way as the Customer handle: a version string, an id that defaults to a new
   // one, and a create flag.
   Order(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Order(Order& hPtr) : ADObject(hPtr) {};
   Order(_Order *ptr) : ADObject((_ADObject *)ptr) {};
    _Order* operator->() {return((_Order *)p);};
    _Order* operator*() {return((_Order *)p);};
    _Order &operator[](int i) {return((_Order&)p[i]);};
};

/**************************************
Class: Order : public _ADObject
**************************************/
class _Order : public _ADObject
{
public:
   _Order(char *vstr, const DSUserObjectName& id);
   virtual ~_Order();
   virtual char * whoAmI()  { return "Order"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   void _set_number( INT4 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT4 _get_number( void );
   DSModelCollection * _get_customer( void );
   Customer * _getFirst_customer( void );
   Customer * _getNext_customer( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // Both of Order's members are in byte 0, so changeBits below needs only one byte.
   INT4              number                ;  // CB: 0-0x01
   DSModelCollection customer              ;  // CB: 0-0x02
protected:
   char changeBits[1];
};

/**************************************
* Handle class CustomerOrder
**************************************/
class CustomerOrder : public ADLink 
{
public:
   CustomerOrder() : ADLink() {};
   // Builds a link from a Customer source to an Order target; the second form also takes an
   // existing CustomerOrder, preceedTgt.
   CustomerOrder(Customer* src, Order* tgt, int bCreate=True);
   CustomerOrder(Customer* src, Order* tgt, CustomerOrder * preceedTgt, int bCreate=True);
   CustomerOrder(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   CustomerOrder(CustomerOrder& hPtr) : ADLink(hPtr) {};
   CustomerOrder(_CustomerOrder *ptr) : ADLink((_ADLink *)ptr) {};
    _CustomerOrder* operator->() {return((_CustomerOrder *)p);};
    _CustomerOrder* operator*() {return((_CustomerOrder *)p);};
    _CustomerOrder &operator[](int i) {return((_CustomerOrder&)p[i]);};
};

/**************************************
Class: CustomerOrder : public _ADLink
**************************************/
class _CustomerOrder : public _ADLink
{
public:
   _CustomerOrder(char *vstr, const DSUserObjectName& id);
   virtual ~_CustomerOrder();
   virtual char * whoAmI()  { return "CustomerOrder"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   // The body can be built straight from both ends, as well as from a version string and an id.
   _CustomerOrder(Customer* src, Order* tgt);
   // Takes the preceding link as a handle by value, while moveTargetAfter takes a pointer.
   void moveSourceAfter(CustomerOrder preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);
   // The source end, the Customer, controls this link.
   int sourceIsControlling() {return(True);};
   // These names match the members on each end: Customer::orders for the source and
   // Order::customer for the target.
   virtual const char * _get_sourceAttribute() {return( "orders");};
   virtual const char * _get_targetAttribute() {return( "customer");};
   /**************************************
   *Generated access methods
   **************************************/
   void _set_quantity( INT2 value, omSetProcessing setFunc=SET_CHANGE_FLAG);
   INT2 _get_quantity( void );
   Customer* _get_source( void );
   void _set_source( Customer* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   // Unlike _set_source, _set_sourceAfter and moveTargetAfter default to SET_NONE, so a call that
   // leaves out the mode passes SET_NONE, not SET_CHANGE_FLAG.
   void _set_sourceAfter(Customer* value, CustomerOrder* preceeding, omSetProcessing setFunc=SET_NONE);
   void moveTargetAfter(CustomerOrder* preceeding, omSetProcessing setFunc=SET_NONE);
   Order* _get_target( void );
   void _set_target( Order* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   /**************************************
   * User-defined methods
   **************************************/
private:
   virtual int remove_source(void );
   virtual int remove_target(void );
   // quantity is the link's only own attribute, so the link uses one byte of change bits.
   INT2              quantity              ;  // CB: 0-0x01
protected:
   char changeBits[1];
};

// Maps a class name, version string and id to a new ADObject*. Because it is declared static, each
// translation unit that includes this header gets its own internal-linkage declaration.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
