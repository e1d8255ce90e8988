// Access by name: get, set and assign test the member names in turn and hand
// any other name to the same function of the parent.
#include "accessor_texts.h"

namespace schemout {

namespace {

// The parent that get, set and assign hand on to.
std::string handOnTo(const BodyClass& body) { return body.base == "QOBObject" ? std::string("ADObject") : body.base; }

void emitGet(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void *%s::get (const char *name) const {\n", body.n());
  if (body.carries("adSource")) out.print("  if (!strcmp(name, \"adSource\")) return (void *)this->_get_adSource();\n");
  if (body.carries("adTarget")) out.print("  if (!strcmp(name, \"adTarget\")) return (void *)this->_get_adTarget();\n");
  for (const MemberDescriptor& d : body.members) {
    if (d.inherited || (body.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    if (d.has(NODATA) || (d.has(VERSIONED) && !body.versionMode)) {
      if (d.has(EMBSET)) out.print("  if (!strcmp(name, \"%s\")) return ((void *) &(%s%s()));\n", n, "_get_", n);
      else out.print("  if (!strcmp(name, \"%s\")) return ((void *) %s%s());\n", n, "_get_", n);
    } else if (d.has(EMBSET)) {
      out.print("  if (!strcmp(name, \"%s\")) return (void *) &(this->%s);\n", n, n);
    } else if (d.has(REL) || d.has(SEQUENCE)) {
      out.print("  if (!strcmp(name, \"%s\")) return (void *) this->%s;\n", n, n);
    } else if (d.has(STDTYPE)) {
      out.print("  if (!strcmp(name, \"%s\")) return (void *) (long) %sthis->%s;\n", n, isWideValue(d) ? "&" : "", n);
    } else {
      out.print("  if (!strcmp(name, \"%s\")) return (void *) %s%s();\n", n, "_get_", n);
    }
  }
  out.print("  return %s::get(name);\n}\n\n", handOnTo(body).c_str());
}

void emitSet(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::set (const char *name, void *value) {\n", body.n());
  if (!body.viewRoot) out.print("  ASSERT(!this->isFrozen());\n");
  if (body.carries("adSource"))
    out.print("  if (!strcmp(name, \"adSource\")){this->_set_adSource((%s*)value);return;}\n",
            splitScopedValue(body.value("adSource")).className.c_str());
  if (body.carries("adTarget"))
    out.print("  if (!strcmp(name, \"adTarget\")){this->_set_adTarget((%s*)value);return;}\n",
            splitScopedValue(body.value("adTarget")).className.c_str());
  for (const MemberDescriptor& d : body.members) {
    if (d.has(READONLY) || d.inherited || (body.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    const char* t = d.typeName.c_str();
    if (d.has(REL))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE) && typeIs(d, "octet"))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((struct ADObject_sequence*)value); return;}\n", n, "_set_", n);
    else if (d.has(SEQUENCE) && isRealElement(d))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s(*(%s*)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE) && ((typeIs(d, "char") && !typeIs(d, "char *")) || typeIs(d, "int") || typeIs(d, "short") ||
                                 typeIs(d, "unsigned short")))
      // A number narrower than a pointer comes out of it through an unsigned long.
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)(unsigned long)value); return;}\n", n, "_set_", n, t);
    else if (d.has(SEQUENCE))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n, listElementType(d).c_str());
    else if (d.has(STDTYPE))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s%s)(unsigned long)value); return;}\n", n, "_set_", n, t,
              isWideValue(d) ? "*" : "");
    else if (d.has(STAR) && d.typeName.find("**") != std::string::npos)
      // The setter takes a pointer to const pointers, which no pointer converts to implicitly.
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((const %s)value); return;}\n", n, "_set_", n, t);
    else if (d.has(STAR))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n, t);
    else if (typeIs(d, "ADRoleCollection"))
      out.print("  if (!strcmp(name, \"%s\")) {%s%s(value); return;}\n", n, "_set_", n);
    else
      out.print("  if (!strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
  }
  out.print("  %s::set(name,value);\n  return;\n}\n\n", handOnTo(body).c_str());
}

void emitAssign(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::assign (const char *name, void *value) {\n", body.n());
  if (!body.viewRoot) out.print("  ASSERT(!this->isFrozen());\n");
  if (body.carries("adSource"))
    out.print("  if (!strcmp(name, \"adSource\")){this->assign_adSource((ADObject *const)value); return;}\n");
  if (body.carries("adTarget"))
    out.print("  if (!strcmp(name, \"adTarget\")){this->assign_adTarget((ADObject *const)value); return;}\n");
  for (const MemberDescriptor& d : body.members) {
    if (d.has(READONLY) || d.has(NODATA) || d.inherited || (body.versionMode && !d.has(VERSIONED))) continue;
    const char* n = d.memberName.c_str();
    const char* t = d.typeName.c_str();
    const bool versioned = d.has(VERSIONED);
    if (body.collectorMode && versioned) {
      out.print("  if (!strcmp(name, \"%s\"))\n", n);
      out.print("    {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
              body.versionName.c_str(), body.versionName.c_str(), "RVCollectorClass");
      out.print("     ASSERT(pVer);\n");
      out.print("     pVer->assign(\"%s\",value);\n", n);
      out.print("     return;}\n");
    } else if (versioned && !body.versionMode && !body.collectorMode) {
      std::string y = d.has(RELOBJ) ? d.linkClass : d.typeName;
      if (typeIs(d, "ADRoleCollection")) y = "os_set";
      out.print("  if (!strcmp(name, \"%s\"))\n", n);
      out.print("    {if (isA(\"%s\")) {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
              "RVCollectorClass", body.n(), body.n(), "RVCollectorClass");
      out.print("       ASSERT(pVer);\n");
      out.print("       pVer->assign(\"%s\",value);\n", n);
      out.print("       return;}\n");
      if (d.has(STDTYPE)) out.print("     else this->%s=(%s)value;}\n", n, y.c_str());
      else out.print("     else this->%s=(%s*)value;}\n", n, y.c_str());
    } else if (d.has(INDEXABLE)) {
      out.print("  if (!strcmp(name, \"%s\")) {this->set(name,value); return;}\n", n);
    } else if (d.has(EMBSET)) {
      out.print("  if (!strcmp(name, \"%s\")) {ASSERT(0); return;}\n", n);
    } else if (d.has(REL)) {
      out.print("  if (!strcmp(name, \"%s\")) {this->%s=(%s*)value; return;}\n", n, n,
              d.has(RELOBJ) ? d.linkClass.c_str() : t);
    } else if (d.has(SEQUENCE) && typeIs(d, "octet")) {
      out.print("  if (!strcmp(name, \"%s\")) {this->%s = (struct ADObject_sequence*)value; return;}\n", n, n);
    } else if (d.has(SEQUENCE)) {
      out.print("  if (!strcmp(name, \"%s\")) {this->%s=((os_list*)value); return;}\n", n, n);
    } else if (d.has(STAR)) {
      out.print("  if (!strcmp(name, \"%s\")) {this->%s=(%s)value; return;}\n", n, n, t);
    } else if (d.has(STDTYPE)) {
      if (isWideValue(d))
        out.print("  if (!strcmp(name, \"%s\")) {this->%s=*((%s*)(unsigned long)value); return;}\n", n, n, t);
      else
        out.print("  if (!strcmp(name, \"%s\")) {this->%s=(unsigned long)value; return;}\n", n, n);
    } else {
      out.print("  if (!strcmp(name, \"%s\")) {this->%s%s((%s*)value); return;}\n", n, "_set_", n, t);
    }
  }
  out.print("  %s::assign(name,value);\n  return;\n}\n\n", handOnTo(body).c_str());
}

}  // namespace

void emitGetSetByName(BodyClass& body) {
  emitGet(body);
  emitSet(body);
  emitAssign(body);
}

}  // namespace schemout
