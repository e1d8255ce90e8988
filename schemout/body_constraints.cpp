// The constraint runners (create, update), the cardinality data of bounded
// relationships and the destructor that unlogs, unlinks and frees.
#include "body_class.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// Returns the tail of a generated call: the quoted cardinality plus the closing parenthesis and
// semicolon, so callers end their argument list with it. The marks are tested in the order 1-1,
// 1-N, N-1, and a member with none of them gets "N-N".
const char* cardinalityLiteral(const MemberDescriptor& member) {
  if (member.has(CARD_11)) return "\"1-1\");";
  if (member.has(CARD_1N)) return "\"1-N\");";
  if (member.has(CARD_N1)) return "\"N-1\");";
  return "\"N-N\");";
}

// Only a relationship member that also carries RELMINMAX gets a verifier in the create runner and
// an entry in getRelAttributeData.
bool isBounded(const MemberDescriptor& member) { return member.has(REL) && member.has(RELMINMAX); }

// The check of a link end's cardinality, on creation and on deletion of a link.
}  // namespace

// Writes a block that asks the end's class for the data of the end member and does its work only
// when that data exists. It builds a verifier named by class and member run together (class Part,
// member owner gives Partowner_verify), fires it on subject and adds the count to
// constraintErrorCount. The data is then deleted, since the generated getRelAttributeData hands
// back an object made with new.
void printLinkEndCheck(TextPrinter& out, const ScopedValue& end, bool source, const char* action, const char* subject) {
  // The variable name follows the side, so a source check and a target check can sit in one
  // generated function without their names clashing.
  const char* data = source ? "relDataSource" : "relDataTarget";
  const char* c = end.className.c_str();
  const char* m = end.member.c_str();
  if (source) out.print("  ADRelAttributeData *relDataSource = %s::getRelAttributeData(\"%s\");\n", c, m);
  else out.print("  ADRelAttributeData *relDataTarget = %s::getRelAttributeData(\"%s\");\n", c, m);
  if (source) out.print("  if(relDataSource)\n");
  else out.print("  if(relDataTarget)\n");
  out.print("  {\n");
  out.print("    ADVerifyMinMax ");
  out.print("%s%s_verify\n", c, m);
  out.print("    (\"%s\", ", classLabel(end.className).c_str());
  out.print("\"%s\", ", action);
  out.print(source ? "\"linkSource\", " : "\"linkTarget\", ");
  out.print("\"%s\", ", m);
  out.print("%s->linkName, ", data);
  out.print("%s->minCardinality, ", data);
  out.print("%s->maxCardinality, ", data);
  out.print("%s->cardinality);", data);
  out.print("\n");
  out.print("    constraintErrorCount += ");
  out.print("%s%s_verify.fire(%s);\n", c, m, subject);
  if (source) out.print("    delete relDataSource;\n");
  else out.print("    delete relDataTarget;\n");
  out.print("  }\n");
}

namespace {

void emitCreateConstraints(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::adRunCreateConstraints() {\n", body.n());
  // The functions named in adCreateConstraint are called only outside a collector pass, one call
  // per comma piece, each adding what it returns to constraintErrorCount.
  if (body.carries(modifier::kAdCreateConstraint) && !body.collectorMode)
    for (const std::string& m : commaPieces(body.value("adCreateConstraint")))
      out.print("  constraintErrorCount += %s(this);\n", globalCall(m).c_str());
  for (const MemberDescriptor& member : body.members) {
    // This is the same test emitRelationshipData uses, so every member verified here also has data
    // there.
    if (!body.isSelected(member) || !isBounded(member)) continue;
    out.print("  ADVerifyMinMax ");
    out.print("%s_verify(", member.memberName.c_str());
    out.print("\"%s\", ", classLabel(body.name).c_str());
    out.print("\"create\", ");
    // A member carrying PRIM is checked as the source side and any other as the target side. For
    // member owner, linked by Owns with min 0, max 1 and the N-1 mark, the line reads
    // owner_verify("<label>", "create", ..., "owner", "Owns", "0", "1", "N-1");.
    out.print(member.has(PRIM) ? "\"source\", " : "\"target\", ");
    out.print("\"%s\", ", member.memberName.c_str());
    out.print("\"%s\", ", member.linkClass.c_str());
    out.print("\"%s\", ", member.minText.c_str());
    out.print("\"%s\", ", member.maxText.c_str());
    out.print("%s", cardinalityLiteral(member));
    out.print("\n");
    out.print("  constraintErrorCount += ");
    out.print("%s_verify.fire(this);\n", member.memberName.c_str());
  }
  // A link class also checks the objects at its two ends, through the relationship data of their
  // classes.
  if (body.carries(modifier::kAdSource))
    printLinkEndCheck(out, splitScopedValue(body.value("adSource")), true, "create", "this->_get_adSource()");
  if (body.carries(modifier::kAdTarget))
    printLinkEndCheck(out, splitScopedValue(body.value("adTarget")), false, "create", "this->_get_adTarget()");
  // The runner always ends by handing on to the base's runner; a base whose name starts with "QOB"
  // is passed over for ADObject's.
  if (body.base.compare(0, 3, "QOB") == 0) out.print("  ADObject::adRunCreateConstraints();\n");
  else out.print("  %s::adRunCreateConstraints();\n", body.base.c_str());
  out.print("}\n\n");
}

void emitUpdateConstraints(BodyClass& body) {
  TextPrinter& out = body.out;
  out.print("void %s::adRunUpdateConstraints(char *updatedAttribute) {\n", body.n());
  if (body.carries(modifier::kAdUpdateConstraint)) {
    // For the value "size=checkSize,checkTotal" one group is written: when updatedAttribute is
    // "size", checkSize(this, "size") and checkTotal(this, "size") are called and their counts
    // summed.
    for (const UpdateGroup& g : updateGroups(body.updateConstraint())) {
      // A group lives in the pass that holds its attribute.
      const MemberDescriptor* first = body.memberNamed(g.attribute);
      // A group whose attribute names no member is written in every pass; one whose member belongs
      // to the other pass is left out of this one.
      if (first && !body.isSelected(*first)) continue;
      out.print("  if(::strcmp(updatedAttribute, \"%s\") == 0)\n  {\n", g.attribute.c_str());
      for (const std::string& m : g.methods)
        out.print("    constraintErrorCount += %s(this, \"%s\");\n", globalCall(m).c_str(), g.attribute.c_str());
      out.print("  }\n");
    }
  }
  // Same "QOB" rule as the create runner: such a base is passed over for ADObject.
  if (body.base.compare(0, 3, "QOB") == 0) out.print("  ADObject::adRunUpdateConstraints(updatedAttribute);\n");
  else out.print("  %s::adRunUpdateConstraints(updatedAttribute);\n", body.base.c_str());
  out.print("}\n\n");
}

void emitRelationshipData(BodyClass& body) {
  TextPrinter& out = body.out;
  // The generated function answers only for the selected bounded members of this class and gives a
  // null pointer for any other name. Each hit is a fresh object that the caller must delete, as
  // the block from printLinkEndCheck does.
  out.print("ADRelAttributeData *%s::getRelAttributeData(char *relAttributeName) {\n", body.n());
  for (const MemberDescriptor& member : body.members) {
    if (!body.isSelected(member) || !isBounded(member)) continue;
    out.print("  if(::strcmp(relAttributeName, \"%s\") == 0)\n", member.memberName.c_str());
    out.print("  {\n");
    out.print("    return new ADRelAttributeData(");
    out.print("\"%s\", ", member.linkClass.c_str());
    out.print("\"%s\", ", member.minText.c_str());
    out.print("\"%s\", ", member.maxText.c_str());
    out.print("%s", cardinalityLiteral(member));
    out.print("\n");
    out.print("  }\n");
  }
  out.print("  return (ADRelAttributeData *)0;\n");
  out.print("}\n\n");
}

// The walk over a to-many member's objects: a transient copy of the set and
// one cursor, declared by the first walk and reused by the later ones.
class SetWalk {
public:
  explicit SetWalk(TextPrinter& out) : p_(out) {}
  // The first call declares tempSet, a collection in the transient database, and the cursor c.
  // Later calls in the same destructor only reassign tempSet and rebind c, because a second
  // declaration in one generated function would repeat the names.
  void start(const std::string& member) {
    if (first_) {
      p_.print("   os_collection &tempSet = os_collection::create(os_database::get_transient_database());\n");
      p_.print("   tempSet = this->%s;\n", member.c_str());
      p_.print("   os_cursor c(tempSet);\n");
    } else {
      p_.print("   tempSet = this->%s;\n", member.c_str());
      p_.print("   c.rebind(tempSet);\n");
    }
    first_ = false;
  }
  // Every loop declares its own p: a loop variable does not outlive its loop.
  const char* declaration() const { return "void *"; }

private:
  TextPrinter& p_;
  // Cleared by the first start; one SetWalk serves one destructor, so each new destructor needs a
  // new walk.
  bool first_ = true;
};

void releaseRelationship(BodyClass& body, const MemberDescriptor& member, SetWalk& walk) {
  TextPrinter& out = body.out;
  const char* n = member.memberName.c_str();
  const char* t = member.typeName.c_str();
  const char* r = member.targetMember.c_str();
  const char* seg = body.memberSegment(member);
  // A CONT member's objects are deleted, except where another object still holds them.
  if (member.has(CONT)) {
    if (member.has(EMBSET)) {
      walk.start(member.memberName);
      // With 1-N every element is deleted outright. Otherwise an element is deleted only when its
      // far-end set holds exactly one object; if not, collRemove is called on that set instead.
      if (member.has(CARD_1N))
        out.print("   for (%sp=c.first(); p; p = c.next()) delete (%s *) p;\n", walk.declaration(), t);
      else
        out.print("   for (%sp=c.first(); p; p = c.next())\n     if (((%s *) p)->_get_%s().cardinality() == 1) delete (%s *) p;\n"
                  "     else collRemove(((%s *) p)->_get_%s(),p,((%s *) p)->%s(0));\n",
                  walk.declaration(), t, r, t, t, r, t, seg);
    } else if (member.has(CARD_N1)) {
      // A single N-1 pointer follows the same rule: delete when the far-end set's cardinality is
      // 1, collRemove otherwise.
      out.print("   if (this->%s) if (this->%s->_get_%s().cardinality() == 1) delete (%s *) this->%s;\n           else collRemove(this->%s->_get_%s(),this,this->%s->%s(0));\n",
                n, n, r, t, n, n, r, n, seg);
    } else {
      out.print("   if (this->%s) delete (%s *) this->%s;\n", n, t, n);
    }
    return;
  }
  // Without a far-end member there is nothing at the far end to unhook.
  if (member.targetMember.empty()) return;
  // In a version class the far end holds the collector, so the generated code passes
  // (Coll*)getCollector() rather than this.
  const std::string self = body.heldByFarEnd("this");
  // Each element of a 1-N set has its far reference cleared to 0 by _setrel. M-N elements and an
  // N-1 target lose self through _delrel. A member with none of these marks has its far reference
  // set to 0.
  if (member.has(CARD_1N)) {
    walk.start(member.memberName);
    out.print("   for (%sp=c.first(); p; p = c.next()) ::_setrel_%s_%s (((%s *) p)%s, 0);\n", walk.declaration(), t, r, t, "");
  } else if (member.has(CARD_MN)) {
    walk.start(member.memberName);
    out.print("   for (%sp=c.first(); p; p = c.next()) ::_delrel_%s_%s (((%s *) p)%s, %s);\n", walk.declaration(), t, r,
              t, "", self.c_str());
  } else if (member.has(CARD_N1)) {
    out.print("   if (this->%s) ::_delrel_%s_%s (this->%s%s, %s);\n", n, t, r, n, "", self.c_str());
  } else {
    out.print("   if (this->%s) ::_setrel_%s_%s (this->%s%s, 0);\n", n, t, r, n, "");
  }
}

void releaseData(BodyClass& body, const MemberDescriptor& member) {
  TextPrinter& out = body.out;
  const char* n = member.memberName.c_str();
  // An octet sequence is freed by deleteSequence, and any other sequence by its own generated
  // _delete_ function.
  if (member.has(SEQUENCE)) {
    if (typeIs(member, "octet")) out.print("   deleteSequence(\"%s\", &this->%s);\n", n, n);
    else out.print("   _delete_%s();\n", n);
  } else if (typeIs(member, "char *")) {
    // A string is freed with deleteString in a version pass whatever NODELETE says, and in a plain
    // pass unless NODELETE is set. A collector pass frees it with freeString unless NODELETE is
    // set. A NODELETE string outside a version pass is left alone.
    if (body.versionMode || (!body.collectorMode && !member.has(NODELETE)))
      out.print("   deleteString(\"%s\", &this->%s);\n", n, n);
    else if (body.collectorMode && !member.has(NODELETE)) out.print("   this->%s = freeString(this->%s,NULL);\n", n, n);
  }
  // An object identity (of the standard types, the only one imbed may mark)
  // is no object to mark destructed.
  if (!member.has(SEQUENCE | STDTYPE) && carries(*member.modifiers, modifier::kImbed))
    out.print("   this->%s.setDestructed();\n", n);
}

void emitDestructor(BodyClass& body) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const bool transient = body.carries(modifier::kTransient);
  const bool plain = !body.versionMode && !body.collectorMode;
  MethodScan scan = scanMethods(body);
  // The term function, declared without parameters, takes the destructor's
  // body; the destructor the header declares calls it.
  if (!scan.termFunction.empty()) {
    // With a term function the destructor is a one-line call and the term function opens here
    // instead, so everything written below becomes its body.
    out.print("%s::~%s() {%s();}\n\n", cls, cls, scan.termFunction.c_str());
    out.print("void %s::%s() {\n", cls, scan.termFunction.c_str());
  } else {
    out.print("%s::~%s() {\n", cls, cls);
  }
  // The frozen check is left out in a collector pass and for a body stem that reads ZALCORE in any
  // case.
  if (!body.collectorMode && toUpperAscii(body.names.bodyStem) != "ZALCORE")
    out.print("   ASSERT(!this->isFrozen());\n");
  // This is read before setDestructed below, so the reclaim and the unlinking at the end run only
  // for an object that was not already marked destructed.
  out.print("   int alreadyDestructed = this->isDestructed();\n");
  // For a class carrying the transient modifier, an object in the transient segment neither
  // reclaims space nor touches the change log.
  if (transient) out.print("   int transient = (os_segment::of(this) == os_segment::get_transient_segment());\n");
  out.print("   if (!alreadyDestructed ");
  if (transient) out.print(" && !transient");
  out.print(" && %s(0))\n", body.classSegment());
  // Hands classSize() plus ptrStorage() back to the segment that the pass's class segment function
  // gives.
  out.print("      %s(0)->reclaim(classSize() + ptrStorage());\n", body.classSegment());
  // Only a plain pass unlogs; the two passes of a versioned class write nothing to the change log.
  if (plain) {
    const char* g = transient ? "constraintChangeLog && !transient" : "constraintChangeLog";
    out.print("   if (%s) constraintChangeLog -> unLogCreate(this);\n", g);
    out.print("   if (%s) constraintChangeLog -> unLogUpdate(this);\n", g);
    out.print("   if (%s) constraintChangeLog -> logDeletedOID(_get_OID());\n", g);
  }
  const std::string extent = body.extent();
  // Mirrors the constructor. An unversioned extent loses the object through the root that holds
  // it. A versioned extent loses it through currentContext, only in the version pass and under the
  // collector's name.
  if (extent == "unversioned") {
    out.print("   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot(\"%s\");\n", cls);
    out.print("   os_set *extent= (os_set*)&(pVR->_get_value());\n");
    out.print("   collRemove(*extent, this, pVR->_get_extentSegment());\n");
  } else if (extent != "none" && body.versionMode) {
    out.print("   currentContext->removeFrom_versionedClassExtent(\"%s\", this);\n", body.coll.c_str());
  }
  if (body.carries(modifier::kAdSource) || body.carries(modifier::kAdTarget)) out.print("   cleanup();\n");
  if (body.versionMode) out.print("   this->destructRelObjs(\"%s\");\n", cls);
  out.print("   this->setDestructed();\n");
  // One walk is shared by every to-many release below, so tempSet and c are declared once in the
  // generated destructor.
  SetWalk walk(out);
  // Relationships are released after setDestructed and before the data. Inherited, NODATA, RELOBJ
  // and non-relationship members are skipped.
  for (const MemberDescriptor& member : body.members) {
    if (!body.isSelected(member) || member.inherited || member.has(NODATA) || !member.has(REL) || member.has(RELOBJ))
      continue;
    releaseRelationship(body, member, walk);
  }
  for (const MemberDescriptor& member : body.members) {
    // RELOBJ members are kept out of the data loop only in a version pass.
    if (!body.isSelected(member) || member.has(NODATA) || (body.versionMode && member.has(RELOBJ))) continue;
    // A static member belongs to every object of the class: no object frees it.
    if (isStaticMember(member)) continue;
    // An inherited member named in a modifier statement is the parent's: its
    // destructor frees it, and it is private there.
    if (member.inherited) continue;
    releaseData(body, member);
  }
  // In a plain pass, only an object not already destructed drops its links and leaves its view
  // root's plasma; a view root does not remove itself.
  if (plain) {
    out.print("   if (!alreadyDestructed) {\n");
    out.print("      ADObject::deleteLinks();\n");
    out.print("      ADViewRoot *pVR = this->findController();\n");
    out.print("      if (pVR && pVR != (ADObject*)this) pVR->removeFromPlasma(this);\n");
    out.print("   }\n");
  }
  out.print("};\n\n");
}

}  // namespace

// Writes the create runner, the update runner, the relationship data and the destructor, in that
// order.
void emitConstraintRunnersAndDestructor(BodyClass& body) {
  emitCreateConstraints(body);
  emitUpdateConstraints(body);
  emitRelationshipData(body);
  emitDestructor(body);
}

}  // namespace schemout
