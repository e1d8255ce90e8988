// The constraint runners (create, update), the cardinality data of bounded
// relationships and the destructor that unlogs, unlinks and frees.
#include "body_class.h"
#include "text_case.h"

namespace schemout {

namespace {

const char* cardinalityLiteral(const MemberDescriptor& d) {
  if (d.has(CARD_11)) return "\"1-1\");";
  if (d.has(CARD_1N)) return "\"1-N\");";
  if (d.has(CARD_N1)) return "\"N-1\");";
  return "\"N-N\");";
}

bool isBounded(const MemberDescriptor& d) { return d.has(REL) && d.has(RELMINMAX); }

// The check of a link end's cardinality, on creation and on deletion of a link.
}  // namespace

void printLinkEndCheck(TextPrinter& p, const ScopedValue& end, bool source, const char* action, const char* subject) {
  const char* data = source ? "relDataSource" : "relDataTarget";
  const char* c = end.className.c_str();
  const char* m = end.member.c_str();
  if (source) p.print("  ADRelAttributeData *relDataSource = %s::getRelAttributeData(\"%s\");\n", c, m);
  else p.print("  ADRelAttributeData *relDataTarget = %s::getRelAttributeData(\"%s\");\n", c, m);
  if (source) p.print("  if(relDataSource)\n");
  else p.print("  if(relDataTarget)\n");
  p.print("  {\n");
  p.print("    ADVerifyMinMax ");
  p.print("%s%s_verify\n", c, m);
  p.print("    (\"%s\", ", classLabel(end.className).c_str());
  p.print("\"%s\", ", action);
  p.print(source ? "\"linkSource\", " : "\"linkTarget\", ");
  p.print("\"%s\", ", m);
  p.print("%s->linkName, ", data);
  p.print("%s->minCardinality, ", data);
  p.print("%s->maxCardinality, ", data);
  p.print("%s->cardinality);", data);
  p.print("\n");
  p.print("    constraintErrorCount += ");
  p.print("%s%s_verify.fire(%s);\n", c, m, subject);
  if (source) p.print("    delete relDataSource;\n");
  else p.print("    delete relDataTarget;\n");
  p.print("  }\n");
}

namespace {

void emitCreateConstraints(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("void %s::adRunCreateConstraints() {\n", b.n());
  if (b.carries("adCreateConstraint") && !b.collectorMode)
    for (const std::string& m : commaPieces(b.value("adCreateConstraint")))
      p.print("  constraintErrorCount += %s(this);\n", m.c_str());
  for (const MemberDescriptor& d : b.members) {
    if (!b.isSelected(d) || !isBounded(d)) continue;
    p.print("  ADVerifyMinMax ");
    p.print("%s_verify(", d.memberName.c_str());
    p.print("\"%s\", ", classLabel(b.name).c_str());
    p.print("\"create\", ");
    p.print(d.has(PRIM) ? "\"source\", " : "\"target\", ");
    p.print("\"%s\", ", d.memberName.c_str());
    p.print("\"%s\", ", d.linkClass.c_str());
    p.print("\"%s\", ", d.minText.c_str());
    p.print("\"%s\", ", d.maxText.c_str());
    p.print("%s", cardinalityLiteral(d));
    p.print("\n");
    p.print("  constraintErrorCount += ");
    p.print("%s_verify.fire(this);\n", d.memberName.c_str());
  }
  if (b.carries("adSource"))
    printLinkEndCheck(p, splitScopedValue(b.value("adSource")), true, "create", "this->_get_adSource()");
  if (b.carries("adTarget"))
    printLinkEndCheck(p, splitScopedValue(b.value("adTarget")), false, "create", "this->_get_adTarget()");
  if (b.base.compare(0, 3, "QOB") == 0) p.print("  ADObject::adRunCreateConstraints();\n");
  else p.print("  %s::adRunCreateConstraints();\n", b.base.c_str());
  p.print("}\n\n");
}

void emitUpdateConstraints(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("void %s::adRunUpdateConstraints(char *updatedAttribute) {\n", b.n());
  if (b.carries("adUpdateConstraint")) {
    for (const UpdateGroup& g : updateGroups(b.updateConstraint())) {
      // A group lives in the pass that holds its attribute.
      const MemberDescriptor* first = b.memberNamed(g.attribute);
      if (first && !b.isSelected(*first)) continue;
      p.print("  if(strcmp(updatedAttribute, \"%s\") == 0)\n  {\n", g.attribute.c_str());
      for (const std::string& m : g.methods)
        p.print("    constraintErrorCount += %s(this, \"%s\");\n", m.c_str(), g.attribute.c_str());
      p.print("  }\n");
    }
  }
  if (b.base.compare(0, 3, "QOB") == 0) p.print("  ADObject::adRunUpdateConstraints(updatedAttribute);\n");
  else p.print("  %s::adRunUpdateConstraints(updatedAttribute);\n", b.base.c_str());
  p.print("}\n\n");
}

void emitRelationshipData(BodyClass& b) {
  TextPrinter& p = b.p;
  p.print("ADRelAttributeData *%s::getRelAttributeData(char *relAttributeName) {\n", b.n());
  for (const MemberDescriptor& d : b.members) {
    if (!b.isSelected(d) || !isBounded(d)) continue;
    p.print("  if(strcmp(relAttributeName, \"%s\") == 0)\n", d.memberName.c_str());
    p.print("  {\n");
    p.print("    return new ADRelAttributeData(");
    p.print("\"%s\", ", d.linkClass.c_str());
    p.print("\"%s\", ", d.minText.c_str());
    p.print("\"%s\", ", d.maxText.c_str());
    p.print("%s", cardinalityLiteral(d));
    p.print("\n");
    p.print("  }\n");
  }
  p.print("  return (ADRelAttributeData *)0;\n");
  p.print("}\n\n");
}

// The walk over a to-many member's objects: a transient copy of the set and
// one cursor, declared by the first walk and reused by the later ones.
class SetWalk {
public:
  explicit SetWalk(TextPrinter& p) : p_(p) {}
  void start(const std::string& member) {
    if (first_) {
      p_.print("   os_collection &tempSet = os_collection::create(os_database::get_transient_database());\n");
      p_.print("   tempSet = %s;\n", member.c_str());
      p_.print("   os_cursor c(tempSet);\n");
    } else {
      p_.print("   tempSet = %s;\n", member.c_str());
      p_.print("   c.rebind(tempSet);\n");
    }
    first_ = false;
  }
  // Every loop declares its own p: a loop variable does not outlive its loop.
  const char* declaration() const { return "void *"; }

private:
  TextPrinter& p_;
  bool first_ = true;
};

void releaseRelationship(BodyClass& b, const MemberDescriptor& d, SetWalk& walk) {
  TextPrinter& p = b.p;
  const char* n = d.memberName.c_str();
  const char* t = d.typeName.c_str();
  const char* r = d.targetMember.c_str();
  const char* seg = b.memberSegment(d);
  if (d.has(CONT)) {
    if (d.has(EMBSET)) {
      walk.start(d.memberName);
      if (d.has(CARD_1N))
        p.print("   for (%sp=c.first(); p; p = c.next()) delete (%s *) p;\n", walk.declaration(), t);
      else
        p.print("   for (%sp=c.first(); p; p = c.next())\n     if (((%s *) p)->_get_%s().cardinality() == 1) delete (%s *) p;\n"
                "     else collRemove(((%s *) p)->_get_%s(),p,((%s *) p)->%s(0));\n",
                walk.declaration(), t, r, t, t, r, t, seg);
    } else if (d.has(CARD_N1)) {
      p.print("   if (%s) if (%s->_get_%s().cardinality() == 1) delete (%s *) %s;\n           else collRemove(%s->_get_%s(),this,%s->%s(0));\n",
              n, n, r, t, n, n, r, n, seg);
    } else {
      p.print("   if (%s) delete (%s *) %s;\n", n, t, n);
    }
    return;
  }
  // Without a far-end member there is nothing at the far end to unhook.
  if (d.targetMember.empty()) return;
  const std::string self = b.heldByFarEnd("this");
  if (d.has(CARD_1N)) {
    walk.start(d.memberName);
    p.print("   for (%sp=c.first(); p; p = c.next()) _setrel_%s_%s (((%s *) p)%s, 0);\n", walk.declaration(), t, r, t, "");
  } else if (d.has(CARD_MN)) {
    walk.start(d.memberName);
    p.print("   for (%sp=c.first(); p; p = c.next()) _delrel_%s_%s (((%s *) p)%s, %s);\n", walk.declaration(), t, r, t,
            "", self.c_str());
  } else if (d.has(CARD_N1)) {
    p.print("   if (%s) _delrel_%s_%s (%s%s, %s);\n", n, t, r, n, "", self.c_str());
  } else {
    p.print("   if (%s) _setrel_%s_%s (%s%s, 0);\n", n, t, r, n, "");
  }
}

void releaseData(BodyClass& b, const MemberDescriptor& d) {
  TextPrinter& p = b.p;
  const char* n = d.memberName.c_str();
  if (d.has(SEQUENCE)) {
    if (typeIs(d, "octet")) p.print("   deleteSequence(\"%s\", &this->%s);\n", n, n);
    else p.print("   _delete_%s();\n", n);
  } else if (typeIs(d, "char *")) {
    if (b.versionMode || (!b.collectorMode && !d.has(NODELETE))) p.print("   deleteString(\"%s\", &this->%s);\n", n, n);
    else if (b.collectorMode && !d.has(NODELETE)) p.print("   %s = freeString(%s,NULL);\n", n, n);
  }
  if (!d.has(SEQUENCE) && carries(*d.modifiers, "imbed")) p.print("   %s.setDestructed();\n", n);
}

void emitDestructor(BodyClass& b) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const bool transient = b.carries("transient");
  const bool plain = !b.versionMode && !b.collectorMode;
  MethodScan scan = scanMethods(b);
  if (!scan.termFunction.empty()) p.print("void %s::%s() {\n", cls, scan.termFunction.c_str());
  else p.print("%s::~%s() {\n", cls, cls);
  if (!b.collectorMode && toUpperAscii(b.context.names.bodyStem) != "ZALCORE")
    p.print("   ASSERT(!this->isFrozen());\n");
  p.print("   int alreadyDestructed = this->isDestructed();\n");
  if (transient) p.print("   int transient = (os_segment::of(this) == os_segment::get_transient_segment());\n");
  p.print("   if (!alreadyDestructed ");
  if (transient) p.print(" && !transient");
  p.print(" && %s(0))\n", b.classSegment());
  p.print("      %s(0)->reclaim(classSize() + ptrStorage());\n", b.classSegment());
  if (plain) {
    const char* g = transient ? "constraintChangeLog && !transient" : "constraintChangeLog";
    p.print("   if (%s) constraintChangeLog -> unLogCreate(this);\n", g);
    p.print("   if (%s) constraintChangeLog -> unLogUpdate(this);\n", g);
    p.print("   if (%s) constraintChangeLog -> logDeletedOID(_get_OID());\n", g);
  }
  const std::string extent = b.extent();
  if (extent == "unversioned") {
    p.print("   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot(\"%s\");\n", cls);
    p.print("   os_set *extent= (os_set*)&(pVR->_get_value());\n");
    p.print("   collRemove(*extent, this, pVR->_get_extentSegment());\n");
  } else if (extent != "none" && b.versionMode) {
    p.print("   currentContext->removeFrom_versionedClassExtent(\"%s\", this);\n", b.coll.c_str());
  }
  if (b.carries("adSource") || b.carries("adTarget")) p.print("   cleanup();\n");
  if (b.versionMode) p.print("   this->destructRelObjs(\"%s\");\n", cls);
  p.print("   this->setDestructed();\n");
  SetWalk walk(p);
  for (const MemberDescriptor& d : b.members) {
    if (!b.isSelected(d) || d.inherited || d.has(NODATA) || !d.has(REL) || d.has(RELOBJ)) continue;
    releaseRelationship(b, d, walk);
  }
  for (const MemberDescriptor& d : b.members) {
    if (!b.isSelected(d) || d.has(NODATA) || (b.versionMode && d.has(RELOBJ))) continue;
    // A static member belongs to every object of the class: no object frees it.
    if (isStaticMember(d)) continue;
    // An inherited member named in a modifier statement is the parent's: its
    // destructor frees it, and it is private there.
    if (d.inherited) continue;
    releaseData(b, d);
  }
  if (plain) {
    p.print("   if (!alreadyDestructed) {\n");
    p.print("      ADObject::deleteLinks();\n");
    p.print("      ADViewRoot *pVR = this->findController();\n");
    p.print("      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);\n");
    p.print("   }\n");
  }
  p.print("};\n\n");
}

}  // namespace

void emitConstraintRunnersAndDestructor(BodyClass& b) {
  emitCreateConstraints(b);
  emitUpdateConstraints(b);
  emitRelationshipData(b);
  emitDestructor(b);
}

}  // namespace schemout
