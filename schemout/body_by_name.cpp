// Access by name: get, set and assign test the member names in turn and hand
// any other name to the same function of the parent.
#include "accessor_texts.h"

namespace schemout {

namespace {

// The parent that get, set and assign hand on to.
std::string handOnTo(const BodyClass& b) { return b.base == "QOBObject" ? std::string("ADObject") : b.base; }

void emitGet(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("void *%s::get (const char *name) const {\n", b.n());
  if (b.carries("adSource")) p.print("  if (!strcmp(name, \"adSource\")) return (void *)this->_get_adSource();\n");
  if (b.carries("adTarget")) p.print("  if (!strcmp(name, \"adTarget\")) return (void *)this->_get_adTarget();\n");
  for (const MemberDescriptor& d : b.members) {
    if (d.inherited || (b.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    if (d.has(NODATA) || (d.has(VERSIONED) && !b.versionMode)) {
      if (d.has(EMBSET)) p.print("  if (!strcmp(name, \"%s\")) return ((void *) &(%s%s()));\n", n, "_get_", n);
      else p.print("  if (!strcmp(name, \"%s\")) return ((void *) %s%s());\n", n, "_get_", n);
    } else if (d.has(EMBSET)) {
      p.print("  if (!strcmp(name, \"%s\")) return (void *) &(this->%s);\n", n, n);
    } else if (d.has(REL) || d.has(SEQUENCE)) {
      p.print("  if (!strcmp(name, \"%s\")) return (void *) this->%s;\n", n, n);
    } else if (d.has(STDTYPE)) {
      p.print("  if (!strcmp(name, \"%s\")) return (void *) (long) %sthis->%s;\n", n, isWideValue(d) ? "&" : "", n);
    } else {
      p.print("  if (!strcmp(name, \"%s\")) return (void *) %s%s();\n", n, "_get_", n);
    }
  }
  p.print("  return %s::get(name);\n}\n\n", handOnTo(b).c_str());
}

void emitSet(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("void %s::set (const char *name, void *value) {\n", b.n());
  if (!b.viewRoot) p.print("  ASSERT(!this->isFrozen());\n");
  if (b.carries("adSource"))
    p.print("  if (!strcmp(name, \"adSource\")){this->_set_adSource((%s*)value);return;}\n",
            splitScopedValue(b.value("adSource")).className.c_str());
  if (b.carries("adTarget"))
    p.print("  if (!strcmp(name, \"adTarget\")){this->_set_adTarget((%s*)value);return;}\n",
            splitScopedValue(b.value("adTarget")).className.c_str());
  for (const MemberDescriptor& d : b.members) {
    if (d.has(READONLY) || d.inherited || (b.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    const char* t = d.typeName.c_str();
    if (d.has(REL))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE) && typeIs(d, "octet"))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((struct ADObject_sequence*)value); return;}\n", n, "_set_", n);
    else if (d.has(SEQUENCE) && isRealElement(d))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s(*(%s*)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE) && ((typeIs(d, "char") && !typeIs(d, "char *")) || typeIs(d, "int") || typeIs(d, "short") ||
                                 typeIs(d, "unsigned short")))
      // A number narrower than a pointer comes out of it through an unsigned long.
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)(unsigned long)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n, listElementType(d).c_str());
    else if (d.has(STDTYPE))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s%s)(unsigned long)value); return;}\n", n, "_set_", n, t,
              isWideValue(d) ? "*" : "");
    else if (d.has(STAR) && d.typeName.find("**") != std::string::npos)
      // The setter takes a pointer to const pointers, which no pointer converts to implicitly.
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((const %s)value); return;}\n", n, "_set_", n, t);
    else if (d.has(STAR))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n, t);
    else if (typeIs(d, "ADRoleCollection"))
      p.print("  if (!strcmp(name, \"%s\")) {%s%s(value); return;}\n", n, "_set_", n);
    else
      p.print("  if (!strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
  }
  p.print("  %s::set(name,value);\n  return;\n}\n\n", handOnTo(b).c_str());
}

void emitAssign(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("void %s::assign (const char *name, void *value) {\n", b.n());
  if (!b.viewRoot) p.print("  ASSERT(!this->isFrozen());\n");
  if (b.carries("adSource"))
    p.print("  if (!strcmp(name, \"adSource\")){this->assign_adSource((ADObject *const)value); return;}\n");
  if (b.carries("adTarget"))
    p.print("  if (!strcmp(name, \"adTarget\")){this->assign_adTarget((ADObject *const)value); return;}\n");
  for (const MemberDescriptor& d : b.members) {
    if (d.has(READONLY) || d.has(NODATA) || d.inherited || (b.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    const char* t = d.typeName.c_str();
    const bool versioned = d.has(VERSIONED);
    if (b.collectorMode && versioned) {
      p.print("  if (!strcmp(name, \"%s\"))\n", n);
      p.print("    {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
              b.versionName.c_str(), b.versionName.c_str(), "RVCollectorClass");
      p.print("     ASSERT(pVer);\n");
      p.print("     pVer->assign(\"%s\",value);\n", n);
      p.print("     return;}\n");
    } else if (versioned && !b.versionMode && !b.collectorMode) {
      std::string y = d.has(RELOBJ) ? d.linkClass : d.typeName;
      if (typeIs(d, "ADRoleCollection")) y = "os_set";
      p.print("  if (!strcmp(name, \"%s\"))\n", n);
      p.print("    {if (isA(\"%s\")) {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
              "RVCollectorClass", b.n(), b.n(), "RVCollectorClass");
      p.print("       ASSERT(pVer);\n");
      p.print("       pVer->assign(\"%s\",value);\n", n);
      p.print("       return;}\n");
      if (d.has(STDTYPE)) p.print("     else this->%s=(%s)value;}\n", n, y.c_str());
      else p.print("     else this->%s=(%s*)value;}\n", n, y.c_str());
    } else if (d.has(INDEXABLE)) {
      p.print("  if (!strcmp(name, \"%s\")) {this->set(name,value); return;}\n", n);
    } else if (d.has(EMBSET)) {
      p.print("  if (!strcmp(name, \"%s\")) {ASSERT(0); return;}\n", n);
    } else if (d.has(REL)) {
      p.print("  if (!strcmp(name, \"%s\")) {this->%s=(%s*)value; return;}\n", n, n,
              d.has(RELOBJ) ? d.linkClass.c_str() : t);
    } else if (d.has(SEQUENCE) && typeIs(d, "octet")) {
      p.print("  if (!strcmp(name, \"%s\")) {this->%s = (struct ADObject_sequence*)value; return;}\n", n, n);
    } else if (d.has(SEQUENCE)) {
      p.print("  if (!strcmp(name, \"%s\")) {this->%s=((os_list*)value); return;}\n", n, n);
    } else if (d.has(STAR)) {
      p.print("  if (!strcmp(name, \"%s\")) {this->%s=(%s)value; return;}\n", n, n, t);
    } else if (d.has(STDTYPE)) {
      if (isWideValue(d))
        p.print("  if (!strcmp(name, \"%s\")) {this->%s=*((%s*)(unsigned long)value); return;}\n", n, n, t);
      else
        p.print("  if (!strcmp(name, \"%s\")) {this->%s=(unsigned long)value; return;}\n", n, n);
    } else {
      p.print("  if (!strcmp(name, \"%s\")) {this->%s%s((%s*)value); return;}\n", n, "_set_", n, t);
    }
  }
  p.print("  %s::assign(name,value);\n  return;\n}\n\n", handOnTo(b).c_str());
}

}  // namespace

void emitGetSetByName(BodyClass& b) {
  emitGet(b);
  emitSet(b);
  emitAssign(b);
}

}  // namespace schemout
