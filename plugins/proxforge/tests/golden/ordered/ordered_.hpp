/*
 * Declares the ordered model: one object class, Node, and three relationship classes, BothWays,
 * SourceOnly and TargetOnly. Each class is split into a thin handle and a body. Node keeps two
 * DSModelCollection members, links and backs, each with first and next accessors. Every link body
 * returns "links" and "backs" as its source and target attribute names, which ties the two ends of
 * a link to those two Node collections. The three link classes differ in which ends accept a
 * preceding link for ordering, and only TargetOnly reports its target as controlling.
 */
#ifndef ordered__HPP
#define ordered__HPP
/**************************************************************************
*
*  Velmora cache class library
*
*  <FeatureNumber>
*
*  Description:
*  ------------
*  Implementation support for classes defined in ordered.idl
*
*  NOTE: This C++ file is GENERATED! Do NOT modify direct.
*  See source file ordered.idl
*
**************************************************************************/

#include "qoro.hpp"
#include "qorwglo_.hpp"
#include "zagtrace.h"
#include "rvexp.hpp"
// These forward declarations let handles, bodies and the Node pointers in link constructors refer
// to one another before they are defined.
class Node;
class _Node;
class ADObject;
class BothWays;
class _BothWays;
class ADLink;
class SourceOnly;
class _SourceOnly;
class TargetOnly;
class _TargetOnly;

/**************************************
* Handle class Node
**************************************/
class Node : public ADObject 
{
public:
   Node() : ADObject() {};
   Node(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   Node(Node& hPtr) : ADObject(hPtr) {};
   Node(_Node *ptr) : ADObject((_ADObject *)ptr) {};
    // These operators cast the inherited p to _Node without checking it, so they assume the handle
    // was made from a _Node. Every link handle below repeats this pattern for its own body type.
    _Node* operator->() {return((_Node *)p);};
    _Node* operator*() {return((_Node *)p);};
    _Node &operator[](int i) {return((_Node&)p[i]);};
};

/**************************************
Class: Node : public _ADObject
**************************************/
class _Node : public _ADObject
{
public:
   _Node(char *vstr, const DSUserObjectName& id);
   virtual ~_Node();
   virtual char * whoAmI()  { return "Node"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   /**************************************
   *Generated access methods
   **************************************/
   DSModelCollection * _get_links( void );
   // _getNext_links takes no argument, so the walk position is kept outside the caller. Start each
   // walk with _getFirst_links before calling _getNext_links.
   Node * _getFirst_links( void );
   Node * _getNext_links( void );
   DSModelCollection * _get_backs( void );
   // The backs walk follows the same first-then-next pattern as the links walk and is separate
   // from it.
   Node * _getFirst_backs( void );
   Node * _getNext_backs( void );
   /**************************************
   * User-defined methods
   **************************************/
private:
   // links and backs are private, so the collections are reached only through the _get_,
   // _getFirst_ and _getNext_ accessors above.
   DSModelCollection links                 ;  // CB: 0-0x01
   DSModelCollection backs                 ;  // CB: 0-0x02
protected:
   // changeBits is a single byte. The CB notes on links and backs both start with 0 and carry the
   // distinct masks 0x01 and 0x02.
   char changeBits[1];
};

/**************************************
* Handle class BothWays
**************************************/
class BothWays : public ADLink 
{
public:
   BothWays() : ADLink() {};
   // The handle constructors take the two Nodes at the ends. bCreate defaults to True.
   BothWays(Node* src, Node* tgt, int bCreate=True);
   // This overload also takes a preceding BothWays for each end, one for the source and one for
   // the target.
   BothWays(Node* src, BothWays * preceedSrc, Node* tgt, BothWays * preceedTgt, int bCreate=True);
   BothWays(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   BothWays(BothWays& hPtr) : ADLink(hPtr) {};
   BothWays(_BothWays *ptr) : ADLink((_ADLink *)ptr) {};
    _BothWays* operator->() {return((_BothWays *)p);};
    _BothWays* operator*() {return((_BothWays *)p);};
    _BothWays &operator[](int i) {return((_BothWays&)p[i]);};
};

/**************************************
Class: BothWays : public _ADLink
**************************************/
class _BothWays : public _ADLink
{
public:
   _BothWays(char *vstr, const DSUserObjectName& id);
   virtual ~_BothWays();
   virtual char * whoAmI()  { return "BothWays"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   // This body constructor takes the two end Nodes rather than a name string and id.
   _BothWays(Node* src, Node* tgt);
   // This overload takes the preceding link as a handle by value and defaults setFunc to
   // SET_CHANGE_FLAG. Passing a BothWays* instead selects the pointer overload declared below,
   // which defaults to SET_NONE. The same call therefore flags a change or not depending on the
   // argument's type.
   void moveSourceAfter(BothWays preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);
   void moveTargetAfter(BothWays preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);
   // These names are the member names of Node's two collections, so a link's source end maps to
   // links and its target end to backs.
   virtual const char * _get_sourceAttribute() {return( "links");};
   virtual const char * _get_targetAttribute() {return( "backs");};
   /**************************************
   *Generated access methods
   **************************************/
   Node* _get_source( void );
   // _set_source and _set_target default to SET_CHANGE_FLAG, but the ...After setters default to
   // SET_NONE. A caller that wants the change recorded when positioning must pass the flag
   // explicitly.
   void _set_source( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   void _set_sourceAfter(Node* value, BothWays* preceeding, omSetProcessing setFunc=SET_NONE);
   void moveTargetAfter(BothWays* preceeding, omSetProcessing setFunc=SET_NONE);
   Node* _get_target( void );
   void _set_target( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   void _set_targetAfter(Node* value, BothWays* preceeding, omSetProcessing setFunc=SET_NONE);
   void moveSourceAfter(BothWays* preceeding, omSetProcessing setFunc=SET_NONE);
   /**************************************
   * User-defined methods
   **************************************/
private:
   // remove_source and remove_target are private virtuals. They override the hooks of the same
   // name that _ADLink declares private, so only base-class code can invoke them, through
   // dispatch.
   virtual int remove_source(void );
   virtual int remove_target(void );
};

/**************************************
* Handle class SourceOnly
**************************************/
class SourceOnly : public ADLink 
{
public:
   SourceOnly() : ADLink() {};
   SourceOnly(Node* src, Node* tgt, int bCreate=True);
   // The only ordering argument SourceOnly's handle accepts is preceedTgt. No constructor takes a
   // preceding link for the source end.
   SourceOnly(Node* src, Node* tgt, SourceOnly * preceedTgt, int bCreate=True);
   SourceOnly(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   SourceOnly(SourceOnly& hPtr) : ADLink(hPtr) {};
   SourceOnly(_SourceOnly *ptr) : ADLink((_ADLink *)ptr) {};
    _SourceOnly* operator->() {return((_SourceOnly *)p);};
    _SourceOnly* operator*() {return((_SourceOnly *)p);};
    _SourceOnly &operator[](int i) {return((_SourceOnly&)p[i]);};
};

/**************************************
Class: SourceOnly : public _ADLink
**************************************/
class _SourceOnly : public _ADLink
{
public:
   _SourceOnly(char *vstr, const DSUserObjectName& id);
   virtual ~_SourceOnly();
   virtual char * whoAmI()  { return "SourceOnly"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   _SourceOnly(Node* src, Node* tgt);
   // _SourceOnly pairs a by-value moveSourceAfter with pointer forms of _set_sourceAfter and
   // moveTargetAfter. It declares no _set_targetAfter.
   void moveSourceAfter(SourceOnly preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual const char * _get_sourceAttribute() {return( "links");};
   virtual const char * _get_targetAttribute() {return( "backs");};
   /**************************************
   *Generated access methods
   **************************************/
   Node* _get_source( void );
   void _set_source( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   void _set_sourceAfter(Node* value, SourceOnly* preceeding, omSetProcessing setFunc=SET_NONE);
   void moveTargetAfter(SourceOnly* preceeding, omSetProcessing setFunc=SET_NONE);
   Node* _get_target( void );
   void _set_target( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   /**************************************
   * User-defined methods
   **************************************/
private:
   virtual int remove_source(void );
   virtual int remove_target(void );
};

/**************************************
* Handle class TargetOnly
**************************************/
class TargetOnly : public ADLink 
{
public:
   TargetOnly() : ADLink() {};
   TargetOnly(Node* src, Node* tgt, int bCreate=True);
   // TargetOnly's handle accepts a preceding link only for the source end, as preceedSrc.
   TargetOnly(Node* src, TargetOnly * preceedSrc, Node* tgt, int bCreate=True);
   TargetOnly(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);
   TargetOnly(TargetOnly& hPtr) : ADLink(hPtr) {};
   TargetOnly(_TargetOnly *ptr) : ADLink((_ADLink *)ptr) {};
    _TargetOnly* operator->() {return((_TargetOnly *)p);};
    _TargetOnly* operator*() {return((_TargetOnly *)p);};
    _TargetOnly &operator[](int i) {return((_TargetOnly&)p[i]);};
};

/**************************************
Class: TargetOnly : public _ADLink
**************************************/
class _TargetOnly : public _ADLink
{
public:
   _TargetOnly(char *vstr, const DSUserObjectName& id);
   virtual ~_TargetOnly();
   virtual char * whoAmI()  { return "TargetOnly"; };
   virtual uINT4 getChangeFlag(char *attrName=NULL);
   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);
   virtual ADObject * createNewHandle();
   ADAttributeEntry * attributeTable();
   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);
   virtual int isKindOf(char *clsName);
   _TargetOnly(Node* src, Node* tgt);
   // Of the three link bodies here, only _TargetOnly declares targetIsControlling, and it always
   // returns True.
   int targetIsControlling() {return(True);};
   virtual const char * _get_sourceAttribute() {return( "links");};
   virtual const char * _get_targetAttribute() {return( "backs");};
   /**************************************
   *Generated access methods
   **************************************/
   Node* _get_source( void );
   void _set_source( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   Node* _get_target( void );
   void _set_target( Node* value, omSetProcessing setFunc=SET_CHANGE_FLAG );
   // _TargetOnly offers ordered placement through _set_targetAfter and a pointer-only
   // moveSourceAfter, both defaulting to SET_NONE.
   void _set_targetAfter(Node* value, TargetOnly* preceeding, omSetProcessing setFunc=SET_NONE);
   void moveSourceAfter(TargetOnly* preceeding, omSetProcessing setFunc=SET_NONE);
   /**************************************
   * User-defined methods
   **************************************/
private:
   virtual int remove_source(void );
   virtual int remove_target(void );
};

// Declared static, so it has internal linkage in each file that includes this header.
static ADObject* objFactory(char *strClassName, char *vstr,
		DSUserObjectName& id);

#endif
