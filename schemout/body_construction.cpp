// Constructors, extent insertion and index creation, the extent and segment
// functions, view-root identity, the factory and the type test.
#include "body_class.h"

namespace schemout {

MethodScan scanMethods(const BodyClass& b) {
  MethodScan scan;
  for (const MethodRecord& m : b.cls.methods) {
    if (carries(m.modifiers, "versioned") != b.versionMode) continue;
    std::string name = m.name.value_or(std::string());
    if (carries(m.modifiers, "overload") && !name.empty()) name.pop_back();
    if (const std::string* declared = modifierValue(m.modifiers, "methodName")) name = *declared;
    if (name == b.name && (m.parameters.empty() || carries(m.modifiers, "constructor")))
      scan.userDefaultConstructor = true;
    if (carries(m.modifiers, "initFunc")) scan.initFunction = name;
    if (carries(m.modifiers, "termFunc")) scan.termFunction = name;
  }
  return scan;
}

namespace {

// "ordered, no_duplicates" gives os_index_path::ordered | os_index_path::no_duplicates.
std::string indexKinds(const std::vector<std::string>& kinds) {
  std::string expression;
  for (size_t i = 0; i < kinds.size(); ++i) expression += (i ? " | os_index_path::" : "os_index_path::") + kinds[i];
  return expression;
}

}  // namespace

// The path, element class and kinds of a member's "setIndex" value; false
// when the member carries none. The model check makes sure a value has all three.
bool splitSetIndexModifier(const MemberDescriptor& d, std::string& path, std::string& element, std::string& kinds) {
  const std::string* value = modifierValue(*d.modifiers, "setIndex");
  if (!value) return false;
  std::vector<std::string> fields = commaFields(withoutBlanks(*value));
  path = fields.size() > 0 ? fields[0] : std::string();
  element = fields.size() > 1 ? fields[1] : std::string();
  kinds = fields.size() > 2 ? indexKinds({fields.begin() + 2, fields.end()}) : std::string();
  return true;
}

namespace {

void emitIndexCreation(BodyClass& b, bool withExtent) {
  TextPrinter& p = b.p;
  const char* reference = b.carries("extentSegment") ? "|os_index_path::use_references" : "";
  if (withExtent) {
    bool opened = false;
    for (const MemberDescriptor& d : b.members) {
      if (d.has(VERSIONED) != b.versionMode || d.indexKind.empty()) continue;
      if (!opened) p.print("   if (!extent->cardinality()) {\n");
      opened = true;
      std::string kinds = indexKinds(commaFields(withoutBlanks(d.indexKind)));
      if (!d.has(REL)) {
        if (d.memberName == "id" && b.viewRoot)
          p.print("     this->createIdIndex(extent,\"%s*\");\n", b.n());
        else
          p.print("     createIndex(*extent,\"%s*\",\"%s\",%s%s,0);\n", b.n(), d.memberName.c_str(), kinds.c_str(),
                  reference);
      }
      if (d.indexPath)
        for (const std::string& piece : commaFields(withoutBlanks(*d.indexPath)))
          p.print("     createIndex(*extent,\"%s*\",\"%s\",%s%s,0);\n", b.n(), piece.c_str(), kinds.c_str(), reference);
    }
    if (opened) {
      p.print("     extent->change_rep(128,os_rep(os_ixonly_rep,0xFFFFFFFFu));\n");
      p.print("   }\n");
    }
  }
  for (const MemberDescriptor& d : b.members) {
    if (!b.isSelected(d) || !d.has(EMBSET)) continue;
    std::string path, element, kinds;
    if (splitSetIndexModifier(d, path, element, kinds))
      p.print("   createIndex(%s,\"%s*\",\"%s\",%s,128);\n", d.memberName.c_str(), element.c_str(), path.c_str(),
              kinds.c_str());
  }
}

void emitConstruction(BodyClass& b, const MethodScan& scan) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* coll = b.coll.c_str();
  const char* init = scan.initFunction.c_str();
  if (!scan.initFunction.empty() && !scan.userDefaultConstructor) {
    if (b.versionMode) {
      // The version parent is built from the collector and the predecessor;
      // the init function, declared without parameters, does the rest.
      p.print("%s::%s(%s *this%s, %s *pPredecessor) : \n      %s(this%s,pPredecessor)\n", cls, cls, coll, coll, cls,
              b.state.version.versionParentName.c_str(), coll);
      p.print("   {%s();}\n\n", init);
    } else {
      p.print("%s::%s() {%s();}\n\n", cls, cls, init);
    }
  }
  std::string parameters = b.versionMode ? formatText("%s *this%s, %s *pPredecessor", coll, coll, cls) : "";
  if (!scan.initFunction.empty())
    p.print("void %s::%s() {\n", cls, init);
  else if (b.versionMode)
    p.print("%s::%s(%s) : \n      %s(this%s,pPredecessor) {\n", cls, cls, parameters.c_str(),
            b.state.version.versionParentName.c_str(), coll);
  else
    p.print("%s::%s(%s) {\n", cls, cls, parameters.c_str());
  if (!b.carries("transient")) p.print("   ASSERT(os_segment::of(this) != os_segment::get_transient_segment());\n");
  const std::string extent = b.extent();
  if (extent == "none") {
    emitIndexCreation(b, false);
  } else if (extent == "unversioned") {
    p.print("   ZACVRoot *pVR = ZACVRoot::get_unversionedRoot(\"%s\");\n", cls);
    p.print("   os_set *extent= (os_set*)&(pVR->_get_value());\n");
    emitIndexCreation(b, true);
    p.print("   collInsert(*extent, this, pVR->_get_extentSegment());\n");
  } else if (b.versionMode) {
    p.print("   currentContext->addTo_versionedClassExtent(\"%s\", this);\n", coll);
  }
  p.print("}\n\n");
}

void emitExtentFunctions(BodyClass& b) {
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const std::string extent = b.extent();
  if (extent == "none") return;
  p.print("const os_set* %s::get_classExtent() {\n", cls);
  if (extent == "versioned") {
    if (b.collectorMode)
      p.print("   const os_set *extent = %s::get_classExtent();\n", b.versionName.c_str());
    else
      p.print("   const os_set *extent = currentContext->get_versionedClassExtent(\"%s\");\n", b.coll.c_str());
  } else {
    p.print("   const os_set *extent = get_unversionedClassExtent(\"%s\");\n", cls);
  }
  p.print("   return extent;\n");
  p.print("}\n\n");
  p.print("ZACVSegment* %s::segmentOf(const int val) {\n", cls);
  if (b.versionMode) {
    p.print("   return ADObject::segmentOf(\"%s\",val);\n", b.coll.c_str());
  } else if (extent == "unversioned" || (b.viewRoot && !b.collectorMode)) {
    if (b.viewRoot && b.carries("extentSegment"))
      p.print("   return ZACVRoot::get_unversionedRoot(\"%s\",%s)->getSegment(val);\n", cls,
              b.value("extentSegment").c_str());
    else
      p.print("   return ZACVRoot::get_unversionedRoot(\"%s\")->getSegment(val);\n", cls);
  } else {
    p.print("   return ADObject::segmentOf(\"%s\",val);\n", cls);
  }
  p.print("}\n\n");
}

void emitViewRootIdentity(BodyClass& b) {
  if (b.extent() != "unversioned" || !b.viewRoot) return;
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const bool collectorRoot = b.name == "RVCollectorClass";
  p.print("void  %s::_set_oid1(const unsigned long value) {\n", cls);
  p.print("  os_set *extent = (os_set*) get_classExtent();\n");
  p.print("  os_int32 found = extent->remove(this);\n");
  p.print("  %s::_set_oid1(value);\n", b.base.c_str());
  p.print("  if (found) extent->insert(this);\n");
  p.print("}\n\n");
  p.print("%s* %s::getById(const OIDstruct *id)\n", cls, cls);
  p.print("{\n");
  p.print("   OIDtype tmpOID( id );\n");
  if (collectorRoot) p.print("   return getById(&tmpOID);\n");
  else p.print("   return( (%s*) ADViewRoot::getById(&tmpOID, get_classExtent()) );\n", cls);
  p.print("}\n\n");
  p.print("%s* %s::getById(const OIDtype *oid)\n", cls, cls);
  p.print("{\n");
  if (collectorRoot) {
    p.print("   %s *pObj = (%s*)idCacheRetrieve(Cache_%s,*oid);\n", cls, cls, cls);
    p.print("   if (!pObj) {\n");
    p.print("      pObj = (%s*)ADViewRoot::getById(oid, get_classExtent());\n", cls);
    p.print("      idCacheStore(Cache_%s,pObj);\n", cls);
    p.print("   }\n");
    p.print("   return pObj;\n");
  } else {
    p.print("   return( (%s*) ADViewRoot::getById(oid, get_classExtent()) );\n", cls);
  }
  p.print("}\n\n");
}

void emitFactory(BodyClass& b) {
  if (b.carries("abstract")) return;
  TextPrinter& p = b.p;
  const char* cls = b.n();
  const char* coll = b.coll.c_str();
  if (b.versionMode) p.print("%s *%s::_create(ZACVSegment *seg, %s *this%s, %s *pPred) {\n", cls, cls, coll, coll, cls);
  else p.print("%s *%s::_create(ZACVSegment *seg) {\n", cls, cls);
  if (b.extent() == "versioned") p.print("   if (currentContext->isFrozen()) return 0;\n");
  if (b.versionMode)
    p.print("   %s *createdObject = new(seg->getSegment(), get_os_typespec()) %s(this%s,pPred);\n", cls, cls, coll);
  else
    p.print("   %s *createdObject = new(seg->getSegment(), get_os_typespec()) %s;\n", cls, cls);
  p.print("   if (createdObject && constraintChangeLog) constraintChangeLog -> logCreate(createdObject);\n");
  p.print("   return createdObject;\n");
  p.print("}\n\n");
}

void emitTypeTest(BodyClass& b) {
  TextPrinter& p = b.p;
  const std::string* tool = modifierValue(b.cls.modifiers, "adToolInterface");
  std::string own = tool && !b.versionMode ? *tool : b.name;
  p.print("int %s::isA(const char *name) const {\n", b.n());
  p.print("   return !strcmp(name,\"%s\")", own.c_str());
  if (b.base.compare(0, 3, "QOB") != 0) p.print(" || %s::isA(name)", b.base.c_str());
  p.print(";\n}\n\n");
}

}  // namespace

void emitConstructorsAndExtents(BodyClass& b) {
  MethodScan scan = scanMethods(b);
  emitConstruction(b, scan);
  emitExtentFunctions(b);
  emitViewRootIdentity(b);
  emitFactory(b);
  emitTypeTest(b);
}

}  // namespace schemout
