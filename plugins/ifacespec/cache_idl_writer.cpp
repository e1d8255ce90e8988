// Writing cache IDL, section by section in the order of the file.
#include "cache_idl_writer.h"

#include <utility>

#include "idl_text.h"
#include "parameter_names.h"
#include "meta_flags.h"
#include "model_view.h"
#include "text_printer.h"

namespace {

class CacheIdlWriter {
public:
  CacheIdlWriter(const ModuleNode& module, const std::vector<std::string>& parentModules)
      : module_(module), parentModules_(parentModules) {}

  // Writes the sections in the order they appear in the file: includes, module head, forwards,
  // then one interface per class with its position. The final "};" closes the module opened by
  // writeModuleHead. Call it once per writer, as writeCacheIdlText does.
  std::string write() {
    writeIncludes();
    writeModuleHead();
    writeForwards();
    Records<ClassNode> classes(module_.classes);
    // This must be set before any interface is written, because writePassthru compares each index
    // with the class chosen by codePassthruClass, which needs the count.
    classCount_ = classes.size();
    int index = 0;
    // Indexes count from 0 in record order, and index 0 is the class that receives the header
    // passthru texts.
    for (const ClassNode& cls : classes) writeInterface(cls, index++);
    out_.print("};\n");
    return out_.take();
  }

private:
  // An interface derives only from one declared whole: the cache IDL of the
  // other modules that hold parents, before the module opens.
  void writeIncludes() {
    for (const std::string& parentModule : parentModules_)
      out_.print("#include \"%s_.idl\"\n", parentModule.c_str());
    // The blank line separates the includes from the module and is printed only when at least one
    // include was written.
    if (!parentModules_.empty()) out_.print("\n");
  }

  void writeModuleHead() { out_.print("%s %s\n{\n", "module", nameOf(module_.name).c_str()); }

  void writeForwards() {
    for (const TextNode& forward : Records<TextNode>(module_.forwards))
      out_.print("  %s %s;\n", "interface", std::string(textOf(forward.text)).c_str());
    // This blank line is printed even when there are no forwards, so the module frame always has
    // an empty line after its brace.
    out_.print("\n");
  }

  // Member declarations come first, then an implementation section guarded by __QOBIDL__. That
  // section holds the passthru texts and the modifiers, in the same order as the declarations:
  // class, attributes, relationships, methods.
  void writeInterface(const ClassNode& cls, int index) {
    writeInterfaceHead(cls);
    // Only relationship classes get the source and target lines, and they come before the ordinary
    // attributes.
    if (cls.isRelClass) writeEndAttributes(cls);
    writeAttributes(cls);
    writeRelationships(cls);
    writeMethods(cls);
    out_.print("    #ifdef __QOBIDL__\n    implementation\n    {\n");
    writePassthru(index);
    writeClassModifier(cls);
    writeAttributeModifiers(cls);
    writeRelationshipModifiers(cls);
    writeMethodModifiers(cls);
    out_.print("    };\n    #endif\n");
    out_.print("  };\n\n");
  }

  // The root class has no parent, and then no ": parent".
  void writeInterfaceHead(const ClassNode& cls) {
    std::string parent = nameOf(cls.parentName);
    // For example, Customer with parent RVPart gives "interface Customer : RVPart", while a class
    // with an empty parent name gives just "interface Customer".
    if (parent.empty())
      out_.print("  %s %s\n  {\n", "interface", nameOf(cls.name).c_str());
    else
      out_.print("  %s %s : %s\n  {\n", "interface", nameOf(cls.name).c_str(), parent.c_str());
    printComments(cls.comment, 2);
  }

  // A relationship class read from a class file may lack an end; its lines are left out.
  void writeEndAttributes(const ClassNode& cls) {
    if (const RelNode* source = cls.sourceEnd) {
      // The end's type is written as a pointer to its relClassName. The target line ends with an
      // extra empty line, and the target's comment follows that line.
      out_.print("    attribute %s* source;\n", nameOf(source->relClassName).c_str());
      printComments(source->comment, 4);
    }
    if (const RelNode* target = cls.targetEnd) {
      out_.print("    attribute %s* target;\n\n", nameOf(target->relClassName).c_str());
      printComments(target->comment, 4);
    }
  }

  void writeAttributes(const ClassNode& cls) {
    writeMemberBlock<AttrNode>(out_, cls.attributes, [&](const AttrNode& attr) {
      out_.print("    attribute %s %s;\n", nameOf(attr.typeName).c_str(), nameOf(attr.name).c_str());
      printComments(attr.comment, 4);
    });
  }

  void writeRelationships(const ClassNode& cls) {
    writeMemberBlock<RelNode>(out_, cls.relationships, [&](const RelNode& rel) {
      // Relationships are declared as IDL attributes, with the relationship's type name as the
      // attribute type.
      out_.print("    attribute %s %s;\n", nameOf(rel.typeName).c_str(), nameOf(rel.name).c_str());
      printComments(rel.comment, 4);
    });
  }

  void writeMethods(const ClassNode& cls) {
    writeMemberBlock<MethodNode>(out_, cls.methods, [&](const MethodNode& method) {
      out_.print("    %s %s(", nameOf(method.returnType).c_str(), nameOf(method.name).c_str());
      // writeParameters names each parameter; the tests show that unnamed ones get positional
      // names.
      writeParameters(out_, method);
      out_.print(");\n");
      printComments(method.comment, 4);
    });
  }

  // Header texts go into the first class; code texts into the next class, or
  // into the first as well when it is the only one.
  void writePassthru(int index) {
    // With a single class, both this test and the next one pass at index 0, so header and code
    // texts land in the same class. The code texts carry the extra "cpo" argument.
    if (index == 0) writePassthruTexts(out_, module_.cacheHeaderPassthru, "      passthru C_xh_after =", "");
    if (index == codePassthruClass(module_.cacheHeaderPassthru, classCount_))
      writePassthruTexts(out_, module_.cacheCodePassthru, "      passthru C_xh_after =", "cpo");
  }

  void writeClassModifier(const ClassNode& cls) {
    // An object class gets only isObjectClass. A relationship class gets isRelationship, followed
    // by the source end line and then the target end line.
    if (!cls.isRelClass) {
      out_.print("      %s;\n", "isObjectClass");
      return;
    }
    out_.print("      %s;\n", "isRelationship");
    writeEndModifier(cls.sourceEnd);
    writeEndModifier(cls.targetEnd);
  }

  void writeEndModifier(const RelNode* end) {
    // A class file may lack an end, and then that end writes nothing.
    if (!end) return;
    std::string name = nameOf(end->name);
    out_.print("      %s: %s=\"%s\", %s=", name.c_str(), "attrib", nameOf(end->endAttrName).c_str(), "card");
    std::string card(cardinalityText(end->mask, "M-N"));
    // When cardinalityText gives an empty text, "card=" is left with nothing after it, and the
    // line goes straight on to any words or ";".
    if (!card.empty()) out_.print("\"%s\"", card.c_str());
    const uint32_t mask = end->mask;
    // The ordered bit checked depends on the end's name, so an end named anything other than
    // "source" or "target" is never marked ordered.
    const bool ordered = (name == "source" && (mask & RM_SOURCEORDERED)) || (name == "target" && (mask & RM_TARGETORDERED));
    if (mask & RM_PRIM) out_.print(", %s", "primary");
    if (mask & RM_CONT) out_.print(", %s", "controlling");
    if (mask & RM_ALLOWDUPS) out_.print(", %s", "allowsDuplicates");
    if (mask & RM_MAND) out_.print(", %s", "mandatory");
    if (ordered) out_.print(", %s", "ordered");
    out_.print(";\n");
  }

  void writeAttributeModifiers(const ClassNode& cls) {
    for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) {
      // Only noData, static and readonly produce words, so an attribute with none of them gets no
      // line. Its other bits, such as an index bit, are dropped.
      if (!(attr.mask & (RM_NODATA | RM_STATIC | RM_READONLY))) continue;
      out_.print("      %s: ", nameOf(attr.name).c_str());
      ModifierList words;
      if (attr.mask & RM_STATIC) words.add("static");
      if (attr.mask & RM_NODATA) words.add("noData");
      if (attr.mask & RM_READONLY) words.add("readonly");
      out_.add(words.text());
      out_.print(";\n");
    }
  }

  void writeRelationshipModifiers(const ClassNode& cls) {
    for (const RelNode& rel : Records<RelNode>(cls.relationships)) {
      out_.print("      %s: %s=", nameOf(rel.name).c_str(), "card");
      std::string card(cardinalityText(rel.mask, "M-N"));
      // The ", " is printed only with a card text. An empty card therefore gives "card=inverse=X,
      // ", unlike writeEndModifier.
      if (!card.empty()) out_.print("\"%s\", ", card.c_str());
      out_.print("%s=%s, ", "inverse", nameOf(rel.inverseName).c_str());
      if (rel.mask & RM_PRIM) out_.print("%s, ", "primary");
      out_.print("%s=%s;\n", "relObj", nameOf(rel.relClassName).c_str());
    }
  }

  // A method with parameters but neither references nor flags gets "name: ;".
  void writeMethodModifiers(const ClassNode& cls) {
    // The order of this table fixes the order in which the words are written, whatever order the
    // bits were set in.
    static constexpr std::pair<uint32_t, const char*> kWords[] = {
        {MM_PRIVATE, "private"}, {MM_PROTECTED, "protected"}, {MM_PUBLIC, "public"},   {MM_VIRTUAL, "virtual"},
        {MM_STATIC, "static"},   {MM_INITFUNC, "initFunc"},   {MM_TERMFUNC, "termFunc"},
    };
    for (const MethodNode& method : Records<MethodNode>(cls.methods)) {
      ModifierList items;
      if (std::string references = referenceList(method); !references.empty()) items.add(references);
      for (const auto& [bit, word] : kWords)
        if (method.mask & bit) items.add(word);
      // A method is skipped only when it has no references, none of the listed flags, and no
      // parameters. Any other bits, such as a cache-only mark, alone do not earn it a line.
      if (items.empty() && Records<MethodParamNode>(parametersOf(method)).empty()) continue;
      out_.print("      %s: ", nameOf(method.name).c_str());
      out_.add(items.text());
      out_.print(";\n");
    }
  }

  void printComments(const char* text, int indentation) { writeLineComment(out_, text, indentation); }

  // Both references are held, not copied, so the module and the name list must outlive the writer.
  const ModuleNode& module_;
  const std::vector<std::string>& parentModules_;
  TextPrinter out_;
  int classCount_ = 0;
};

}  // namespace

std::string writeCacheIdlText(const ModuleNode& module, const std::vector<std::string>& parentModules) {
  // A fresh writer is made for each call, so text printed by one call never reaches another.
  return CacheIdlWriter(module, parentModules).write();
}

void writeLineComment(TextPrinter& out, const char* text, int indentation) {
  writeComment(out, textOf(text), indentation, "// ", "");
}
