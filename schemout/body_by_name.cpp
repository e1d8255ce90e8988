// Access by name: get, set and assign test the member names in turn and hand
// any other name to the same function of the parent.
#include "accessor_texts.h"
#include "modifier_vocabulary.h"

namespace schemout {

namespace {

// The parent that get, set and assign hand on to.
std::string handOnTo(const BodyClass& body) { return body.base == "QOBObject" ? std::string("ADObject") : body.base; }

// Prints get: one strcmp test per member, with each match returning the value as void*. An
// unmatched name falls through to the parent's get.
void emitGet(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void *%s::get (const char *name) const {\n", body.n());
  if (body.carries(modifier::kAdSource)) out.print("  if (!::strcmp(name, \"adSource\")) return (void *)this->_get_adSource();\n");
  if (body.carries(modifier::kAdTarget)) out.print("  if (!::strcmp(name, \"adTarget\")) return (void *)this->_get_adTarget();\n");
  for (const MemberDescriptor& member : body.members) {
    if (member.inherited || (body.versionMode && !member.has(VERSIONED))) continue;
    const char* n = member.memberName.c_str();
    // NODATA members and versioned members outside a version class go through their getter, so a
    // collector answers from its latest version. An embedded set returns the address of the
    // collection the getter returns.
    if (member.has(NODATA) || (member.has(VERSIONED) && !body.versionMode)) {
      if (member.has(EMBSET)) out.print("  if (!::strcmp(name, \"%s\")) return ((void *) &(%s%s()));\n", n, "_get_", n);
      else out.print("  if (!::strcmp(name, \"%s\")) return ((void *) %s%s());\n", n, "_get_", n);
    } else if (member.has(EMBSET)) {
      out.print("  if (!::strcmp(name, \"%s\")) return (void *) &(this->%s);\n", n, n);
    } else if (member.has(REL) || member.has(SEQUENCE)) {
      out.print("  if (!::strcmp(name, \"%s\")) return (void *) this->%s;\n", n, n);
    } else if (member.has(STDTYPE)) {
      // A standard value travels inside the pointer through a long. A wide one returns its address
      // instead.
      out.print("  if (!::strcmp(name, \"%s\")) return (void *) (long) %sthis->%s;\n", n, isWideValue(member) ? "&" : "",
                n);
    } else {
      out.print("  if (!::strcmp(name, \"%s\")) return (void *) %s%s();\n", n, "_get_", n);
    }
  }
  out.print("  return %s::get(name);\n}\n\n", handOnTo(body).c_str());
}

// Prints set, which calls the typed setter of the named member. Readonly members are absent, so
// their names reach the parent's set.
void emitSet(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::set (const char *name, void *value) {\n", body.n());
  if (!body.viewRoot) out.print("  ASSERT(!this->isFrozen());\n");
  if (body.carries(modifier::kAdSource))
    out.print("  if (!::strcmp(name, \"adSource\")){this->_set_adSource((%s*)value);return;}\n",
              splitScopedValue(body.value("adSource")).className.c_str());
  if (body.carries(modifier::kAdTarget))
    out.print("  if (!::strcmp(name, \"adTarget\")){this->_set_adTarget((%s*)value);return;}\n",
              splitScopedValue(body.value("adTarget")).className.c_str());
  for (const MemberDescriptor& member : body.members) {
    if (member.has(READONLY) || member.inherited || (body.versionMode && !member.has(VERSIONED))) continue;
    const char* n = member.memberName.c_str();
    const char* t = member.typeName.c_str();
    // The untyped value is converted to each setter's parameter type. Real-element lists
    // dereference it, and other lists cast it to the element type listElementType gives.
    if (member.has(REL))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
    else if (member.has(SEQUENCE) && typeIs(member, "octet"))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((struct ADObject_sequence*)value); return;}\n", n, "_set_", n);
    else if (member.has(SEQUENCE) && isRealElement(member))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s(*(%s*)value); return;}\n", n, "_set_", n, t);
    else if (member.has(SEQUENCE) && ((typeIs(member, "char") && !typeIs(member, "char *")) || typeIs(member, "int") ||
                                      typeIs(member, "short") || typeIs(member, "unsigned short")))
      // A number narrower than a pointer comes out of it through an unsigned long.
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s)(unsigned long)value); return;}\n", n, "_set_", n, t);
    else if (member.has(SEQUENCE))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n,
                listElementType(member).c_str());
    else if (member.has(STDTYPE))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s%s)(unsigned long)value); return;}\n", n, "_set_", n, t,
                isWideValue(member) ? "*" : "");
    else if (member.has(STAR) && member.typeName.find("**") != std::string::npos)
      // The setter takes a pointer to const pointers, which no pointer converts to implicitly.
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((const %s)value); return;}\n", n, "_set_", n, t);
    else if (member.has(STAR))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s)value); return;}\n", n, "_set_", n, t);
    else if (typeIs(member, "ADRoleCollection"))
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s(value); return;}\n", n, "_set_", n);
    else
      out.print("  if (!::strcmp(name, \"%s\")) {%s%s((%s *)value); return;}\n", n, "_set_", n, t);
  }
  out.print("  %s::set(name,value);\n  return;\n}\n\n", handOnTo(body).c_str());
}

// What assign does with the value for a member that is not versioned: the
// conversion from the untyped value to the member, as a statement.
std::string plainAssignment(const MemberDescriptor& member) {
  const char* n = member.memberName.c_str();
  const char* t = member.typeName.c_str();
  if (member.has(INDEXABLE)) return "this->set(name,value);";
  if (member.has(EMBSET)) return "ASSERT(0);";
  if (member.has(REL))
    return formatText("this->%s=(%s*)value;", n, member.has(RELOBJ) ? member.linkClass.c_str() : t);
  if (member.has(SEQUENCE) && typeIs(member, "octet"))
    return formatText("this->%s = (struct ADObject_sequence*)value;", n);
  if (member.has(SEQUENCE)) return formatText("this->%s=((os_list*)value);", n);
  if (member.has(STAR)) return formatText("this->%s=(%s)value;", n, t);
  if (member.has(STDTYPE)) {
    // A wide standard value is copied from the address it arrives as. A narrow one is unpacked
    // from the pointer bits.
    if (isWideValue(member)) return formatText("this->%s=*((%s*)(unsigned long)value);", n, t);
    return formatText("this->%s=(unsigned long)value;", n);
  }
  // Any other type falls back on its typed setter.
  return formatText("this->%s%s((%s*)value);", "_set_", n, t);
}

// Prints assign. Versioned members are redirected to the latest version's assign, after
// materializing with VersionChangeTypeNoneVal whatever the member's own change type.
void emitAssign(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::assign (const char *name, void *value) {\n", body.n());
  if (!body.viewRoot) out.print("  ASSERT(!this->isFrozen());\n");
  if (body.carries(modifier::kAdSource))
    out.print("  if (!::strcmp(name, \"adSource\")){this->assign_adSource((ADObject *const)value); return;}\n");
  if (body.carries(modifier::kAdTarget))
    out.print("  if (!::strcmp(name, \"adTarget\")){this->assign_adTarget((ADObject *const)value); return;}\n");
  for (const MemberDescriptor& member : body.members) {
    // NODATA members are skipped here, unlike in get, so their names reach the parent's assign.
    if (member.has(READONLY) || member.has(NODATA) || member.inherited || (body.versionMode && !member.has(VERSIONED)))
      continue;
    const char* n = member.memberName.c_str();
    const bool versioned = member.has(VERSIONED);
    // A collector never stores a versioned member itself and always delegates to its latest
    // version.
    if (body.collectorMode && versioned) {
      out.print("  if (!::strcmp(name, \"%s\"))\n", n);
      out.print("    {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
                body.versionName.c_str(), body.versionName.c_str(), "RVCollectorClass");
      out.print("     ASSERT(pVer);\n");
      out.print("     pVer->assign(\"%s\",value);\n", n);
      out.print("     return;}\n");
    } else if (versioned && !body.versionMode && !body.collectorMode) {
      out.print("  if (!::strcmp(name, \"%s\"))\n", n);
      out.print("    {if (isA(\"%s\")) {%s *pVer=(%s*)((%s*)this->materialize(NULL,VersionChangeTypeNoneVal))->latestVersion();\n",
                "RVCollectorClass", body.n(), body.n(), "RVCollectorClass");
      out.print("       ASSERT(pVer);\n");
      out.print("       pVer->assign(\"%s\",value);\n", n);
      out.print("       return;}\n");
      // Otherwise the member takes the value as an unversioned one does.
      out.print("     else %s}\n", plainAssignment(member).c_str());
    } else {
      out.print("  if (!::strcmp(name, \"%s\")) {%s return;}\n", n, plainAssignment(member).c_str());
    }
  }
  out.print("  %s::assign(name,value);\n  return;\n}\n\n", handOnTo(body).c_str());
}

}  // namespace

// Prints get, set and assign, in that order.
void emitGetSetByName(BodyClass& body) {
  emitGet(body);
  emitSet(body);
  emitAssign(body);
}

}  // namespace schemout
