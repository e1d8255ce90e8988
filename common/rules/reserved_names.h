// The names that the generated code and the headers it is compiled with
// declare, use or form, which no class, member or parameter of a model may
// take. The macros and the names the headers declare are read from the
// headers when the project is built (collector/); the names the generators
// form or give their own parameters are listed here, and a test that
// generates code for a probe model fails when they drift.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "name_rules.h"

// Each check below asks for the names of one road's code (its headers,
// macros and functions), or of either road's when it is given none.

// Why a class may not take the name, as it follows "the name"; empty when it
// may: a macro, a name the headers declare, a member of the classes that the
// generated cache classes derive from (read from the headers) that the name
// or its implementation class's "_" form would hide, a parameter of the
// functions the generators write into every class, or a name the generators
// form from another class. otherClasses: the names of the other classes of
// its module. On the cache road no class name begins with "_": its
// implementation class would begin with "__".
std::string reservedClassNameProblem(std::string_view name, const std::vector<std::string_view>& otherClasses,
                                     std::optional<CodeRoad> road = std::nullopt);

// The names that the generated code forms from the names of a module's
// classes, each with the first class (in the order given) that forms it:
// built once per module, so that each class's name is looked up in it. A
// name is taken apart by each form rather than every form written out for
// every class.
class ClassFormedNames {
public:
  explicit ClassFormedNames(const std::vector<std::string_view>& classes);
  // The first class whose name the code forms into name; empty when none.
  std::string_view formingClass(std::string_view name) const;

private:
  std::vector<std::string> classes_;                      // the non-empty names, in the order given
  std::unordered_map<std::string_view, size_t> position_;  // each name's first place in classes_
};

// reservedClassNameProblem against the names formed from every class of the
// module (a class never forms its own name, so it may be among them).
std::string reservedClassNameProblem(std::string_view name, const ClassFormedNames& formedNames,
                                     std::optional<CodeRoad> road = std::nullopt);

// Why a member (attribute, relationship or method) may not take the name:
// a macro, a name the headers declare, or a parameter of the functions the
// server generator writes into every class ("pSize", "seg", ...), which
// would hide the member in their bodies. The cache code reaches its members
// through "this->", so that its parameters hide none.
std::string reservedMemberNameProblem(std::string_view name, std::optional<CodeRoad> road = std::nullopt);

// Why a member (attribute, relationship or method) of the class className
// may not take the name beside the classes of its module (moduleClasses):
// the generated code names the module's classes inside each class, where a
// member of a class's name would hide that class. The name of its own class
// is its constructor's, which the member checks judge. Empty when the name
// is no other class's of the module.
std::string memberNamedLikeClassProblem(std::string_view name, std::string_view className,
                                        const std::vector<std::string_view>& moduleClasses);
// The same against the names of the module's classes as a set, built once per
// module (the names stay the caller's).
class ClassNameSet {
public:
  void insert(std::string_view name) { names_.insert(name); }
  bool contains(std::string_view name) const { return names_.count(name) > 0; }

private:
  std::unordered_set<std::string_view> names_;
};
std::string memberNamedLikeClassProblem(std::string_view name, std::string_view className,
                                        const ClassNameSet& moduleClasses);

// Why a parameter of a method may not take the name: a macro of the headers.
std::string reservedParameterNameProblem(std::string_view name, std::optional<CodeRoad> road = std::nullopt);

// Why a parameter may not take the name beside the types of the parameters
// after it in its list (laterTypes, as written): from its declaration on,
// the name hides a type of that name ("long Memo, Memo* other"). "string"
// and "boolean" are words the generators turn into C++ types of their own.
// Empty when no later type holds the name as a word.
std::string parameterHidesTypeProblem(std::string_view name, const std::vector<std::string_view>& laterTypes);

// Why a member of the class className may not take the name beside a member
// named other: the generators form a name of their own from one of the two
// that is the other (an accessor "_get_x" of "x", ...). Empty when none is.
std::string formedMemberNameProblem(std::string_view name, std::string_view other, std::string_view className);

// Every name that formedMemberNameProblem may find against name in the class
// className: the names the generated code forms from it, and those from
// which it forms it. A member named otherwise never clashes with it so.
std::vector<std::string> namesFormedAround(std::string_view name, std::string_view className);

// Why an attribute or a relationship of the class className may not take
// the name on the road: a name the generated code forms from it (its
// accessor "_get_OID" of "OID", ...) is a member that the kernel's classes
// declare. Empty when none is.
std::string formedKernelMemberNameProblem(std::string_view name, std::string_view className,
                                          std::optional<CodeRoad> road = std::nullopt);

// True when the headers of the road's code define the class whole, with its
// body: read from the headers.
bool headersDefineClass(std::string_view name, CodeRoad road);

// True when, of what the cache code includes, only the services' global
// header "qorwglo_.hpp" defines the class whole: a module's own header of
// that name, which stands in for it, leaves the class out. Read from the
// headers.
bool globalHeaderDefinesClass(std::string_view name);

// The parameter in which the setters of both roads' code take the new value.
// A setter's body names its member apart from it, but where it names the
// member alone (the server's indexed members and sequences) the parameter
// hides a member of this name.
inline constexpr std::string_view kSetterValueParameter = "value";

// A member from whose name the code forms another, and what the code names
// so ("accessor", "link function", ...).
struct FormedName {
  std::string member;
  std::string_view what;
};

// The members from whose names the road's code forms the name in the class
// className ("title", an accessor, for "_get_title"), one for each form the
// name fits; empty when it fits none.
std::vector<FormedName> membersFormingName(std::string_view name, std::string_view className, CodeRoad road);
// The version class that the server code forms for a collector from its name
// (or its tool interface) when the model names none: a class of the written
// code like the model's own, whose name no member of the model may take.
std::string formedVersionClassName(std::string_view collector);

// The lists of a road, for the tests that hold them to the code.
struct ReservedNameLists {
  std::vector<std::string_view> macros;             // read from the headers
  std::vector<std::string_view> declarations;       // read from the headers
  std::vector<std::string_view> definedClasses;     // read from the headers
  std::vector<std::string_view> parameters;         // the generators' own
  std::vector<std::string_view> classParameters;    // the generators' own that hide a class only
  std::vector<std::string_view> memberForms;        // the road's: "%s" the member's name, "%c" its class's
  std::vector<std::string_view> classForms;         // the road's: "%s" the class's name
};
ReservedNameLists reservedNameLists(CodeRoad road);
