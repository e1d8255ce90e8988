// One class: the handle class, the implementation class declaration with its
// accessors, user methods and data members, and the bodies that go with them.
#include "cache_class.h"

#include <cstdio>

#include "cache_accessors.h"
#include "meta_flags.h"
#include "cache_frame.h"
#include "cache_relations.h"
#include "cache_types.h"

namespace cachegen {

AttributeType attributeType(const AttrNode& attr) {
  const std::string type = attr.typeName;
  const CacheTypeRow* row = findTypeRow(type);
  if (!row) {
    // A data member cannot be a reference: as with a row's type, the value is
    // held and its accessors refer to it.
    std::string held = type;
    while (!held.empty() && (held.back() == '&' || held.back() == ' ')) held.pop_back();
    return {nullptr, type, held.empty() ? type : held, CACHE_SET_LITERAL, CACHE_GET_LITERAL, CACHE_INIT_NONE};
  }
  AttributeType held{row, row->memberType, row->memberType, row->setter, row->getter, row->init};
  // The marks after the row's own type, when the rest of the text is marks alone.
  std::string_view rowType = row->idlType;
  if (!type.starts_with(rowType)) return held;
  std::string marks = type.substr(rowType.size());
  if (marks.empty() || marks.find_first_not_of(" *&") != std::string::npos || marks.find_first_of("*&") == std::string::npos)
    return held;
  held.memberType += marks;
  held.dataType = held.memberType;
  if (marks.find('&') != std::string::npos) {
    // A data member cannot be a reference: the value is held, its accessors refer to it.
    std::erase(held.dataType, '&');
    while (held.dataType.ends_with(' ')) held.dataType.pop_back();
  }
  held.getter = CACHE_GET_LITERAL;
  if (held.setter == CACHE_SET_FLOAT || held.setter == CACHE_SET_BULKDATA) held.setter = CACHE_SET_LITERAL;
  if (marks.find('*') != std::string::npos) {
    // A pointer is set and read as it is, and starts as a null pointer.
    if (held.setter != CACHE_SET_NONE) held.setter = CACHE_SET_LITERAL;
    if (held.init != CACHE_INIT_NONE) held.init = CACHE_INIT_NUMBER;
  }
  return held;
}

namespace {

// The setter (unless read-only) and the getter of attribute index. A row
// without a setter generator gives no setter, even for a writable attribute.
void writeAccessors(const CacheClass& cls, const AttrNode& attr, int index, const CacheFiles& files) {
  AttributeType type = attributeType(attr);
  const CacheText& body = attr.mask & RM_NODATA ? files.user : files.code;
  if (type.setter != CACHE_SET_NONE && !(attr.mask & RM_READONLY)) {
    writeSetter(files.header, type.setter, cls.name(), type.memberType, attr, true, index);
    if (!(attr.mask & RM_USERSETTER)) writeSetter(body, type.setter, cls.name(), type.memberType, attr, false, index);
  }
  writeGetter(files.header, type.getter, cls.name(), type.memberType, attr, true);
  writeGetter(body, type.getter, cls.name(), type.memberType, attr, false);
}

void writeDataMembers(const CacheClass& cls, const CacheText& header) {
  int index = 0;
  for (const AttrNode* attr : cls.attributes()) {
    if (!(attr->mask & RM_NODATA))
      header.print("   %s%-17s %-22s;  // CB: %d-0x%02x\n", attr->mask & RM_STATIC ? "static " : "",
                   attributeType(*attr).dataType.c_str(), attr->name, changeByte(index), changeMask(index));
    ++index;
  }
  for (const RelNode* rel : cls.relationships()) {
    header.print("   DSModelCollection %-22s;  // CB: %d-0x%02x\n", rel->name, changeByte(index), changeMask(index));
    ++index;
  }
  if (cls.memberCount() > 0) {
    header.print("protected:\n");
    header.print("   char changeBits[%d];\n", cls.changeByteCount());
  }
}

// A method declared both private and protected is written once, with the
// protected ones: twice would declare it twice in one class.
bool isPublic(const MethodNode& method) { return !(method.mask & (MM_PRIVATE | MM_PROTECTED)); }
bool isProtected(const MethodNode& method) { return method.mask & MM_PROTECTED; }
bool isPrivate(const MethodNode& method) { return (method.mask & MM_PRIVATE) && !(method.mask & MM_PROTECTED); }

template <typename Filter>
void writeMethods(const CacheClass& cls, const CacheFiles& files, Filter filter) {
  for (const MethodNode* method : cls.methods())
    if (filter(*method) && !isLeftOut(cls, *method)) writeMethod(files.header, files.user, files.code, *method, cls.name());
}

}  // namespace

void writeClass(const CacheClass& cls, const CacheFiles& files) {
  const CacheText& header = files.header;
  const char* n = cls.name();
  const char* parent = cls.parent.c_str();

  writeHandleClass(header, cls, true);
  for (const CacheText* out : {&header, &files.code}) {
    openCommentBox(*out, 0);
    out->print("Class: %s : public %s\n", n, parent);
    closeCommentBox(*out, 0);
  }
  header.print("class _%s : public %s\n{\npublic:\n", n, parent);
  writeCacheMethods(cls, header, files.code);
  if (cls.isRelClass()) writeRelCacheMethods(header, cls, true);
  writeCommentBox(header, 3, {"   *Generated access methods\n"});

  int index = 0;
  for (const AttrNode* attr : cls.attributes()) writeAccessors(cls, *attr, index++, files);
  for (const RelNode* rel : cls.relationships()) {
    writeBasicRel(header, n, *rel, true);
    writeBasicRel(files.code, n, *rel, false, farEndOf(cls, *rel));
  }
  if (cls.isRelClass()) {
    for (const RelNode* end : {&sourceEndOf(cls.node), &targetEndOf(cls.node)}) {
      writeRelAttrib(header, n, *end, true);
      writeRelAttrib(files.code, n, *end, false);
      writeRemoveRel(files.code, n, *end, false);
    }
  }
  if (cls.named("ADLink")) header.print("   virtual void markDeleted(DSModelCollection *pLog, int bLog=TRUE);\n");

  writeCommentBox(header, 3, {"   * User-defined methods\n"});
  writeMethods(cls, files, isPublic);
  writeMethods(cls, files, isProtected);
  if (cls.named("ADLink")) {
    header.print("protected:\n");
    header.print("   ADObject source;    // CB: 0-0x01 \n");
    header.print("   ADObject target;    // CB: 0-0x02 \n");
  }
  header.print("private:\n");
  if (cls.isRelClass()) {
    writeRemoveRel(header, n, sourceEndOf(cls.node), true);
    writeRemoveRel(header, n, targetEndOf(cls.node), true);
  }
  writeMethods(cls, files, isPrivate);
  writeDataMembers(cls, header);
  header.print("};\n\n");
  writeHandleClass(files.code, cls, false);
}

}  // namespace cachegen
