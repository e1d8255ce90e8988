// Writing a class file: the header lines, then each class with its ends,
// members and texts, then the module's texts, every line shaped by the
// keyword table that the reader uses too.
#include "class_file_writer.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "class_file_format.h"
#include "model_view.h"
#include "text_printer.h"

// One field of a line: a name field, a text (a null text is empty), or a number.
struct ClassFileLines::Field {
  Field(const char (&name)[kModelNameSize]) : text(fieldText(name)) {}
  Field(char* value) : text(textOf(value)) {}
  Field(int32_t value) : number(value), isNumber(true) {}
  Field(uint32_t value) : number(static_cast<int32_t>(value)), isNumber(true) {}

  std::string text;
  int32_t number = 0;
  bool isNumber = false;
};

void ClassFileLines::printHeader(const std::string& moduleName) {
  out_.print("Module Name: %s_\n%s\n", moduleName.c_str(), moduleName.c_str());
}

void ClassFileLines::printClassNode(int level, const ClassNode& cls) {
  className_ = fieldText(cls.name);
  printRecord(level, ClsKeyword::Class,
              {cls.name, cls.extraName, cls.dllName, cls.parentName, cls.isRelClass, cls.classMask, cls.comment,
               cls.extraText, cls.termFuncName});
  printRelNode(level + 1, cls.sourceEnd, ClsKeyword::SrcRel);
  printRelNode(level + 1, cls.targetEnd, ClsKeyword::TgtRel);
  for (const AttrNode& attr : Records<AttrNode>(cls.attributes)) printAttrNode(level + 1, attr);
  for (const RelNode& rel : Records<RelNode>(cls.relationships)) printRelNode(level + 1, &rel, ClsKeyword::Rel);
  for (const MethodNode& method : Records<MethodNode>(cls.methods)) printMethodNode(level + 1, method);
  printTextNodeList(level + 1, cls.createConstraints, ClsKeyword::CreateConst);
  printTextNodeList(level + 1, cls.deleteConstraints, ClsKeyword::DelConst);
}

void ClassFileLines::printRelNode(int level, const RelNode* rel, ClsKeyword keyword) {
  if (!rel) return;
  printRecord(level, keyword,
              {rel->name, rel->endAttrName, rel->inverseName, rel->typeName, rel->relClassName, rel->mask,
               rel->comment, rel->minValue, rel->maxValue});
}

void ClassFileLines::printAttrNode(int level, const AttrNode& attr) {
  printRecord(level, ClsKeyword::Attr, {attr.name, attr.typeName, attr.mask, attr.comment});
  printTextNodeList(level + 1, attr.updateTexts, ClsKeyword::UpdtCon);
  printTextNodeList(level + 1, attr.prototypeTexts, ClsKeyword::ConProto);
  printTextNodeList(level + 1, attr.indexTexts, ClsKeyword::AdIndex);
  printTextNodeList(level + 1, attr.indexPathTexts, ClsKeyword::AdIndexPath);
}

void ClassFileLines::printMethodNode(int level, const MethodNode& method) {
  printRecord(level, ClsKeyword::Method, {method.name, method.returnType, method.mask, method.comment});
  for (const MethodParamNode& param : Records<MethodParamNode>(method.params)) printMethodParamNode(level + 1, param);
}

void ClassFileLines::printMethodParamNode(int level, const MethodParamNode& param) {
  printRecord(level, ClsKeyword::MethodParam, {param.name, param.typeName, param.mask});
}

void ClassFileLines::printTextNodeList(int level, const NodeList* list, ClsKeyword keyword) {
  for (const TextNode& text : Records<TextNode>(list)) printTextNode(level, text, keyword);
}

// Only the text of a TextNode is carried; its extra is not part of the format.
void ClassFileLines::printTextNode(int level, const TextNode& text, ClsKeyword keyword) {
  printRecord(level, keyword, {text.text});
}

// Indentation, keyword, a blank and the fields separated by "|". A line feed
// in any field is written as BEL, which the reader turns back in every field.
void ClassFileLines::printRecord(int level, ClsKeyword keyword, std::initializer_list<Field> fields) {
  const ClsRecordShape& shape = clsRecord(keyword);
  out_.add(std::string(static_cast<size_t>(level) * 4, ' '));
  out_.add(shape.word);
  out_.add(' ');
  int number = 0;
  for (const Field& field : fields) {
    ++number;
    if (number > 1) out_.add('|');
    if (field.isNumber) {
      out_.print("%d", field.number);
      continue;
    }
    // Only a text that ends its line may hold "|": anywhere else it would split the field.
    bool endsLine = number == shape.fieldCount() && shape.lastFieldIsText();
    if (!endsLine && field.text.find('|') != std::string::npos) refuse(shape, number, fields, "\"|\"");
    // A control-Z ends a class file for its reader: what follows it would be lost.
    if (field.text.find('\x1a') != std::string::npos) refuse(shape, number, fields, "a control-Z");
    for (char c : field.text) out_.add(c == '\n' ? '\a' : c);
  }
  out_.add('\n');
}

void ClassFileLines::refuse(const ClsRecordShape& shape, int field, std::initializer_list<Field> fields,
                            const char* what) {
  if (!refusal_.empty()) return;
  std::string owner = shape.keyword == ClsKeyword::Class
                          ? formatText("the CLASS line of \"%s\"", className_.c_str())
                          : formatText("the %.*s line \"%s\" of class \"%s\"", static_cast<int>(shape.word.size()),
                                       shape.word.data(), fields.begin()->text.c_str(), className_.c_str());
  refusal_ = formatText("%s holds %s in field %d, where a class file cannot carry it", owner.c_str(), what, field);
}

ClassFileText writeClassFileText(const ModuleNode& module) {
  ClassFileLines lines;
  lines.printHeader(nameOf(module.name));
  for (const ClassNode& cls : Records<ClassNode>(module.classes)) lines.printClassNode(1, cls);
  lines.printTextNodeList(1, module.forwards, ClsKeyword::Fwd);
  lines.printTextNodeList(1, module.cacheHeaderPassthru, ClsKeyword::HppPass);
  lines.printTextNodeList(1, module.cacheCodePassthru, ClsKeyword::CpoPass);
  return lines.take();
}

std::string moduleNameProblem(const std::string& name) {
  // The second header line gives the module name: the reader takes its first
  // word, and a keyword of the format would make it a record instead.
  if (name.empty()) return "an empty name";
  if (name.find(' ') != std::string::npos) return "a name with a blank";
  if (findClsRecord(name)) return "a keyword of the class-file format";
  return {};
}
