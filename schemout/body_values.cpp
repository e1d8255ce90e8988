// The accessors of members that are not relationships: role collections,
// octet sequences, string and integer lists, strings, standard values and
// object values.
#include "accessor_texts.h"
#include "modifier_vocabulary.h"

namespace schemout {

namespace {

// Writes a role collection's getter, which returns os_collection&, and its setter, which takes
// void*. A read-only member gets only the getter. A forwarded member gets a setter whose body is
// setText. Otherwise a setter is written only when the class has none of its own.
void emitRoleCollection(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  // The "%31s" with an empty argument prints 31 blanks, so the body's brace lines up under the
  // padded type column of the head.
  out.print("os_collection&                 %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "",
            texts.getPrefix.c_str(), texts.cast.c_str(), texts.value.c_str());
  if (member.has(READONLY)) return;
  if (texts.forwarded) {
    out.print("void                           %s::%s%s(void *const value)\n%31s{", cls, "_set_", n, "");
    out.print("%s;}\n\n", texts.setText.c_str());
  } else if (!hasUserSetter(body.cls, member)) {
    out.print("void                           %s::%s%s(void *const value)\n%31s{", cls, "_set_", n, "");
    out.add(texts.changeLog);
    // A null value inserts nothing. A non-null one is inserted into the member's collection, with
    // frozen text placed before the insert.
    out.print("%sif (value) {%scollInsert(this->%s,value,%s(0));}}\n\n", texts.setText.c_str(), texts.frozen.c_str(), n,
              body.memberSegment(member));
  }
}

// Picks the getter's return type by member kind: octet sequence to ADObject_sequence*, other
// sequence to os_collection*, char* to char*, standard type to its formatted column plus "*" when
// texts.wide is set, and anything else to an object type.
void emitGetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* pre = texts.getPrefix.c_str();
  if (member.has(SEQUENCE) && typeIs(member, "octet")) {
    out.print("struct ADObject_sequence*            %s::%s%s(void) const\n%31s{%sreturn %s;};\n\n", cls, "_get_", n, "", pre,
              texts.value.c_str());
  } else if (member.has(SEQUENCE)) {
    out.print("os_collection*                 %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "", pre,
              texts.cast.c_str(), texts.value.c_str());
  } else if (typeIs(member, "char *")) {
    out.print("char*                          %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n", cls, "_get_", n, "", pre,
              texts.cast.c_str(), texts.value.c_str());
  } else if (member.has(STDTYPE)) {
    out.print("%s%s %s::%s%s(void) const\n%31s{%sreturn %s%s;}\n\n",
              formatTypeColumn(member.typeName, 0, lineOf(member), body.faults).c_str(), texts.wide ? "*" : "", cls, "_get_", n, "", pre,
              texts.cast.c_str(), texts.value.c_str());
  } else {
    // An object type without STAR is given the STAR flag, so it is returned as a pointer. A type
    // that already has STAR gets no second star.
    std::string column = formatTypeColumn(member.typeName, member.has(STAR) ? 0 : uint32_t{STAR}, lineOf(member), body.faults);
    // An imbedded member is returned as a const pointer. Its value is taken by address with "&",
    // except when forwarded, where the "&" is left out.
    if (carries(*member.modifiers, modifier::kImbed))
      out.print("const %s %s::%s%s(void) const {%sreturn %s%s;};\n", column.c_str(), cls, "_get_", n, pre,
                texts.forwarded ? "" : "&", texts.value.c_str());
    else
      out.print("%s %s::%s%s(void) const {%sreturn %s%s;};\n", column.c_str(), cls, "_get_", n, pre, texts.cast.c_str(),
                texts.value.c_str());
  }
}

// Has two forms. An unversioned or forwarded member gets a one-line body. A versioned, unforwarded
// member gets a multi-line body in which a null value stops after deleteSequence.
void emitOctetSequenceSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* seg = body.memberSegment(member);
  // A forwarded member takes this branch even when versioned, and its body is only setText.
  if (!member.has(VERSIONED) || texts.forwarded) {
    out.print("void                           %s::%s%s(const struct ADObject_sequence *value)\n%31s{", cls, "_set_", n, "");
    if (texts.forwarded) {
      out.print("%s;}\n\n", texts.setText.c_str());
      return;
    }
    out.add(texts.changeLog);
    // The old sequence is freed before the copy replaces it.
    out.print("if (this->%s!=value) {this->deleteSequence(\"%s\",&this->%s); this->%s=dupSequence(value,%s(0));}}\n\n", n, n, n, n,
              seg);
    return;
  }
  // In the versioned form, dupSequence runs only for a non-null value.
  out.print("void                           %s::%s%s(const struct ADObject_sequence *value) {%31s\n", cls, "_set_", n, "");
  out.add(texts.changeLog);
  // The frozen and setText line is printed only when at least one of them is non-empty.
  if (!texts.frozen.empty() || !texts.setText.empty()) out.print("%s%s\n", texts.frozen.c_str(), texts.setText.c_str());
  out.print("%31s  if (this->%s != value) {\n", "", n);
  out.print("%31s    this->deleteSequence(\"%s\",&this->%s);\n", "", n, n);
  out.print("%31s    if (value) this->%s = dupSequence(value,%s(0));\n", "", n, seg);
  out.print("%31s  }}\n\n", "");
}

// In a version class a list may still be shared with the predecessor
// version: a setter copies it first, a remover lets go of it without freeing it.
void emitStringListSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* seg = body.memberSegment(member);
  // A read-only list gets no setter but still gets its remover. A read-only forwarded list gets
  // neither.
  if (!member.has(READONLY)) {
    out.print("void                           %s::%s%s(const char *value)\n%31s{", cls, "_set_", n, "");
    if (texts.forwarded) {
      out.print("%s;}\n\n", texts.setText.c_str());
      return;
    }
    out.add(texts.changeLog);
    out.print("%s%s\n", texts.frozen.c_str(), texts.setText.c_str());
    // A null value empties the list through its remover and returns without inserting.
    out.print("%31s  if (!value) {_delete_%s(); return;}\n", "", n);
    // The list is created on first use in the object's own segment.
    out.print("%31s  if (!this->%s) this->%s=&os_list::create(os_segment::of(this));\n", "", n, n);
    if (body.versionMode) {
      // Sharing is detected by pointer equality with the predecessor's member. Because of the
      // "else", the copy is made only when the list already exists.
      out.print("%31s  else if (osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))\n", "", cls, n, n);
      out.print("%31s    this->%s = dupStrSequence(this->%s,%s(0));\n", "", n, n, seg);
    }
    // Each string is copied into the member's segment before insertion, so the caller's text is
    // never stored.
    out.print("%31s  collInsert(*this->%s,dupString(value,%s(0)),%s(0));}\n\n", "", n, seg, seg);
  } else if (texts.forwarded) {
    return;
  }
  out.print("void                           %s::_delete_%s()\n", cls, n);
  out.print("%31s{ %s\n", "", texts.frozen.c_str());
  // In version mode a shared list is skipped entirely, freeing neither its strings nor the list,
  // yet the pointer is still zeroed below.
  if (body.versionMode)
    out.print("%31s  if (this->%s && !(osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))) {\n", "", n, cls, n, n);
  else out.print("%31s  if (this->%s) {\n", "", n);
  out.print("%31s    os_cursor c(*this->%s);\n", "", n);
  out.print("%31s    for (char *p=(char*)c.first(); p; p = (char*)c.next())\n", "");
  out.print("%31s      freeString(p,%s(0));\n", "", seg);
  if (body.versionMode) {
    out.print("%31s    delete this->%s;\n", "", n);
    out.print("%31s  }\n", "");
  } else {
    out.print("%31s  }\n", "");
    // Outside version mode, delete runs even when the pointer is null, which C++ defines as doing
    // nothing.
    out.print("%31s  delete this->%s;\n", "", n);
  }
  // The member is zeroed in both modes, so the next setter call creates a fresh list.
  out.print("%31s  this->%s= 0; }\n\n", "", n);
}

// Works like the string list version, with the parameter typed by listElementType. There is no
// null check on the value. Each element is stored as a newly allocated unsigned long, or as the
// real type, in the object's segment.
void emitIntegerListSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* seg = body.memberSegment(member);
  if (!member.has(READONLY)) {
    out.print("void                           %s::%s%s(const %s value)\n%31s{", cls, "_set_", n,
              listElementType(member).c_str(), "");
    if (texts.forwarded) {
      out.print("%s;}\n\n", texts.setText.c_str());
      return;
    }
    out.add(texts.changeLog);
    out.print(" %s%s\n", texts.frozen.c_str(), texts.setText.c_str());
    out.print("%31s  if (!this->%s) this->%s=&os_list::create(os_segment::of(this));\n", "", n, n);
    if (body.versionMode) {
      out.print("%31s  else if (osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))\n", "", cls, n, n);
      // This copy uses os_segment::of(this), not the member's segment.
      out.print("%31s    this->%s = dupIntSequence(this->%s,os_segment::of(this));\n", "", n, n);
    }
    // A float or a double is kept as one: as an unsigned long it would lose its value.
    if (isRealElement(member))
      out.print("%31s  %s *copy = new\n%31s    (os_segment::of(this), os_typespec::get_%s()) %s;\n"
                "%31s  *copy = value;\n%31s  collInsert(*this->%s,copy,%s(0));}\n\n",
                "", member.typeName.c_str(), "", member.typeName.c_str(), member.typeName.c_str(), "", "", n, seg);
    else
      out.print("%31s  unsigned long *copy = new\n%31s    (os_segment::of(this), os_typespec::get_unsigned_long()) unsigned long;\n"
                "%31s  *copy = (unsigned long) value;\n%31s  collInsert(*this->%s,copy,%s(0));}\n\n",
                "", "", "", "", n, seg);
  } else if (texts.forwarded) {
    return;
  }
  out.print("void                           %s::_delete_%s()\n", cls, n);
  out.print("{\n");
  if (body.versionMode)
    out.print("   if (this->%s && !(osrelPreviousId && (((%s*)osrelPreviousId)->%s==this->%s))) {\n", n, cls, n, n);
  else out.print("   if (this->%s) {\n", n);
  // The cursor walks a transient copy of the list's contents rather than the list itself.
  out.print("     os_collection &tempSet = os_collection::create(os_database::get_transient_database());\n");
  out.print("     tempSet = *this->%s;\n", n);
  out.print("     os_cursor c(tempSet);\n");
  // Elements are deleted as the real type name for a float or double, and as long otherwise.
  const char* element = isRealElement(member) ? member.typeName.c_str() : "long";
  out.print("     for (%s *p=(%s*)c.first(); p; p = (%s*)c.next()) delete p;\n", element, element, element);
  out.print("     delete this->%s;\n", n);
  out.print("   }\n");
  out.print("   this->%s= 0;\n", n);
  out.print("}\n\n");
}

// Nothing is written when the class has its own setter and the member is not forwarded. The body
// outside collector mode compares contents with strcmp, while the collector-mode body compares
// only pointers.
void emitStringSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* seg = body.memberSegment(member);
  if (!texts.forwarded && hasUserSetter(body.cls, member)) return;
  out.print("void                           %s::%s%s(const char *value)\n%31s{", cls, "_set_", n, "");
  if (texts.forwarded) {
    out.print("%s;}\n\n", texts.setText.c_str());
    return;
  }
  out.add(texts.changeLog);
  // The new text is copied before the old one is freed: the value may lie in it.
  if (!body.collectorMode) {
    // If the current text is "abc" and value points to another "abc", strcmp returns 0 and nothing
    // changes. If the current text is null and value is "x", the copy proceeds. If both are null,
    // the first pointer test already fails.
    out.print(" %s%sif ((this->%s != value) &&\n", texts.breakLink.c_str(), texts.setText.c_str(), n);
    out.print("%31s        (!this->%s || !value || ::strcmp(this->%s,value))) {\n", "", n, n);
    out.print("%34s char *newValue = value ? dupString(value,%s(0)) : 0;\n", "", seg);
    out.print("%34s this->deleteString(\"%s\",&this->%s);\n", "", n, n);
    out.print("%34s this->%s = newValue;\n", "", n);
    // makeLink is placed after the closing brace, so it runs whether or not the value changed.
    // breakLink runs before the comparison.
    out.print("%31s  }%s}\n\n", "", texts.makeLink.c_str());
  } else {
    out.print("%s\n", texts.frozen.c_str());
    out.print("%31s  %sif (this->%s != value) {\n", "", texts.breakLink.c_str(), n);
    out.print("%31s    char *newValue = value ? dupString(value,%s(0)) : 0;\n", "", seg);
    // In collector mode the result of freeString is stored back into the member before the copy
    // replaces it.
    out.print("%31s    this->%s = freeString(this->%s,%s(0));\n", "", n, n, seg);
    out.print("%31s    this->%s = newValue;\n", "", n);
    out.print("%31s  }%s}\n\n", "", texts.makeLink.c_str());
  }
}

// A wide standard value is passed as a pointer and dereferenced. For example, with wide set, the
// parameter is "const T* value" and the body is "this->m=*value;".
void emitStandardSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* wide = texts.wide ? "*" : "";
  if (!texts.forwarded && hasUserSetter(body.cls, member)) return;
  out.print("void                           %s::%s%s(const %s%s value)\n%31s{", body.n(), "_set_",
            member.memberName.c_str(), member.typeName.c_str(), wide, "");
  if (texts.forwarded) {
    out.print("%s;}\n\n", texts.setText.c_str());
    return;
  }
  out.add(texts.changeLog);
  out.print("%s%s", texts.breakLink.c_str(), texts.setText.c_str());
  out.print("this->%s=%svalue;", member.memberName.c_str(), wide);
  out.print("%s}\n\n", texts.makeLink.c_str());
}

// The forwarded case is checked before the user-setter test, so a forwarded member always gets its
// setter. A STAR type is taken as "const T value", and any other type as "const T *value".
void emitObjectSetter(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* n = member.memberName.c_str();
  const char* type = member.typeName.c_str();
  const char* star = member.has(STAR) ? "" : "*";
  if (texts.forwarded) {
    out.print("void                           %s::%s%s(const %s %svalue)\n%31s{", cls, "_set_", n, type, star, "");
    out.print("%s;}\n\n", texts.setText.c_str());
    return;
  }
  if (hasUserSetter(body.cls, member)) return;
  out.print("void                           %s::%s%s(const %s %svalue) \n%31s{", cls, "_set_", n, type, star, "");
  out.add(texts.changeLog);
  // A pointer type is cast to itself, not to a pointer to it.
  std::string pointee = member.typeName;
  // For example, "Foo*" becomes "Foo", giving the cast "(Foo*)value".
  if (member.has(STAR)) pointee.pop_back();
  // An imbedded member is assigned through "*", so the pointed-to object is copied into it. Any
  // other member stores the pointer itself.
  out.print("%s;%sthis->%s=%s(%s*)value;};\n", texts.frozen.c_str(), texts.setText.c_str(), n,
            carries(*member.modifiers, modifier::kImbed) ? "*" : "", pointee.c_str());
}

}  // namespace

// Role collections are handled on their own. Every other member gets a getter. Sequence setters
// are chosen by element type, and list setters test READONLY themselves so that their remover is
// still written. A read-only non-sequence member stops after its getter.
void emitValueAccessors(BodyClass& body, const MemberDescriptor& member, const AccessorTexts& texts) {
  if (typeIs(member, "ADRoleCollection")) return emitRoleCollection(body, member, texts);
  emitGetter(body, member, texts);
  if (member.has(SEQUENCE)) {
    if (typeIs(member, "octet")) {
      if (!member.has(READONLY)) emitOctetSequenceSetter(body, member, texts);
    } else if (typeIs(member, "char *")) {
      emitStringListSetter(body, member, texts);
    } else {
      emitIntegerListSetter(body, member, texts);
    }
    return;
  }
  if (member.has(READONLY)) return;
  if (typeIs(member, "char *")) emitStringSetter(body, member, texts);
  else if (member.has(STDTYPE)) emitStandardSetter(body, member, texts);
  else emitObjectSetter(body, member, texts);
}

}  // namespace schemout
