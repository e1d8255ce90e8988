// The accessors of members that are not relationships: role collections,
// octet sequences, string and integer lists, strings, standard values and
// object values.
#include "accessor_texts.h"

namespace schemout {

namespace {

void emitRoleCollection(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  p.print("os_collection&                 %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "",
          t.getPrefix.c_str(), t.cast.c_str(), t.value.c_str());
  if (d.has(READONLY)) return;
  if (t.forwarded) {
    p.print("void                           %s::%s%s(void *const value)\n%31s{", cls, "_set_", n, "");
    p.print("%s;}\n\n", t.setText.c_str());
  } else if (!hasUserSetter(b.cls, d)) {
    p.print("void                           %s::%s%s(void *const value)\n%31s{", cls, "_set_", n, "");
    p.add(t.changeLog);
    p.print("%sif (value) {%scollInsert(this->%s,value,%s(0));}}\n\n", t.setText.c_str(), t.frozen.c_str(), n,
            b.memberSegment(d));
  }
}

void emitGetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* pre = t.getPrefix.c_str();
  if (d.has(SEQUENCE) && typeIs(d, "octet")) {
    p.print("struct ADObject_sequence*            %s::%s%s(void) const\n%31s{%sreturn %s;};\n\n", cls, "_get_", n, "", pre,
            t.value.c_str());
  } else if (d.has(SEQUENCE)) {
    p.print("os_collection*                 %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "", pre,
            t.cast.c_str(), t.value.c_str());
  } else if (typeIs(d, "char *")) {
    p.print("char*                          %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "", pre,
            t.cast.c_str(), t.value.c_str());
  } else if (d.has(STDTYPE)) {
    p.print("%s%s %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", formatTypeColumn(d.typeName, 0, b.state).c_str(),
            t.wide ? "*" : "", cls, "_get_", n, "", pre, t.cast.c_str(), t.value.c_str());
  } else {
    std::string column = formatTypeColumn(d.typeName, d.has(STAR) ? 0 : uint32_t{STAR}, b.state);
    if (carries(*d.modifiers, "imbed"))
      p.print("const %s %s::%s%s(void) const {%sreturn %s%s;};\n", column.c_str(), cls, "_get_", n, pre,
              t.forwarded ? "" : "&", t.value.c_str());
    else
      p.print("%s %s::%s%s(void) const {%sreturn %s%s;};\n", column.c_str(), cls, "_get_", n, pre, t.cast.c_str(),
              t.value.c_str());
  }
}

void emitOctetSequenceSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* seg = b.memberSegment(d);
  if (!d.has(VERSIONED) || t.forwarded) {
    p.print("void                           %s::%s%s(const struct ADObject_sequence *value)\n%31s{", cls, "_set_", n, "");
    if (t.forwarded) {
      p.print("%s;}\n\n", t.setText.c_str());
      return;
    }
    p.add(t.changeLog);
    // The old sequence is freed before the copy replaces it.
    p.print("if (this->%s!=value) {this->deleteSequence(\"%s\",&this->%s); %s=dupSequence(value,%s(0));}}\n\n", n, n, n, n,
            seg);
    return;
  }
  p.print("void                           %s::%s%s(const struct ADObject_sequence *value) {%31s\n", cls, "_set_", n, "");
  p.add(t.changeLog);
  if (!t.frozen.empty() || !t.setText.empty()) p.print("%s%s\n", t.frozen.c_str(), t.setText.c_str());
  p.print("%31s  if (this->%s != value) {\n", "", n);
  p.print("%31s    this->deleteSequence(\"%s\",&this->%s);\n", "", n, n);
  p.print("%31s    if (value) this->%s = dupSequence(value,%s(0));\n", "", n, seg);
  p.print("%31s  }}\n\n", "");
}

// In a version class a list may still be shared with the predecessor
// version: a setter copies it first, a remover lets go of it without freeing it.
void emitStringListSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* seg = b.memberSegment(d);
  if (!d.has(READONLY)) {
    p.print("void                           %s::%s%s(const char *value)\n%31s{", cls, "_set_", n, "");
    if (t.forwarded) {
      p.print("%s;}\n\n", t.setText.c_str());
      return;
    }
    p.add(t.changeLog);
    p.print("%s%s\n", t.frozen.c_str(), t.setText.c_str());
    p.print("%31s  if (!value) {_delete_%s(); return;}\n", "", n);
    p.print("%31s  if (!%s) %s=&os_list::create(os_segment::of(this));\n", "", n, n);
    if (b.versionMode) {
      p.print("%31s  else if (osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))\n", "", cls, n, n);
      p.print("%31s    this->%s = dupStrSequence(this->%s,%s(0));\n", "", n, n, seg);
    }
    p.print("%31s  collInsert(*%s,dupString(value,%s(0)),%s(0));}\n\n", "", n, seg, seg);
  } else if (t.forwarded) {
    return;
  }
  p.print("void                           %s::_delete_%s()\n", cls, n);
  p.print("%31s{ %s\n", "", t.frozen.c_str());
  if (b.versionMode) p.print("%31s  if (%s && !(osrelPreviousId && (((%s*)osrelPreviousId)->%s==%s))) {\n", "", n, cls, n, n);
  else p.print("%31s  if (%s) {\n", "", n);
  p.print("%31s    os_cursor c(*%s);\n", "", n);
  p.print("%31s    for (char *p=(char*)c.first(); p; p = (char*)c.next())\n", "");
  p.print("%31s      freeString(p,%s(0));\n", "", seg);
  if (b.versionMode) {
    p.print("%31s    delete %s;\n", "", n);
    p.print("%31s  }\n", "");
  } else {
    p.print("%31s  }\n", "");
    p.print("%31s  delete %s;\n", "", n);
  }
  p.print("%31s  %s= 0; }\n\n", "", n);
}

void emitIntegerListSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* seg = b.memberSegment(d);
  if (!d.has(READONLY)) {
    p.print("void                           %s::%s%s(const %s value)\n%31s{", cls, "_set_", n, listElementType(d).c_str(), "");
    if (t.forwarded) {
      p.print("%s;}\n\n", t.setText.c_str());
      return;
    }
    p.add(t.changeLog);
    p.print(" %s%s\n", t.frozen.c_str(), t.setText.c_str());
    p.print("%31s  if (!%s) %s=&os_list::create(os_segment::of(this));\n", "", n, n);
    if (b.versionMode) {
      p.print("%31s  else if (osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))\n", "", cls, n, n);
      p.print("%31s    this->%s = dupIntSequence(this->%s,os_segment::of(this));\n", "", n, n);
    }
    // A float or a double is kept as one: as an unsigned long it would lose its value.
    if (isRealElement(d))
      p.print("%31s  %s *copy = new\n%31s    (os_segment::of(this), os_typespec::get_%s()) %s;\n"
              "%31s  *copy = value;\n%31s  collInsert(*%s,copy,%s(0));}\n\n",
              "", d.typeName.c_str(), "", d.typeName.c_str(), d.typeName.c_str(), "", "", n, seg);
    else
      p.print("%31s  unsigned long *copy = new\n%31s    (os_segment::of(this), os_typespec::get_unsigned_long()) unsigned long;\n"
              "%31s  *copy = (unsigned long) value;\n%31s  collInsert(*%s,copy,%s(0));}\n\n",
              "", "", "", "", n, seg);
  } else if (t.forwarded) {
    return;
  }
  p.print("void                           %s::_delete_%s()\n", cls, n);
  p.print("{\n");
  if (b.versionMode) p.print("   if (%s && !(osrelPreviousId && (((%s*)osrelPreviousId)->%s==%s))) {\n", n, cls, n, n);
  else p.print("   if (%s) {\n", n);
  p.print("     os_collection &tempSet = os_collection::create(os_database::get_transient_database());\n");
  p.print("     tempSet = *%s;\n", n);
  p.print("     os_cursor c(tempSet);\n");
  const char* element = isRealElement(d) ? d.typeName.c_str() : "long";
  p.print("     for (%s *p=(%s*)c.first(); p; p = (%s*)c.next()) delete p;\n", element, element, element);
  p.print("     delete %s;\n", n);
  p.print("   }\n");
  p.print("   %s= 0;\n", n);
  p.print("}\n\n");
}

void emitStringSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* seg = b.memberSegment(d);
  if (!t.forwarded && hasUserSetter(b.cls, d)) return;
  p.print("void                           %s::%s%s(const char *value)\n%31s{", cls, "_set_", n, "");
  if (t.forwarded) {
    p.print("%s;}\n\n", t.setText.c_str());
    return;
  }
  p.add(t.changeLog);
  // The new text is copied before the old one is freed: the value may lie in it.
  if (!b.collectorMode) {
    p.print(" %s%sif ((this->%s != value) &&\n", t.breakLink.c_str(), t.setText.c_str(), n);
    p.print("%31s        (!this->%s || !value || strcmp(this->%s,value))) {\n", "", n, n);
    p.print("%34s char *newValue = value ? dupString(value,%s(0)) : 0;\n", "", seg);
    p.print("%34s this->deleteString(\"%s\",&this->%s);\n", "", n, n);
    p.print("%34s this->%s = newValue;\n", "", n);
    p.print("%31s  }%s}\n\n", "", t.makeLink.c_str());
  } else {
    p.print("%s\n", t.frozen.c_str());
    p.print("%31s  %sif (this->%s != value) {\n", "", t.breakLink.c_str(), n);
    p.print("%31s    char *newValue = value ? dupString(value,%s(0)) : 0;\n", "", seg);
    p.print("%31s    this->%s = freeString(this->%s,%s(0));\n", "", n, n, seg);
    p.print("%31s    this->%s = newValue;\n", "", n);
    p.print("%31s  }%s}\n\n", "", t.makeLink.c_str());
  }
}

void emitStandardSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* wide = t.wide ? "*" : "";
  if (!t.forwarded && hasUserSetter(b.cls, d)) return;
  p.print("void                           %s::%s%s(const %s%s value)\n%31s{", b.n(), "_set_", d.memberName.c_str(),
          d.typeName.c_str(), wide, "");
  if (t.forwarded) {
    p.print("%s;}\n\n", t.setText.c_str());
    return;
  }
  p.add(t.changeLog);
  p.print("%s%s", t.breakLink.c_str(), t.setText.c_str());
  p.print("this->%s=%svalue;", d.memberName.c_str(), wide);
  p.print("%s}\n\n", t.makeLink.c_str());
}

void emitObjectSetter(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* n = d.memberName.c_str();
  const char* type = d.typeName.c_str();
  const char* star = d.has(STAR) ? "" : "*";
  if (t.forwarded) {
    p.print("void                           %s::%s%s(const %s %svalue)\n%31s{", cls, "_set_", n, type, star, "");
    p.print("%s;}\n\n", t.setText.c_str());
    return;
  }
  if (hasUserSetter(b.cls, d)) return;
  p.print("void                           %s::%s%s(const %s %svalue) \n%31s{", cls, "_set_", n, type, star, "");
  p.add(t.changeLog);
  // A pointer type is cast to itself, not to a pointer to it.
  std::string pointee = d.typeName;
  if (d.has(STAR)) pointee.pop_back();
  p.print("%s;%sthis->%s=%s(%s*)value;};\n", t.frozen.c_str(), t.setText.c_str(), n,
          carries(*d.modifiers, "imbed") ? "*" : "", pointee.c_str());
}

}  // namespace

void emitValueAccessors(BodyClass& b, const MemberDescriptor& d, const AccessorTexts& t) {
  if (typeIs(d, "ADRoleCollection")) return emitRoleCollection(b, d, t);
  emitGetter(b, d, t);
  if (d.has(SEQUENCE)) {
    if (typeIs(d, "octet")) {
      if (!d.has(READONLY)) emitOctetSequenceSetter(b, d, t);
    } else if (typeIs(d, "char *")) {
      emitStringListSetter(b, d, t);
    } else {
      emitIntegerListSetter(b, d, t);
    }
    return;
  }
  if (d.has(READONLY)) return;
  if (typeIs(d, "char *")) emitStringSetter(b, d, t);
  else if (d.has(STDTYPE)) emitStandardSetter(b, d, t);
  else emitObjectSetter(b, d, t);
}

}  // namespace schemout
