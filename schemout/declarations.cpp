// Method declarations, API request stubs and accessor declarations of the header.
#include "declarations.h"

#include <algorithm>

#include "emit_support.h"
#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// A method's head longer than this loses its trailing blanks down to it: one
// more than the 30 characters of the type column the head stands in.
constexpr size_t kHeadBlanksKept = 31;

// The method modifiers the header reads, names compared ignoring case.
struct MethodTraits {
  bool api = false;
  bool isVirtual = false;
  bool isStatic = false;
  bool initFunc = false;
  bool star = false;
  bool isConst = false;
  bool versioned = false;
  std::string subsystem;
  std::vector<std::string> refs;
};

MethodTraits readTraits(const MethodRecord& method) {
  MethodTraits t;
  for (const ModifierRecord& m : method.modifiers) {
    const std::string value = m.value.value_or(std::string());
    if (equalsIgnoringCase(m.name, modifier::kApi)) t.api = true;
    else if (equalsIgnoringCase(m.name, modifier::kVirtual)) t.isVirtual = true;
    else if (equalsIgnoringCase(m.name, modifier::kStatic)) t.isStatic = true;
    else if (equalsIgnoringCase(m.name, modifier::kInitFunc)) t.initFunc = true;
    else if (equalsIgnoringCase(m.name, modifier::kStar)) t.star = true;
    else if (equalsIgnoringCase(m.name, modifier::kConst)) t.isConst = true;
    else if (equalsIgnoringCase(m.name, modifier::kVersioned)) t.versioned = true;
    else if (startsWithIgnoringCase(m.name, modifier::kSub)) t.subsystem = value;
    else if (equalsIgnoringCase(m.name, modifier::kRef)) t.refs = commaFields(value);
  }
  return t;
}

bool isAnyTypeOf(const std::string& type, std::initializer_list<std::string_view> types) {
  for (std::string_view t : types)
    if (type == t) return true;
  return false;
}

bool isInRefList(const MethodTraits& traits, std::string_view name) {
  for (const std::string& r : traits.refs)
    if (r == name) return true;
  return false;
}

// The type of a parameter in the list: "const T" for in, "T*" for out and
// inout; a parameter passed by reference loses a final "*" and gets "&".
std::string parameterType(const ParameterRecord& param, EmitterState& state) {
  std::string mapped = mapIdlType(withoutConst(param.typeText), state);
  return param.direction == Direction::In ? "const " + mapped : mapped + "*";
}

// The parameter list after "(" (or after "*req" in a stub), closed by ")".
void printParameters(TextPrinter& out, const MethodRecord& method, const MethodTraits& traits, bool stub,
                     EmitterState& state) {
  const char* constText = traits.isConst ? " const" : "";
  if (method.parameters.empty()) {
    if (stub) out.print(")%s", constText);
    else out.print("void)%s", constText);
    return;
  }
  if (stub) out.print(", ");
  for (size_t i = 0; i < method.parameters.size(); ++i) {
    const ParameterRecord& param = method.parameters[i];
    std::string type = parameterType(param, state);
    const char* amp = "";
    if (isInRefList(traits, param.name)) {
      if (!type.empty() && type.back() == '*') type.pop_back();
      amp = "&";
    }
    const std::string* defaultValue = modifierValue(method.modifiers, param.name);
    bool last = i + 1 == method.parameters.size();
    if (!last && defaultValue)
      out.print("%s%s %s=%s, ", type.c_str(), amp, param.name.c_str(), defaultValue->c_str());
    else if (!last)
      out.print("%s%s %s, ", type.c_str(), amp, param.name.c_str());
    else if (defaultValue)
      out.print("%s%s %s=%s)%s", type.c_str(), amp, param.name.c_str(), defaultValue->c_str(), constText);
    else
      out.print("%s%s %s)%s", type.c_str(), amp, param.name.c_str(), constText);
  }
}

void printPlainDeclaration(TextPrinter& out, const MethodRecord& method, const MethodTraits& traits,
                           EmitterState& state) {
  const std::string& cname = state.currentClassName;
  std::string name = declaredMethodName(method);
  std::string head;
  // A version class leaves the constructor and destructor of its collector
  // to the collector, as the collector leaves its own to its declaration.
  const std::string& collector = state.version.collectorClassName;
  if (state.version.versionClassMode && (name == collector || name == "~" + collector) &&
      (method.parameters.empty() || carries(method.modifiers, modifier::kConstructor)))
    return;
  if (name == cname || name == "~" + cname) {
    // The class declaration writes its own constructor and destructor.
    if (method.parameters.empty() || carries(method.modifiers, modifier::kConstructor)) return;
    head = formatText("%30s", traits.isVirtual ? "virtual" : "");
  } else {
    std::string type = mapIdlType(method.returnType, state);
    // A member function cannot be both virtual and static: it is declared static.
    if (traits.isStatic) head = formatText("static %s", type.c_str());
    else if (traits.isVirtual) head = formatText("virtual %s", type.c_str());
    else head = type;
  }
  while (head.size() > kHeadBlanksKept && head.back() == ' ') head.pop_back();
  uint32_t flags = isInRefList(traits, "return") ? uint32_t{REFERENCE} : traits.star ? uint32_t{STAR} : 0;
  out.print("   %s %s(", formatTypeColumn(head, flags, method.line, state.errors).c_str(), name.c_str());
  printParameters(out, method, traits, false, state);
  out.print(";\n");
}

// The names the request stub gives its own, as printApiStub writes them: the
// request it takes first and the structure it fills with the parameters.
constexpr std::string_view kApiStubNames[] = {"req", "params"};

// The request stub that hands an API call to the dynamic API dispatcher.
void printApiStub(TextPrinter& out, const ClassRecord& cls, const MethodRecord& method, const MethodTraits& traits,
                  EmitterState& state) {
  const std::string name = method.name.value_or(std::string());
  const bool hasParams = !method.parameters.empty();
  if (hasParams) {
    out.print("   // Parameter structure for the \"%s\" API\n", name.c_str());
    out.print("   struct %s_params {\n", name.c_str());
    for (const ParameterRecord& param : method.parameters)
      out.print("    %s %s;\n", mapIdlType(withoutConst(param.typeText), state).c_str(), param.name.c_str());
    out.print("   };\n");
  }
  std::string returnType = mapIdlType(method.returnType, state);
  // Without "filestem" there is no prefix to strip.
  std::string stem = toUpperAscii(modifierText(cls.modifiers, modifier::kFilestem));
  if (!stem.empty() && returnType.find(stem) != std::string::npos) returnType.erase(0, stem.size());
  out.print("   // API: %s \n", name.c_str());
  out.print("   %s %s %s(DSRequest *req", traits.isVirtual ? "virtual " : "", returnType.c_str(), name.c_str());
  printParameters(out, method, traits, true, state);
  out.print(" {\n");
  if (hasParams) {
    out.print("     struct %s_params *params = new struct %s_params;\n", name.c_str(), name.c_str());
    for (const ParameterRecord& param : method.parameters) {
      std::string field = mapIdlType(withoutConst(param.typeText), state);
      const bool pointerField = !field.empty() && field.back() == '*';
      // A pointer or an out parameter differs from its field's type: it is cast.
      bool needsCast = param.direction != Direction::In || pointerField || isInRefList(traits, param.name);
      // A pointer passed by reference stands for the object it points to:
      // the field takes its address.
      if (pointerField && isInRefList(traits, param.name))
        out.print("     params->%s = (%s)&%s;\n", param.name.c_str(), field.c_str(), param.name.c_str());
      else if (needsCast)
        out.print("     params->%s = (%s)%s;\n", param.name.c_str(), field.c_str(), param.name.c_str());
      else
        out.print("     params->%s = %s;\n", param.name.c_str(), param.name.c_str());
    }
  }
  out.print("     DSSubsystem::dynamicAPIExecute(req, \"%%%%SUBSYSDLL%%%%\", (void *)this,\n");
  out.print("       \"%s\", \"%s\", \"%s\", %s);\n", traits.subsystem.c_str(), cls.name.c_str(), name.c_str(),
            hasParams ? "(void *)params" : "NULL");
  // The dispatcher hands back a pointer: a number narrower than a pointer
  // comes out of it through an unsigned long, a floating point value or an
  // object by value is read where it points; a pointer or a long is cast.
  if (returnType == "void") {
    // nothing to return
  } else if (!returnType.empty() && returnType.back() == '*') {
    out.print("   return((%s) req->getReturnedObject());\n", returnType.c_str());
  } else if (isAnyTypeOf(returnType, {"int", "short", "unsigned short", "char", "unsigned char"})) {
    out.print("   return((%s)(unsigned long) req->getReturnedObject());\n", returnType.c_str());
  } else if (isAnyTypeOf(returnType, {"long", "unsigned long", "DSEnum"})) {
    out.print("   return((%s) req->getReturnedObject());\n", returnType.c_str());
  } else {
    out.print("   return(*(%s*) req->getReturnedObject());\n", returnType.c_str());
  }
  out.print("   } // \"%s\" API\n\n", name.c_str());
}

}  // namespace

bool isApiStubName(std::string_view name) {
  return std::find(std::begin(kApiStubNames), std::end(kApiStubNames), name) != std::end(kApiStubNames);
}

void emitMethodDeclarations(TextPrinter& out, const ClassRecord& cls, const MethodRecord& method, MethodPass pass,
                            EmitterState& state) {
  MethodTraits t = readTraits(method);
  if (t.versioned != state.version.versionClassMode) return;
  if (t.api) {
    if (pass == MethodPass::Public) printApiStub(out, cls, method, t, state);
    else printPlainDeclaration(out, method, t, state);
    return;
  }
  bool wanted = t.initFunc ? pass == MethodPass::Private : pass == MethodPass::Public;
  if (wanted) printPlainDeclaration(out, method, t, state);
}

namespace {

void declareRelationshipAccessors(TextPrinter& out, const MemberDescriptor& member, EmitterState& state) {
  const std::string& x = member.has(RELOBJ) ? member.linkClass : member.typeName;
  std::string column = formatTypeColumn(x, member.has(EMBSET) ? member.flags : uint32_t{STAR}, lineOf(member), state.errors);
  out.print("   %s %s%s(void) const;\n", column.c_str(), "_get_", member.memberName.c_str());
  if (!member.has(READONLY))
    out.print("   %-30s %s%s(%s *const value);\n", member.has(RELOBJ) ? "ADLink*" : "void", "_set_",
              member.memberName.c_str(), member.typeName.c_str());
}

void declareSequenceAccessors(TextPrinter& out, const MemberDescriptor& member) {
  const char* n = member.memberName.c_str();
  if (typeIs(member, "octet")) {
    out.print("   struct ADObject_sequence*            %s%s(void) const;\n", "_get_", n);
    if (!member.has(READONLY))
      out.print("   void                           %s%s(const struct ADObject_sequence *value);\n", "_set_", n);
    return;
  }
  out.print("   os_collection*                 %s%s(void) const;\n", "_get_", n);
  if (!member.has(READONLY)) {
    if (typeIs(member, "char *"))
      out.print("   void                           %s%s(const char * value);\n", "_set_", n);
    else
      out.print("   void                           %s%s(const %s value);\n", "_set_", n,
                listElementType(member).c_str());
  }
  // The destructor empties every list through its remover, read-only ones too.
  out.print("   void                           _delete_%s();\n", n);
}

void declareValueAccessors(TextPrinter& out, const MemberDescriptor& member, EmitterState& state) {
  const char* n = member.memberName.c_str();
  const bool readOnly = member.has(READONLY);
  if (typeIs(member, "ADRoleCollection")) {
    out.print("   os_collection&                 %s%s(void) const;\n", "_get_", n);
    if (!readOnly) out.print("   void                           %s%s(void *const value);\n", "_set_", n);
    return;
  }
  if (member.has(SEQUENCE)) return declareSequenceAccessors(out, member);
  if (!member.has(STDTYPE) && typeIs(member, "char *")) {
    out.print("   char*                          %s%s(void) const;\n", "_get_", n);
    if (!readOnly) out.print("   void                           %s%s(const char *value);\n", "_set_", n);
    return;
  }
  if (!member.has(STDTYPE)) {
    std::string column = formatTypeColumn(member.typeName, member.has(STAR) ? 0 : uint32_t{STAR}, lineOf(member), state.errors);
    if (isImbedded(member)) out.print("   const %s %s%s(void) const;\n", column.c_str(), "_get_", n);
    else out.print("   %s %s%s(void) const;\n", column.c_str(), "_get_", n);
    if (!readOnly)
      out.print("   void                           %s%s(const %s %svalue);\n", "_set_", n, member.typeName.c_str(),
                member.has(STAR) ? "" : "*");
    return;
  }
  const char* wide = isWideValue(member) ? "*" : "";
  out.print("   %s%s %s%s(void) const;\n", formatTypeColumn(member.typeName, 0, lineOf(member), state.errors).c_str(), wide, "_get_", n);
  if (readOnly) return;
  if (typeIs(member, "char *")) out.print("   void                           %s%s(const char *value);\n", "_set_", n);
  else
    out.print("   void                           %s%s(const %s%s value);\n", "_set_", n, member.typeName.c_str(), wide);
}

}  // namespace

void emitAccessorDeclarations(TextPrinter& out, const std::vector<MemberDescriptor>& members, EmitterState& state) {
  const VersionState& v = state.version;
  for (const MemberDescriptor& member : members) {
    if (member.inherited || (v.versionClassMode && !member.has(VERSIONED))) continue;
    if (member.has(REL)) declareRelationshipAccessors(out, member, state);
    else declareValueAccessors(out, member, state);
    if (!member.has(READONLY) && !v.collectorClassMode && v.versionClassMode && member.has(VERSIONED) &&
        member.has(RELOBJ))
      out.print("   void                           _delete_%s(%s *const value);\n", member.memberName.c_str(),
                member.linkClass.c_str());
  }
  out.print("\n");
}

}  // namespace schemout
