// The class-file reader: one line after the other, each record appended to
// the current class, attribute or method; the header's lines name the module.
#include "class_file_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "class_file_line.h"
#include "code_names.h"
#include "model_records.h"
#include "parameter_names.h"

namespace {

constexpr char kEndOfText = '\x1a';  // a control-Z ends a text file
constexpr int kHeaderLines = 2;      // "Module Name: <module>_", then the module name

// True when type followed by word is one C++ type of several words, as
// "unsigned long", "long long", "const int", "long double" or, in the order
// C++ takes as well, "double long", "int short" or "char unsigned"; "short
// short" or "long long long" is none.
bool joinsIntoOneType(std::string_view type, std::string_view word) {
  static constexpr std::string_view kLast[] = {"unsigned", "signed", "char", "short", "int", "long", "double"};
  static constexpr std::string_view kLeading[] = {"unsigned", "signed", "char", "short", "int",
                                                  "long",     "double", "const", "volatile"};
  if (std::find(std::begin(kLast), std::end(kLast), word) == std::end(kLast)) return false;
  std::vector<std::string_view> words;
  for (size_t at = 0; at < type.size();) {
    size_t end = type.find(' ', at);
    if (end == std::string_view::npos) end = type.size();
    std::string_view piece = type.substr(at, end - at);
    if (!piece.empty()) {
      if (std::find(std::begin(kLeading), std::end(kLeading), piece) == std::end(kLeading)) return false;
      words.push_back(piece);
    }
    at = end + 1;
  }
  if (words.empty()) return false;
  words.push_back(word);
  return isBuiltInTypeName(words);
}

// Signed decimal as the writer prints it: leading white space and a sign
// allowed, stops at the first other character, 0 without digits. The value is
// kept whole, so that a caller can tell one that its field cannot hold.
int64_t parseInteger(std::string_view text) {
  constexpr int64_t kBeyondAnyField = int64_t{1} << 40;
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    value = std::min(value * 10 + (text[at] - '0'), kBeyondAnyField);
  return negative ? -value : value;
}

struct ReadError {
  int line;
  std::string what;
};

// The first line as the writer writes it, "Module Name: <module>_".
bool isFormatHeader(std::string_view line) {
  size_t start = line.find_first_not_of(" \t\n\v\f\r");
  return start != std::string_view::npos && line.substr(start).starts_with("Module Name:");
}

class ClassFileReader {
public:
  ClassFileReader(ModuleNode* module, RecordLines* lines) : module_(module), lines_(lines) {}

  // formatHeader: the line is the format's own first header line, "Module
  // Name: <module>_", after which the next line must name the module.
  void readLine(const ClassFileLine& line, int number, bool formatHeader) {
    number_ = number;
    bool nameAwaited = std::exchange(awaitsModuleName_, false);
    if (nameAwaited && (line.keyword.empty() || line.record)) fail("the module name is missing");
    if (line.keyword.empty()) return;  // a blank line carries nothing
    if (!line.record) {
      // The module is named in the header, the first two lines; anywhere else
      // an unknown word is a misspelt keyword, not a new name for the module.
      if (number > kHeaderLines || recordSeen_)
        fail("\"" + printableName(line.keyword) + "\" is not a class-file keyword");
      if (!copyName(module_->name, line.keyword)) failName(line.keyword, "module name");
      awaitsModuleName_ = formatHeader && number < kHeaderLines;
      return;
    }
    recordSeen_ = true;
    if (line.tooManyFields) fail(std::string(line.keyword) + " line has more than 20 fields");
    line_ = &line;
    switch (line.record->keyword) {
      case ClsKeyword::Class: readClass(); break;
      case ClsKeyword::SrcRel:
      case ClsKeyword::TgtRel:
      case ClsKeyword::Rel: readRel(); break;
      case ClsKeyword::Attr: readAttr(); break;
      case ClsKeyword::MethodParam: readParam(); break;
      case ClsKeyword::Method: readMethod(); break;
      case ClsKeyword::Fwd: mark(appendText(module_->forwards, forwards_)); break;
      case ClsKeyword::HppPass: appendText(module_->cacheHeaderPassthru, headerPassthru_); break;
      case ClsKeyword::CpoPass: appendText(module_->cacheCodePassthru, codePassthru_); break;
      case ClsKeyword::UpdtCon: appendText(owningAttr()->updateTexts, attrTexts_[0]); break;
      case ClsKeyword::ConProto: appendText(owningAttr()->prototypeTexts, attrTexts_[1]); break;
      case ClsKeyword::AdIndex: appendText(owningAttr()->indexTexts, attrTexts_[2]); break;
      case ClsKeyword::AdIndexPath: appendText(owningAttr()->indexPathTexts, attrTexts_[3]); break;
      case ClsKeyword::CreateConst: appendText(owningClass()->createConstraints, createConstraints_); break;
      case ClsKeyword::DelConst: appendText(owningClass()->deleteConstraints, deleteConstraints_); break;
    }
  }

  // After the last line: a header that ends before it names the module.
  void finish() {
    if (awaitsModuleName_) {
      ++number_;
      fail("the module name is missing");
    }
    // A file without any module name (an empty one, say) names no module:
    // the name belongs on its first line.
    if (module_->name[0] == '\0') {
      number_ = 1;
      fail("the module name is missing");
    }
  }

  int lineNumber() const { return number_; }

private:
  [[noreturn]] void fail(const std::string& what) { throw ReadError{number_, what}; }

  [[noreturn]] void failName(std::string_view text, const std::string& what) {
    if (text.find('\0') != std::string_view::npos) fail(what + " holds a NUL byte");
    fail(what + " is longer than " + std::to_string(kModelNameMax) + " characters");
  }

  std::string fieldLabel(int n) const {
    return std::string(line_->keyword) + " field " + std::to_string(n);
  }

  void name(char (&field)[kModelNameSize], int n) {
    if (!copyName(field, line_->field(n))) failName(line_->field(n), fieldLabel(n));
  }
  // A signed field holds what "%d" writes of a 32-bit value.
  int32_t integer(int n) {
    int64_t value = parseInteger(line_->field(n));
    if (value < INT32_MIN || value > INT32_MAX) failRange(n, "a 32-bit integer");
    return static_cast<int32_t>(value);
  }
  // A flag word is written signed, so that bit 31 reads negative; its unsigned
  // reading names the same bits and is taken as well.
  uint32_t flagWord(int n) {
    int64_t value = parseInteger(line_->field(n));
    if (value < INT32_MIN || value > UINT32_MAX) failRange(n, "a 32-bit flag word");
    return static_cast<uint32_t>(value);
  }
  [[noreturn]] void failRange(int n, const char* what) {
    fail(fieldLabel(n) + " \"" + printableName(line_->field(n)) + "\" does not fit " + what);
  }
  char* text(int n) {
    std::string_view value = line_->field(n);
    if (value.find('\0') != std::string_view::npos) fail(fieldLabel(n) + " holds a NUL byte");
    return copyText(value);
  }

  // A list being filled and its last node, so that appending never walks it.
  struct Filling {
    NodeList* tail = nullptr;
  };

  TextNode* appendText(NodeList*& list, Filling& filling) {
    std::string_view value = line_->field(cls_field::kText);
    if (value.find('\0') != std::string_view::npos) fail(fieldLabel(cls_field::kText) + " holds a NUL byte");
    TextNode* text = newTextNode(value);
    appendAfterTail(list, filling.tail, text);
    return text;
  }

  // The record came from the current line.
  void mark(const void* record) {
    if (lines_) lines_->emplace_back(record, number_);
  }

  ClassNode* owningClass() {
    if (!class_) fail(std::string(line_->keyword) + " line before any CLASS line");
    return class_;
  }
  AttrNode* owningAttr() {
    if (!attr_) fail(std::string(line_->keyword) + " line before any ATTR line");
    return attr_;
  }

  void readClass() {
    auto* cls = newRecord<ClassNode>();
    appendAfterTail(module_->classes, classes_.tail, cls);
    mark(cls);
    attributes_ = relationships_ = methods_ = createConstraints_ = deleteConstraints_ = Filling();
    cls->attributes = newList();
    cls->relationships = newList();
    cls->methods = newList();
    name(cls->name, cls_field::kClassName);
    name(cls->extraName, cls_field::kClassExtraName);
    name(cls->dllName, cls_field::kClassDllName);
    name(cls->parentName, cls_field::kClassParentName);
    cls->isRelClass = integer(cls_field::kClassIsRelClass);
    cls->classMask = flagWord(cls_field::kClassMask);
    cls->comment = text(cls_field::kClassComment);
    cls->extraText = text(cls_field::kClassExtraText);
    name(cls->termFuncName, cls_field::kClassTermFuncName);
    class_ = cls;
  }

  // A relationship, or a class's source or target end; a later end replaces an earlier one.
  void readRel() {
    ClassNode* owner = owningClass();
    auto* rel = newRecord<RelNode>();
    mark(rel);
    // Each record joins the model before its fields are read, so that a failure frees it.
    switch (line_->record->keyword) {
      case ClsKeyword::SrcRel: freeRelNode(std::exchange(owner->sourceEnd, rel)); break;
      case ClsKeyword::TgtRel: freeRelNode(std::exchange(owner->targetEnd, rel)); break;
      default: appendAfterTail(owner->relationships, relationships_.tail, rel); break;
    }
    name(rel->name, cls_field::kRelName);
    name(rel->endAttrName, cls_field::kRelEndAttrName);
    name(rel->inverseName, cls_field::kRelInverseName);
    name(rel->typeName, cls_field::kRelTypeName);
    name(rel->relClassName, cls_field::kRelClassName);
    rel->mask = flagWord(cls_field::kRelMask);
    rel->comment = text(cls_field::kRelComment);
    rel->minValue = integer(cls_field::kRelMinValue);
    rel->maxValue = integer(cls_field::kRelMaxValue);
  }

  void readAttr() {
    ClassNode* owner = owningClass();
    auto* attr = newRecord<AttrNode>();
    appendAfterTail(owner->attributes, attributes_.tail, attr);
    mark(attr);
    for (Filling& texts : attrTexts_) texts = Filling();
    name(attr->name, cls_field::kAttrName);
    name(attr->typeName, cls_field::kAttrTypeName);
    attr->mask = flagWord(cls_field::kAttrMask);
    attr->comment = text(cls_field::kAttrComment);
    attr_ = attr;
  }

  void readParam() {
    if (!method_) fail("METHOD_PARAM line before any METHOD line");
    auto* param = newRecord<MethodParamNode>();
    appendAfterTail(method_->params, params_.tail, param);
    mark(param);
    name(param->name, cls_field::kParamName);
    name(param->typeName, cls_field::kParamTypeName);
    param->mask = flagWord(cls_field::kParamMask);
    joinBuiltInTypeWord(*param);
  }

  // A parameter "named" by a word of a built-in type has no name: the editor
  // once split a parameter text such as "unsigned long" into the type
  // "unsigned" and the name "long". The word goes back to the end of the type.
  // Only words that make one C++ type together are joined: "string long"
  // would be no type, and a name such as "string" stays a name.
  void joinBuiltInTypeWord(MethodParamNode& param) {
    std::string_view word(param.name);
    if (!isBuiltInTypeWord(word) || !joinsIntoOneType(param.typeName, word)) return;
    std::string type = std::string(param.typeName).append(" ").append(word);
    if (!copyName(param.typeName, type)) failName(type, fieldLabel(cls_field::kParamTypeName) + " with the word of field " +
                                              std::to_string(cls_field::kParamName));
    param.name[0] = '\0';
  }

  void readMethod() {
    ClassNode* owner = owningClass();
    auto* method = newRecord<MethodNode>();
    appendAfterTail(owner->methods, methods_.tail, method);
    mark(method);
    params_ = Filling();
    method->params = newList();
    name(method->name, cls_field::kMethodName);
    name(method->returnType, cls_field::kMethodReturnType);
    method->mask = flagWord(cls_field::kMethodMask);
    method->comment = text(cls_field::kMethodComment);
    method_ = method;
  }

  ModuleNode* module_;
  RecordLines* lines_;
  ClassNode* class_ = nullptr;
  AttrNode* attr_ = nullptr;
  MethodNode* method_ = nullptr;
  const ClassFileLine* line_ = nullptr;
  bool recordSeen_ = false;        // a line of a record has been read
  bool awaitsModuleName_ = false;  // the next line must name the module
  Filling classes_, forwards_, headerPassthru_, codePassthru_;                             // of the module
  Filling attributes_, relationships_, methods_, createConstraints_, deleteConstraints_;  // of class_
  Filling attrTexts_[4];                                                                  // of attr_
  Filling params_;                                                                        // of method_
  int number_ = 0;
};

}  // namespace

ModuleNode* readClassFile(const std::string& path, std::string text, RecordLines* lines) {
  size_t end = text.find(kEndOfText);
  if (end != std::string::npos) {
    // The file ends at a control-Z; text after it would be lost unseen.
    if (text.find_first_not_of(" \t\r\n\x1a", end) != std::string::npos) {
      long line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
      std::fprintf(stderr, "%s:%ld: a control-Z ends the file here, but more text follows it\n", path.c_str(), line);
      return nullptr;
    }
    text.resize(end);
  }

  ModuleNode* module = nullptr;
  int number = 0;
  try {
    module = newRecord<ModuleNode>();
    module->classes = newList();
    module->forwards = newList();
    module->cacheHeaderPassthru = newList();
    module->cacheCodePassthru = newList();
    ClassFileReader reader(module, lines);
    ClassFileLine line;
    size_t start = 0;
    while (start < text.size()) {
      size_t newline = text.find('\n', start);
      size_t next = newline == std::string::npos ? text.size() : newline + 1;
      size_t length = stripLineEnd(text.data() + start, next - start);
      ++number;
      bool formatHeader = number == 1 && isFormatHeader(std::string_view(text.data() + start, length));
      splitClassFileLine(text.data() + start, length, line);
      reader.readLine(line, number, formatHeader);
      start = next;
    }
    reader.finish();
    return module;
  } catch (const ReadError& error) {
    std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), error.line, error.what.c_str());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s:%d: out of memory\n", path.c_str(), number);
  }
  freeOwnedModule(module);
  return nullptr;
}
