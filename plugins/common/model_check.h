// What a model must hold so that every generator can carry it: names that are
// C++ identifiers within the lengths the model holds; members whose names
// differ from the other members of their class, of its ancestors and of the
// repository kernel's base classes, and from the names of the module's other
// classes; relationships that name their return class, inverse and
// relationship class; relationship classes with both ends.
// The generators refuse a model that breaks a rule (modelProblem); the editor
// asks the same rules of one field of one dialog before it accepts it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange_model.h"
#include "kernel_members.h"
#include "method_names.h"
#include "name_rules.h"

// A name that a class has already for one of its members, or inherits.
struct TakenMemberName {
  std::string name;
  MemberKind kind;
  std::string owner;    // the class that declares it
  bool kernel = false;  // declared by the repository kernel's class `owner`, not by the model
  // Of a method whose code drops the name's last character (see
  // methodCodeName), that shorter name; else empty.
  std::string codeName = {};
};

// The rules of the two checks below, as a sentence for messages.
extern const char* const kModelNameRule;
extern const char* const kMemberNameRule;

// Empty when the text may be a name in the model: a C++ identifier of at most
// kModelNameMax bytes. Else what is wrong, e.g. "is not a C++ identifier".
std::string modelNameProblem(std::string_view name);

// The rule of the check below, as a sentence for messages.
extern const char* const kModuleNameRule;

// Empty when the text may name a module (a subsystem): every generator can
// make its file names, header guard and class-file header of it. Else what is
// wrong, e.g. "is a keyword of the class-file format".
std::string generatedModuleNameProblem(std::string_view name);

// The members that the kernel gives every class, and those of each kernel
// class among ancestorNames (the names of a class's ancestors, nearest first,
// as far as they are known).
std::vector<TakenMemberName> kernelMembers(const std::vector<std::string>& ancestorNames);

// Empty when a member of the kind may take the name in the class named
// className beside the taken ones; else what is wrong, naming the member that
// has the name, e.g. `is the name of the attribute "name" of class "Customer"
// already`. No member is named like its class but the constructor (a method
// marked MM_CONSTRUCTOR: constructs). A method may take the name of an
// inherited method of the model (one whose owner is not className), which it
// redefines or hides, marked Override (overrides) or not; never that of a
// kernel's member. Methods may share their
// code names with each other, being overloads, but not with an attribute or a
// relationship: codeName is that of the method being named, if it has one.
// Nor may a member take a name that the generated code or the headers it
// includes declare or use (reservedMemberNameProblem).
std::string memberNameProblem(std::string_view name, MemberKind kind, bool overrides, std::string_view className,
                              const std::vector<TakenMemberName>& taken, std::string_view codeName = {},
                              bool constructs = false);

// Empty when the inverse is the name of one of the relationships of the return
// class (relationshipNames); else why not, e.g.
// `the inverse name "owner" names no relationship of class "Order"`.
std::string inverseNameProblem(std::string_view inverse, std::string_view returnClass,
                               const std::vector<std::string>& relationshipNames);

// Empty when every generator can carry the module; else the first problem,
// naming the class, the member and the rule, e.g.
// `class "Order", relationship "customer": the inverse name is missing`.
std::string modelProblem(const ModuleNode& module);

// The first problem of a module and the record at fault: the ClassNode,
// AttrNode, RelNode, MethodNode or MethodParamNode of the module that holds
// it (null when the text is empty).
struct ModelProblem {
  std::string text;
  const void* record = nullptr;
};

// modelProblem, and what the road asks beyond it (see name_rules.h): the
// server road's ASCII names and type column.
ModelProblem findModelProblem(const ModuleNode& module, CodeRoad road);
ModelProblem findModelProblem(const ModuleNode& module);
std::string modelProblem(const ModuleNode& module, CodeRoad road);

// Empty when every class that a relationship leads to is one the code can
// name: a class of the module, one a forward record declares, or a kernel
// class; else the first relationship that leads elsewhere.
std::string undeclaredClassProblem(const ModuleNode& module);
ModelProblem findUndeclaredClassProblem(const ModuleNode& module);
