// The names and types of a model that the generators write into code, and the
// check that none of them holds a control character: a line break in a class
// name or a type would put a line of its own into a generated file.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "exchange_model.h"
#include "name_rules.h"

// How the generated code uses a field.
enum class CodeNameKind {
  Name,          // declared or called by it: a class, attribute, relationship, end or method name
  OptionalName,  // the same where it may be empty: a parent class, a parameter, a class's end function
  Type,          // written as it stands: a type, a DLL name, an end attribute, an inverse or link class
};

// One such field and where it sits, e.g. place `class "Memo", attribute "title"`
// and field "type".
struct CodeName {
  std::string place;
  const char* field;
  std::string_view value;
  CodeNameKind kind;
  // The record that holds the field: a ClassNode, AttrNode, RelNode,
  // MethodNode or MethodParamNode of the model.
  const void* record = nullptr;

  // `<place>: the name <problem>`, or `<place>: the <field> "<value>" <problem>`.
  std::string describe(std::string_view problem) const;
};

// Runs check over every field of the model that a generator writes into code,
// class after class in model order, and returns the first non-empty text it
// gives; empty when it gave none.
std::string findCodeNameProblem(const ModuleNode& module, const std::function<std::string(const CodeName&)>& check);

// Empty when the field holds no control character (a byte below 0x20, or
// DEL); else the message for it.
std::string controlCharacterProblem(const CodeName& name);

// Empty when no name or type that a generator writes into code holds a control
// character; else a message naming the class, the member and the text.
std::string controlCharacterProblem(const ModuleNode& module);

// Empty when the field holds no control character and, where the code declares
// or calls it by that name, is a C++ identifier (an empty optional name is
// none); else the message for it.
std::string codeNameProblem(const CodeName& name);

// The same on a road: the server road's names are ASCII and its types fit its
// type column (name_rules.h).
std::string codeNameProblem(const CodeName& name, CodeRoad road);

// codeNameProblem over every name and type of the model, naming the class, the
// member and the text of the first it refuses.
std::string codeNameProblem(const ModuleNode& module);

// codeNameProblem on the road over every name and type of the model; record,
// if given, receives the record that holds the field it refuses.
std::string codeNameProblem(const ModuleNode& module, CodeRoad road, const void** record = nullptr);

// A name for a message: control characters and bytes above 0x7E as \xHH.
std::string printableName(std::string_view name);
