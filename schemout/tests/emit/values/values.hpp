/*
 * Declares the persistent classes Item and Holder, both derived from ADObject. Their private
 * fields are reached by name through get, set and assign, and by typed _get_/_set_ pairs. Holder
 * also has request-based find and ping wrappers that hand this object and packed arguments to
 * DSSubsystem::dynamicAPIExecute.
 */
#ifndef VALUES___HPP
#define VALUES___HPP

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
*  See source file values.idl
*
**************************************************************************/

#include "zalcore.hpp"
class Item;
class ADRelAttributeData;



/************************* class Item *************************/

#ifndef Item_def
#define Item_def

class Item : public ADObject {

private:
   // Owned string copy in the object's segment, or null.
   char *                         label;


protected:
   // Protected, so the raw assign path is open to this class and subclasses but not to outside
   // callers.
   void                           assign (const char *name, void *value);

public:
   Item();
   ~Item();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   // Static, so callers ask the class rather than an instance for relationship data.
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();


   char *                         _get_label(void) const;
   void                           _set_label(const char *value);

};
#endif

/************************* class Holder *************************/

#ifndef Holder_def
#define Holder_def

class ADRoleCollection;
class Item;
class Item;
class Item;

class Holder : public ADObject {

private:
   char *                         name;
   char *                         code;
   // count and flag are stored as unsigned long even though their accessors take and return long
   // and int.
   unsigned long                  count;
   unsigned long                  flag;
   float                          ratio;
   // Embedded set, indexed by Item label from begin().
   os_set                         members;
   struct ADObject_sequence*      blob;
   // List of owned string copies; stays null until the first _set_tags.
   os_list*                       tags;
   // List of pointers to separately allocated unsigned long cells.
   os_list*                       numbers;
   // Embedded Item, marked destructed in end() before its own destructor runs.
   Item                           pos;
   Item*                          other;
   Item*                          ptr;
   // One value shared by all Holder objects.
   static unsigned long                  shared;
   unsigned long                  manual;


   // Private two-argument find; the public overload below takes a DSRequest.
   virtual long                   find(const long key, const char * text);
   void                           ping(void);
   void                           begin(void);
protected:
   void                           assign (const char *name, void *value);

public:
   Holder();
   ~Holder();

   void                           *get (const char *name) const;
   void                           set (const char *name, void *value);
   virtual int                    isA (const char *name) const;
   virtual ADObject_metaData *   classMetaData () const;
   virtual void                   adRunCreateConstraints();
   virtual void                   adRunUpdateConstraints(char *updatedAttribute);
   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);
   static os_typespec             *get_os_typespec();
   static Holder                  *_create(ZACVSegment *seg);

   // Parameter structure for the "find" API
   struct find_params {
    long key;
    char * text;
   };
   // API: find 
   virtual  long find(DSRequest *req, const long key, const char * text) {
     // The params block is allocated on the heap and handed to the dispatcher along with this
     // object and the names "Values", "Holder" and "find". text is stored as a pointer and not
     // copied, so it must stay valid for the call. The result is whatever the request returns,
     // cast to long.
     struct find_params *params = new struct find_params;
     params->key = key;
     params->text = (char *)text;
     DSSubsystem::dynamicAPIExecute(req, "%%SUBSYSDLL%%", (void *)this,
       "Values", "Holder", "find", (void *)params);
   return((long) req->getReturnedObject());
   } // "find" API

   // API: ping 
    void ping(DSRequest *req) {
     // Same dispatch as find, but with no parameter block.
     DSSubsystem::dynamicAPIExecute(req, "%%SUBSYSDLL%%", (void *)this,
       "Values", "Holder", "ping", NULL);
   } // "ping" API

   long                           open(const long mode);
   long                           open(const char * path) const;
   virtual void                   _reset(void);
   // limit defaults to 10 when omitted.
   long                           fetch(long& result, const long limit=10);
   static long                    total(void);
   Item*                          build(void);
   // ~Holder calls this method to do its whole teardown.
   void                           end(void);

   char *                         _get_name(void) const;
   void                           _set_name(const char *value);
   char *                         _get_code(void) const;
   long                           _get_count(void) const;
   void                           _set_count(const long value);
   int                            _get_flag(void) const;
   void                           _set_flag(const int value);
   float                         * _get_ratio(void) const;
   void                           _set_ratio(const float* value);
   os_collection&                 _get_members(void) const;
   void                           _set_members(void *const value);
   struct ADObject_sequence*            _get_blob(void) const;
   void                           _set_blob(const struct ADObject_sequence *value);
   os_collection*                 _get_tags(void) const;
   void                           _set_tags(const char * value);
   void                           _delete_tags();
   os_collection*                 _get_numbers(void) const;
   void                           _set_numbers(const long value);
   void                           _delete_numbers();
   const Item*                          _get_pos(void) const;
   void                           _set_pos(const Item *value);
   Item*                          _get_other(void) const;
   void                           _set_other(const Item *value);
   Item*                          _get_ptr(void) const;
   void                           _set_ptr(const Item* value);
   long                           _get_shared(void) const;
   void                           _set_shared(const long value);
   char *                         _get_secret(void) const;
   void                           _set_secret(const char *value);
   long                           _get_manual(void) const;
   void                           _set_manual(const long value);

};
#endif

#endif
