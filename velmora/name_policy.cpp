// The name rules of subsystems, classes, DLLs and modules.
#include "name_policy.h"

#include "cpp_identifier.h"
#include "model_shape_check.h"
#include "name_rules.h"
#include "reserved_names.h"

namespace velmora {

// True exactly when fileNameProblem returns an empty string, so it accepts the same names that
// rule accepts.
bool isAcceptableName(std::string_view name) { return fileNameProblem(name).empty(); }

bool isCodeName(std::string_view name) { return isCppIdentifier(name); }

std::string classNameProblem(std::string_view name) {
  // The blank test runs first, so a name made only of blanks or control bytes, such as "  ", is
  // reported as "is blank" before any later check can describe it.
  if (!hasVisibleByte(name)) return "is blank";
  // The checks run in a fixed order and the first non-empty reason is returned, so a name that
  // breaks several rules reports only the earliest one.
  if (std::string why = fileNameProblem(name); !why.empty()) return why;
  if (std::string why = identifierProblem(name, CodeRoad::Cache); !why.empty()) return why;
  if (std::string why = reservedClassNameProblem(name, {}); !why.empty()) return why;
  return classNameShapeProblem(name);
}

// For example, "Orders" gives "<>Orders<:>"; the name is copied byte for byte, with no check or
// case change.
std::string partNameOf(std::string_view accessName) { return "<>" + std::string(accessName) + "<:>"; }

std::string lowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) { return lowerCased(a) == lowerCased(b); }

bool hasVisibleByte(std::string_view text) {
  for (char c : text)
    if (isVisibleByte(c)) return true;
  return false;
}

// substr stops at the end of a short name, so "Ab" gives "zacAb"; unlike renamedSubsystemDll, case
// is left alone.
std::string newSubsystemDll(std::string_view accessName) { return "zac" + std::string(accessName.substr(0, 4)); }

std::string renamedSubsystemDll(std::string_view accessName) {
  // "Orders" keeps "Ord" and becomes "ZACORD"; "Ab" is kept whole as "ZACAB"; a name of exactly
  // three bytes keeps nothing, giving "ZAC".
  std::string_view kept = accessName.size() < 3 ? accessName : accessName.substr(0, accessName.size() - 3);
  std::string dll = "ZAC";
  // Only 'a' to 'z' are raised; every other byte is appended unchanged.
  for (char c : kept) dll += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return dll;
}

}  // namespace velmora
