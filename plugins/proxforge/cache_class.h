// What the generator writes for one class: the handle class, the
// implementation class with its standard members, accessors and data
// members, and the user's methods.
#pragma once
#include <string>

#include "cache_model.h"
#include "cache_text.h"
#include "proxforge.h"

namespace cachegen {

// The three files a class is written to; the user file may be absent.
struct CacheFiles {
  CacheText header;
  CacheText code;
  CacheText user;
};

void writeClass(const CacheClass& cls, const CacheFiles& files);
// Empty when the module's classes and methods have the shape the cache code
// needs; else a message naming the first class or method that has not.
std::string cacheShapeProblem(const ModuleNode& module);
// Constructor, destructor and the standard members of the implementation class.
void writeCacheMethods(const CacheClass& cls, const CacheText& header, const CacheText& code);
void writeHandleClass(const CacheText& out, const CacheClass& cls, bool decl);
void writeCheckObjDir(const CacheText& out, const CacheClass& cls);
// A user method: its declaration into header and, when body is present, its
// body. A request method first gets a twin that takes the request, defined in
// forward as a call of the method.
void writeMethod(const CacheText& header, const CacheText& body, const CacheText& forward, const MethodNode& method,
                 const char* className);
// The method's name as the class declares it: without its last character
// when the method's mask says so.
std::string declaredMethodName(const MethodNode& method);

// How an attribute is held: the row of its type in the type table (null when
// none matches), the type its accessors take and give, the type of its data
// member, and the generators of its accessors and initializer. Without a row
// the attribute's own type text serves as both types. A pointer or reference
// mark written after a row's type is kept: "long*" is held as an INT4*, and
// "long&" is held as an INT4 whose accessors take and give an INT4&.
struct AttributeType {
  const CacheTypeRow* row;
  std::string memberType;
  std::string dataType;
  CacheSetter setter;
  CacheGetter getter;
  CacheInit init;
};
AttributeType attributeType(const AttrNode& attr);

}  // namespace cachegen
