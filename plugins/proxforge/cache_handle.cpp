// The handle class of a cache class: its declaration, its constructors, and
// how a handle finds or creates the object it stands for.
#include "cache_class.h"
#include "cache_frame.h"
#include "cache_relations.h"

namespace cachegen {

// With decl set, the class declaration and its inline constructors are written. Without it, only
// the out-of-line constructor is written, and the relationship handle part comes first in both
// cases.
void writeHandleClass(const CacheText& out, const CacheClass& cls, bool decl) {
  const char* n = cls.name();
  const char* h = cls.parentHandle.c_str();
  openCommentBox(out, 0);
  out.print("* Handle class %s\n", n);
  closeCommentBox(out, 0);
  if (decl) {
    out.print("class %s : public %s \n{\npublic:\n", n, h);
    out.print("   %s() : %s() {};\n", n, h);
    if (cls.isRelClass()) writeRelHandle(out, cls, true);
    out.print("   %s(char *vstr, const DSUserObjectName& id=defaultObjID(), int bCreate=True);\n", n);
    out.print("   %s(%s& hPtr) : %s(hPtr) {};\n", n, n, h);
    // The base handle takes the parent implementation type, so the _X pointer is cast to
    // cls.parent.
    out.print("   %s(_%s *ptr) : %s((%s *)ptr) {};\n", n, n, h, cls.parent.c_str());
    // Each operator casts the base handle's p to this class's implementation type.
    out.print("    _%s* operator->() {return((_%s *)p);};\n", n, n);
    out.print("    _%s* operator*() {return((_%s *)p);};\n", n, n);
    out.print("    _%s &operator[](int i) {return((_%s&)p[i]);};\n", n, n);
    out.print("};\n\n");
    return;
  }
  if (cls.isRelClass()) writeRelHandle(out, cls, false);
  out.print("%s::%s(char *vstr, const DSUserObjectName& id, int bCreate) :\n", n, n);
  // The base is built with bCreate False so that it neither finds nor creates an object. The body
  // from writeCheckObjDir does that for this class.
  out.print("%s(vstr, id, False)\n{\n", h);
  writeCheckObjDir(out, cls);
  out.print("}\n\n");
}

// In the generated body, bCreate false leaves the handle empty. The default id always creates and
// registers a new object. Any other id is looked up by class name and full name: when none is
// found a new object is created and registered, otherwise the found object gets newHandle().
void writeCheckObjDir(const CacheText& out, const CacheClass& cls) {
  const char* n = cls.name();
  out.print("_%s *newObj;\n", n);
  out.print("   if (!bCreate) return;\n");
  out.print("   if (id.equalTo(defaultObjID()))\n");
  out.print("      {\n");
  out.print("      p=(_ADObject *)new _%s(vstr, id);\n", n);
  out.print("      DSRegistrar::registerObj( p);\n");
  out.print("      }\n");
  out.print("   else\n");
  out.print("      {\n");
  out.print("      if (!(p =(_ADObject *) DSRegistrar::findObj(\"%s\", (char *)id.getFullName(), vstr)))\n", n);
  out.print("         {\n");
  out.print("         p=(_ADObject *)new _%s(vstr, id);\n", n);
  out.print("         DSRegistrar::registerObj(p);\n");
  out.print("         }\n");
  out.print("      else\n");
  out.print("         p->newHandle();\n");
  out.print("     }\n");
}

}  // namespace cachegen
