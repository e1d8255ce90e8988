// The body file: includes, passthru texts and, for every class of the
// module's own DLL, the sections that define what the header declares.
#include <fstream>

#include "body_class.h"
#include "emitters.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// Marks the first member descriptor of each attribute that a group of the
// class's update-constraint value names; the value is read without blanks.
void markUpdateConstrained(std::vector<MemberDescriptor>& members, const ClassRecord& cls) {
  // Only the first adUpdateConstraint modifier that has a value is read, since the function
  // returns after it. For each group, only the first member with the group's attribute name gets
  // bodyMark 1.
  for (const ModifierRecord& modifier : cls.modifiers) {
    if (modifier.name != "adUpdateConstraint" || !modifier.value) continue;
    for (const UpdateGroup& group : updateGroups(withoutBlanks(*modifier.value)))
      for (MemberDescriptor& member : members)
        if (member.memberName == group.attribute) {
          member.bodyMark = 1;
          break;
        }
    return;
  }
}

}  // namespace

// Members are built under the pass name. base is the version parent in a version pass, otherwise
// the parent's name, or empty for a class without a parent. viewRoot records whether the record
// inherits from ADViewRoot.
BodyClass::BodyClass(TextPrinter& printer, const OutputNames& outputNames, const std::string& modulePrefix,
                     const ClassRecord& record, const ClassPass& pass, std::vector<ModelFault>& faultList)
    : out(printer),
      names(outputNames),
      cls(record),
      faults(faultList),
      members(buildMemberDescriptors(record, modulePrefix, pass.name)),
      name(pass.name),
      versionMode(pass.versionMode),
      collectorMode(pass.collectorMode),
      coll(pass.collectorName),
      versionName(pass.versionName),
      base(versionMode ? pass.versionParentName : record.parent ? record.parent->name : std::string()),
      viewRoot(inheritsFrom(record, "ADViewRoot")) {
  // Marking must follow the build, since it writes into members.
  markUpdateConstrained(members, record);
}

std::string BodyClass::updateConstraint() const {
  std::string written = value("adUpdateConstraint");
  return collectorMode ? withoutBlanks(written) : written;
}

std::string BodyClass::extent() const {
  const std::string* e = modifierValue(cls.modifiers, modifier::kAdClassExtent);
  return e ? *e : std::string("none");
}

const MemberDescriptor* BodyClass::memberNamed(std::string_view memberName) const {
  // The first descriptor with the name wins.
  for (const MemberDescriptor& member : members)
    if (member.memberName == memberName) return &member;
  return nullptr;
}

std::string BodyClass::heldByFarEnd(std::string_view object) const {
  // Outside a version pass the object comes back as given. In a version pass with collector Part,
  // "pObj" gives "(Part*)pObj->getCollector()" and "this" gives "(Part*)getCollector()".
  if (!versionMode) return std::string(object);
  std::string access = object == "this" ? std::string() : std::string(object) + "->";
  return formatText("(%s*)%sgetCollector()", coll.c_str(), access.c_str());
}

std::vector<UpdateGroup> updateGroups(std::string_view value) {
  std::vector<UpdateGroup> groups;
  for (const std::string& item : commaPieces(value)) {
    // The text before the first '=' is the attribute and the rest is one method, so "a=f,g,b=h"
    // gives a with f and g, and b with h. Bare items before any item with '=' are dropped.
    size_t equals = item.find('=');
    if (equals != std::string::npos) groups.push_back({item.substr(0, equals), {item.substr(equals + 1)}});
    else if (!groups.empty()) groups.back().methods.push_back(item);
  }
  return groups;
}

namespace {

// The pass the version state has just begun.
ClassPass passBegun(const EmitterState& state) {
  // The fields are listed in ClassPass's order and must stay aligned with it.
  const VersionState& v = state.version;
  return {state.currentClassName, v.versionClassMode,  v.collectorClassMode,
          v.collectorClassName,   v.versionClassName, v.versionParentName};
}

class BodyWriter {
public:
  BodyWriter(TextPrinter& out, EmitContext& context) : p_(out), c_(context), s_(context.state) {}
  void writeFile();

private:
  void passthrus(const char* position);
  void includeList();
  void emitClassDefinitions(const ClassRecord& cls, const ClassPass& pass);

  TextPrinter& p_;
  EmitContext& c_;
  EmitterState& s_;
};

void BodyWriter::writeFile() {
  const OutputNames& names = c_.names;
  // The upper-cased prefix names the include guard and is kept in state, where each BodyClass
  // reads it.
  s_.modulePrefix = toUpperAscii(names.modulePrefix);
  p_.print("#ifndef %s_CPP\n", s_.modulePrefix.c_str());
  p_.print("#define %s_CPP\n\n", s_.modulePrefix.c_str());
  printBanner(p_, "ObjectStore cpp definition for user defined classes.", names.bodyStem);
  passthrus("before");
  p_.print("#if defined(__NT__)\n");
  p_.print("#include <windows.h>\n");
  p_.print("#endif\n");
  p_.print("#include \"vorq.h\"\n");
  // The header this same run writes.
  p_.print("#include \"%s\"\n", names.headerFile.c_str());
  includeList();
  p_.print("#include <ostore/coll/policy.hh>\n");
  passthrus("after");
  p_.print("\n");
  p_.print("extern \"C\"\n");
  p_.print("{\n");
  p_.print("EXTERN ZACContext  *currentContext;\n");
  p_.print("}\n");
  p_.print("\n");
  for (const ClassRecord& cls : c_.model.classes) {
    if (!isDefinedInBody(cls, names)) continue;
    s_.currentClassName = cls.name;
    s_.currentParentName = cls.parent ? cls.parent->name : std::string();
    // The version state is set up for each class before it is tested.
    setupVersionState(cls, s_);
    // A versioned collector is written twice. beginVersionPass and beginCollectorPass change the
    // state that passBegun reads, so each emitClassDefinitions call must follow its own begin
    // call.
    if (isCollectorClassMode(s_)) {
      beginVersionPass(s_);
      emitClassDefinitions(cls, passBegun(s_));
      beginCollectorPass(s_);
    }
    emitClassDefinitions(cls, passBegun(s_));
  }
  p_.print("#endif\n");
}

// Passthru texts of the classes of the module's own DLL.
void BodyWriter::passthrus(const char* position) {
  const std::string& stem = c_.names.bodyStem;
  for (const ClassRecord& cls : c_.model.classes) {
    const std::string* dll = modifierValue(cls.modifiers, modifier::kDllname);
    // The DLL name is compared with the body stem in any case.
    if (!dll || !equalsIgnoringCase(*dll, stem)) continue;
    // The section is compared in any case and the position exactly; a passthru without text writes
    // an empty line.
    for (const PassthruRecord& pt : cls.passthrus)
      if (equalsIgnoringCase(pt.section, "odicpp") && pt.position == position)
        p_.print("%s\n", pt.text.value_or(std::string()).c_str());
  }
}

// The headers named in the optional include list, one per word: the list in
// the current folder or, when that has none, the one beside the input, where
// vxc wrote the input from its source.
void BodyWriter::includeList() {
  std::ifstream in(inFolder(c_.workDir, c_.names.includeListFile));
  // When neither file opens, the read loop takes no word and no include is written.
  if (!in.is_open() && !c_.inputFolder.empty())
    in.open(inFolder(c_.workDir, inFolder(c_.inputFolder, c_.names.includeListFile)));
  // Each whitespace-separated word becomes one include with ".hpp" added, so "util" gives #include
  // "util.hpp".
  std::string word;
  while (in >> word) p_.print("#include \"%s.hpp\"\n", word.c_str());
}

void BodyWriter::emitClassDefinitions(const ClassRecord& cls, const ClassPass& pass) {
  // Faults found while this class is written go to the state's errors.
  BodyClass b(p_, c_.names, s_.modulePrefix, cls, pass, s_.errors);
  p_.print("/************************* class %s *************************/\n\n", b.n());
  if (const std::string* prototypes = modifierValue(cls.modifiers, modifier::kAdConstraintPrototype)) {
    for (const std::string& piece : commaPieces(*prototypes)) p_.print("#include \"%s.hpp\"\n", piece.c_str());
    p_.print("\n");
  }
  // A class without a parent gets only link functions and accessor bodies. Meta tables are left
  // out of the version pass.
  if (b.hasParent()) {
    emitConstructorsAndExtents(b);
    emitConstraintRunnersAndDestructor(b);
    if (!b.versionMode) emitMetaTables(b);
  }
  const std::string* source = modifierValue(cls.modifiers, modifier::kAdSource);
  const std::string* target = modifierValue(cls.modifiers, modifier::kAdTarget);
  if (source || target) {
    const std::string* tool = modifierValue(cls.modifiers, modifier::kAdToolInterface);
    // The link functions take the tool interface name when it is set, else the pass name; a
    // missing end is passed as an empty string.
    emitLinkFunctions(b, tool ? *tool : b.name, source ? *source : std::string(), target ? *target : std::string());
  }
  if (b.hasParent()) emitGetSetByName(b);
  emitAccessorBodies(b);
}

}  // namespace

void CppEmitter::compose(EmitContext& context, TextPrinter& out) { BodyWriter(out, context).writeFile(); }

}  // namespace schemout
