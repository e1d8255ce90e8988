// Writing server IDL, section by section in the order of the file. Every
// statement is one the schema emitter's parser accepts: no modifier list is
// empty and every one ends in ";".
#include "server_idl_writer.h"

#include <set>
#include <string_view>
#include <utility>

#include "constraint_tokens.h"
#include "generated_file.h"
#include "idl_text.h"
#include "meta_flags.h"
#include "model_view.h"
#include "modifier_words.h"
#include "name_rules.h"
#include "parameter_names.h"
#include "server_idl_type.h"
#include "text_printer.h"

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The method names of a constraint text, separated by ", "; as names of
// the IDL when they stand bare in a statement (a word of the IDL in quotes),
// as they are inside a quoted value.
std::string constraintNames(const char* text, bool bare) {
  std::string_view all = textOf(text);
  std::string names;
  size_t position = 0;
  std::string_view token;
  while (getToken(all, position, token)) {
    if (!names.empty()) names += ", ";
    names += bare ? serverIdlName(token) : std::string(token);
  }
  return names;
}

// A modifier with a quoted value: word="value".
std::string quotedValue(std::string_view word, std::string_view value) {
  return std::string(word) + "=\"" + std::string(value) + "\"";
}

class ServerIdlWriter {
public:
  explicit ServerIdlWriter(const ModuleNode& module) : module_(module) {}

  ServerIdlText write() {
    Records<ClassNode> classes(module_.classes);
    if (classes.empty()) return {};
    dllName_ = fieldText(classes.begin()->dllName);
    checkPassthruTexts();
    writeIncludes();
    writeForwards();
    classCount_ = classes.size();
    int index = 0;
    for (const ClassNode& cls : classes) writeInterface(cls, index++);
    return {dllName_, out_.take(), refusal_, warnings_};
  }

private:
  void refuse(std::string why) {
    if (refusal_.empty()) refusal_ = std::move(why);
  }

  // A backslash before the closing quote would escape it: such a line cannot be an IDL string.
  void checkPassthruTexts() {
    for (const NodeList* list : {module_.serverHeaderPassthru, module_.serverCodePassthru}) {
      for (const TextNode& node : Records<TextNode>(list)) {
        forEachLine(textOf(node.text), [&](std::string_view line) {
          while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
          if (!line.empty() && line.back() == '\\')
            refuse(formatText("the server passthru line \"%s\" ends in a backslash, which an IDL string cannot carry",
                              printableName(line).c_str()));
        });
      }
    }
  }

  // Each DLL is included once: the base classes for the repository's global
  // DLL, the root class for the base DLL, and "<dll>_.idl" for any other but our own.
  void writeIncludes() {
    std::set<std::string> included;
    for (const TextNode& forward : Records<TextNode>(module_.forwards)) {
      if (!forward.extra) continue;
      std::string dll = forward.extra;
      if (equalsIgnoringCase(dll, "QORWGLO")) {
        if (included.insert("QORWGLO").second) out_.print("#include <rvpart.idl>\n#include <adlink.idl>\n\n");
      } else if (equalsIgnoringCase(dll, "ZACRVBA")) {
        if (included.insert("ZACRVBA").second) out_.print("#include <adobject.idl>\n");
      } else if (dll != dllName_) {
        if (!isSafeFileName(dll))
          refuse(formatText("the DLL name \"%s\" of a forward entry cannot name an include file",
                            printableName(dll).c_str()));
        else if (included.insert(dll).second)
          out_.print("#include \"%s_.idl\"\n", dll.c_str());
      }
    }
  }

  void writeForwards() {
    out_.print("interface ADRoleCollection;\n");
    for (const TextNode& forward : Records<TextNode>(module_.forwards))
      out_.print("%s %s;\n", "interface", std::string(textOf(forward.text)).c_str());
    out_.print("\n");
  }

  void writeInterface(const ClassNode& cls, int index) {
    writeInterfaceHead(cls);
    writeAttributes(cls);
    writeRelationships(cls);
    writeMethods(cls);
    out_.print("  #ifdef __QOBIDL__\n    implementation\n    {\n");
    writePassthru(index);
    writeClassModifiers(cls);
    writeAttributeModifiers(cls);
    writeRelationshipModifiers(cls);
    writeMethodModifiers(cls);
    writeConstraints(cls);
    out_.print("    };\n  #endif\n");
    out_.print("};\n\n");
  }

  // The root class has no parent, and then no ": parent".
  void writeInterfaceHead(const ClassNode& cls) {
    std::string parent = nameOf(cls.parentName);
    if (parent.empty())
      out_.print("%s %s\n{\n", "interface", nameOf(cls.name).c_str());
    else
      out_.print("%s %s : %s\n{\n", "interface", nameOf(cls.name).c_str(), parent.c_str());
    printComments(cls.comment, 0);
  }

  // The editor's type "enum" is a keyword of the IDL; on the server an
  // enumeration value is a DSEnum.
  static std::string serverType(const std::string& type) { return type == "enum" ? "DSEnum" : type; }

  // What the schema emitter cannot read is refused here, naming the member
  // ("attribute \"a\"", "method \"m\", parameter \"p\"").
  void checkType(const ClassNode& cls, const std::string& member, std::string_view type, bool attribute) {
    if (!serverIdlCarriesType(type, attribute))
      refuse(formatText("class \"%s\", %s: server IDL has no type \"%s\"", printableName(cls.name).c_str(),
                        member.c_str(), printableName(type).c_str()));
  }
  static std::string quoted(const char* kind, const char* name) {
    return std::string(kind) + " \"" + printableName(name) + "\"";
  }

  void writeAttributes(const ClassNode& cls) {
    writeMemberBlock<AttrNode>(out_, cls.attributes, [&](const AttrNode& attr) {
      checkType(cls, quoted("attribute", attr.name), serverType(nameOf(attr.typeName)), true);
      out_.print((attr.mask & RM_READONLY) ? "  readonly attribute %s %s;\n" : "  attribute %s %s;\n",
                 serverType(nameOf(attr.typeName)).c_str(), serverIdlName(nameOf(attr.name)).c_str());
      printComments(attr.comment, 2);
    });
  }

  // A relationship to one object has the far class's type, any other a collection.
  void writeRelationships(const ClassNode& cls) {
    writeMemberBlock<RelNode>(out_, cls.relationships, [&](const RelNode& rel) {
      uint32_t card = rel.mask & RM_CARDMASK;
      if (card == RM_CARD_11 || card == RM_CARD_N1)
        out_.print("  attribute %s %s;\n", nameOf(rel.typeName).c_str(), serverIdlName(nameOf(rel.name)).c_str());
      else
        out_.print("  attribute ADRoleCollection %s;\n", serverIdlName(nameOf(rel.name)).c_str());
      printComments(rel.comment, 2);
    });
  }

  void writeMethods(const ClassNode& cls) {
    writeMemberBlock<MethodNode>(out_, cls.methods, [&](const MethodNode& method) {
      checkType(cls, quoted("method", method.name), fieldText(method.returnType), false);
      for (const MethodParamNode& param : Records<MethodParamNode>(parametersOf(method)))
        checkType(cls, quoted("method", method.name) + ", " + quoted("parameter", parameterCodeName(method, param).c_str()),
                  fieldText(param.typeName), false);
      out_.print("  %s %s(", nameOf(method.returnType).c_str(), serverIdlName(nameOf(method.name)).c_str());
      writeServerParameters(method);
      out_.print(");\n");
      printComments(method.comment, 2);
    });
  }

  // The parameters as the IDL shared with the cache generator writes them,
  // with their names as server IDL writes names.
  void writeServerParameters(const MethodNode& method) {
    bool first = true;
    for (const MethodParamNode& param : Records<MethodParamNode>(parametersOf(method))) {
      out_.print(first ? "in %s %s" : ", in %s %s", nameOf(param.typeName).c_str(),
                 serverIdlName(parameterCodeName(method, param)).c_str());
      first = false;
    }
  }

  // One statement per text. Header texts go into the first class; code texts
  // into the next class, or into the first as well when it is the only one.
  void writePassthru(int index) {
    if (index == 0) writePassthruTexts(out_, module_.serverHeaderPassthru, "    passthru odihpp_before =", "");
    if (index == codePassthruClass(module_.serverHeaderPassthru, classCount_))
      writePassthruTexts(out_, module_.serverCodePassthru, "    passthru odicpp_after =", "");
  }

  // "    word = value;".
  void writeClassModifier(std::string_view word, std::string_view value) {
    out_.add("    ");
    out_.add(word);
    out_.add(" = ");
    out_.add(value);
    out_.add(";\n");
  }

  // "    word=\"Class::member\";" for an end of a link class.
  void writeEndModifier(std::string_view word, const RelNode& end) {
    out_.add("    ");
    out_.add(word);
    out_.print("=\"%s::%s\";\n", nameOf(end.relClassName).c_str(), nameOf(end.endAttrName).c_str());
  }

  // A relationship class read from a class file may lack an end; its line is left out.
  void writeClassModifiers(const ClassNode& cls) {
    writeClassModifier(modifier::kAdToolInterface, fieldText(cls.name));
    if (cls.classMask & CM_VERSIONED)
      writeClassModifier(modifier::kAdClassExtent, "versioned");
    else if (cls.classMask & CM_UNVERSIONED)
      writeClassModifier(modifier::kAdClassExtent, "unversioned");
    else
      writeClassModifier(modifier::kAdClassExtent, "none");
    writeClassModifier(modifier::kDllname, fieldText(cls.dllName));
    if (!cls.isRelClass) {
      out_.add("    ");
      out_.add(modifier::kIsObjectClass);
      out_.add(";\n");
      return;
    }
    if (const RelNode* source = cls.sourceEnd) writeEndModifier(modifier::kAdSource, *source);
    if (const RelNode* target = cls.targetEnd) writeEndModifier(modifier::kAdTarget, *target);
  }

  // Only attributes with a modifier get a line; an index kind of no known value is none.
  void writeAttributeModifiers(const ClassNode& cls) {
    static constexpr std::pair<uint32_t, std::string_view> kWords[] = {
        {RM_STATIC, modifier::kStatic},         {RM_NODATA, modifier::kNoData},
        {RM_NONVERSIONED, modifier::kNonVersioned}, {RM_NOINHERIT, modifier::kNoInherit},
        {RM_USERSETTER, modifier::kUserSetter},   {RM_NONECHANGETYPE, modifier::kNoneChangeType},
    };
    static constexpr std::pair<uint32_t, std::string_view> kIndexKinds[] = {
        {RM_INDEX_ORDERED | RM_INDEX_NODUPS, "ordered, no_duplicates"},
        {RM_INDEX_ORDERED | RM_INDEX_COPYKEY, "ordered, copy_key"},
        {RM_INDEX_ORDERED, "ordered"},
        {RM_INDEX_COPYKEY, "copy_key"},
        {RM_INDEX_NODUPS, "no_duplicates"},
    };
    for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) {
      ModifierList items;
      for (const auto& [bit, word] : kWords)
        if (attr.mask & bit) items.add(word);
      for (const auto& [kind, value] : kIndexKinds)
        if ((attr.mask & RM_INDEXMASK) == kind) items.add(quotedValue(modifier::kAdIndex, value));
      if (items.empty()) continue;
      out_.print("    %s: ", serverIdlName(nameOf(attr.name)).c_str());
      out_.add(items.text());
      out_.print(";\n");
    }
  }

  // A relationship without one of the four cardinalities ends its list without "card".
  void writeRelationshipModifiers(const ClassNode& cls) {
    for (const RelNode& rel : Records<RelNode>(cls.relationships)) {
      ModifierList items;
      items.add((rel.mask & RM_PRIM) ? modifier::kAdPrimary : modifier::kAdInverse);
      items.add(std::string(modifier::kAdLink) + "=" + std::string(fieldText(rel.relClassName)));
      items.add(quotedValue(modifier::kAdTarget, std::string(fieldText(rel.typeName)) + "::" +
                                                     std::string(fieldText(rel.inverseName))));
      if (rel.mask & (RM_SOURCEORDERED | RM_TARGETORDERED)) items.add(modifier::kAdOrdered);
      if (rel.mask & RM_CONT) items.add(std::string(modifier::kAdControlling) + "=onLast");
      if (rel.mask & RM_NOINHERIT) items.add(modifier::kNoInherit);
      std::string card(cardinalityText(rel.mask, "N-N"));
      if (!card.empty()) items.add(quotedValue(modifier::kCard, card));
      out_.print("    %s: ", serverIdlName(nameOf(rel.name)).c_str());
      out_.add(items.text());
      out_.print(";\n");
    }
  }

  // Only methods with a reference parameter or a modifier bit get a line.
  void writeMethodModifiers(const ClassNode& cls) {
    static constexpr std::pair<uint32_t, std::string_view> kWords[] = {
        {MM_PRIVATE, modifier::kPrivate},   {MM_PROTECTED, modifier::kProtected},
        {MM_PUBLIC, modifier::kPublic},     {MM_VIRTUAL, modifier::kVirtual},
        {MM_STATIC, modifier::kStatic},     {MM_INITFUNC, modifier::kInitFunc},
        {MM_TERMFUNC, modifier::kTermFunc}, {MM_VERSIONED, modifier::kVersioned},
        {MM_CONST, modifier::kConst},       {MM_CONSTRUCTOR, modifier::kConstructor},
        {MM_OVERLOAD, modifier::kOverload}, {MM_OVERRIDE, modifier::kOverride},
    };
    for (const MethodNode& method : Records<MethodNode>(cls.methods)) {
      ModifierList items;
      std::string references = referenceList(method);
      if (!references.empty()) items.add(references);
      for (const auto& [bit, word] : kWords)
        if (method.mask & bit) items.add(word);
      if (items.empty()) continue;
      out_.print("    %s: ", serverIdlName(nameOf(method.name)).c_str());
      out_.add(items.text());
      out_.print(";\n");
    }
  }

  // The constraint statements hold method names bare, which the schema
  // emitter's scanner reads as identifiers only.
  void checkConstraintWords(const ClassNode& cls, const char* text) {
    std::string_view all = textOf(text);
    size_t position = 0;
    std::string_view token;
    while (getToken(all, position, token))
      if (std::string why = constraintNameProblem(token); !why.empty())
        refuse(formatText("class \"%s\": the constraint method \"%s\" %s", printableName(cls.name).c_str(),
                          printableName(token).c_str(), why.c_str()));
  }

  // "    word : ", before a constraint's names.
  void writeConstraintHead(std::string_view word) {
    out_.add("    ");
    out_.add(word);
    out_.add(" : ");
  }

  void writeConstraints(const ClassNode& cls) {
    for (const NodeList* list : {cls.createConstraints, cls.deleteConstraints})
      for (const TextNode& text : Records<TextNode>(list)) checkConstraintWords(cls, text.text);
    for (const TextNode& update : Records<TextNode>(cls.updateConstraints)) {
      checkConstraintWords(cls, update.extra);
      if (std::string why = identifierProblem(textOf(update.text), CodeRoad::Server); !why.empty())
        refuse(formatText("class \"%s\": the attribute \"%s\" of an update constraint %s",
                          printableName(cls.name).c_str(), printableName(textOf(update.text)).c_str(), why.c_str()));
    }
    for (const TextNode& text : Records<TextNode>(cls.createConstraints)) {
      writeConstraintHead(modifier::kAdCreateConstraint);
      out_.add(constraintNames(text.text, true));
      out_.print(";\n");
    }
    for (const TextNode& text : Records<TextNode>(cls.deleteConstraints)) {
      std::string names = constraintNames(text.text, true);
      writeConstraintHead(modifier::kAdDeleteConstraint);
      out_.add(names);
      out_.print(";\n");
      // The server runs delete constraints when a link goes, so only for the
      // link classes (the relationship classes of the model).
      if (!cls.isRelClass && !names.empty())
        warnings_.push_back(formatText("the delete constraint \"%s\" of class %s will never run: only link "
                                       "classes run delete constraints",
                                       printableName(names).c_str(), printableName(nameOf(cls.name)).c_str()));
    }
    Records<TextNode> updates(cls.updateConstraints);
    if (updates.empty()) return;
    writeConstraintHead(modifier::kAdUpdateConstraint);
    bool first = true;
    for (const TextNode& update : updates) {
      out_.add(first ? " " : "\", ");
      out_.add(serverIdlName(textOf(update.text)));
      out_.add("=\"");
      out_.add(constraintNames(update.extra, false));
      first = false;
    }
    out_.print("\";\n");
  }

  void printComments(const char* text, int indentation) { writeBlockComment(out_, text, indentation); }

  const ModuleNode& module_;
  TextPrinter out_;
  std::string dllName_;
  std::string refusal_;
  std::vector<std::string> warnings_;
  int classCount_ = 0;
};

}  // namespace

ServerIdlText writeServerIdlText(const ModuleNode& module) { return ServerIdlWriter(module).write(); }

void writeBlockComment(TextPrinter& out, const char* text, int indentation) {
  std::string mended;
  for (std::string_view rest = textOf(text); !rest.empty(); rest.remove_prefix(1)) {
    mended += rest[0];
    if (rest.substr(0, 2) == "*/") mended += ' ';
  }
  writeComment(out, mended, indentation, "/* ", " */");
}
