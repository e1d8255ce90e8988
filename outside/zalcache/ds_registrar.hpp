// The registrar: every live object by (version, id) and every live named
// object by (version, name), the model libraries registered with their
// factories and class tables, and the purge that frees a loaded model.
#pragma once
#include <cstdint>
#include <functional>

#include "ad_object.hpp"

// A model library's factory: a new heap handle on the object of that class
// and id (found when live, else created and registered), or 0.
typedef ADObject* (*POBJFACTORYFN)(char* strClassName, char* vstr, DSUserObjectName& id);
// The same with the id as text, as the meta-model library writes it.
typedef ADObject* (*PIDFACTORYFN)(char* strClassName, char* vstr, char* id);

class DSRegistrar {
public:
  static void registerObj(_ADObject* obj);
  static void deRegisterObj(_ADObject* obj);
  // The live object that answers isKindOf(className), found by id or, for a
  // named object, by its current name; 0 when none. Objects marked deleted are never found.
  static _ADObject* findObj(const char* className, const char* id, const char* version);
  // The live object of that id or name, whatever its class.
  static _ADObject* findAnyObj(const char* id, const char* version);
  // The class-name hash: h = first code, then h = (c + 32 h) mod 1000003, on unsigned codes.
  static int hashFn(const char* name);

  // A new heap handle built by the factory of the library that registered the class, or 0.
  static ADObject* createObject(const char* className, const char* vstr, const char* id);
  // The registered class-table row of a class, or 0.
  static const ClassStruct* findClass(const char* className);

  // Breaks every cycle of handles (role collections, link ends, delete logs)
  // of every live object, so that objects no handle outside holds are freed.
  // Programs call it at exit, tests after each case.
  static void purgeAll();
  static long liveObjectCount();
  // How many times the name of a part was set so far: whoever keeps parts by
  // name reads their names again when the count has moved.
  static std::uint64_t renameCount();

  // Receives every change notification of every object (none while the repository loads).
  static void setNotificationObserver(std::function<void(_ADObject*, const char*)> observer);
};

// A model library's registration: kept by the registrar from construction to destruction.
class DSRegistration {
public:
  DSRegistration(POBJFACTORYFN factory, ClassStruct* classes, const char* modelName);
  DSRegistration(PIDFACTORYFN factory, ClassStruct* classes, const char* modelName);
  ~DSRegistration();
  DSRegistration(const DSRegistration&) = delete;
  DSRegistration& operator=(const DSRegistration&) = delete;

  ADObject* build(const char* className, const char* vstr, const char* id) const;
  const ClassStruct* classes() const { return classes_; }
  const char* modelName() const { return modelName_; }

private:
  POBJFACTORYFN factory_ = nullptr;
  PIDFACTORYFN idFactory_ = nullptr;
  ClassStruct* classes_;
  const char* modelName_;
};
