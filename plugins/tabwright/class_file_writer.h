// A model written as the text of a class file. The model is only read: the
// line feeds of its texts become BEL characters in the text, never in its strings.
#pragma once
#include <initializer_list>
#include <string>

#include "class_file_format.h"
#include "exchange_model.h"
#include "text_printer.h"

struct ClassFileText {
  std::string text;     // the whole file; meaningful only without a refusal
  std::string refusal;  // why the model cannot be written as a class file, or empty
};

ClassFileText writeClassFileText(const ModuleNode& module);

// The lines of a class file, record after record: what the print operations
// write. Every line starts with 4 x level blanks.
class ClassFileLines {
public:
  // The CLASS line, then at level + 1 the class's ends, members and constraints.
  void printClassNode(int level, const ClassNode& cls);
  // A SRCREL, TGTREL or REL line; nothing for a null record.
  void printRelNode(int level, const RelNode* rel, ClsKeyword keyword);
  // The ATTR line, then at level + 1 its update, prototype, index and index-path texts.
  void printAttrNode(int level, const AttrNode& attr);
  // The METHOD line, then at level + 1 a METHOD_PARAM line per parameter.
  void printMethodNode(int level, const MethodNode& method);
  void printMethodParamNode(int level, const MethodParamNode& param);
  // One keyword line per text of the list; a null list writes nothing.
  void printTextNodeList(int level, const NodeList* list, ClsKeyword keyword);
  void printTextNode(int level, const TextNode& text, ClsKeyword keyword);

  void printHeader(const std::string& moduleName);
  ClassFileText take() { return {out_.take(), refusal_}; }

private:
  struct Field;
  void printRecord(int level, ClsKeyword keyword, std::initializer_list<Field> fields);
  void refuse(const ClsRecordShape& shape, int field, std::initializer_list<Field> fields, const char* what);

  TextPrinter out_;
  std::string className_;
  std::string refusal_;
};

// Empty when name reads back from a class file as the module name; else why not.
std::string moduleNameProblem(const std::string& name);
