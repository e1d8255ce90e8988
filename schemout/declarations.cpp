// Method declarations, API request stubs and accessor declarations of the header.
#include "declarations.h"

#include "emit_support.h"
#include "text_case.h"

namespace schemout {

namespace {

// The method modifiers the header reads, names compared ignoring case.
struct MethodTraits {
  bool api = false;
  bool isVirtual = false;
  bool isStatic = false;
  bool initFunc = false;
  bool overload = false;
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
    if (equalsIgnoringCase(m.name, "api")) t.api = true;
    else if (equalsIgnoringCase(m.name, "virtual")) t.isVirtual = true;
    else if (equalsIgnoringCase(m.name, "static")) t.isStatic = true;
    else if (equalsIgnoringCase(m.name, "initFunc")) t.initFunc = true;
    else if (equalsIgnoringCase(m.name, "overload")) t.overload = true;
    else if (equalsIgnoringCase(m.name, "star")) t.star = true;
    else if (equalsIgnoringCase(m.name, "const")) t.isConst = true;
    else if (equalsIgnoringCase(m.name, "versioned")) t.versioned = true;
    else if (startsWithIgnoringCase(m.name, "sub")) t.subsystem = value;
    else if (equalsIgnoringCase(m.name, "ref")) t.refs = commaFields(value);
  }
  return t;
}

bool isAnyTypeOf(const std::string& type, std::initializer_list<std::string_view> types) {
  for (std::string_view t : types)
    if (type == t) return true;
  return false;
}

bool isInRefList(const MethodTraits& t, std::string_view name) {
  for (const std::string& r : t.refs)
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
void printParameters(TextPrinter& p, const MethodRecord& method, const MethodTraits& t, bool stub,
                     EmitterState& state) {
  const char* constText = t.isConst ? " const" : "";
  if (method.parameters.empty()) {
    if (stub) p.print(")%s", constText);
    else p.print("void)%s", constText);
    return;
  }
  if (stub) p.print(", ");
  for (size_t i = 0; i < method.parameters.size(); ++i) {
    const ParameterRecord& param = method.parameters[i];
    std::string type = parameterType(param, state);
    const char* amp = "";
    if (isInRefList(t, param.name)) {
      if (!type.empty() && type.back() == '*') type.pop_back();
      amp = "&";
    }
    const std::string* defaultValue = modifierValue(method.modifiers, param.name);
    bool last = i + 1 == method.parameters.size();
    if (!last && defaultValue)
      p.print("%s%s %s=%s, ", type.c_str(), amp, param.name.c_str(), defaultValue->c_str());
    else if (!last)
      p.print("%s%s %s, ", type.c_str(), amp, param.name.c_str());
    else if (defaultValue)
      p.print("%s%s %s=%s)%s", type.c_str(), amp, param.name.c_str(), defaultValue->c_str(), constText);
    else
      p.print("%s%s %s)%s", type.c_str(), amp, param.name.c_str(), constText);
  }
}

void printPlainDeclaration(TextPrinter& p, const MethodRecord& method, const MethodTraits& t, EmitterState& state) {
  const std::string& cname = state.currentClassName;
  std::string name = method.name.value_or(std::string());
  if (t.overload && !name.empty()) name.pop_back();
  if (const std::string* declared = modifierValue(method.modifiers, "methodName")) name = *declared;
  std::string head;
  if (name == cname || name == "~" + cname) {
    // The class declaration writes its own constructor and destructor.
    if (method.parameters.empty() || carries(method.modifiers, "constructor")) return;
    head = formatText("%30s", t.isVirtual ? "virtual" : "");
  } else {
    std::string type = mapIdlType(method.returnType, state);
    // A member function cannot be both virtual and static: it is declared static.
    if (t.isStatic) head = formatText("static %s", type.c_str());
    else if (t.isVirtual) head = formatText("virtual %s", type.c_str());
    else head = type;
  }
  while (head.size() > 31 && head.back() == ' ') head.pop_back();
  if (name.compare(0, 2, "x_") == 0) name.erase(0, 1);
  uint32_t flags = isInRefList(t, "return") ? uint32_t{REFERENCE} : t.star ? uint32_t{STAR} : 0;
  p.print("   %s %s(", formatTypeColumn(head, flags, state).c_str(), name.c_str());
  printParameters(p, method, t, false, state);
  p.print(";\n");
}

// The request stub that hands an API call to the dynamic API dispatcher.
void printApiStub(TextPrinter& p, const ClassRecord& cls, const MethodRecord& method, const MethodTraits& t,
                  EmitterState& state) {
  const std::string name = method.name.value_or(std::string());
  const bool hasParams = !method.parameters.empty();
  if (hasParams) {
    p.print("   // Parameter structure for the \"%s\" API\n", name.c_str());
    p.print("   struct %s_params {\n", name.c_str());
    for (const ParameterRecord& param : method.parameters)
      p.print("    %s %s;\n", mapIdlType(withoutConst(param.typeText), state).c_str(), param.name.c_str());
    p.print("   };\n");
  }
  std::string returnType = mapIdlType(method.returnType, state);
  // Without "filestem" there is no prefix to strip.
  std::string stem = toUpperAscii(modifierText(cls.modifiers, "filestem"));
  if (!stem.empty() && returnType.find(stem) != std::string::npos) returnType.erase(0, stem.size());
  p.print("   // API: %s \n", name.c_str());
  p.print("   %s %s %s(DSRequest *req", t.isVirtual ? "virtual " : "", returnType.c_str(), name.c_str());
  printParameters(p, method, t, true, state);
  p.print(" {\n");
  if (hasParams) {
    p.print("     struct %s_params *params = new struct %s_params;\n", name.c_str(), name.c_str());
    for (const ParameterRecord& param : method.parameters) {
      std::string field = mapIdlType(withoutConst(param.typeText), state);
      // A pointer or an out parameter differs from its field's type: it is cast.
      bool needsCast = param.direction != Direction::In || (!field.empty() && field.back() == '*') ||
                       isInRefList(t, param.name);
      if (needsCast)
        p.print("     params->%s = (%s)%s;\n", param.name.c_str(), field.c_str(), param.name.c_str());
      else
        p.print("     params->%s = %s;\n", param.name.c_str(), param.name.c_str());
    }
  }
  p.print("     DSSubsystem::dynamicAPIExecute(req, \"%%%%SUBSYSDLL%%%%\", (void *)this,\n");
  p.print("       \"%s\", \"%s\", \"%s\", %s);\n", t.subsystem.c_str(), cls.name.c_str(), name.c_str(),
          hasParams ? "(void *)params" : "NULL");
  // The dispatcher hands back a pointer: a number narrower than a pointer
  // comes out of it through an unsigned long, a floating point value or an
  // object by value is read where it points; a pointer or a long is cast.
  if (returnType == "void") {
    // nothing to return
  } else if (!returnType.empty() && returnType.back() == '*') {
    p.print("   return((%s) req->getReturnedObject());\n", returnType.c_str());
  } else if (isAnyTypeOf(returnType, {"int", "short", "unsigned short", "char", "unsigned char"})) {
    p.print("   return((%s)(unsigned long) req->getReturnedObject());\n", returnType.c_str());
  } else if (isAnyTypeOf(returnType, {"long", "unsigned long", "DSEnum"})) {
    p.print("   return((%s) req->getReturnedObject());\n", returnType.c_str());
  } else {
    p.print("   return(*(%s*) req->getReturnedObject());\n", returnType.c_str());
  }
  p.print("   } // \"%s\" API\n\n", name.c_str());
}

}  // namespace

void emitMethodDeclarations(TextPrinter& p, const ClassRecord& cls, const MethodRecord& method, MethodPass pass,
                            EmitterState& state) {
  MethodTraits t = readTraits(method);
  if (t.versioned != state.version.versionClassMode) return;
  if (t.api) {
    if (pass == MethodPass::Public) printApiStub(p, cls, method, t, state);
    else printPlainDeclaration(p, method, t, state);
    return;
  }
  bool wanted = t.initFunc ? pass == MethodPass::Private : pass == MethodPass::Public;
  if (wanted) printPlainDeclaration(p, method, t, state);
}

namespace {

void declareRelationshipAccessors(TextPrinter& p, const MemberDescriptor& d, EmitterState& state) {
  const std::string& x = d.has(RELOBJ) ? d.linkClass : d.typeName;
  std::string column = formatTypeColumn(x, d.has(EMBSET) ? d.flags : uint32_t{STAR}, state);
  p.print("   %s %s%s(void) const;\n", column.c_str(), "_get_", d.memberName.c_str());
  if (!d.has(READONLY))
    p.print("   %-30s %s%s(%s *const value);\n", d.has(RELOBJ) ? "ADLink*" : "void", "_set_", d.memberName.c_str(),
            d.typeName.c_str());
}

void declareSequenceAccessors(TextPrinter& p, const MemberDescriptor& d) {
  const char* n = d.memberName.c_str();
  if (typeIs(d, "octet")) {
    p.print("   struct ADObject_sequence*            %s%s(void) const;\n", "_get_", n);
    if (!d.has(READONLY)) p.print("   void                           %s%s(const struct ADObject_sequence *value);\n", "_set_", n);
    return;
  }
  p.print("   os_collection*                 %s%s(void) const;\n", "_get_", n);
  if (!d.has(READONLY)) {
    if (typeIs(d, "char *")) p.print("   void                           %s%s(const char * value);\n", "_set_", n);
    else p.print("   void                           %s%s(const %s value);\n", "_set_", n, listElementType(d).c_str());
  }
  // The destructor empties every list through its remover, read-only ones too.
  p.print("   void                           _delete_%s();\n", n);
}

void declareValueAccessors(TextPrinter& p, const MemberDescriptor& d, EmitterState& state) {
  const char* n = d.memberName.c_str();
  const bool readOnly = d.has(READONLY);
  if (typeIs(d, "ADRoleCollection")) {
    p.print("   os_collection&                 %s%s(void) const;\n", "_get_", n);
    if (!readOnly) p.print("   void                           %s%s(void *const value);\n", "_set_", n);
    return;
  }
  if (d.has(SEQUENCE)) return declareSequenceAccessors(p, d);
  if (!d.has(STDTYPE) && typeIs(d, "char *")) {
    p.print("   char*                          %s%s(void) const;\n", "_get_", n);
    if (!readOnly) p.print("   void                           %s%s(const char *value);\n", "_set_", n);
    return;
  }
  if (!d.has(STDTYPE)) {
    std::string column = formatTypeColumn(d.typeName, d.has(STAR) ? 0 : uint32_t{STAR}, state);
    if (isImbedded(d)) p.print("   const %s %s%s(void) const;\n", column.c_str(), "_get_", n);
    else p.print("   %s %s%s(void) const;\n", column.c_str(), "_get_", n);
    if (!readOnly)
      p.print("   void                           %s%s(const %s %svalue);\n", "_set_", n, d.typeName.c_str(),
              d.has(STAR) ? "" : "*");
    return;
  }
  const char* wide = isWideValue(d) ? "*" : "";
  p.print("   %s%s %s%s(void) const;\n", formatTypeColumn(d.typeName, 0, state).c_str(), wide, "_get_", n);
  if (readOnly) return;
  if (typeIs(d, "char *")) p.print("   void                           %s%s(const char *value);\n", "_set_", n);
  else p.print("   void                           %s%s(const %s%s value);\n", "_set_", n, d.typeName.c_str(), wide);
}

}  // namespace

void emitAccessorDeclarations(TextPrinter& p, const std::vector<MemberDescriptor>& members, EmitterState& state) {
  const VersionState& v = state.version;
  for (const MemberDescriptor& d : members) {
    if (d.inherited || (v.versionClassMode && !d.has(VERSIONED))) continue;
    if (d.has(REL)) declareRelationshipAccessors(p, d, state);
    else declareValueAccessors(p, d, state);
    if (!d.has(READONLY) && !v.collectorClassMode && v.versionClassMode && d.has(VERSIONED) && d.has(RELOBJ))
      p.print("   void                           _delete_%s(%s *const value);\n", d.memberName.c_str(),
              d.linkClass.c_str());
  }
  p.print("\n");
}

}  // namespace schemout
