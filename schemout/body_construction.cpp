// Constructors, extent insertion and index creation, the extent and segment
// functions, view-root identity, the factory and the type test.
#include "body_class.h"

#include "modifier_vocabulary.h"

namespace schemout {

// A method counts only when its versioned modifier, read in any case, matches the pass. Its name
// loses its last character when it carries overload, and a methodName value replaces the name
// outright. When several methods carry initFunc or termFunc, the last one wins.
MethodScan scanMethods(const BodyClass& body) {
  MethodScan scan;
  for (const MethodRecord& m : body.cls.methods) {
    // "versioned" in any case, as the header reads it: the class whose
    // constructor calls the init function is the one that declares it.
    if (hasModifierIgnoringCase(m.modifiers, modifier::kVersioned) != body.versionMode) continue;
    std::string name = m.name.value_or(std::string());
    if (carries(m.modifiers, modifier::kOverload) && !name.empty()) name.pop_back();
    if (const std::string* declared = modifierValue(m.modifiers, modifier::kMethodName)) name = *declared;
    // A method named like the class counts as the default constructor when it has no parameters or
    // carries constructor.
    if (name == body.name && (m.parameters.empty() || carries(m.modifiers, modifier::kConstructor)))
      scan.userDefaultConstructor = true;
    if (carries(m.modifiers, modifier::kInitFunc)) scan.initFunction = name;
    if (carries(m.modifiers, modifier::kTermFunc)) scan.termFunction = name;
  }
  return scan;
}

namespace {

// "ordered, no_duplicates" gives os_index_path::ordered | os_index_path::no_duplicates.
std::string indexKinds(const std::vector<std::string>& kinds) {
  // An empty list of kinds gives an empty expression.
  std::string expression;
  for (size_t i = 0; i < kinds.size(); ++i) expression += (i ? " | os_index_path::" : "os_index_path::") + kinds[i];
  return expression;
}

}  // namespace

// The path, element class and kinds of a member's "setIndex" value; false
// when the member carries none. The model check makes sure a value has all three.
bool splitSetIndexModifier(const MemberDescriptor& member, std::string& path, std::string& element,
                           std::string& kinds) {
  const std::string* value = modifierValue(*member.modifiers, modifier::kSetIndex);
  if (!value) return false;
  // Blanks are removed before splitting, so "name, Person, ordered" gives path "name", element
  // "Person" and kinds "os_index_path::ordered". Any fields past the third are further kinds.
  std::vector<std::string> fields = commaFields(withoutBlanks(*value));
  // A missing field leaves its output empty.
  path = fields.size() > 0 ? fields[0] : std::string();
  element = fields.size() > 1 ? fields[1] : std::string();
  kinds = fields.size() > 2 ? indexKinds({fields.begin() + 2, fields.end()}) : std::string();
  return true;
}

namespace {

void emitIndexCreation(BodyClass& body, bool withExtent) {
  TextPrinter& out = body.out;
  // With extentSegment, every index on the extent also gets use_references.
  const char* reference = body.carries(modifier::kExtentSegment) ? "|os_index_path::use_references" : "";
  if (withExtent) {
    bool opened = false;
    for (const MemberDescriptor& member : body.members) {
      // The test compares VERSIONED with versionMode rather than using isSelected, so a collector
      // pass indexes the unversioned members just as a plain pass does.
      if (member.has(VERSIONED) != body.versionMode || member.indexKind.empty()) continue;
      // The block opens once, before the first indexed member. It guards every index, so the
      // indexes are built only while the extent is empty, that is, for the first object inserted.
      if (!opened) out.print("   if (!extent->cardinality()) {\n");
      opened = true;
      std::string kinds = indexKinds(commaFields(withoutBlanks(member.indexKind)));
      if (!member.has(REL)) {
        // A view root's id member gets createIdIndex in place of a plain index. Relationship
        // members get no index on their own name, only on their indexPath pieces.
        if (member.memberName == "id" && body.viewRoot)
          out.print("     this->createIdIndex(extent,\"%s*\");\n", body.n());
        else
          out.print("     createIndex(*extent,\"%s*\",\"%s\",%s%s,0);\n", body.n(), member.memberName.c_str(),
                    kinds.c_str(), reference);
      }
      if (member.indexPath)
        for (const std::string& piece : commaFields(withoutBlanks(*member.indexPath)))
          out.print("     createIndex(*extent,\"%s*\",\"%s\",%s%s,0);\n", body.n(), piece.c_str(), kinds.c_str(),
                    reference);
    }
    if (opened) {
      out.print("     extent->change_rep(128,os_rep(os_ixonly_rep,0xFFFFFFFFu));\n");
      out.print("   }\n");
    }
  }
  // An inherited member named in a modifier statement is the parent's: its
  // constructor indexes the set, which is private there.
  for (const MemberDescriptor& member : body.members) {
    // Only set members of this pass that carry setIndex get an index on their own set, and the
    // use_references flag is not added here.
    if (!body.isSelected(member) || !member.has(EMBSET) || member.inherited) continue;
    std::string path, element, kinds;
    if (splitSetIndexModifier(member, path, element, kinds))
      out.print("   createIndex(%s,\"%s*\",\"%s\",%s,128);\n", member.memberName.c_str(), element.c_str(), path.c_str(),
                kinds.c_str());
  }
}

void emitConstruction(BodyClass& body, const MethodScan& scan) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* coll = body.coll.c_str();
  const char* init = scan.initFunction.c_str();
  // When the user writes no default constructor, one is generated that only calls the init
  // function. In a version pass it also hands the collector and predecessor to the version parent.
  if (!scan.initFunction.empty() && !scan.userDefaultConstructor) {
    if (body.versionMode) {
      // The version parent is built from the collector and the predecessor;
      // the init function, declared without parameters, does the rest.
      out.print("%s::%s(%s *this%s, %s *pPredecessor) : \n      %s(this%s,pPredecessor)\n", cls, cls, coll, coll, cls,
                body.base.c_str(), coll);
      out.print("   {%s();}\n\n", init);
    } else {
      out.print("%s::%s() {%s();}\n\n", cls, cls, init);
    }
  }
  // For collector Part and version class PartV this reads "Part *thisPart, PartV *pPredecessor".
  std::string parameters = body.versionMode ? formatText("%s *this%s, %s *pPredecessor", coll, coll, cls) : "";
  // With an init function the code below becomes its body; without one it is the constructor's own
  // body.
  if (!scan.initFunction.empty())
    out.print("void %s::%s() {\n", cls, init);
  else if (body.versionMode)
    out.print("%s::%s(%s) : \n      %s(this%s,pPredecessor) {\n", cls, cls, parameters.c_str(),
              body.base.c_str(), coll);
  else
    out.print("%s::%s(%s) {\n", cls, cls, parameters.c_str());
  if (!body.carries(modifier::kTransient))
    out.print("   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());\n");
  const std::string extent = body.extent();
  if (extent == "none") {
    // Even without an extent, the set-member indexes are built.
    emitIndexCreation(body, false);
  } else if (extent == "unversioned") {
    out.print("   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot(\"%s\");\n", cls);
    out.print("   os_set *extent= (os_set*)&(pVR->_get_value());\n");
    // The indexes come before collInsert, so the emptiness test they sit under sees the extent
    // before this object joins it.
    emitIndexCreation(body, true);
    out.print("   collInsert(*extent, this, pVR->_get_extentSegment());\n");
  } else if (body.versionMode) {
    out.print("   currentContext->addTo_versionedClassExtent(\"%s\", this);\n", coll);
  }
  out.print("}\n\n");
}

void emitExtentFunctions(BodyClass& body) {
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const std::string extent = body.extent();
  // A class without an extent gets neither get_classExtent nor segmentOf.
  if (extent == "none") return;
  out.print("const os_set* %s::get_classExtent() {\n", cls);
  if (extent == "versioned") {
    // In a collector pass the versioned extent is the version class's, so the call is handed to
    // it.
    if (body.collectorMode)
      out.print("   const os_set *extent = %s::get_classExtent();\n", body.versionName.c_str());
    else
      out.print("   const os_set *extent = currentContext->get_versionedClassExtent(\"%s\");\n", body.coll.c_str());
  } else {
    out.print("   const os_set *extent = get_unversionedClassExtent(\"%s\");\n", cls);
  }
  out.print("   return extent;\n");
  out.print("}\n\n");
  out.print("ZACVSegment* %s::segmentOf(const int val) {\n", cls);
  // A version class takes its segment by the collector's name. An unversioned extent, or a view
  // root outside a collector pass, takes its segment from its unversioned root, with the
  // extentSegment value as a second argument when a view root carries it.
  if (body.versionMode) {
    out.print("   return ADObject::segmentOf(\"%s\",val);\n", body.coll.c_str());
  } else if (extent == "unversioned" || (body.viewRoot && !body.collectorMode)) {
    if (body.viewRoot && body.carries(modifier::kExtentSegment))
      out.print("   return ZACVRoot::get_unversionedRoot(\"%s\",%s)->getSegment(val);\n", cls,
                body.value("extentSegment").c_str());
    else
      out.print("   return ZACVRoot::get_unversionedRoot(\"%s\")->getSegment(val);\n", cls);
  } else {
    out.print("   return ADObject::segmentOf(\"%s\",val);\n", cls);
  }
  out.print("}\n\n");
}

void emitViewRootIdentity(BodyClass& body) {
  // Only an unversioned view root gets these functions.
  if (body.extent() != "unversioned" || !body.viewRoot) return;
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const bool collectorRoot = body.name == "RVCollectorClass";
  out.print("void  %s::_set_oid1(const unsigned long value) {\n", cls);
  out.print("  os_set *extent = (os_set*) get_classExtent();\n");
  // The object leaves the extent while its id changes and rejoins only when the remove found it
  // there.
  out.print("  os_int32 found = extent->remove(this);\n");
  out.print("  %s::_set_oid1(value);\n", body.base.c_str());
  out.print("  if (found) extent->insert(this);\n");
  out.print("}\n\n");
  out.print("%s* %s::getById(const OIDstruct *id)\n", cls, cls);
  out.print("{\n");
  out.print("   OIDtype tmpOID( id );\n");
  // RVCollectorClass forwards to the OIDtype overload, so both lookups go through its cache.
  if (collectorRoot) out.print("   return getById(&tmpOID);\n");
  else out.print("   return( (%s*) ADViewRoot::getById(&tmpOID, get_classExtent()) );\n", cls);
  out.print("}\n\n");
  out.print("%s* %s::getById(const OIDtype *oid)\n", cls, cls);
  out.print("{\n");
  // For RVCollectorClass the lookup tries Cache_<class> first; on a miss it searches the extent
  // and stores whatever the search returns.
  if (collectorRoot) {
    out.print("   %s *pObj = (%s*)idCacheRetrieve(Cache_%s,*oid);\n", cls, cls, cls);
    out.print("   if (!pObj) {\n");
    out.print("      pObj = (%s*)ADViewRoot::getById(oid, get_classExtent());\n", cls);
    out.print("      idCacheStore(Cache_%s,pObj);\n", cls);
    out.print("   }\n");
    out.print("   return pObj;\n");
  } else {
    out.print("   return( (%s*) ADViewRoot::getById(oid, get_classExtent()) );\n", cls);
  }
  out.print("}\n\n");
}

void emitFactory(BodyClass& body) {
  // An abstract class gets no factory.
  if (body.carries(modifier::kAbstract)) return;
  TextPrinter& out = body.out;
  const char* cls = body.n();
  const char* coll = body.coll.c_str();
  if (body.versionMode)
    out.print("%s *%s::_create(ZACVSegment *seg, %s *this%s, %s *pPred) {\n", cls, cls, coll, coll, cls);
  else out.print("%s *%s::_create(ZACVSegment *seg) {\n", cls, cls);
  // A factory for a versioned extent returns 0 while currentContext is frozen.
  if (body.extent() == "versioned") out.print("   if (currentContext->isFrozen()) return 0;\n");
  // The object is placed in the segment that seg wraps; a version object also receives the
  // collector and the predecessor.
  if (body.versionMode)
    out.print("   %s *createdObject = new(seg->getSegment(), get_os_typespec()) %s(this%s,pPred);\n", cls, cls, coll);
  else
    out.print("   %s *createdObject = new(seg->getSegment(), get_os_typespec()) %s;\n", cls, cls);
  // Each created object is logged when a change log exists; the destructor of a plain class undoes
  // this with unLogCreate.
  out.print("   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);\n");
  out.print("   return createdObject;\n");
  out.print("}\n\n");
}

void emitTypeTest(BodyClass& body) {
  TextPrinter& out = body.out;
  const std::string* tool = modifierValue(body.cls.modifiers, modifier::kAdToolInterface);
  // The adToolInterface value renames the class for isA, except in the version pass.
  std::string own = tool && !body.versionMode ? *tool : body.name;
  out.print("int %s::isA(const char *name) const {\n", body.n());
  out.print("   return !::strcmp(name,\"%s\")", own.c_str());
  // The chain to the base's isA stops at a base whose name starts with "QOB".
  if (body.base.compare(0, 3, "QOB") != 0) out.print(" || %s::isA(name)", body.base.c_str());
  out.print(";\n}\n\n");
}

}  // namespace

void emitConstructorsAndExtents(BodyClass& body) {
  // The scan is made here for construction; the destructor's writer makes its own scan for the
  // term function.
  MethodScan scan = scanMethods(body);
  emitConstruction(body, scan);
  emitExtentFunctions(body);
  emitViewRootIdentity(body);
  emitFactory(body);
  emitTypeTest(body);
}

}  // namespace schemout
