// The accessor bodies: the member loop, the texts the accessors share, and
// the getters, setters and far-end functions of relationships.
#include "accessor_texts.h"
#include "text_case.h"

namespace schemout {

AccessorTexts::AccessorTexts(const BodyClass& b, const MemberDescriptor& d) {
  const char* n = d.memberName.c_str();
  const char* cls = b.n();
  const char* v = b.versionName.c_str();
  const bool versioned = d.has(VERSIONED);
  // A list of floats is a list like any other: its getter hands out the list,
  // not the address of the member that points to it.
  wide = isWideValue(d) && !d.has(SEQUENCE);
  forwarded = b.collectorMode && versioned;
  if (d.has(EMBSET)) cast = "*(os_collection*)&";
  else if (d.has(REL)) cast = "";
  else if (d.has(SEQUENCE)) cast = typeIs(d, "octet") ? "(struct ADObject_sequence*)" : "(os_collection*)";
  else if (typeIs(d, "char *")) cast = "";
  else if (d.has(STDTYPE)) cast = formatText("(%s%s)", d.typeName.c_str(), wide ? "*" : "");
  if (d.has(BULKCHNG)) changeType = "VersionChangeTypeBulkVal";
  else if (d.has(NONECHNG) || (d.has(RELOBJ) && !d.has(PRIM))) changeType = "VersionChangeTypeNoneVal";
  else changeType = "VersionChangeTypeAttrVal";
  returnWord = d.has(REL) && d.has(RELOBJ) ? "return " : "";
  const char* ct = changeType.c_str();
  const char* r = returnWord.c_str();
  if (forwarded) {
    getPrefix = formatText("%s *pVer=(%s*)%s::latestVersion(this); ASSERT(pVer); ", v, v, v);
    value = formatText("pVer->%s%s()", "_get_", n);
    setText = formatText("%s *pVer=(%s*)((%s*)this->materialize(NULL,%s))->latestVersion(); ASSERT(pVer); %spVer->%s%s(value)",
                         v, v, "RVCollectorClass", ct, r, "_set_", n);
  } else if (!b.versionMode && !b.collectorMode && versioned) {
    getPrefix = formatText("if(isA(\"%s\")) {%s *pVer=(%s*)((%s*)this)->latestVersion(); ASSERT(pVer); return pVer->%s%s();}\n%32selse ",
                           "RVCollectorClass", cls, cls, "RVCollectorClass", "_get_", n, "");
    setText = formatText("if(isA(\"%s\"))\n%34s{%s *pVer=(%s*)((%s*)this->materialize(NULL,%s))->latestVersion(); ASSERT(pVer); %spVer->%s%s(value);}\n%32selse ",
                         "RVCollectorClass", "", cls, cls, "RVCollectorClass", ct, r, "_set_", n, "");
  }
  if (value.empty()) value = wide ? "&" + d.memberName : d.memberName;
  if (d.has(INDEXABLE) && !d.has(EMBSET)) {
    makeLink = formatText("\n%31s  adBackptr.make_link(&%s,&%s,os_index(%s,adBackptr)-os_index(%s,%s));", "", n, n, cls, cls, n);
    breakLink = formatText("adBackptr.break_link(&%s,&%s,os_index(%s,adBackptr)-os_index(%s,%s));\n%31s  ", n, n, cls, cls, n, "");
  }
  frozen = b.viewRoot ? "" : "ASSERT(!this->isFrozen()); ";
  if (d.bodyMark) changeLog = formatText("  if (constraintChangeLog) constraintChangeLog->logUpdate(this,\"%s\");\n%31s", n, "");
}

bool hasUserSetter(const ClassRecord& cls, const MemberDescriptor& d) {
  const AttributeRecord* own = findAttribute(d.memberName, cls, false);
  return own && hasModifierIgnoringCase(own->modifiers, "userSetter");
}

namespace {

void printRelationshipGetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  const std::string& type = d.has(RELOBJ) ? d.linkClass : d.typeName;
  std::string column = formatTypeColumn(type, d.has(EMBSET) ? d.flags : uint32_t{STAR}, b.state);
  b.p.print("%s %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", column.c_str(), b.n(), "_get_", d.memberName.c_str(), "",
            t.getPrefix.c_str(), t.cast.c_str(), t.value.c_str());
}

// A version class keeps its own links: its setter finds or makes the link,
// and its remover deletes one.
void emitVersionLinkSetter(BodyClass& b, const MemberDescriptor& d) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* k = d.linkClass.c_str();
  p.print("%-29s *%s::%s%s(%s *const value)\n", "ADLink", cls, "_set_", n, d.typeName.c_str());
  p.print("%31s{ ADLink *link=0;\n", "");
  p.print("%31s  ADObject *target=(ADObject*)value;\n", "");
  if (d.bodyMark) p.print("%31s  if (constraintChangeLog) constraintChangeLog->logUpdate(this,\"%s\");\n", "", n);
  p.print("%31s  if (target && target->isVisible()) {\n", "");
  if (d.has(EMBSET)) {
    if (d.has(PRIM)) p.print("%31s     link = ADLink::findMatch(this->%s,this,target);\n", "", n);
    else p.print("%31s     link = ADLink::findMatch(this->%s,target,this);\n", "", n);
  } else {
    p.print("%31s     link=this->%s;\n", "", n);
  }
  if (d.has(PRIM))
    p.print("%31s     if (!link) link=(ADLink*)_setrel_%s((%s*)this->getCollector(), value);\n", "", k, b.coll.c_str());
  else
    p.print("%31s     if (!link) link=(ADLink*)_setrel_%s(value, (%s*)this->getCollector());\n", "", k, b.coll.c_str());
  p.print("%31s  }\n", "");
  p.print("%31s  return link;\n%31s}\n\n", "", "");
  p.print("void                           %s::_delete_%s(%s* const value)\n", cls, n, k);
  if (d.has(EMBSET)) p.print("%31s{ if (value && this->%s.contains(value))\n", "", n);
  else p.print("%31s{ if (value && (this->%s==value))\n", "", n);
  p.print("%31s     ADLink::delete_link((ADLink*)value);\n", "");
  p.print("%31s}\n\n", "");
}

void emitLinkObjectRelationship(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  printRelationshipGetter(b, d, t);
  if (d.has(READONLY) || hasUserSetter(b.cls, d)) return;
  if (b.versionMode && d.has(VERSIONED)) return emitVersionLinkSetter(b, d);
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* k = d.linkClass.c_str();
  // The far-end functions work on the object that holds the member: the
  // latest version for a versioned member of a collector, else the source.
  const bool inVersion = b.collectorMode && d.has(VERSIONED);
  std::string check;
  if (d.has(CARD_N1 | CARD_11))
    check = formatText("RELCHECK1CARD(\"%s\",%s->%s,\"%s\",target);", cls, inVersion ? "pVer" : "newSrc", n, n);
  std::string fetch, next, holder;
  if (inVersion) {
    const char* v = b.versionName.c_str();
    fetch = formatText("%s *pVer=(%s*)((%s*)source->materialize())->latestVersion(); ASSERT(pVer);", v, v, "RVCollectorClass");
    next = formatText("\n%32s%s", "", check.c_str());
    holder = "pVer->";
  } else {
    fetch = formatText("%s *newSrc=(%s*)source->materialize(); ASSERT(newSrc);", cls, cls);
    if (d.has(VERSIONED) && !b.versionMode)
      next = formatText("\n%32snewSrc=(newSrc->isA(\"RVCollectorClass\")?(%s*)((RVCollectorClass*)newSrc)->latestVersion():newSrc);\n%32s%s",
                        "", cls, "", check.c_str());
    else
      next = formatText("\n%32s%s", "", check.c_str());
    holder = "newSrc->";
  }
  p.print("%-29s *%s::%s%s(%s *const value)\n%31s{", "ADLink", cls, "_set_", n, d.typeName.c_str(), "");
  if (t.forwarded) {
    p.print("%s;}\n\n", t.setText.c_str());
  } else {
    p.add(t.changeLog);
    p.print("%s%sreturn (_setrel_%s(%s));}\n\n", t.frozen.c_str(), t.setText.c_str(), k,
            d.has(PRIM) ? "this, value" : "value, this");
  }
  const char* a = fetch.c_str();
  const char* c = next.c_str();
  const char* q = holder.c_str();
  if (d.has(CARD_N1 | CARD_11)) {
    p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s%s%s%s=target;}\n\n",
            cls, n, cls, k, "", a, c, q, n);
    p.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{if (source) {%s%s%s%s = 0;}}\n\n",
            cls, n, cls, k, "", a, c, q, n);
  } else {
    p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s%sADLink::replaceLink(%s%s,target);}\n\n",
            cls, n, cls, k, "", a, c, q, n);
    p.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{if (source) {%s%scollRemove(%s%s,target,%s%s(0));}}\n\n",
            cls, n, cls, k, "", a, c, q, n, q, b.memberSegment(d));
  }
}

// A collector's versioned relationship lives in its latest version; the far
// end reaches it through the collector, and these functions hand the call on.
void emitCollectorFarEndFunctions(BodyClass& b, const MemberDescriptor& d) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* type = d.typeName.c_str();
  const char* v = b.versionName.c_str();
  std::string fetch = formatText("%s *pVer=(%s*)((%s*)source->materialize())->latestVersion(); ASSERT(pVer);", v, v,
                                 "RVCollectorClass");
  p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s _setrel_%s_%s(pVer,target);}\n\n",
          cls, n, cls, type, "", fetch.c_str(), v, n);
  if (d.has(CARD_1N | CARD_MN))
    p.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{%s _delrel_%s_%s(pVer,target);}\n\n",
            cls, n, cls, type, "", fetch.c_str(), v, n);
}

void emitDirectRelationship(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  printRelationshipGetter(b, d, t);
  if (d.has(READONLY)) return;
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* type = d.typeName.c_str();
  const char* r = d.targetMember.c_str();
  const bool farEnd = !d.targetMember.empty();
  if (!t.forwarded && hasUserSetter(b.cls, d)) return;
  p.print("void                           %s::%s%s(%s *const value)\n%31s{", cls, "_set_", n, type, "");
  if (t.forwarded) {
    p.print("%s;}\n\n", t.setText.c_str());
    if (farEnd) emitCollectorFarEndFunctions(b, d);
    return;
  }
  p.add(t.changeLog);
  p.print("%s %s_setrel_%s_%s(this, value);\n", t.frozen.c_str(), t.breakLink.c_str(), cls, n);
  p.print("%31s  ", "");
  if (farEnd)
    p.print("if(value) {%s_setrel_%s_%s(value, %s);}", t.setText.c_str(), type, r, b.heldByFarEnd("this").c_str());
  p.print("%s}\n\n", t.makeLink.c_str());
  const char* seg = b.memberSegment(d);
  if (d.has(CARD_11)) {
    if (farEnd)
      p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s *temp=source->%s; source->%s=0; if (temp) _setrel_%s_%s(temp,0); source->%s=target;}\n\n",
              cls, n, cls, type, "", type, n, n, type, r, n);
    else
      p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{source->%s=target;}\n\n",
              cls, n, cls, type, "", n);
  } else if (d.has(CARD_N1)) {
    if (farEnd)
      p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{ if (source->%s) _delrel_%s_%s(source->%s,%s);\n%31s  source->%s=target;}\n\n",
              cls, n, cls, type, "", n, type, r, n,
              b.heldByFarEnd("source").c_str(), "", n);
    else
      p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{ source->%s=target;}\n\n",
              cls, n, cls, type, "", n);
  } else {
    p.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n", cls, n, cls, type);
    p.print("%31s{collInsert(source->%s,target,source->%s(0));}\n\n", "", n, seg);
    p.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{collRemove(source->%s,target,source->%s(0));}\n\n",
            cls, n, cls, type, "", n, seg);
  }
}

}  // namespace

void emitAccessorBodies(BodyClass& b) {
  for (const MemberDescriptor& d : b.members) {
    if (d.inherited) continue;
    if (d.has(NODATA) && !(b.collectorMode && d.has(VERSIONED))) continue;
    if (b.versionMode && !d.has(VERSIONED)) continue;
    AccessorTexts t(b, d);
    if (d.has(REL) && d.has(RELOBJ)) emitLinkObjectRelationship(b, d, t);
    else if (d.has(REL)) emitDirectRelationship(b, d, t);
    else emitValueAccessors(b, d, t);
  }
  b.p.print("\n");
}

}  // namespace schemout
