// Relationship navigation, link-class ends and link constructors.
#include "cache_relations.h"

#include <cstring>
#include <string>

#include "cache_accessors.h"
#include "meta_flags.h"
#include "cache_frame.h"

namespace cachegen {

namespace {

// Namespace-scope object, so the references that sourceEndOf and targetEndOf return in its place
// stay valid for the program's whole run.
const RelNode kNoEnd{};

// Exact match only; for this class the setter, remove and constructor bodies are printed as stubs
// for a subclass to fill.
bool isADLink(const char* className) { return std::strcmp(className, "ADLink") == 0; }
// Any end whose name is not exactly "target" counts as the source side.
bool isSourceSide(const RelNode& end) { return std::strcmp(end.name, "target") != 0; }
// Either ordering bit makes the end ordered; which pair of ordered methods it gets is decided by
// isSourceSide, not by which bit is set.
bool isOrdered(const RelNode& end) { return end.mask & (RM_SOURCEORDERED | RM_TARGETORDERED); }
// The end's change bit in the link base class: 0x01 for "source", 0x02 for any other end.
int endIndex(const RelNode& end) { return std::strcmp(end.name, "source") == 0 ? 0 : 1; }

// The class an end's value must be: its type up to the first character that
// cannot stand in a class name (a "_" and the bytes of other scripts can).
std::string kindOf(const RelNode& end) {
  std::string kind;
  // Stops at the first character outside letters, digits, '_' and bytes from 0x80 up; for example,
  // the type "Person *" gives "Person".
  for (const char* c = end.typeName; *c; ++c) {
    bool alnum = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_' ||
                 static_cast<unsigned char>(*c) >= 0x80;
    // A type that starts with such a character yields an empty kind.
    if (!alnum) break;
    kind.push_back(*c);
  }
  return kind;
}

// False when the class has no source end; otherwise the source end's own RM_SOURCEORDERED bit
// decides.
bool sourceOrdered(const ClassNode& cls) { return cls.sourceEnd && (cls.sourceEnd->mask & RM_SOURCEORDERED); }
bool targetOrdered(const ClassNode& cls) {
  // A source end is needed as well as the target end's bit, so a class without a source end is
  // never target-ordered. A missing target end reads as kNoEnd with mask 0.
  return cls.sourceEnd && (targetEndOf(cls).mask & RM_TARGETORDERED);
}

// Prints the ordered setter: the shared prologue of writeRelCollection, then insertion after the
// preceding object's index, or at the front when none is given, then the cardinality check and the
// change notification.
void writeEndAfter(const CacheText& out, const char* className, const RelNode& end) {
  const char* n = className;
  out.print(isSourceSide(end) ? "void _%s::_set_sourceAfter(%s value, %s* preceeding, omSetProcessing setFunc)\n"
                              : "void _%s::_set_targetAfter(%s value, %s* preceeding, omSetProcessing setFunc)\n",
            n, end.typeName, n);
  out.print("{\n");
  writeRelCollection(out, n, end);
  out.print("   if (preceeding)\n");
  out.print("      pCol->addAfter((DSModelObject *)&hndle, \n");
  out.print("                pCol->indexOf((DSModelObject *)preceeding));\n");
  out.print("   else\n");
  out.print("      pCol->addFirst((DSModelObject *)&hndle);\n");
  writeCardinalityCheck(out, n, end);
  // Closes the "if ( setFunc & SET_VALUE ) {" block that writeRelCollection opened.
  out.print("   }\n");
  writeChangeNotification(out, end.name, endIndex(end));
  out.print("}\n\n");
}

// A source-side end gets moveTargetAfter, which reads the collection through source; a target end
// gets moveSourceAfter, which reads it through target. The emitted code walks the collection until
// it meets this object and moves it only when found.
void writeMoveAfter(const CacheText& out, const char* className, const RelNode& end) {
  const char* n = className;
  bool source = isSourceSide(end);
  out.print(source ? "void _%s::moveTargetAfter(%s* preceeding, omSetProcessing setFunc)\n"
                   : "void _%s::moveSourceAfter(%s* preceeding, omSetProcessing setFunc)\n",
            n, n);
  out.print("{\n");
  out.print("DSModelObject *pModelObj;\n");
  out.print(source ? "DSModelCollection *pCol=(*((%s ) &source))->_get_%s();\n"
                   : "DSModelCollection *pCol=(*((%s ) &target))->_get_%s();\n",
            end.typeName, end.endAttrName);
  out.print("%s *oldRef=(%s *)pCol->first();\n", n, n);
  out.print("   while (oldRef)\n");
  out.print("      {\n");
  // The walk ends either on this object or at the collection's end, where oldRef is null and
  // nothing moves.
  out.print("      if (*oldRef==this)\n");
  out.print("         break;\n");
  out.print("      else\n");
  out.print("         oldRef=(%s *)pCol->next();\n", n);
  out.print("      }\n");
  out.print("    if (oldRef)\n");
  out.print("       pCol->moveAfter(preceeding);\n");
  writeChangeNotification(out, end.name, endIndex(end));
  out.print(source ? "\n}\n\n" : "}\n\n");
}

}  // namespace

// Each end falls back to the shared empty end when the model leaves it null.
const RelNode& sourceEndOf(const ClassNode& cls) { return cls.sourceEnd ? *cls.sourceEnd : kNoEnd; }
const RelNode& targetEndOf(const ClassNode& cls) { return cls.targetEnd ? *cls.targetEnd : kNoEnd; }

// Each end of each link class is keyed twice, under the class named in its relClassName and under
// its value's kind, together with its attribute name and the link class. The stored value is the
// name of the opposite end.
FarEnds farEndsOf(const ModuleNode& module) {
  FarEnds ends;
  for (const ClassNode* link : ListOf<ClassNode>(module.classes)) {
    // Only link classes contribute entries.
    if (!link->isRelClass) continue;
    for (bool source : {true, false}) {
      const RelNode* end = source ? link->sourceEnd : link->targetEnd;
      if (!end) continue;
      // When relClassName and the kind are the same text, the second emplace hits the same key
      // with the same value and changes nothing.
      for (const std::string& holder : {std::string(end->relClassName), kindOf(*end)}) {
        // emplace keeps the first value and reports fresh as false on a repeat. For example, if a
        // link's source and target both key class A under attribute r, the first stores "target"
        // and the second nulls it; later repeats see null and leave it null.
        auto [at, fresh] = ends.emplace(FarEndKey{holder, end->endAttrName, link->name}, source ? "target" : "source");
        // Both ends in one class under one name: the link class tells them apart no more.
        if (!fresh && at->second && std::strcmp(at->second, source ? "target" : "source") != 0) at->second = nullptr;
      }
    }
  }
  return ends;
}

// Null when the class was built without farEnds, when no key matches, or when the key was nulled
// as ambiguous. The key pairs the class name with the relationship's name and link class.
const char* farEndOf(const CacheClass& cls, const RelNode& rel) {
  if (!cls.farEnds) return nullptr;
  auto found = cls.farEnds->find(FarEndKey{cls.name(), rel.name, rel.relClassName});
  return found == cls.farEnds->end() ? nullptr : found->second;
}

// With decl set, only the three declarations are printed. Otherwise _get_ returns the member
// collection, while _getFirst_ and _getNext_ step its cursor, cast each element to the link class
// and return that link's far end, or NULL at the end.
void writeBasicRel(const CacheText& out, const char* className, const RelNode& rel, bool decl, const char* farEnd) {
  const char* m = rel.name;
  const char* t = rel.typeName;
  if (decl) {
    out.print("   DSModelCollection * _get_%s( void );\n", m);
    out.print("   %s * _getFirst_%s( void );\n", t, m);
    out.print("   %s * _getNext_%s( void );\n", t, m);
    return;
  }
  const char* l = rel.relClassName;
  // farEnd wins; without it, an RM_PRIM relationship reads "target" and any other reads "source".
  const char* end = farEnd ? farEnd : rel.mask & RM_PRIM ? "target" : "source";
  openCommentBox(out, 0);
  out.print("* %s Access methods\n", m);
  closeCommentBox(out, 0);
  out.print("DSModelCollection * _%s::_get_%s( )\n{\n", className, m);
  out.print("   return ((DSModelCollection*)&%s);\n", m);
  out.print("}\n\n");
  out.print("%s * _%s::_getFirst_%s( )\n{\n", t, className, m);
  out.print("%s * pRel;\n   pRel=(%s *)this->%s.first();\n", l, l, m);
  out.print("   if (pRel)\n      return(%s *)(*pRel)->_get_%s();\n   return(NULL);\n", t, end);
  out.print("}\n\n");
  out.print("%s * _%s::_getNext_%s( void )\n{\n", t, className, m);
  out.print("%s * pRel;\n   pRel=(%s *)this->%s.next();\n", l, l, m);
  out.print("   if (pRel)\n      return(%s *)(*pRel)->_get_%s();\n   return(NULL);\n", t, end);
  out.print("}\n\n");
}

// For a link-class end, the getter returns the end member's address cast to the end type. The
// setter checks the value's kind, replaces the end, adds the link to the new value's collection,
// checks cardinality and notifies. Ordered ends also get an After setter and a mover.
void writeRelAttrib(const CacheText& out, const char* className, const RelNode& end, bool decl) {
  const char* n = className;
  const char* e = end.name;
  const char* t = end.typeName;
  bool source = isSourceSide(end);
  if (decl) {
    out.print("   %s _get_%s( void );\n", t, e);
    out.print("   void _set_%s( %s value, omSetProcessing setFunc=SET_CHANGE_FLAG );\n", e, t);
    // These names match those that writeEndAfter and writeMoveAfter print for the same side.
    if (isOrdered(end) && source) {
      out.print("   void _set_sourceAfter(%s value, %s* preceeding, omSetProcessing setFunc=SET_NONE);\n", t, n);
      out.print("   void moveTargetAfter(%s* preceeding, omSetProcessing setFunc=SET_NONE);\n", n);
    } else if (isOrdered(end)) {
      out.print("   void _set_targetAfter(%s value, %s* preceeding, omSetProcessing setFunc=SET_NONE);\n", t, n);
      out.print("   void moveSourceAfter(%s* preceeding, omSetProcessing setFunc=SET_NONE);\n", n);
    }
    return;
  }
  openCommentBox(out, 0);
  out.print("* %s Access methods\n", e);
  closeCommentBox(out, 0);
  out.print("%s _%s::_get_%s( )\n{\n", t, n, e);
  out.print("   return (%s)&%s;\n", t, e);
  out.print("}\n\n");
  out.print("void _%s::_set_%s(%s value, omSetProcessing setFunc )\n{\n", n, e, t);
  if (!isADLink(n)) {
    std::string k = kindOf(end);
    // The generated setter throws when SET_VALUE is set and the value is not of the kind that
    // kindOf derives from the end's type.
    out.print("   if ( (setFunc & SET_VALUE) && !(*value)->isKindOf(\"%s\")) \n", k.c_str());
    out.print("       throw new RVException( __FILE__, CC_RSS_BAD_SET_OBJECT_TYPE, \n");
    out.print("                    \"%s\", (*value)->whoAmI(), \"_%s\", \"%s\" );\n", k.c_str(), n, e);
    // Opens the SET_VALUE block that the brace printed below closes.
    writeRelCollection(out, n, end);
    out.print("      pCol->addLast((ADObject *)&hndle);\n");
    writeCardinalityCheck(out, n, end);
    out.print("   }\n");
    writeChangeNotification(out, e, endIndex(end));
  } else {
    out.print("//Subclass must implement!\nreturn;\n");
  }
  out.print("}\n\n");
  // Unordered ends get no After setter or mover.
  if (!isOrdered(end)) return;
  writeEndAfter(out, n, end);
  writeMoveAfter(out, n, end);
}

// Prints the shared setter prologue. It returns early when SET_IFNOCHANGE is asked and the end's
// change bit is set. For a new value it makes a handle to this object, skips a repeat, removes the
// old end and reads the new value's collection into pCol. The caller adds to pCol and closes the
// block.
void writeRelCollection(const CacheText& out, const char* className, const RelNode& end) {
  const char* e = end.name;
  // endIndex + 1 prints as 0x1 for source and 0x2 for any other end; for 1 and 2 the decimal digit
  // reads as the same hex mask in changeBits[0].
  out.print("   if ((setFunc & SET_IFNOCHANGE) && (changeBits[0] & 0x%d))\n", endIndex(end) + 1);
  out.print("      return;\n");
  out.print("   if ( setFunc & SET_VALUE ) {\n");
  out.print("      %s hndle( this);\n", className);
  // Setting the same object again returns without touching the collection or the change bits.
  out.print("      if (*%s) {if (*value==%s) return;}\n", e, e);
  out.print("      remove_%s();\n", e);
  out.print("      %s=*value;\n", e);
  out.print("      DSModelCollection *pCol=((* ((%s ) &%s))->_get_%s());\n", end.typeName, e, end.endAttrName);
}

void writeCardinalityCheck(const CacheText& out, const char* className, const RelNode& end) {
  // Only ends marked RM_CARD_11 or RM_CARD_N1 get the check, which traces rather than throws when
  // the collection holds more than one.
  if (!(end.mask & (RM_CARD_11 | RM_CARD_N1))) return;
  out.print("      // Cardinality checks:\n");
  out.print("      if (1<pCol->count()) TRACE(\"%s:Cardinality violation!\"); \n", className);
}

// The emitted remove_ looks for this link in the far object's collection, removes it and clears
// the end. It returns True even when the end was already empty.
void writeRemoveRel(const CacheText& out, const char* className, const RelNode& end, bool decl) {
  const char* n = className;
  const char* e = end.name;
  if (decl) {
    out.print("   virtual int remove_%s(void );\n", e);
    return;
  }
  openCommentBox(out, 0);
  out.print("* Remove the rel source/target, maintaining\n");
  out.print("* the rel collection appropriately\n");
  closeCommentBox(out, 0);
  out.print("int _%s::remove_%s()\n", n, e);
  out.print("{\n");
  if (!isADLink(n)) {
    const char* t = end.typeName;
    out.print("   if (*%s)\n", e);
    out.print("      {\n");
    out.print("      %s placeHolder=(%s ) &%s;\n", t, t, e);
    out.print("      DSModelCollection *pCol=(*placeHolder)->_get_%s();\n", end.endAttrName);
    out.print("      %s *oldRef=(%s *)pCol->first();\n", n, n);
    out.print("      while (oldRef)\n");
    out.print("         {\n         if (*oldRef==this)\n");
    out.print("            {\n");
    out.print("            pCol->remove();\n");
    out.print("            %s=(ADObject *)0;\n", e);
    // Nulling oldRef ends the loop after the one removal.
    out.print("            oldRef=NULL;\n");
    out.print("            }\n");
    out.print("         else\n");
    out.print("            oldRef=(%s *)pCol->next();\n", n);
    out.print("         }\n");
    out.print("      }\n");
    out.print("   return(True);\n");
  } else {
    out.print("// Subclass must implement!\nreturn(False);\n");
  }
  out.print("}\n\n");
}

// Declares or defines the link handle constructors: the plain one always, and one more when either
// end is ordered. When the source is ordered, preceedTgt after tgt goes to _set_sourceAfter; when
// the target is ordered, preceedSrc after src goes to _set_targetAfter.
void writeRelHandle(const CacheText& out, const CacheClass& cls, bool decl) {
  const char* n = cls.name();
  const char* s = sourceEndOf(cls.node).typeName;
  const char* g = targetEndOf(cls.node).typeName;
  bool bySource = sourceOrdered(cls.node);
  bool byTarget = targetOrdered(cls.node);
  if (decl) {
    out.print("   %s(%s src, %s tgt, int bCreate=True);\n", n, s, g);
    if (bySource && byTarget)
      out.print("   %s(%s src, %s * preceedSrc, %s tgt, %s * preceedTgt, int bCreate=True);\n", n, s, n, g, n);
    else if (bySource)
      out.print("   %s(%s src, %s tgt, %s * preceedTgt, int bCreate=True);\n", n, s, g, n);
    else if (byTarget)
      out.print("   %s(%s src, %s * preceedSrc, %s tgt, int bCreate=True);\n", n, s, n, g);
    return;
  }
  const char* h = cls.parentHandle.c_str();
  bool adLink = isADLink(n);
  out.print("%s::%s(%s src, %s tgt, int bCreate) :\n", n, n, s, g);
  // Each constructor first builds the handle base, cls.parentHandle, with no arguments.
  out.print("%s()\n{\n", h);
  if (!adLink) {
    // Emits the early return on !bCreate, the duplicate check and the creation of the
    // implementation object before either end is set.
    writeConstructRel(out, cls);
    // The source is set with SET_CHANGE_FLAG and its change flag processed before the target is
    // set with SET_NONE.
    out.print("   (*this)->_set_source( (%s )src, SET_CHANGE_FLAG);\n", s);
    out.print("   (*src)->processChangeFlag();\n");
    out.print("   (*this)->_set_target( (%s )tgt,SET_NONE);\n", g);
  } else {
    out.print("//Subclass must implement\n");
  }
  out.print("}\n\n");
  // Without an ordered end, only the plain constructor is defined.
  if (!bySource && !byTarget) return;
  if (bySource && byTarget)
    out.print("%s::%s(%s src, %s * preceedSrc, %s tgt, %s * preceedTgt, int bCreate) :\n", n, n, s, n, g, n);
  else if (bySource)
    out.print("%s::%s(%s src, %s tgt, %s * preceedTgt, int bCreate) :\n", n, n, s, g, n);
  else
    out.print("%s::%s(%s src, %s * preceedSrc, %s tgt, int bCreate) :\n", n, n, s, n, g);
  out.print("%s()\n{\n", h);
  if (!adLink) {
    writeConstructRel(out, cls);
    if (bySource)
      out.print("   (*this)->_set_sourceAfter( (%s )src, (%s *) preceedTgt, SET_CHANGE_FLAG);\n", s, n);
    else
      out.print("   (*this)->_set_source( (%s )src, SET_CHANGE_FLAG);\n", s);
    out.print("   (*src)->processChangeFlag();\n");
    if (byTarget)
      out.print("   (*this)->_set_targetAfter( (%s )tgt, (%s *) preceedSrc, SET_NONE);\n", g, n);
    else
      out.print("   (*this)->_set_target( (%s )tgt,SET_NONE);\n", g);
  } else {
    out.print("//Subclass must implement\n");
  }
  out.print("}\n\n");
}

// Unless the source end allows duplicates, the emitted code scans the source's collection and
// throws when a link there already has this target. It then creates and registers the
// implementation object, stamped with the source's repository version string.
void writeConstructRel(const CacheText& out, const CacheClass& cls) {
  const char* n = cls.name();
  const RelNode& source = sourceEndOf(cls.node);
  out.print("   if (!bCreate) return;\n");
  if (!(source.mask & RM_ALLOWDUPS)) {
    out.print("   DSModelCollection *pCol=(*src)->_get_%s();\n", source.endAttrName);
    out.print("   ADObject *pTest;\n");
    out.print("   ADLink *pRelHandle;\n");
    out.print("   for (pRelHandle=((ADLink *)pCol->first());\n");
    out.print("      (pRelHandle);\n");
    out.print("      pRelHandle=((ADLink *)pCol->next()))\n");
    out.print("      {\n");
    out.print("      if ((*tgt)==(*(%s*)((*pRelHandle)->getTarget())))\n", n);
    out.print("         {\n");
    out.print("         TRACE (\"%s:Duplicate rel violation!\"); \n", n);
    out.print("         char  tmpNum[25]; \n");
    // The doubled percent prints as a single %d in the generated sprintf.
    out.print("         ::sprintf( tmpNum, \"%%d\", pCol->indexOf() ); \n");
    out.print("         throw new RVException( \"relSameTarget\", CC_MODCOLL_DUP, \"%s\", tmpNum);\n", n);
    out.print("         }\n");
    out.print("      }\n");
  }
  out.print("   char *srcVersion = (*src)->getRepositoryKey()->getVersionString();\n");
  out.print("   p=(_ADObject *)new _%s(srcVersion, ADObject::defaultObjID());\n", n);
  out.print("   DSRegistrar::registerObj(p);\n");
}

// Both ordering bits here are read from the source end's mask.
void writeRelCacheMethods(const CacheText& out, const CacheClass& cls, bool decl) {
  const char* n = cls.name();
  const RelNode& source = sourceEndOf(cls.node);
  const RelNode& target = targetEndOf(cls.node);
  if (decl) {
    out.print("   _%s(%s src, %s tgt);\n", n, source.typeName, target.typeName);
    if (source.mask & RM_SOURCEORDERED)
      out.print("   void moveSourceAfter(%s preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);\n", n);
    if (source.mask & RM_TARGETORDERED)
      out.print("   void moveTargetAfter(%s preceeding, omSetProcessing setFunc=SET_CHANGE_FLAG);\n", n);
    // Each end marked RM_CONT gets an inline query that returns True.
    if (source.mask & RM_CONT) out.print("   int sourceIsControlling() {return(True);};\n");
    if (target.mask & RM_CONT) out.print("   int targetIsControlling() {return(True);};\n");
    // The literals name the collection attribute on each end's object, the same one the setters
    // reach through _get_.
    out.print("   virtual const char * _get_sourceAttribute() {return( \"%s\");};\n", source.endAttrName);
    out.print("   virtual const char * _get_targetAttribute() {return( \"%s\");};\n", target.endAttrName);
    return;
  }
  // The constructor and any move methods are printed with empty bodies.
  out.print("_%s::_%s(%s src, %s tgt)\n{\n}\n\n", n, n, source.typeName, target.typeName);
  if (source.mask & RM_SOURCEORDERED)
    out.print("   void moveSourceAfter(%s preceeding, omSetProcessing setFunc)\n{\n}\n\n", n);
  if (source.mask & RM_TARGETORDERED)
    out.print("   void moveTargetAfter(%s preceeding, omSetProcessing setFunc)\n{\n}\n\n", n);
}

}  // namespace cachegen
