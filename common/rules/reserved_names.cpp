// The names that generated code keeps for itself.
#include "reserved_names.h"

#include <algorithm>
#include <iterator>

#include "kernel_members.h"

namespace {

// A member of a class that the generated classes derive from, and the class.
struct BaseMember {
  std::string_view member, owner;
};

#include "reserved_names_table.inc"

// The parameters of the functions that the generators write into every
// class, beside which a member of the same name is hidden in their bodies.
// The cache C++: its constructors' "vstr", "id" and "bCreate" (and a link
// class's "src", "tgt", "preceedTgt" and "preceeding"), its handle's "hPtr"
// and "ptr", its change-flag and attribute-table functions' "attrName",
// "setFunc", "pTable" and "clsName", its factory's "strClassName". The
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

// What the generators form from a member's name (%s) in its class (%c).
constexpr std::string_view kMemberForms[] = {
    "%c%s_verify", "_delete_%s", "_delrel_%c_%s", "_getFirst_%s", "_getNext_%s", "_get_%s",
    "_set_%s",     "_setrel_%c_%s", "data_%s",    "old_%s",
};

// What the generators form from a class's name (%s): its implementation
// class, metadata, attribute table and link functions.
constexpr std::string_view kClassForms[] = {
    "_%s", "_%s_attributeTable", "_attr_%s", "_delrel_%s", "_getsrc_%s", "_gettgt_%s", "_meta_%s", "_setrel_%s",
};

template <size_t N>
bool listed(const std::string_view (&list)[N], std::string_view name) {
  return std::binary_search(std::begin(list), std::end(list), name);
}

// On the road, or on either when there is none.
bool isMacro(std::string_view name, std::optional<CodeRoad> road) {
  return (road != CodeRoad::Cache && listed(kServerMacros, name)) ||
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

std::string reservedClassNameProblem(std::string_view name, const std::vector<std::string_view>& otherClasses,
                                     std::optional<CodeRoad> road) {
  if (isMacro(name, road)) return kMacroProblem;
  // The kernel's own model declares its classes, which the headers declare too.
  if (isDeclared(name, road) && !isKernelClassName(name)) return kDeclaredProblem;
  // A class's name hides a member of its bases in its own scope and its
  // derived classes', where the generated code uses it ("p" of the handles).
  if (const BaseMember* member = baseMember(name, road))
    return "is a member of the class " + quoted(member->owner) + kHiddenBaseMember;
  if (const BaseMember* member = baseMember("_" + std::string(name), road))
    return "forms the implementation class " + quoted(member->member) + ", named like a member of the class " +
           quoted(member->owner) + kHiddenBaseMember;
  if (isClassParameter(name, road))
    return "is the name of a parameter of the functions that the generated code writes into every class, in whose "
           "bodies it would hide the class";
  for (std::string_view other : otherClasses)
    for (std::string_view form : kClassForms)
      if (!other.empty() && formed(form, other, other) == name)
        return "is the name " + quoted(name) + " that the generated code forms from the class " + quoted(other);
  if (name.find("__") != std::string_view::npos || (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z'))
    return "is a name that C++ keeps for its implementation (\"__\" in it, or \"_\" and a capital first)";
  return {};
}

std::string reservedMemberNameProblem(std::string_view name, std::optional<CodeRoad> road) {
  if (isMacro(name, road)) return kMacroProblem;
  if (isDeclared(name, road)) return kDeclaredProblem;
  if (isParameter(name, road))
    return "is the name of a parameter of the functions that the generated code writes into every class, in whose "
           "bodies it would hide the member";
  return {};
}

std::string reservedParameterNameProblem(std::string_view name, std::optional<CodeRoad> road) {
  return isMacro(name, road) ? kMacroProblem : std::string();
}

std::string formedMemberNameProblem(std::string_view name, std::string_view other, std::string_view className) {
  for (std::string_view form : kMemberForms) {
    if (formed(form, other, className) == name)
      return "is the name " + quoted(name) + " that the generated code forms from the member " + quoted(other);
    if (formed(form, name, className) == other)
      return "forms the name " + quoted(other) + " in the generated code, which the member " + quoted(other) +
             " has already";
  }
  return {};
}

std::string formedKernelMemberNameProblem(std::string_view name, std::string_view className,
                                          std::optional<CodeRoad> road) {
  for (std::string_view form : kMemberForms) {
    const std::string made = formed(form, name, className);
    if (const KernelMember* kernel = findKernelMember(made, road))
      return "forms the name " + quoted(made) + " in the generated code, which the kernel's class " +
             quoted(kernel->owner) + " declares";
  }
  return {};
}

ReservedNameLists reservedNameLists(CodeRoad road) {
  const bool cache = road == CodeRoad::Cache;
  auto all = [](const auto& list) { return std::vector<std::string_view>(std::begin(list), std::end(list)); };
  return {cache ? all(kCacheMacros) : all(kServerMacros),
          cache ? all(kCacheDeclarations) : all(kServerDeclarations),
          cache ? all(kCacheParameters) : all(kServerParameters),
          cache ? all(kCacheClassParameters) : all(kServerClassParameters),
          all(kMemberForms),
          all(kClassForms)};
}
