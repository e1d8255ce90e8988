// The accessor bodies: the member loop, the texts the accessors share, and
// the getters, setters and far-end functions of relationships.
#include "accessor_texts.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

// Builds the text pieces that the getter and setter emitters splice into their output. Texts left
// empty here print nothing. A forwarded member, a versioned member of a collector, reads and
// writes through the latest version object, pVer, rather than through this.
AccessorTexts::AccessorTexts(const BodyClass& body, const MemberDescriptor& member) {
  const char* n = member.memberName.c_str();
  const char* cls = body.n();
  const char* v = body.versionName.c_str();
  const bool versioned = member.has(VERSIONED);
  // A list of floats is a list like any other: its getter hands out the list,
  // not the address of the member that points to it.
  wide = isWideValue(member) && !member.has(SEQUENCE);
  forwarded = body.collectorMode && versioned;
  // A member that matches none of these cases keeps an empty cast. A wide standard type is cast to
  // a pointer to its type because value then holds its address, for example (double*)&x.
  if (member.has(EMBSET)) cast = "*(os_collection*)&";
  else if (member.has(REL)) cast = "";
  else if (member.has(SEQUENCE)) cast = typeIs(member, "octet") ? "(struct ADObject_sequence*)" : "(os_collection*)";
  else if (typeIs(member, "char *")) cast = "";
  else if (member.has(STDTYPE)) cast = formatText("(%s%s)", member.typeName.c_str(), wide ? "*" : "");
  // BULKCHNG wins over NONECHNG. A link-object relationship on the non-primary side counts as no
  // change, so its setter materializes with VersionChangeTypeNoneVal.
  if (member.has(BULKCHNG)) changeType = "VersionChangeTypeBulkVal";
  else if (member.has(NONECHNG) || (member.has(RELOBJ) && !member.has(PRIM))) changeType = "VersionChangeTypeNoneVal";
  else changeType = "VersionChangeTypeAttrVal";
  // Only link-object relationship setters return a value (the ADLink*), so only their forwarded
  // call needs a leading return.
  returnWord = member.has(REL) && member.has(RELOBJ) ? "return " : "";
  const char* ct = changeType.c_str();
  const char* r = returnWord.c_str();
  // The forwarded setter first materializes the collector with this member's change type and then
  // calls the version's setter. The getter reads through the same latest version.
  if (forwarded) {
    getPrefix = formatText("%s *pVer=(%s*)%s::latestVersion(this); ASSERT(pVer); ", v, v, v);
    value = formatText("pVer->%s%s()", "_get_", n);
    setText = formatText("%s *pVer=(%s*)((%s*)this->materialize(NULL,%s))->latestVersion(); ASSERT(pVer); %spVer->%s%s(value)",
                         v, v, "RVCollectorClass", ct, r, "_set_", n);
  } else if (!body.versionMode && !body.collectorMode && versioned) {
    getPrefix = formatText("if(isA(\"%s\")) {%s *pVer=(%s*)((%s*)this)->latestVersion(); ASSERT(pVer); return pVer->%s%s();}\n%32selse ",
                           "RVCollectorClass", cls, cls, "RVCollectorClass", "_get_", n, "");
    setText = formatText("if(isA(\"%s\"))\n%34s{%s *pVer=(%s*)((%s*)this->materialize(NULL,%s))->latestVersion(); ASSERT(pVer); %spVer->%s%s(value);}\n%32selse ",
                         "RVCollectorClass", "", cls, cls, "RVCollectorClass", ct, r, "_set_", n, "");
  }
  // Only the forwarded case has set value already. Otherwise the getter returns the member itself,
  // or its address when wide.
  if (value.empty()) value = wide ? "&" + member.memberName : member.memberName;
  // Back-pointer texts for indexed members. breakLink is printed before the setter's store and
  // makeLink after it, so the index sees the old value removed before the new one is linked. The
  // os_index difference is the offset from the member to adBackptr.
  if (member.has(INDEXABLE) && !member.has(EMBSET)) {
    makeLink = formatText("\n%31s  adBackptr.make_link(&this->%s,&this->%s,os_index(%s,adBackptr)-os_index(%s,%s));", "", n, n, cls, cls, n);
    breakLink = formatText("adBackptr.break_link(&this->%s,&this->%s,os_index(%s,adBackptr)-os_index(%s,%s));\n%31s  ", n, n, cls, cls, n, "");
  }
  // View roots get no frozen assertion, so their setters and set and assign by name run on frozen
  // objects too.
  frozen = body.viewRoot ? "" : "ASSERT(!this->isFrozen()); ";
  // bodyMark members log each update to constraintChangeLog before the store. Others get an empty
  // text.
  if (member.bodyMark)
    changeLog = formatText("  if (constraintChangeLog) constraintChangeLog->logUpdate(this,\"%s\");\n%31s", n, "");
}

// Only an attribute record found on this class counts. With no record, the generated setter is
// kept.
bool hasUserSetter(const ClassRecord& cls, const MemberDescriptor& member) {
  const AttributeRecord* own = findAttribute(member.memberName, cls, false);
  return own && hasModifierIgnoringCase(own->modifiers, modifier::kUserSetter);
}

namespace {

// A link-object member shows its link class as the return type. A non-embedded member is printed
// with STAR flags so the getter returns a pointer. The body is getPrefix followed by return cast
// value.
void printRelationshipGetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  const std::string& type = member.has(RELOBJ) ? member.linkClass : member.typeName;
  std::string column = formatTypeColumn(type, member.has(EMBSET) ? member.flags : uint32_t{STAR}, lineOf(member), body.faults);
  body.out.print("%s %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", column.c_str(), body.n(), "_get_",
                 member.memberName.c_str(), "", texts.getPrefix.c_str(), texts.cast.c_str(), texts.value.c_str());
}

// A version class keeps its own links: its setter finds or makes the link,
// and its remover deletes one.
void emitVersionLinkSetter(BodyClass& body, const MemberDescriptor& member) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* k = member.linkClass.c_str();
  // The setter returns the existing link to value if one exists, else a new one. It returns 0 when
  // value is null or not visible.
  out.print("%-29s *%s::%s%s(%s *const value)\n", "ADLink", cls, "_set_", n, member.typeName.c_str());
  out.print("%31s{ ADLink *link=0;\n", "");
  out.print("%31s  ADObject *target=(ADObject*)value;\n", "");
  if (member.bodyMark)
    out.print("%31s  if (constraintChangeLog) constraintChangeLog->logUpdate(this,\"%s\");\n", "", n);
  out.print("%31s  if (target && target->isVisible()) {\n", "");
  // An embedded set can hold many links, so the matching one is looked up. The end order is this
  // then target on the primary side, swapped otherwise. A single link is the member itself.
  if (member.has(EMBSET)) {
    if (member.has(PRIM)) out.print("%31s     link = ADLink::findMatch(this->%s,this,target);\n", "", n);
    else out.print("%31s     link = ADLink::findMatch(this->%s,target,this);\n", "", n);
  } else {
    out.print("%31s     link=this->%s;\n", "", n);
  }
  // A missing link is made between value and the collector, not the version. The primary side's
  // object is passed first.
  if (member.has(PRIM))
    out.print("%31s     if (!link) link=(ADLink*)::_setrel_%s((%s*)this->getCollector(), value);\n", "", k,
              body.coll.c_str());
  else
    out.print("%31s     if (!link) link=(ADLink*)::_setrel_%s(value, (%s*)this->getCollector());\n", "", k,
              body.coll.c_str());
  out.print("%31s  }\n", "");
  out.print("%31s  return link;\n%31s}\n\n", "", "");
  // The remover deletes the link only when this member holds it, so deleting an unrelated link
  // does nothing.
  out.print("void                           %s::_delete_%s(%s* const value)\n", cls, n, k);
  if (member.has(EMBSET)) out.print("%31s{ if (value && this->%s.contains(value))\n", "", n);
  else out.print("%31s{ if (value && (this->%s==value))\n", "", n);
  out.print("%31s     ADLink::delete_link((ADLink*)value);\n", "");
  out.print("%31s}\n\n", "");
}

// The getter is always printed. A user setter suppresses the setter and the far-end functions
// alike.
void emitLinkObjectRelationship(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  printRelationshipGetter(body, member, texts);
  if (hasUserSetter(body.cls, member)) return;
  // A readonly end has no setter, but the link class still hooks itself
  // into it through the relationship functions.
  const bool readOnly = member.has(READONLY);
  // A version class's versioned link member gets only its own link setter and remover, and no
  // _setrel_/_delrel_ functions.
  if (body.versionMode && member.has(VERSIONED)) {
    if (!readOnly) emitVersionLinkSetter(body, member);
    return;
  }
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* k = member.linkClass.c_str();
  // The far-end functions work on the object that holds the member: the
  // latest version for a versioned member of a collector, else the source.
  const bool inVersion = body.collectorMode && member.has(VERSIONED);
  // Only single-valued ends check cardinality before storing. The check names whichever object
  // will hold the member.
  std::string check;
  if (member.has(CARD_N1 | CARD_11))
    check = formatText("RELCHECK1CARD(\"%s\",%s->%s,\"%s\",target);", cls, inVersion ? "pVer" : "newSrc", n, n);
  std::string fetch, next, holder;
  if (inVersion) {
    const char* v = body.versionName.c_str();
    fetch = formatText("%s *pVer=(%s*)((%s*)source->materialize())->latestVersion(); ASSERT(pVer);", v, v, "RVCollectorClass");
    next = formatText("\n%32s%s", "", check.c_str());
    holder = "pVer->";
  } else {
    fetch = formatText("%s *newSrc=(%s*)source->materialize(); ASSERT(newSrc);", cls, cls);
    // A plain class whose source may be a collector at run time swaps newSrc for its latest
    // version before the check and the store.
    if (member.has(VERSIONED) && !body.versionMode)
      next = formatText("\n%32snewSrc=(newSrc->isA(\"RVCollectorClass\")?(%s*)((RVCollectorClass*)newSrc)->latestVersion():newSrc);\n%32s%s",
                        "", cls, "", check.c_str());
    else
      next = formatText("\n%32s%s", "", check.c_str());
    holder = "newSrc->";
  }
  // Forwarded setters delegate wholesale. The others log, assert not frozen, run the version test
  // held in setText if any, and return the link made by the link class's _setrel_.
  if (!readOnly) {
    out.print("%-29s *%s::%s%s(%s *const value)\n%31s{", "ADLink", cls, "_set_", n, member.typeName.c_str(), "");
    if (texts.forwarded) {
      out.print("%s;}\n\n", texts.setText.c_str());
    } else {
      out.add(texts.changeLog);
      out.print("%s%sreturn (::_setrel_%s(%s));}\n\n", texts.frozen.c_str(), texts.setText.c_str(), k,
                member.has(PRIM) ? "this, value" : "value, this");
    }
  }
  const char* a = fetch.c_str();
  const char* c = next.c_str();
  const char* q = holder.c_str();
  // A single-valued end just stores or clears the pointer. A many-valued end replaces the link in
  // its collection, and removal uses the member's segment.
  if (member.has(CARD_N1 | CARD_11)) {
    out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s%s%s%s=target;}\n\n",
              cls, n, cls, k, "", a, c, q, n);
    out.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{if (source) {%s%s%s%s = 0;}}\n\n",
              cls, n, cls, k, "", a, c, q, n);
  } else {
    out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s%sADLink::replaceLink(%s%s,target);}\n\n",
              cls, n, cls, k, "", a, c, q, n);
    out.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{if (source) {%s%scollRemove(%s%s,target,%s%s(0));}}\n\n",
              cls, n, cls, k, "", a, c, q, n, q, body.memberSegment(member));
  }
}

// A collector's versioned relationship lives in its latest version; the far
// end reaches it through the collector, and these functions hand the call on.
void emitCollectorFarEndFunctions(BodyClass& body, const MemberDescriptor& member) {
  // Both functions materialize the collector, fetch its latest version and call the version
  // class's function of the same name.
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* type = member.typeName.c_str();
  const char* v = body.versionName.c_str();
  std::string fetch = formatText("%s *pVer=(%s*)((%s*)source->materialize())->latestVersion(); ASSERT(pVer);", v, v,
                                 "RVCollectorClass");
  out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s _setrel_%s_%s(pVer,target);}\n\n",
            cls, n, cls, type, "", fetch.c_str(), v, n);
  // Only to-many ends get a _delrel_. A single-valued end is cleared through _setrel_ with a null
  // target.
  if (member.has(CARD_1N | CARD_MN))
    out.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{%s _delrel_%s_%s(pVer,target);}\n\n",
              cls, n, cls, type, "", fetch.c_str(), v, n);
}

// The getter is printed first, so a user setter suppresses only the setter and the
// _setrel_/_delrel_ functions.
void emitDirectRelationship(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  printRelationshipGetter(body, member, texts);
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* type = member.typeName.c_str();
  const char* r = member.targetMember.c_str();
  const bool farEnd = !member.targetMember.empty();
  // A readonly end has no setter, but its far end still hooks itself into
  // it through the relationship functions.
  const bool readOnly = member.has(READONLY);
  // A forwarded member ignores any user setter, because its setter only hands the call to the
  // version.
  if (!texts.forwarded && hasUserSetter(body.cls, member)) return;
  if (texts.forwarded) {
    if (!readOnly)
      out.print("void                           %s::%s%s(%s *const value)\n%31s{%s;}\n\n", cls, "_set_", n, type, "",
                texts.setText.c_str());
    if (farEnd) emitCollectorFarEndFunctions(body, member);
    return;
  }
  // The order is: change log, frozen check and back-pointer break, store on this side, far-end
  // store when value is non-null, then back-pointer make.
  if (!readOnly) {
    out.print("void                           %s::%s%s(%s *const value)\n%31s{", cls, "_set_", n, type, "");
    out.add(texts.changeLog);
    out.print("%s %s::_setrel_%s_%s(this, value);\n", texts.frozen.c_str(), texts.breakLink.c_str(), cls, n);
    out.print("%31s  ", "");
    if (farEnd)
      out.print("if(value) {%s::_setrel_%s_%s(value, %s);}", texts.setText.c_str(), type, r,
                body.heldByFarEnd("this").c_str());
    out.print("%s}\n\n", texts.makeLink.c_str());
  }
  const char* seg = body.memberSegment(member);
  // For one-to-one, the member is zeroed before the old partner is given a null target, and only
  // then is the new target stored.
  if (member.has(CARD_11)) {
    if (farEnd)
      out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{%s *temp=source->%s; source->%s=0; if (temp) _setrel_%s_%s(temp,0); source->%s=target;}\n\n",
                cls, n, cls, type, "", type, n, n, type, r, n);
    else
      out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{source->%s=target;}\n\n",
                cls, n, cls, type, "", n);
  } else if (member.has(CARD_N1)) {
    // For many-to-one, source is first removed from its old target's far-end collection.
    if (farEnd)
      out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{ if (source->%s) _delrel_%s_%s(source->%s,%s);\n%31s  source->%s=target;}\n\n",
                cls, n, cls, type, "", n, type, r, n,
                body.heldByFarEnd("source").c_str(), "", n);
    else
      out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n%31s{ source->%s=target;}\n\n",
                cls, n, cls, type, "", n);
  } else {
    // To-many ends insert into and remove from the member collection, passing the member's
    // segment.
    out.print("void                           _setrel_%s_%s(%s *const source, %s *const target)\n", cls, n, cls, type);
    out.print("%31s{collInsert(source->%s,target,source->%s(0));}\n\n", "", n, seg);
    out.print("void                           _delrel_%s_%s(%s *const source, %s *const target)\n%31s{collRemove(source->%s,target,source->%s(0));}\n\n",
              cls, n, cls, type, "", n, seg);
  }
}

}  // namespace

// Prints the static definitions and the accessor bodies of each member this class owns, choosing
// link-object, direct relationship or value accessors.
void emitAccessorBodies(BodyClass& body) {
  for (const MemberDescriptor& member : body.members) {
    if (member.inherited) continue;
    // A NODATA member is skipped unless it is a versioned member of a collector, which still needs
    // forwarding accessors.
    if (member.has(NODATA) && !(body.collectorMode && member.has(VERSIONED))) continue;
    // A version class holds only the versioned members.
    if (body.versionMode && !member.has(VERSIONED)) continue;
    // The header declares a static member in the class that keeps its data;
    // it is defined once, here.
    if (isStaticMember(member) && !(body.collectorMode && member.has(VERSIONED)))
      body.out.print("decltype(%s::%s) %s::%s;\n\n", body.n(), member.memberName.c_str(), body.n(),
                     member.memberName.c_str());
    AccessorTexts t(body, member);
    if (member.has(REL) && member.has(RELOBJ)) emitLinkObjectRelationship(body, member, t);
    else if (member.has(REL)) emitDirectRelationship(body, member, t);
    else emitValueAccessors(body, member, t);
  }
  body.out.print("\n");
}

}  // namespace schemout
