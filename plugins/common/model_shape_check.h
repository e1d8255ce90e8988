// What the shape of a model must be for its cache C++ to compile, beyond the
// rules of its names: each class named once and derived from a class the code
// sees; an end function apart from the class's members; attributes of types
// a value can be set in; methods with a return type; relationships whose
// classes the code sees whole. The cache generator refuses a model that
// breaks one (cacheModelShapeProblem); the editor asks the rules of one
// field of a dialog before it accepts it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "exchange_model.h"
#include "model_check.h"

// Empty when a class may take the name beside the code the generators write
// for it; else why not: a class named like a member of the kernel's classes
// hides that member in the generated member functions. (The names the code
// keeps for itself, such as those beginning with "_", are the rule book's:
// reservedClassNameProblem.)
std::string classNameShapeProblem(std::string_view name);

// Empty when an attribute may have the type; else why not, e.g. `is const: ...`.
// A type that is const itself cannot be set, nor left without a value.
std::string attributeTypeProblem(std::string_view type);

// Empty when a method may return the type; else why not. "void" says it returns nothing.
std::string returnTypeProblem(std::string_view type);

// The class a forward entry declares: "class Name;" or the bare name.
std::string forwardedClassName(std::string_view text);

// The module's classes in an order in which the cache code can define them:
// each after the class it derives from and the classes it holds by value
// (an attribute whose type is a class of the module, or a reference to one).
// Classes that depend on themselves that way stay in the module's order;
// cacheModelShapeProblem refuses them.
std::vector<const ClassNode*> classesInDefinitionOrder(const ModuleNode& module);

// Empty when the cache code of the module can compile as far as its shape
// goes; else the first problem, naming the class and the member, e.g.
// `class "Order": the parent class is missing; ...`.
std::string cacheModelShapeProblem(const ModuleNode& module);

// cacheModelShapeProblem and the record at fault: the ClassNode, AttrNode,
// MethodNode or RelNode (a relationship or an end) the problem names.
ModelProblem findCacheModelShapeProblem(const ModuleNode& module);

// The problems of a cache model that name the record at fault, in the order the
// cache generator asks them: the rules of its names (findModelProblem on the
// cache road), a far class that nothing declares, then its shape. forgedrv
// asks them to name the line, and then has the generator skip them.
ModelProblem findCacheRecordProblem(const ModuleNode& module);
