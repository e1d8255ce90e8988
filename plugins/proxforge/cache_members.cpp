// The standard members of an implementation class: constructor, destructor,
// change flags, handle creation, attribute table, table walk and kind test.
#include <cstdio>
#include <cstring>

#include "cache_accessors.h"
#include "cache_class.h"
#include "meta_flags.h"
#include "cache_frame.h"
#include "cache_relations.h"
#include "cache_types.h"

namespace cachegen {

namespace {

// A static member is shared by all objects: no object's constructor or
// destructor sets or frees it.
bool ownsMember(const AttrNode& attr) { return !(attr.mask & (RM_NODATA | RM_STATIC)); }

// adName gets no case in getChangeFlag or setChangeBit, yet it still takes an index, so the bits
// after it keep their places.
bool isAdName(const AttrNode& attr) { return std::strcmp(attr.name, "adName") == 0; }

// Members are set after the parent constructor runs. Only attributes that the object owns and
// whose type has a row get an initializer. After that every change byte is cleared, then the
// special cases for RVPart and ADLink run, and the init methods are called last, in model order.
void writeConstructor(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  header.print("   _%s(char *vstr, const DSUserObjectName& id);\n", n);
  openCommentBox(code, 0);
  code.print("* %s Constructor\n", n);
  closeCommentBox(code, 0);
  code.print("_%s::_%s(char *vstr, const DSUserObjectName& id)\n", n, n);
  code.print(": %s(vstr, id)\n{\n", cls.parent.c_str());
  for (const AttrNode* attr : cls.attributes()) {
    AttributeType type = attributeType(*attr);
    if (ownsMember(*attr) && type.row) writeInitializer(code, type.init, type.dataType, *attr);
  }
  // One line per change byte: 2 bytes give changeBits[0] = 0 and changeBits[1] = 0.
  for (int byte = 0; byte < cls.changeByteCount(); ++byte) code.print("   changeBits[%d] = 0 ;\n", byte);
  if (cls.named("RVPart")) code.print("   _set_adName(id.getFullName());\n");
  if (cls.named("ADLink")) code.print("   source=NULL;\n   target=NULL;\n");
  for (const MethodNode* method : cls.methods())
    if ((method->mask & MM_INITFUNC) && !isLeftOut(cls, *method))
      code.print("   this->%s();\n", declaredMethodName(*method).c_str());
  code.print("}\n\n");
}

// Texts and bulk data are freed, then the term function named on the class node is called, then
// every MM_TERMFUNC method in model order.
void writeDestructor(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  header.print("   virtual ~_%s();\n", n);
  openCommentBox(code, 0);
  code.print("* %s Destructor\n", n);
  closeCommentBox(code, 0);
  code.print("_%s::~_%s()\n{\n", n, n);
  // Only the last user of the object frees the handle and may deregister it.
  code.print("   if (_get_useCount()==1)\n");
  code.print("   {\n");
  code.print("      freeHandle();\n");
  code.print("      // if it's been deleted, deregister it\n");
  // Bit 0x02 of the base's byte 0 is the one getChangeFlag reports as QORODELETE, so a deleted
  // object is not deregistered here.
  code.print("      if ( !(_ADObject::changeBits[0] & 0x02)) DSRegistrar::deRegisterObj(this);\n");
  code.print("   }\n");
  // Texts and bulk data are allocated as arrays.
  for (const AttrNode* attr : cls.attributes()) {
    AttributeType type = attributeType(*attr);
    if (!ownsMember(*attr) || !type.row) continue;
    // Only owned members with a row are freed. A CHARSTAR member is freed through the member
    // itself, and a BULKDATA member through its .data.
    if (type.init == CACHE_INIT_CHARSTAR) code.print("   if (%s) delete[] %s ;\n", attr->name, attr->name);
    if (type.init == CACHE_INIT_BULKDATA) code.print("   if (%s.data) delete[] %s.data ;\n", attr->name, attr->name);
  }
  // A non-empty termFuncName is both declared in the header and called here.
  if (cls.node.termFuncName[0]) {
    header.print("   void %s(void);\n", cls.node.termFuncName);
    code.print("   %s();\n", cls.node.termFuncName);
  }
  for (const MethodNode* method : cls.methods())
    if ((method->mask & MM_TERMFUNC) && !isLeftOut(cls, *method)) code.print("   %s();\n", declaredMethodName(*method).c_str());
  code.print("}\n\n");
}

// With a null name, the create bit 0x01 wins over the delete bit 0x02. Otherwise rc is the OR of
// this class's bytes and the parent's flag: 2 bytes give "changeBits[0] || changeBits[1] ||
// P::getChangeFlag();", and 0 bytes give just "P::getChangeFlag();".
void writeGetChangeFlag(const CacheClass& cls, const CacheText& code) {
  const char* parent = cls.parent.c_str();
  code.print("uINT4 _%s::getChangeFlag(char *attrName) {\n", cls.name());
  code.print("   if ( !attrName ) {\n");
  code.print("      if ( _ADObject::changeBits[0]&0x01 ) return( QOROCREATE );\n");
  code.print("      if ( _ADObject::changeBits[0]&0x02 ) return( QORODELETE );\n");
  code.print("      int rc = ");
  for (int byte = 0; byte < cls.changeByteCount(); ++byte) code.print("changeBits[%d] || ", byte);
  code.print("%s::getChangeFlag();\n", parent);
  code.print("      return( rc ? QOROUPDATE : QORONONE );\n");
  code.print("   }\n");
  // Attributes first, then relationships, share one index. changeByte and changeMask map it to a
  // byte and bit, the same way writeDataMembers and setChangeBit count, so all three must keep
  // this order.
  int index = 0;
  for (const AttrNode* attr : cls.attributes()) {
    if (!isAdName(*attr))
      code.print("   if ( !::strcmp(attrName,\"%s\")) return( changeBits[%d]&0x%02x );\n", attr->name, changeByte(index),
                 changeMask(index));
    ++index;
  }
  for (const RelNode* rel : cls.relationships()) {
    code.print("   if ( !::strcmp(attrName,\"%s\")) return( changeBits[%d]&0x%02x );\n", rel->name, changeByte(index),
               changeMask(index));
    ++index;
  }
  code.print("   return( %s::getChangeFlag( attrName ) );\n", parent);
  code.print("}\n\n");
}

// A known name sets its bit and returns TRUE. An unknown one goes to the parent together with
// setFunc, which is only passed on.
void writeSetChangeBit(const CacheClass& cls, const CacheText& code) {
  code.print("uINT4 _%s::setChangeBit(char *attrName, omSetProcessing setFunc) \n{\n", cls.name());
  int index = 0;
  for (const AttrNode* attr : cls.attributes()) {
    if (!isAdName(*attr))
      code.print("   if ( !::strcmp(attrName,\"%s\")) {changeBits[%d]|=0x%02x; return(TRUE);}\n", attr->name,
                 changeByte(index), changeMask(index));
    ++index;
  }
  for (const RelNode* rel : cls.relationships()) {
    code.print("   if ( !::strcmp(attrName,\"%s\")) {changeBits[%d]|=0x%02x; return(TRUE);}\n", rel->name,
               changeByte(index), changeMask(index));
    ++index;
  }
  code.print("   return( %s::setChangeBit( attrName, setFunc ) );\n", cls.parent.c_str());
  code.print("}\n\n");
}

// The new handle wraps this object through the handle's constructor from an implementation
// pointer.
void writeCreateNewHandle(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  header.print("   virtual ADObject * createNewHandle();\n");
  writeCommentBox(code, 0, {"* \n"});
  code.print("ADObject * _%s::createNewHandle()\n{\n", n);
  code.print("%s *newHandle=new %s(this);\n", n, n);
  code.print("   return(newHandle);\n");
  code.print("}\n\n");
}

// A row names the setter only when one is generated: read-only attributes and
// types whose row has no setter generator have none.
void writeAttributeRow(const CacheClass& cls, const CacheText& code, const AttrNode& attr) {
  const char* n = cls.name();
  AttributeType type = attributeType(attr);
  std::string column;
  // With no type row, a notice goes to stdout and the column takes the attribute's type text
  // without its star.
  if (!type.row) {
    std::printf("Missing type mapping for %s; using IDL value in %s attribute table\n", attr.typeName, n);
    std::fflush(stdout);
    column = withoutStar(attr.typeName);
  } else if ((attr.mask & RM_SEQUENCE) && type.row->sequenceMemberType) {
    column = type.row->sequenceMemberType;
  } else {
    column = type.memberType;
  }
  // This is the same test writeAccessors uses, so a row names a setter only when one is declared.
  bool hasSetter = !(attr.mask & RM_READONLY) && type.setter != CACHE_SET_NONE;
  code.print("      { \"%s\", (char *)0, \"%s\", \"\", (PGET)&_%s::_get_%s, ", attr.name, column.c_str(), n, attr.name);
  if (hasSetter)
    code.print("(PSET)&_%s::_set_%s, 0", n, attr.name);
  else
    code.print("(PSET)0, 0");
  writeMask(code, attr.mask);
  code.print("},\n");
}

// A relationship class end always names both its getter and its setter, and its mask is written
// with RM_RELOBJ cleared.
void writeEndRow(const CacheClass& cls, const CacheText& code, const RelNode& end) {
  const char* n = cls.name();
  code.print("      { \"%s\", \"%s\", \"%s\", \"\", (PGET)&_%s::_get_%s, (PSET)&_%s::_set_%s, 0", end.name, end.endAttrName,
             withoutStar(end.typeName).c_str(), n, end.name, n, end.name);
  writeMask(code, end.mask & ~RM_RELOBJ);
  code.print("},\n");
}

void writeAttributeTable(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  header.print("   ADAttributeEntry * attributeTable();\n");
  // Static members are defined once, beside the class's static table.
  bool staticDefined = false;
  for (const AttrNode* attr : cls.attributes()) {
    // The test asks for RM_STATIC with RM_NODATA clear: a mask of RM_STATIC|RM_NODATA is skipped,
    // because that attribute has no member to define.
    if ((attr->mask & (RM_STATIC | RM_NODATA)) != RM_STATIC) continue;
    code.print("%s _%s::%s;\n", attributeType(*attr).dataType.c_str(), n, attr->name);
    staticDefined = true;
  }
  if (staticDefined) code.print("\n");
  writeCommentBox(code, 0, {"* \n", "* Return the static attribute table for this class\n",
                  "* See also nextAttributeTable to enumerate thru superclasses\n"});
  code.print("static ADAttributeEntry _%s_attributeTable[]=\n", n);
  code.print("   {\n");
  for (const AttrNode* attr : cls.attributes()) writeAttributeRow(cls, code, *attr);
  for (const RelNode* rel : cls.relationships()) {
    // Relationship rows name the inverse and the relationship class, and never give a setter.
    code.print("      { \"%s\", \"%s\", \"%s\", \"%s\", (PGET)&_%s::_get_%s, (PSET)0, 0", rel->name, rel->inverseName,
               withoutStar(rel->typeName).c_str(), rel->relClassName, n, rel->name);
    writeMask(code, rel->mask);
    code.print("},\n");
  }
  if (cls.isRelClass()) {
    writeEndRow(cls, code, sourceEndOf(cls.node));
    writeEndRow(cls, code, targetEndOf(cls.node));
  }
  // The all-zero row marks the end of the table.
  code.print("      {0,0,0,0,0,0,0}\n");
  code.print("   };\n\n");
  code.print("ADAttributeEntry * _%s::attributeTable()\n{\n", n);
  code.print("   return(_%s_attributeTable);\n", n);
  code.print("}\n\n");
}

// A NULL table gives this class's table, and this class's table gives the parent's table. Any
// other table is handed to the parent. For C deriving from B, calls return C's table, then B's,
// then whatever B::nextAttributeTable gives for B's table.
void writeNextAttributeTable(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  const char* parent = cls.parent.c_str();
  header.print("   virtual ADAttributeEntry * nextAttributeTable(ADAttributeEntry *pTable);\n");
  writeCommentBox(code, 0, {"* Return the next attribute table for this class\n",
                  "* based upon the attribute table you already have. Use NULL to \n", "* start the enumeration\n"});
  code.print("ADAttributeEntry * _%s::nextAttributeTable(ADAttributeEntry *pTable)\n{\n", n);
  code.print("   if (!(pTable))\n");
  code.print("      return attributeTable();\n");
  code.print("   else\n");
  code.print("      {\n");
  code.print("      if (pTable==_%s::attributeTable())\n", n);
  code.print("         return(%s::attributeTable());\n", parent);
  code.print("      else\n");
  code.print("         return(%s::nextAttributeTable(pTable));\n", parent);
  code.print("      }\n");
  code.print("}\n\n\n");
}

// The name is compared with this class's name first, then the question goes to the parent, so
// every ancestor answers TRUE.
void writeIsKindOf(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  const char* n = cls.name();
  header.print("   virtual int isKindOf(char *clsName);\n");
  writeCommentBox(code, 0, {"* Return TRUE if this class is or derives from\n", "* the specified class\n"});
  code.print("int _%s::isKindOf(char *clsName)\n{\n", n);
  code.print("   if ( !::strcmp( \"%s\", clsName) )\n", n);
  code.print("      return TRUE;\n");
  code.print("   else\n");
  code.print("      return(%s::isKindOf(clsName));\n", cls.parent.c_str());
  code.print("}\n\n\n");
}

}  // namespace

// Header declarations and code file definitions come out in the order of these calls, and whoAmI
// is written inline in the header.
void writeCacheMethods(const CacheClass& cls, const CacheText& header, const CacheText& code) {
  writeConstructor(cls, header, code);
  writeDestructor(cls, header, code);
  header.print("   virtual char * whoAmI()  { return \"%s\"; };\n", cls.name());
  header.print("   virtual uINT4 getChangeFlag(char *attrName=NULL);\n");
  header.print("   virtual uINT4 setChangeBit(char *attrName, omSetProcessing setFunc=SET_CHANGE_FLAG);\n");
  writeGetChangeFlag(cls, code);
  writeSetChangeBit(cls, code);
  writeCreateNewHandle(cls, header, code);
  writeAttributeTable(cls, header, code);
  writeNextAttributeTable(cls, header, code);
  writeIsKindOf(cls, header, code);
}

}  // namespace cachegen
