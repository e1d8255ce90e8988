// The header: the declaration of every class of the module that names its
// DLL, derived from the kernel's ADObject or from its parent, with data
// members, friends, constructors, by-name access, factory, extent functions,
// method declarations and accessors.
#include <algorithm>

#include "declarations.h"
#include "emit_support.h"
#include "emitters.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// Writes the header through one printer; each class pass reads and updates the shared
// EmitterState, and writeFile is the only entry point.
class HeaderWriter {
public:
  HeaderWriter(TextPrinter& out, EmitContext& context) : p_(out), c_(context), s_(context.state) {}

  void writeFile();

private:
  void passthrus(const char* position);
  void toolInterfaces();
  void emitClassDeclaration(const ClassRecord& cls);
  void emitIncludesAndForwards(const ClassRecord& cls, const std::vector<MemberDescriptor>& members);
  void emitDataMembers(const std::vector<MemberDescriptor>& members);
  void emitLinkFriends(TextPrinter& out, const std::string& link, const std::string& source, const std::string& target);
  void emitRelationshipFriends(TextPrinter& out, const std::vector<MemberDescriptor>& members);
  void emitFreeFunctionDeclarations(const std::string& cls, const std::string& friends);
  void printBase(const ClassRecord& cls);

  TextPrinter& p_;
  EmitContext& c_;
  EmitterState& s_;
};

// Order of the file: include guard, banner, "before" passthrus, the core include, "after"
// passthrus, tool-interface defines and forwards, then one declaration per class, then the guard's
// end.
void HeaderWriter::writeFile() {
  // The prefix is upper-cased with the guard; all later uses see it so.
  s_.modulePrefix = toUpperAscii(c_.names.modulePrefix);
  p_.print("#ifndef %s_HPP\n", s_.modulePrefix.c_str());
  p_.print("#define %s_HPP\n\n", s_.modulePrefix.c_str());
  printBanner(p_, "ObjectStore HPP definition for user defined classes.", c_.names.headerStem);
  passthrus("before");
  if (equalsIgnoringCase(c_.names.headerStem, "zalcore")) p_.print("#include \"zalcore1.hpp\"\n");
  else p_.print("#include \"zalcore.hpp\"\n");
  passthrus("after");
  p_.print("class ADRelAttributeData;\n\n");
  toolInterfaces();
  p_.print("\n");
  p_.print("\n");
  for (const ClassRecord& cls : c_.model.classes) {
    // Set before the header test and before setupVersionState, which requires the class's name to
    // be here already.
    s_.currentClassName = cls.name;
    if (!isDeclaredInHeader(cls, c_.names)) continue;
    s_.currentParentName = cls.parent ? cls.parent->name : std::string();
    setupVersionState(cls, s_);
    // A collector class is declared twice: once as its version class, then, after
    // beginCollectorPass, as the collector by the call below, which every other class also reaches
    // once.
    if (isCollectorClassMode(s_)) {
      beginVersionPass(s_);
      emitClassDeclaration(cls);
      beginCollectorPass(s_);
    }
    emitClassDeclaration(cls);
  }
  p_.print("#endif\n");
}

// Passthru texts of every class, whatever its DLL.
void HeaderWriter::passthrus(const char* position) {
  // Section and position match ignoring case; a passthru without text prints an empty line.
  for (const ClassRecord& cls : c_.model.classes)
    for (const PassthruRecord& pt : cls.passthrus)
      if (equalsIgnoringCase(pt.section, "odihpp") && equalsIgnoringCase(pt.position, position))
        p_.print("%s\n", pt.text.value_or(std::string()).c_str());
}

// All the "#define" lines first, then all the forward declarations.
void HeaderWriter::toolInterfaces() {
  // A class whose tool interface is its own name gets no define. Classes derived from ADLink
  // define their own name as the tool name; all others define the tool name as the class name.
  for (const ClassRecord& cls : c_.model.classes) {
    const std::string* tool = modifierValue(cls.modifiers, modifier::kAdToolInterface);
    if (!tool || *tool == cls.name) continue;
    std::string parent = cls.parent ? cls.parent->name : std::string();
    // The prefix is cut only when the parent name begins with it.
    if (parent.compare(0, s_.modulePrefix.size(), s_.modulePrefix) == 0) parent.erase(0, s_.modulePrefix.size());
    if (parent == "ADLink") p_.print("#define %s %s\n", cls.name.c_str(), tool->c_str());
    else p_.print("#define %s %s\n", tool->c_str(), cls.name.c_str());
  }
  // Every class carrying the modifier is forward-declared, including those skipped in the loop
  // above.
  for (const ClassRecord& cls : c_.model.classes)
    if (carries(cls.modifiers, modifier::kAdToolInterface)) p_.print("class %s;\n\n", cls.name.c_str());
}

// Base choice: a version class takes the version parent; a class without a parent takes ADObject;
// a parent "QOBObject" (after the prefix is cut) also becomes ADObject. Example: prefix "MOD_",
// parent "MOD_Part" gives " : public Part {".
void HeaderWriter::printBase(const ClassRecord& cls) {
  if (isVersionClassMode(s_)) {
    p_.print(" : public %s {\n", getVersionParentName(s_).c_str());
    return;
  }
  if (!cls.parent) {
    p_.print(" : public %s {\n", "ADObject");
    return;
  }
  std::string base = cls.parent->name;
  if (base.compare(0, s_.modulePrefix.size(), s_.modulePrefix) == 0) base.erase(0, s_.modulePrefix.size());
  if (base == "QOBObject") p_.print(" : public ADObject {\n");
  else p_.print(" : public %s {\n", base.c_str());
}

void HeaderWriter::emitClassDeclaration(const ClassRecord& cls) {
  const std::string name = s_.currentClassName;
  const char* n = name.c_str();
  const VersionState& v = s_.version;
  const char* coll = v.collectorClassName.c_str();
  // Built after the version state is set, since the descriptors are built with it.
  std::vector<MemberDescriptor> members = buildMemberDescriptors(cls, s_);

  p_.print("/************************* class %s *************************/\n\n", n);
  p_.print("#ifndef %s_def\n", n);
  p_.print("#define %s_def\n\n", n);
  emitIncludesAndForwards(cls, members);
  // The friend text is collected apart because it is used twice: to derive the free-function
  // declarations that precede the class, and inside the class body below.
  TextPrinter friends;
  const std::string* source = modifierValue(cls.modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(cls.modifiers, modifier::kAdTarget);
  if (source || target) {
    const std::string* tool = modifierValue(cls.modifiers, modifier::kAdToolInterface);
    emitLinkFriends(friends, tool ? *tool : name, source ? *source : std::string(), target ? *target : std::string());
  }
  emitRelationshipFriends(friends, members);
  emitFreeFunctionDeclarations(name, friends.text());
  p_.print("class %s", n);
  printBase(cls);
  p_.print("\n");
  p_.print("private:\n");
  emitDataMembers(members);
  p_.add(friends.text());
  for (const MethodRecord& m : cls.methods) emitMethodDeclarations(p_, cls, m, MethodPass::Private, s_);
  p_.print("protected:\n");
  p_.print("   void                           assign (const char *name, void *value);\n");
  p_.print("\n");
  p_.print("public:\n");
  // Example: collector "Part", version class "Part_version" gives "Part_version(Part *thisPart,
  // Part_version *pPredecessor=NULL);".
  if (v.versionClassMode) p_.print("   %s(%s *this%s, %s *pPredecessor=NULL);\n", n, coll, coll, n);
  else p_.print("   %s();\n", n);
  p_.print("   ~%s();\n\n", n);
  p_.print("   void                           *get (const char *name) const;\n");
  p_.print("   void                           set (const char *name, void *value);\n");
  p_.print("   virtual int                    isA (const char *name) const;\n");
  // A version class declares no classMetaData of its own.
  if (!v.versionClassMode) p_.print("   virtual ADObject_metaData *   classMetaData () const;\n");
  p_.print("   virtual void                   adRunCreateConstraints();\n");
  p_.print("   virtual void                   adRunUpdateConstraints(char *updatedAttribute);\n");
  p_.print("   static ADRelAttributeData *    getRelAttributeData(char *relAttributeName);\n");
  p_.print("   static os_typespec             *get_os_typespec();\n");
  // An abstract class, one carrying the modifier with a value, gets no _create.
  if (!carries(cls.modifiers, modifier::kAbstract)) {
    if (v.versionClassMode)
      p_.print("   static %-23s *_create(ZACVSegment *seg, %s *this%s, %s *pPred=NULL);\n", n, coll, coll, n);
    else
      p_.print("   static %-23s *_create(ZACVSegment *seg);\n", n);
  }
  const std::string* extent = modifierValue(cls.modifiers, modifier::kAdClassExtent);
  // No extent modifier and the value "none" both leave out the extent functions.
  if (extent && *extent != "none") {
    p_.print("   static const os_set            *get_classExtent();\n");
    p_.print("   static ZACVSegment             *segmentOf(const int pSize=0);\n");
  }
  // getById exists only for unversioned extents of classes deriving from ADViewRoot.
  if (extent && *extent == "unversioned" && inheritsFrom(cls, "ADViewRoot")) {
    p_.print("   virtual void                   _set_oid1(const unsigned long value);\n");
    p_.print("   static %-23s *getById(const OIDstruct *id);\n", n);
    p_.print("   static %-23s *getById(const OIDtype *id);\n", n);
  }
  p_.print("\n");
  for (const MethodRecord& m : cls.methods) {
    // The private pass above hands every method to emitMethodDeclarations; this public pass skips
    // accessor and hook names first.
    if (!headerDeclaresMethod(m)) continue;
    emitMethodDeclarations(p_, cls, m, MethodPass::Public, s_);
  }
  p_.print("\n");
  emitAccessorDeclarations(p_, members, s_);
  if (name == "RVPart") p_.print("   friend ZACFile;\n");
  p_.print("};\n");
  p_.print("#endif\n\n");
}

// The name a forward declaration can take from a type: without the "*" of a
// pointer type, and none when the rest is no plain class name or a built-in
// type such as the char of "char*".
std::string forwardableName(const std::string& type) {
  // Example: "Part *" gives "Part", "char*" gives nothing, and "unsigned long" is no identifier,
  // so it also gives nothing.
  std::string name = type;
  while (!name.empty() && (name.back() == '*' || name.back() == ' ')) name.pop_back();
  for (const char* builtin : {"bool", "char", "double", "float", "int", "long", "short", "signed", "unsigned", "void"})
    if (name == builtin) return std::string();
  return isIdentifier(name) ? name : std::string();
}

void HeaderWriter::emitIncludesAndForwards(const ClassRecord& cls, const std::vector<MemberDescriptor>& members) {
  bool wrote = false;
  for (const MemberDescriptor& member : members) {
    // Standard types, os_ types, OIDstruct and octet need no forward; repeated forwards of one
    // class are legal C++, so duplicates are not filtered.
    if (member.has(STDTYPE) || member.typeName.compare(0, 3, "os_") == 0 || member.typeName == "OIDstruct" ||
        member.typeName == "octet")
      continue;
    std::string forward = forwardableName(member.typeName);
    if (!forward.empty()) {
      p_.print("class %s;\n", forward.c_str());
      wrote = true;
    }
    if (member.has(RELOBJ)) {
      p_.print("class %s;\n", member.linkClass.c_str());
      wrote = true;
    }
  }
  // The classes of method signatures that the header has not declared
  // before: those only forward-declared in the IDL, or declared further down
  // without a tool interface. A type the IDL declares nowhere is the user's
  // to declare (a typedef of a header the user includes, say).
  auto declaredBefore = [&](const std::string& name) {
    // Only classes before this one in the model count; the search stops at the class itself.
    for (const ClassRecord& c : c_.model.classes) {
      if (&c == &cls) return false;
      if (c.name == name && (carries(c.modifiers, modifier::kAdToolInterface) || isDeclaredInHeader(c, c_.names))) return true;
    }
    return false;
  };
  auto forwardSignatureType = [&](const std::string& idlType) {
    // The IDL type is first mapped to its C++ type and stripped of const, so the forward names
    // what the declaration will spell.
    std::string forward = forwardableName(mapIdlType(withoutConst(idlType), s_));
    const ClassRecord* known = c_.model.findClass(forward);
    // Skipped: built-in or special types, types the IDL neither defines nor forward-declares,
    // tool-interface classes (already forwarded at the top) and classes declared earlier.
    if (forward.empty() || forward == "OIDstruct" || forward == "octet" || forward == "DSEnum" ||
        (!known && !c_.model.forwardDeclared.count(forward)) ||
        (known && carries(known->modifiers, modifier::kAdToolInterface)) || declaredBefore(forward))
      return;
    p_.print("class %s;\n", forward.c_str());
    wrote = true;
  };
  for (const MethodRecord& m : cls.methods) {
    forwardSignatureType(m.returnType);
    for (const ParameterRecord& p : m.parameters) forwardSignatureType(p.typeText);
  }
  // The separating blank line appears only when some forward was written.
  if (wrote) p_.print("\n");
  if (carries(cls.modifiers, modifier::kAdSource) || carries(cls.modifiers, modifier::kAdTarget)) {
    p_.print("class %s;\n", splitScopedValue(modifierText(cls.modifiers, modifier::kAdSource)).className.c_str());
    p_.print("class %s;\n", splitScopedValue(modifierText(cls.modifiers, modifier::kAdTarget)).className.c_str());
  }
  // The collector and its version class name each other in their declarations, so each pass
  // forwards the other.
  if (isCollectorClassMode(s_)) p_.print("class %s;\n", getVersionClassName(s_).c_str());
  if (isVersionClassMode(s_)) p_.print("class %s;\n", getCollectorClassName(s_).c_str());
}

void HeaderWriter::emitDataMembers(const std::vector<MemberDescriptor>& members) {
  const VersionState& v = s_.version;
  for (const MemberDescriptor& member : members) {
    // A collector keeps only unversioned members and a version class only versioned ones; a plain
    // class keeps both.
    if (member.has(NODATA) || member.inherited) continue;
    if (v.collectorClassMode && member.has(VERSIONED)) continue;
    if (v.versionClassMode && !member.has(VERSIONED)) continue;
    const char* n = member.memberName.c_str();
    // "static" goes with either of these cardinality bits; the relationship branch below ignores
    // it.
    const char* s = member.has(CARD_11 | CARD_MN) ? "static " : "";
    if (member.has(REL)) {
      // A to-one relationship holds a pointer to the link class (RELOBJ) or to the target type;
      // to-many ones hold an os_list when ordered, else an os_set.
      if (member.has(CARD_11 | CARD_N1)) {
        const std::string& x = member.has(RELOBJ) ? member.linkClass : member.typeName;
        p_.print("   %s %s;\n", formatTypeColumn(x, STAR, lineOf(member), s_.errors).c_str(), n);
      } else if (member.has(ORDER)) {
        p_.print("   os_list                        %s;\n", n);
      } else {
        p_.print("   os_set                         %s;\n", n);
      }
    } else if (member.has(SEQUENCE)) {
      // An octet sequence is held as an ADObject_sequence pointer, any other sequence as an
      // os_list pointer.
      if (typeIs(member, "octet")) p_.print("   %sstruct ADObject_sequence*      %s;\n", s, n);
      else p_.print("   %sos_list*                       %s;\n", s, n);
    } else if (typeIs(member, "char *") && !member.has(STDTYPE)) {
      p_.print("   %schar*                          %s;\n", s, n);
    } else if (!member.has(STDTYPE) && !typeIs(member, "ADRoleCollection")) {
      // A non-standard type is held by pointer unless it already carries STAR or is imbedded.
      uint32_t flags = member.has(STAR) || isImbedded(member) ? 0 : uint32_t{STAR};
      p_.print("   %s%s %s;\n", s, formatTypeColumn(member.typeName, flags, lineOf(member), s_.errors).c_str(), n);
    } else if (typeIs(member, "char *") || typeIs(member, "float") || typeIs(member, "double") ||
               typeIs(member, "ADRoleCollection") || typeIs(member, "OIDstruct")) {
      p_.print("   %s%s %s;\n", s, formatTypeColumn(member.typeName, 0, lineOf(member), s_.errors).c_str(), n);
    } else {
      // Every other standard type, such as int or long, is held as an unsigned long.
      p_.print("   %sunsigned long                  %s;\n", s, n);
    }
  }
  p_.print("\n");
}

// The free functions that the class befriends, declared where the code can
// call them by their qualified names ("::_setrel_..."), which no member of a
// class can take: the friend declarations alone make them known to calls that
// their arguments find, where a member of the same name would win.
void HeaderWriter::emitFreeFunctionDeclarations(const std::string& cls, const std::string& friends) {
  const std::string_view friendMark = "   friend ";
  std::vector<std::string> declared;
  // Walks the friend text line by line; a last line without a newline ends at the text's end.
  for (size_t at = 0; at < friends.size();) {
    size_t end = friends.find('\n', at);
    if (end == std::string::npos) end = friends.size();
    const std::string_view line = std::string_view(friends).substr(at, end - at);
    at = end + 1;
    // Skips "public:", the plain declarations and blank lines, and friend classes, which declare
    // no function.
    if (!line.starts_with(friendMark) || line.substr(friendMark.size()).starts_with("class ")) continue;
    // Cuts the "   friend " mark, leaving a plain declaration.
    std::string declaration(line.substr(friendMark.size()));
    // Link and relationship friends can print the same function twice; only the first copy is
    // kept, in order.
    if (std::find(declared.begin(), declared.end(), declaration) == declared.end()) declared.push_back(declaration);
  }
  if (declared.empty()) return;
  // The declarations take pointers to this class, which is not yet declared at this point.
  p_.print("class %s;\n", cls.c_str());
  for (const std::string& declaration : declared) {
    p_.add(declaration);
    p_.add('\n');
  }
  p_.print("\n");
}

void HeaderWriter::emitLinkFriends(TextPrinter& out, const std::string& link, const std::string& source, const std::string& target) {
  // Example: source "Part::links", target "Doc::parts", link "PartDoc" gives
  // "_setrel_Part_links(Part *const source, PartDoc *const target)".
  ScopedValue src = splitScopedValue(source);
  ScopedValue tgt = splitScopedValue(target);
  const char* l = link.c_str();
  const char* a = src.className.c_str();
  const char* am = src.member.c_str();
  const char* b = tgt.className.c_str();
  const char* bm = tgt.member.c_str();
  out.print("   friend %-23s *_getsrc_%s(%s *const link);\n", a, l, l);
  out.print("   friend %-23s *_gettgt_%s(%s *const link);\n", b, l, l);
  out.print("   friend void                    _delrel_%s(%s *const link);\n", l, l);
  out.print("   friend ADLink *_setrel_%s(%s *const source, %s *const target);\n", l, a, b);
  out.print("   friend void                    _setrel_%s_%s(%s *const source, %s *const target);\n", a, am, a, l);
  out.print("   friend void                    _setrel_%s_%s(%s *const source, %s *const target);\n", b, bm, b, l);
  out.print("   friend void                    _delrel_%s_%s(%s *const source, %s *const target);\n", a, am, a, l);
  out.print("   friend void                    _delrel_%s_%s(%s *const source, %s *const target);\n", b, bm, b, l);
  out.print("   void cleanup                   ();\n");
  // Switches access, so everything printed after the link friends in the class body is public.
  out.print("public:\n");
  out.print("   void                           _set_adSource(ADObject *const value);\n");
  out.print("   void                           _set_adTarget(ADObject *const value);\n");
  out.print("   static void                    adRunDeleteConstraints(ADObject *source, ADObject *target);\n\n");
}

void HeaderWriter::emitRelationshipFriends(TextPrinter& out, const std::vector<MemberDescriptor>& members) {
  const VersionState& v = s_.version;
  const std::string& cls = s_.currentClassName;
  // A version class befriends its collector.
  if (v.versionClassMode) out.print("   friend class                   %s;\n", v.collectorClassName.c_str());
  auto setrel = [&](const std::string& owner, const std::string& memberName, const std::string& source,
                    const std::string& target) {
    out.print("   friend void                    _setrel_%s_%s(%s *const source, %s *const target);\n", owner.c_str(),
             memberName.c_str(), source.c_str(), target.c_str());
  };
  auto delrel = [&](const std::string& owner, const std::string& memberName, const std::string& source,
                    const std::string& target) {
    out.print("   friend void                    _delrel_%s_%s(%s *const source, %s *const target);\n", owner.c_str(),
             memberName.c_str(), source.c_str(), target.c_str());
  };
  for (const MemberDescriptor& member : members) {
    if (!member.has(REL) || member.has(NODATA)) continue;
    // An inherited member named in a modifier statement is the parent's: its
    // functions take the parent, and a second friend of the link's end
    // readers would clash with the parent's.
    if (member.inherited) continue;
    // In the collector, a versioned member gets only the far end's functions of a direct
    // relationship with a named far end: _setrel always, _delrel too when the far end may hold
    // many.
    if (v.collectorClassMode && member.has(VERSIONED)) {
      // The far end of a versioned direct relationship reaches it through
      // the collector's own far-end functions, which hand on to the version.
      if (!member.has(RELOBJ) && !member.targetMember.empty()) {
        setrel(cls, member.memberName, cls, member.typeName);
        if (member.has(CARD_1N | CARD_MN)) delrel(cls, member.memberName, cls, member.typeName);
      }
      continue;
    }
    if (v.versionClassMode && !member.has(VERSIONED)) continue;
    const bool relObj = member.has(RELOBJ);
    // In a version class, functions of a relationship object are named for the collector.
    std::string o = v.versionClassMode && relObj ? v.collectorClassName : cls;
    const std::string& x = relObj ? member.linkClass : member.typeName;
    const std::string& t = member.typeName;
    const std::string& r = member.targetMember;
    const std::string& n = member.memberName;
    const bool inverse = !relObj && !r.empty();
    // Removal functions exist for embedded sets and relationship objects; the far end's removal
    // exists only for direct relationships where the far end may hold many.
    const bool removable = member.has(EMBSET) || relObj;
    const bool inverseRemovable = member.has(CARD_N1 | CARD_MN) && !relObj;
    // The far end's functions take the collector, not its version.
    const std::string& farEndHolds = v.versionClassMode && !r.empty() ? v.collectorClassName : cls;
    setrel(o, n, o, x);
    if (inverse) setrel(t, r, x, farEndHolds);
    if (removable) delrel(o, n, o, x);
    if (inverseRemovable) delrel(t, r, x, farEndHolds);
    // A virtual member gets inline virtual forwarders that call the free functions through "::",
    // so the member of the same name is not called again.
    const bool isVirtual = modifierValue(*member.modifiers, modifier::kVirtual) != nullptr;
    // A relationship of a class with itself whose far end is the member itself
    // has its forwarders once: the far end's would declare them again.
    const bool ownInverse = r == n && t == cls;
    // So has one whose far end is another virtual member of the class: that
    // member writes them as its own.
    const bool farEndWritesThem =
        t == cls && r != n && std::any_of(members.begin(), members.end(), [&](const MemberDescriptor& far) {
          return far.memberName == r && far.has(REL) && !far.has(NODATA) && !far.has(RELOBJ) && !far.inherited &&
                 !(v.collectorClassMode && far.has(VERSIONED)) && !(v.versionClassMode && !far.has(VERSIONED)) &&
                 modifierValue(*far.modifiers, modifier::kVirtual) != nullptr;
        });
    if (isVirtual) {
      // A version class hands its collector on, since the free functions take the collector.
      const char* self = v.versionClassMode ? "getCollector()" : "this";
      out.print("   virtual void                   _setrel_%s(%s *const target)\n", n.c_str(), x.c_str());
      out.print("     {::_setrel_%s_%s((%s*)%s, target);}\n", o.c_str(), n.c_str(), o.c_str(), self);
      if (inverse && !ownInverse && !farEndWritesThem) {
        out.print("   virtual void                   _setrel_%s(%s *const target)\n", r.c_str(), cls.c_str());
        out.print("     {::_setrel_%s_%s((%s*)%s, target);}\n", t.c_str(), r.c_str(), x.c_str(), self);
      }
      if (removable) {
        out.print("   virtual void                   _delrel_%s(%s *const target)\n", n.c_str(), x.c_str());
        out.print("     {::_delrel_%s_%s((%s*)%s, target);}\n", o.c_str(), n.c_str(), o.c_str(), self);
      }
      if (inverseRemovable && !ownInverse && !farEndWritesThem) {
        out.print("   virtual void                   _delrel_%s(%s *const target)\n", r.c_str(), cls.c_str());
        out.print("     {::_delrel_%s_%s((%s*)%s, target);}\n", t.c_str(), r.c_str(), t.c_str(), self);
      }
    }
    // PRIM decides which end is the link's source: with it, the owner is the source and the type
    // the target; without it, the other way round.
    if (relObj) {
      // The link class declares these functions with its end classes; a
      // virtual member keeps them, or the two declarations would clash.
      const char* xs = x.c_str();
      if (member.has(PRIM)) {
        out.print("   friend ADLink *_setrel_%s(%s *const source, %s *const target);\n", xs, o.c_str(), t.c_str());
        out.print("   friend %-23s *_getsrc_%s(%s *const link);\n", o.c_str(), xs, xs);
        out.print("   friend %-23s *_gettgt_%s(%s *const link);\n", t.c_str(), xs, xs);
      } else {
        out.print("   friend ADLink *_setrel_%s(%s *const source, %s *const target);\n", xs, t.c_str(), o.c_str());
        out.print("   friend %-23s *_getsrc_%s(%s *const link);\n", t.c_str(), xs, xs);
        out.print("   friend %-23s *_gettgt_%s(%s *const link);\n", o.c_str(), xs, xs);
      }
      out.print("   friend void                    _delrel_%s(%s *const link);\n", xs, xs);
    }
  }
  out.print("\n");
}

}  // namespace

void HppEmitter::compose(EmitContext& context, TextPrinter& out) { HeaderWriter(out, context).writeFile(); }

}  // namespace schemout
