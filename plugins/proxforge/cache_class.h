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
// Constructor, destructor and the standard members of the implementation class.
void writeCacheMethods(const CacheClass& cls, const CacheText& header, const CacheText& code);
void writeHandleClass(const CacheText& out, const CacheClass& cls, bool decl);
void writeCheckObjDir(const CacheText& out, const CacheClass& cls);
// A user method: its declaration into header and, when body is present, its
// body. A request method first gets a twin that takes the request, defined in
// forward as a call of the method.
void writeMethod(const CacheText& header, const CacheText& body, const CacheText& forward, const MethodNode& method,
                 const char* className);

// The type-table row of an attribute and the member type it gives (the
// attribute's own type text when no row matches).
struct AttributeType {
  const CacheTypeRow* row;
  std::string memberType;
};
AttributeType attributeType(const AttrNode& attr);

}  // namespace cachegen
