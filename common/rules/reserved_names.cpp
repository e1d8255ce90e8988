// The names that generated code keeps for itself.
#include "reserved_names.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "cpp_identifier.h"
#include "implementation_names.h"
#include "kernel_members.h"

namespace {

// A member of a class that the generated classes derive from, and the class.
struct BaseMember {
  std::string_view member, owner;
};

#include "reserved_names_table.inc"

// The parameters of the functions that the generators write into every
// class, beside which a member of the same name is hidden in their bodies
// (the server's) or a class of the same name (both roads': the cache code
// reaches its members through "this->"). The cache C++: its constructors'
// "vstr", "id" and "bCreate" (and a link class's "src", "tgt", "preceedTgt"
// and "preceeding"), its handle's "hPtr" and "ptr", its change-flag and
// attribute-table functions' "attrName", "setFunc", "pTable" and "clsName",
// its factory's "strClassName". The
// server C++: "pSize", "relAttributeName", "seg" and "updatedAttribute". (A
// setter's own parameter is the setter's to keep apart from its member; the
// ends of the free link functions hide none.)
constexpr std::string_view kCacheParameters[] = {
    "attrName", "bCreate", "clsName", "hPtr", "id", "pTable", "preceedTgt", "preceeding", "ptr", "setFunc",
    "src", "strClassName", "tgt", "vstr",
};
constexpr std::string_view kServerParameters[] = {"pSize", "relAttributeName", "seg", "updatedAttribute"};
// The parameters of those functions that hide no member (a setter's own
// "value", the server's access by name, which reaches its members through
// "this->") but hide a class named like them wherever the body names the
// class: "set (const char *name, void *value)" casts "(Cls *)value".
constexpr std::string_view kCacheClassParameters[] = {"value"};
constexpr std::string_view kServerClassParameters[] = {"name", "value"};
// What the server code writes into or beside every class besides the names
// it forms: the members its header declares, the parameters and locals of
// its functions, the kernel's flags of its member tables (members of the
// kernel's ADObject), the functions of the headers it calls there: a class
// of such a name would clash with it.
constexpr std::string_view kServerCodeNames[] = {
    "ATTRIB", "BULKCHNG", "CARD_11", "CARD_1N", "CARD_MN", "CARD_N1", "CONT", "DUPS",
    "EMBSET", "INDEXABLE", "MAND", "NODATA", "NODELETE", "NOINHERIT", "NONECHNG", "ORDER",
    "PRIM", "READONLY", "REFERENCE", "REL", "RELMINMAX", "RELOBJ", "RUNTIME", "RVINTERNAL",
    "SEQUENCE", "STAR", "STDTYPE", "VERSIONED", "_create", "_get_OID", "_segmentOf", "adBackptr",
    "assign", "cleanup", "createdObject", "currentContext", "deleteLinks", "deleteString", "dummy", "findController",
    "get", "getCollector", "getRelAttributeData", "get_os_typespec", "isA", "isDestructed", "isFrozen", "link",
    "materialize", "ptrStorage", "removeFromPlasma", "segmentOf", "set", "setDestructed", "source", "strcmp",
    "target",
};
// The locals of the functions the cache code writes into its classes and
// link classes, and the member-pointer types its attribute tables cast to:
// a class of such a name would be hidden where the code names the class.
constexpr std::string_view kCacheCodeLocals[] = {
    "PGET", "PSET", "moveSourceAfter", "moveTargetAfter", "objFactory", "oldRef", "pCol", "pModelObj",
    "pObj", "pRel", "pRelHandle", "pTest", "placeHolder", "srcVersion",
};

// A name that a road's code forms from a model's name, the roads whose code
// forms it, and what the code names so.
struct NameForm {
  std::string_view form;
  bool cache, server;
  std::string_view what;
};
constexpr bool kCacheForm = true, kNotCacheForm = false, kServerForm = true, kNotServerForm = false;

// What the generators form from a member's name (%s) in its class (%c): its
// accessors, the cache's relationship walkers and change-log fields, the
// server's link and constraint functions.
constexpr NameForm kMemberForms[] = {
    {"%c%s_verify", kNotCacheForm, kServerForm, "update constraint"},
    {"_delete_%s", kNotCacheForm, kServerForm, "accessor"},
    {"_delrel_%c_%s", kNotCacheForm, kServerForm, "link function"},
    {"_getFirst_%s", kCacheForm, kNotServerForm, "walker"},
    {"_getNext_%s", kCacheForm, kNotServerForm, "walker"},
    {"_get_%s", kCacheForm, kServerForm, "accessor"},
    {"_set_%s", kCacheForm, kServerForm, "accessor"},
    {"_setrel_%c_%s", kNotCacheForm, kServerForm, "link function"},
    {"data_%s", kCacheForm, kNotServerForm, "change-log field"},
    {"old_%s", kCacheForm, kNotServerForm, "change-log field"},
};

// What the generators form from a class's name (%s): the cache's
// implementation class and attribute table, the server's metadata and link
// functions.
constexpr NameForm kClassForms[] = {
    {"_%s", kCacheForm, kNotServerForm, "implementation class"},
    {"_%s_attributeTable", kCacheForm, kNotServerForm, "attribute table"},
    {"_attr_%s", kNotCacheForm, kServerForm, "member table"},
    {"_delrel_%s", kNotCacheForm, kServerForm, "link function"},
    {"_getsrc_%s", kNotCacheForm, kServerForm, "link function"},
    {"_gettgt_%s", kNotCacheForm, kServerForm, "link function"},
    {"_meta_%s", kNotCacheForm, kServerForm, "metadata"},
    {"_setrel_%s", kNotCacheForm, kServerForm, "link function"},
};
// ClassFormedNames takes a name apart by the form's one "%s".
constexpr bool holdsTheClassOnce(const NameForm& form) {
  const size_t hole = form.form.find("%s");
  return hole != std::string_view::npos && form.form.find("%s", hole + 2) == std::string_view::npos &&
         form.form.find("%c") == std::string_view::npos;
}
static_assert(std::all_of(std::begin(kClassForms), std::end(kClassForms), holdsTheClassOnce));

bool onRoad(const NameForm& form, CodeRoad road) { return road == CodeRoad::Cache ? form.cache : form.server; }

// The change-log fields are locals of a setter, which reaches its member
// through "this->": a member of such a name is only hidden where the code
// means the local.
bool isLocalForm(const NameForm& form) { return form.what == "change-log field"; }

// What the server code forms from a collector's name: its version class.
constexpr std::string_view kVersionClassForm = "%s_version";

template <size_t N>
bool listed(const std::string_view (&list)[N], std::string_view name) {
  return std::binary_search(std::begin(list), std::end(list), name);
}

// On the road, or on either when there is none.
// The macros the preprocessor knows of itself, which no listing of the
// headers' macros shows.
constexpr std::string_view kBuiltinMacros[] = {
    "_Pragma",          "__BASE_FILE__", "__COUNTER__", "__DATE__",    "__FILE_NAME__", "__FILE__",
    "__INCLUDE_LEVEL__", "__LINE__",     "__TIMESTAMP__", "__TIME__",  "__VA_ARGS__",   "__VA_OPT__",
    "__has_builtin",    "__has_cpp_attribute", "__has_include", "__has_include_next", "defined",
};

bool isMacro(std::string_view name, std::optional<CodeRoad> road) {
  return std::find(std::begin(kBuiltinMacros), std::end(kBuiltinMacros), name) != std::end(kBuiltinMacros) ||
         (road != CodeRoad::Cache && listed(kServerMacros, name)) ||
         (road != CodeRoad::Server && listed(kCacheMacros, name));
}
bool isDeclared(std::string_view name, std::optional<CodeRoad> road) {
  return (road != CodeRoad::Cache && listed(kServerDeclarations, name)) ||
         (road != CodeRoad::Server && listed(kCacheDeclarations, name));
}
bool isParameter(std::string_view name, std::optional<CodeRoad> road) {
  return (road != CodeRoad::Cache && listed(kServerParameters, name)) ||
         (road != CodeRoad::Server && listed(kCacheParameters, name));
}
bool isClassParameter(std::string_view name, std::optional<CodeRoad> road) {
  return isParameter(name, road) || (road != CodeRoad::Cache && listed(kServerClassParameters, name)) ||
         (road != CodeRoad::Server && listed(kCacheClassParameters, name));
}

// The class of the cache headers, derived from by every generated class,
// that has a member of the name; null when none has or the road is not the cache's.
const BaseMember* baseMember(std::string_view name, std::optional<CodeRoad> road) {
  if (road == CodeRoad::Server) return nullptr;
  auto found = std::lower_bound(std::begin(kCacheBaseMembers), std::end(kCacheBaseMembers), name,
                                [](const BaseMember& entry, std::string_view key) { return entry.member < key; });
  return found != std::end(kCacheBaseMembers) && found->member == name ? found : nullptr;
}

// The form with its "%s" and "%c" replaced.
std::string formed(std::string_view form, std::string_view name, std::string_view className) {
  std::string out;
  for (size_t at = 0; at < form.size(); ++at) {
    if (form[at] == '%' && at + 1 < form.size() && (form[at + 1] == 's' || form[at + 1] == 'c')) {
      out += form[at + 1] == 's' ? name : className;
      ++at;
    } else {
      out += form[at];
    }
  }
  return out;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

const char* const kMacroProblem = "is a macro that the headers of the generated code define";
const char* const kDeclaredProblem = "is declared by the headers that the generated code includes";
const char* const kHiddenBaseMember = ", which the generated classes derive from, and the name of the class would "
                                      "hide it from the code generated into it";

}  // namespace

namespace {

// The problem of the name before and after the names formed from other classes.
std::string reservedClassNameProblem(std::string_view name, std::optional<CodeRoad> road,
                                     const std::function<std::string_view(std::string_view)>& formingClass) {
  if (isMacro(name, road)) return kMacroProblem;
  // The kernel's own model declares its classes, which the headers declare too.
  if (isDeclared(name, road) && !isKernelClassName(name)) return kDeclaredProblem;
  // The class is declared at file scope beside what the libraries declare there.
  if (road != CodeRoad::Server && listed(kCacheFileScopeNames, name) && !isKernelClassName(name))
    return "is declared at file scope by the headers that the generated code includes (the C and C++ libraries' "
           "among them), where the class would clash with it";
  // A class's name hides a member of its bases in its own scope and its
  // derived classes', where the generated code uses it ("p" of the handles).
  if (const BaseMember* member = baseMember(name, road))
    return "is a member of the class " + quoted(member->owner) + kHiddenBaseMember;
  if (const BaseMember* member = baseMember("_" + std::string(name), road))
    return "forms the implementation class " + quoted(member->member) + ", named like a member of the class " +
           quoted(member->owner) + kHiddenBaseMember;
  if (road != CodeRoad::Cache && listed(kServerCodeNames, name) && !isKernelClassName(name))
    return "is a name that the server code writes into or beside every class (a member, a parameter or local of "
           "its functions, a flag of its member tables), where the class would clash with it";
  if (road != CodeRoad::Server && listed(kCacheCodeLocals, name))
    return "is the name of a local or a type of the functions that the generated code writes into the classes, in "
           "whose bodies it would hide the class";
  if (isClassParameter(name, road))
    return "is the name of a parameter of the functions that the generated code writes into every class, in whose "
           "bodies it would hide the class";
  if (std::string_view other = formingClass(name); !other.empty())
    return "is the name " + quoted(name) + " that the generated code forms from the class " + quoted(other);
  if (isImplementationName(name))
    return "is a name that C++ keeps for its implementation (\"__\" in it, or \"_\" and a capital first)";
  // The cache code's implementation class is "_" and the class's name.
  if (road != CodeRoad::Server && name.starts_with("_"))
    return "begins with \"_\", which the code puts before a class's name for its implementation class; begin it "
           "with a letter";
  return {};
}

}  // namespace

ClassFormedNames::ClassFormedNames(const std::vector<std::string_view>& classes) {
  for (std::string_view other : classes)
    if (!other.empty()) classes_.emplace_back(other);
  position_.reserve(classes_.size());
  for (size_t at = 0; at < classes_.size(); ++at) position_.emplace(classes_[at], at);
}

std::string_view ClassFormedNames::formingClass(std::string_view name) const {
  // Each class form holds the class's name once: what stands between the
  // form's text before and after it is the only class that can form name.
  size_t first = classes_.size();
  for (const NameForm& form : kClassForms) {
    const size_t hole = form.form.find("%s");
    const std::string_view before = form.form.substr(0, hole), after = form.form.substr(hole + 2);
    if (name.size() <= before.size() + after.size() || !name.starts_with(before) || !name.ends_with(after)) continue;
    auto found = position_.find(name.substr(before.size(), name.size() - before.size() - after.size()));
    if (found != position_.end()) first = std::min(first, found->second);
  }
  return first == classes_.size() ? std::string_view() : std::string_view(classes_[first]);
}

std::string reservedClassNameProblem(std::string_view name, const std::vector<std::string_view>& otherClasses,
                                     std::optional<CodeRoad> road) {
  return reservedClassNameProblem(name, road, [&](std::string_view formedName) -> std::string_view {
    for (std::string_view other : otherClasses)
      for (const NameForm& form : kClassForms)
        if (!other.empty() && formed(form.form, other, other) == formedName) return other;
    return {};
  });
}

std::string reservedClassNameProblem(std::string_view name, const ClassFormedNames& formedNames,
                                     std::optional<CodeRoad> road) {
  return reservedClassNameProblem(name, road, [&](std::string_view formedName) { return formedNames.formingClass(formedName); });
}

std::string reservedMemberNameProblem(std::string_view name, std::optional<CodeRoad> road) {
  if (isMacro(name, road)) return kMacroProblem;
  if (isDeclared(name, road)) return kDeclaredProblem;
  // Every cache class derives from the kernel's implementation class, whose
  // name and members the code it is written into calls without "this->".
  if (road != CodeRoad::Server) {
    if (name == "_ADObject")
      return "is the implementation class that every generated class derives from, which the member would hide in "
             "the code generated into it";
    // The kernel's members of every class are refused as members of its own, by name.
    if (const BaseMember* member = baseMember(name, CodeRoad::Cache);
        member && member->owner == "_ADObject" && !findKernelMember(name, CodeRoad::Cache))
      return "is a member of the class " + quoted(member->owner) +
             ", which every generated class derives from, and the member would hide it from the code generated "
             "into it";
  }
  // The server's functions name the transaction's context so, in every class.
  if (road != CodeRoad::Cache && name == "currentContext")
    return "is the name of the transaction context that the server code names in the functions of every class, "
           "where the member would hide it";
  // The cache code reaches its members through "this->" wherever a parameter could hide them.
  if (road != CodeRoad::Cache && listed(kServerParameters, name))
    return "is the name of a parameter of the functions that the generated code writes into every class, in whose "
           "bodies it would hide the member";
  return {};
}

std::string memberNamedLikeClassProblem(std::string_view name, std::string_view className,
                                        const std::vector<std::string_view>& moduleClasses) {
  if (name == className) return {};
  for (std::string_view other : moduleClasses)
    if (other == name)
      return "is the name of the class " + quoted(other) +
             " of its module, which the member would hide in the code of the class that holds it";
  return {};
}

std::string memberNamedLikeClassProblem(std::string_view name, std::string_view className,
                                        const ClassNameSet& moduleClasses) {
  if (name == className || !moduleClasses.contains(name)) return {};
  return memberNamedLikeClassProblem(name, className, std::vector<std::string_view>{name});
}

bool headersDefineClass(std::string_view name, CodeRoad road) {
  return road == CodeRoad::Cache ? listed(kCacheDefinedClasses, name) : listed(kServerDefinedClasses, name);
}

bool globalHeaderDefinesClass(std::string_view name) { return listed(kCacheGlobalHeaderClasses, name); }

std::string reservedParameterNameProblem(std::string_view name, std::optional<CodeRoad> road) {
  return isMacro(name, road) ? kMacroProblem : std::string();
}

std::string parameterHidesTypeProblem(std::string_view name, const std::vector<std::string_view>& laterTypes) {
  if (name.empty() || name == "string" || name == "boolean") return {};
  for (std::string_view type : laterTypes)
    for (std::string_view word : codeWordsOf(type))
      if (word == name)
        return "is a word of the type " + quoted(type) + " of a parameter after it, where the name would hide that type";
  return {};
}

std::string formedMemberNameProblem(std::string_view name, std::string_view other, std::string_view className) {
  for (const NameForm& form : kMemberForms) {
    if (isLocalForm(form)) continue;
    if (formed(form.form, other, className) == name)
      return "is the name " + quoted(name) + " that the generated code forms from the member " + quoted(other);
    if (formed(form.form, name, className) == other)
      return "forms the name " + quoted(other) + " in the generated code, which the member " + quoted(other) +
             " has already";
  }
  return {};
}

std::vector<std::string> namesFormedAround(std::string_view name, std::string_view className) {
  std::vector<std::string> names;
  for (const NameForm& form : kMemberForms) {
    names.push_back(formed(form.form, name, className));
    // What stands before and after the member's name in the form, its class put in.
    const size_t at = form.form.find("%s");
    const std::string before = formed(form.form.substr(0, at), {}, className);
    const std::string after = formed(form.form.substr(at + 2), {}, className);
    if (name.size() >= before.size() + after.size() && name.starts_with(before) && name.ends_with(after))
      names.emplace_back(name.substr(before.size(), name.size() - before.size() - after.size()));
  }
  return names;
}

std::string formedKernelMemberNameProblem(std::string_view name, std::string_view className,
                                          std::optional<CodeRoad> road) {
  for (const NameForm& form : kMemberForms) {
    if ((road && !onRoad(form, *road)) || isLocalForm(form)) continue;
    const std::string made = formed(form.form, name, className);
    if (const KernelMember* kernel = findKernelMember(made, road))
      return "forms the name " + quoted(made) + " in the generated code, which the kernel's class " +
             quoted(kernel->owner) + " declares";
  }
  return {};
}

std::vector<FormedName> membersFormingName(std::string_view name, std::string_view className, CodeRoad road) {
  std::vector<FormedName> members;
  for (const NameForm& form : kMemberForms) {
    if (!onRoad(form, road) || isLocalForm(form)) continue;
    // The form with its class put in: what stands before and after the member's name.
    const std::string whole = formed(form.form, "%s", className);
    const size_t at = whole.find("%s");
    const std::string_view before = std::string_view(whole).substr(0, at), after = std::string_view(whole).substr(at + 2);
    if (name.size() > before.size() + after.size() && name.starts_with(before) && name.ends_with(after))
      members.push_back({std::string(name.substr(before.size(), name.size() - before.size() - after.size())),
                         form.what});
  }
  return members;
}
std::string formedVersionClassName(std::string_view collector) { return formed(kVersionClassForm, collector, {}); }

ReservedNameLists reservedNameLists(CodeRoad road) {
  const bool cache = road == CodeRoad::Cache;
  auto all = [](const auto& list) { return std::vector<std::string_view>(std::begin(list), std::end(list)); };
  auto ofRoad = [&](const auto& forms) {
    std::vector<std::string_view> list;
    for (const NameForm& form : forms)
      if (onRoad(form, road)) list.push_back(form.form);
    return list;
  };
  return {cache ? all(kCacheMacros) : all(kServerMacros),
          cache ? all(kCacheDeclarations) : all(kServerDeclarations),
          cache ? all(kCacheDefinedClasses) : all(kServerDefinedClasses),
          cache ? all(kCacheParameters) : all(kServerParameters),
          cache ? all(kCacheClassParameters) : all(kServerClassParameters),
          ofRoad(kMemberForms),
          ofRoad(kClassForms)};
}
