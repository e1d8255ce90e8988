// The exchange model: plain records that carry one module of classes from the
// editor or the class-file reader into the generators. Names and types are
// fixed 200-byte fields of at most 199 characters; texts are heap strings or
// null; every list is a NodeList, and a null list reads as an empty one.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "name_rules.h"
#include "node_list.h"

// The longest name the model holds, and the field that holds it with its NUL.
constexpr int kModelNameMax = static_cast<int>(kModelNameLengthMax);
constexpr int kModelNameSize = kModelNameMax + 1;

// A name or type field's text up to its terminator, never past the field.
inline std::string_view fieldText(const char (&field)[kModelNameSize]) {
  return std::string_view(field, ::strnlen(field, kModelNameSize));
}

// A text of a module, class or attribute; extra is a forward entry's DLL name
// or an update constraint's method names, else null.
struct TextNode {
  char* text;
  char* extra;
};

struct MethodParamNode {
  char name[kModelNameSize];
  char typeName[kModelNameSize];
  uint32_t mask;  // RM_STAR pointer, RM_REFERENCE reference, else 0
};

struct MethodNode {
  char name[kModelNameSize];
  char returnType[kModelNameSize];
  NodeList* params;  // MethodParamNode
  uint32_t mask;
  char* comment;
};

struct AttrNode {
  char name[kModelNameSize];
  char typeName[kModelNameSize];
  uint32_t mask;
  char* comment;
  NodeList* updateTexts;     // TextNode
  NodeList* prototypeTexts;  // TextNode
  NodeList* indexTexts;      // TextNode
  NodeList* indexPathTexts;  // TextNode
};

// A relationship of a class, or the source or target end of a relationship class.
struct RelNode {
  char name[kModelNameSize];
  char endAttrName[kModelNameSize];
  char inverseName[kModelNameSize];
  char typeName[kModelNameSize];
  char relClassName[kModelNameSize];
  uint32_t mask;
  char* comment;
  int32_t minValue;
  int32_t maxValue;
};

struct ClassNode {
  char name[kModelNameSize];
  char extraName[kModelNameSize];
  char dllName[kModelNameSize];
  char parentName[kModelNameSize];
  // The module (subsystem) that holds the parent class, where the editor knows
  // it; empty for the root, and in a model read from a class file, which does
  // not carry it. The cache generators include that module's files.
  char parentModule[kModelNameSize];
  char termFuncName[kModelNameSize];
  int32_t isRelClass;
  uint32_t classMask;
  RelNode* sourceEnd;
  RelNode* targetEnd;
  NodeList* attributes;         // AttrNode
  NodeList* relationships;      // RelNode
  NodeList* methods;            // MethodNode
  char* comment;
  char* extraText;
  NodeList* createConstraints;  // TextNode
  NodeList* deleteConstraints;  // TextNode
  NodeList* updateConstraints;  // TextNode {attribute name, method names}
};

struct ModuleNode {
  char name[kModelNameSize];
  NodeList* classes;               // ClassNode
  NodeList* forwards;              // TextNode
  NodeList* cacheHeaderPassthru;   // TextNode
  NodeList* cacheCodePassthru;     // TextNode
  NodeList* serverHeaderPassthru;  // TextNode
  NodeList* serverCodePassthru;    // TextNode
};

// Entry points of the plug-ins, as the editor and the driver call them.
extern "C" {
typedef int (*GenerateFunction)(ModuleNode* module);
typedef ModuleNode* (*ParseClsFileFunction)(const char* path);
}
