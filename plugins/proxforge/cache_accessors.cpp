// Setter, getter and initializer texts of attributes.
#include "cache_accessors.h"

#include "meta_flags.h"
#include "cache_frame.h"
#include "cache_model.h"

namespace cachegen {

namespace {

// The body of an accessor whose member the user keeps (no data member) shows
// its statements as an example inside a comment.
void openExample(const CacheText& out, const AttrNode& attr) {
  // Only for members the user keeps. The statements that follow go inside a comment box at
  // indentation 3, and closeExample tests the same bit so the box is always closed.
  if (!(attr.mask & RM_NODATA)) return;
  openCommentBox(out, 3);
  out.print("   * Example assignment statement; replace with your own implementation \n");
}

void closeExample(const CacheText& out, const AttrNode& attr) {
  if (attr.mask & RM_NODATA) closeCommentBox(out, 3);
}

void accessBox(const CacheText& out, const char* name) {
  openCommentBox(out, 0);
  out.print("* %s Access methods\n", name);
  closeCommentBox(out, 0);
}

// For these two kinds the setter's parameter gets a "*" and the assignment reads through it, as
// writeAssignment does.
bool takesPointer(CacheSetter kind) { return kind == CACHE_SET_FLOAT || kind == CACHE_SET_BULKDATA; }

void writeAssignment(const CacheText& out, CacheSetter kind, const char* name) {
  switch (kind) {
    case CACHE_SET_LITERAL:
      out.print("   if ( setFunc & SET_VALUE)\n");
      out.print("       this->%s = value;  \n", name);
      break;
    case CACHE_SET_FLOAT:
      out.print("   if ( setFunc & SET_VALUE)\n");
      out.print("       this->%s = *value;  \n", name);
      break;
    case CACHE_SET_CHARSTAR:
      // The old text is freed only after the copy, so that a value pointing
      // into it (the member's own text) is still whole when copied.
      out.print("   if ( setFunc & SET_VALUE) { \n");
      // The old pointer is kept so that it can be freed after the new text is in place. A null
      // value leaves the member NULL, and the old text is still freed.
      out.print("      char *old_%s = this->%s;\n", name, name);
      out.print("      if (!value) this->%s = NULL;\n", name);
      out.print("      else {\n");
      out.print("          this->%s = new char[ ::strlen(value)+1 ];\n", name);
      out.print("          ::strcpy( this->%s, value );\n", name);
      out.print("      }\n");
      out.print("      if ( old_%s )  delete[] old_%s ;\n", name, name);
      out.print("   }\n");
      break;
    case CACHE_SET_BULKDATA:
      // Copied before the old data goes, for the same reason.
      out.print("   if ( setFunc & SET_VALUE) { \n");
      // value->length bytes are copied into a new buffer, and the length is stored only after the
      // data pointer is replaced.
      out.print("      char *data_%s=new char[value->length];\n", name);
      out.print("      ::memcpy(data_%s, value->data, value->length);\n", name);
      out.print("      if (this->%s.data)\n", name);
      out.print("         delete[] this->%s.data;\n", name);
      out.print("      this->%s.data=data_%s;\n", name, name);
      out.print("      this->%s.length=value->length;\n", name);
      out.print("   }\n");
      break;
    // No assignment is written, but the setter still gets its change-bit test and notification
    // lines.
    case CACHE_SET_NONE:
      break;
  }
}

}  // namespace

void writeSetter(const CacheText& out, CacheSetter kind, const char* className, const std::string& memberType,
                 const AttrNode& attr, bool decl, int index) {
  const char* star = takesPointer(kind) ? "*" : "";
  if (decl) {
    // Only the declaration carries the SET_CHANGE_FLAG default, because C++ does not allow a
    // default argument to be repeated in the definition.
    out.print("   void _set_%s( %s %svalue, omSetProcessing setFunc=SET_CHANGE_FLAG);\n", attr.name, memberType.c_str(),
              star);
    return;
  }
  accessBox(out, attr.name);
  out.print("void _%s::_set_%s( %s %svalue, omSetProcessing setFunc)\n{\n", className, attr.name, memberType.c_str(), star);
  openExample(out, attr);
  // The setter returns early when SET_IFNOCHANGE is asked for and this member's change bit, chosen
  // from index, is already set. For a noData member this test is inside the example comment as
  // well.
  out.print("   if ((setFunc & SET_IFNOCHANGE) && (changeBits[%d] & 0x%x))\n", changeByte(index), changeMask(index));
  out.print("      return;\n");
  writeAssignment(out, kind, attr.name);
  closeExample(out, attr);
  // This is written after closeExample, so the change bits and the notification stay live code
  // even when the assignment is only an example.
  writeChangeNotification(out, attr.name, index);
  out.print("}\n\n");
}

void writeGetter(const CacheText& out, CacheGetter kind, const char* className, const std::string& memberType,
                 const AttrNode& attr, bool decl) {
  const char* type = memberType.c_str();
  if (decl) {
    switch (kind) {
      case CACHE_GET_LITERAL: out.print("   %s _get_%s( void );\n", type, attr.name); break;
      // This declaration returns a pointer to the member type, matching the address that the
      // definition returns.
      case CACHE_GET_LITERAL_ADDRESS: out.print("   %s * _get_%s( void );\n", type, attr.name); break;
      case CACHE_GET_RVSTRING: out.print("   char * _get_%s( void );\n", attr.name); break;
    }
    return;
  }
  accessBox(out, attr.name);
  switch (kind) {
    case CACHE_GET_LITERAL: out.print("%s _%s::_get_%s( )\n{\n", type, className, attr.name); break;
    case CACHE_GET_LITERAL_ADDRESS: out.print("%s * _%s::_get_%s( )\n{\n", type, className, attr.name); break;
    case CACHE_GET_RVSTRING: out.print("char * _%s::_get_%s( )\n{\n", className, attr.name); break;
  }
  openExample(out, attr);
  if (kind == CACHE_GET_LITERAL_ADDRESS)
    out.print("   return (%s *)&%s;\n", type, attr.name);
  else
    out.print("   return %s;\n", attr.name);
  closeExample(out, attr);
  out.print("}\n\n");
}

void writeInitializer(const CacheText& out, CacheInit kind, const std::string& memberType, const AttrNode& attr) {
  switch (kind) {
    // Zero is cast to the member type, so one line serves every numeric type.
    case CACHE_INIT_NUMBER: out.print("this->%s=(%s)0;\n", attr.name, memberType.c_str()); break;
    case CACHE_INIT_BOOLEAN: out.print("this->%s=FALSE;\n", attr.name); break;
    case CACHE_INIT_CHARACTER: out.print("this->%s='\\0';\n", attr.name); break;
    case CACHE_INIT_CHARSTAR: out.print("this->%s=NULL;\n", attr.name); break;
    case CACHE_INIT_BULKDATA:
      out.print("this->%s.data=NULL;\n", attr.name);
      out.print("this->%s.length=0;\n", attr.name);
      break;
    // The member is initialized with an empty string literal rather than NULL, unlike char*
    // members.
    case CACHE_INIT_RVSTRING: out.print("this->%s=\"\";\n", attr.name); break;
    case CACHE_INIT_NONE: break;
  }
}

void writeChangeNotification(const CacheText& out, const char* memberName, int index) {
  out.print("   //Do additional processing based on setFunc value\n");
  // When both SET_SETBIT and SET_CLRBIT are given, the bit ends up cleared, because the clearing
  // line runs second.
  out.print("   if ( setFunc & SET_SETBIT ) changeBits[%d] |= 0x%x ;\n", changeByte(index), changeMask(index));
  out.print("   if ( setFunc & SET_CLRBIT ) changeBits[%d] &= ~0x%x ;\n", changeByte(index), changeMask(index));
  out.print("   if (setFunc & (SET_ALL|SET_NOTIFICATION))\n");
  // The member's name is passed in quotes, so the notification tells which attribute changed.
  out.print("      processNotification(\"%s\");\n", memberName);
}

}  // namespace cachegen
