// Method names in code, from the method's marks.
#include "method_names.h"

#include "cpp_identifier.h"
#include "reserved_names.h"

// Drops exactly one byte, not one UTF-8 character; an empty name stays empty, and "ab" becomes
// "a".
std::string withoutLastCharacter(std::string_view name) {
  if (!name.empty()) name.remove_suffix(1);
  return std::string(name);
}

// True only for a one-byte name under either mark; an empty name gives false.
bool methodCodeNameIsEmpty(std::string_view name, uint32_t mask) {
  return (mask & (MM_TRIMNAME | MM_OVERLOAD)) && name.size() == 1;
}

// An empty result covers both an unmarked method and a name shorter than two bytes;
// methodCodeNameIsEmpty tells the single-character case apart. For example, "getX" under
// MM_OVERLOAD gives "get".
std::string methodCodeName(std::string_view name, uint32_t mask) {
  if (!(mask & (MM_TRIMNAME | MM_OVERLOAD)) || name.size() < 2) return {};
  return withoutLastCharacter(name);
}

// Checks run in this order, and the first that fails gives the answer. For example, a trimmed
// "newX" leaves "new" and is reported as a keyword. An empty name leaves an empty code name and
// gets no report.
std::string methodCodeNameProblem(std::string_view name, uint32_t mask) {
  if (!(mask & (MM_TRIMNAME | MM_OVERLOAD))) return {};
  if (methodCodeNameIsEmpty(name, mask))
    return "has a single character, and an overloaded or trimmed method is declared in code without its name's last "
           "character, which would leave it no name";
  const std::string code = methodCodeName(name, mask);
  if (code.empty()) return {};
  // The code drops the last byte: a character of several bytes would be left broken.
  if (static_cast<unsigned char>(name.back()) >= 0x80)
    return "ends in a character beyond ASCII, and an overloaded or trimmed method is declared in code without its "
           "name's last byte, which would leave a broken character; end the name in a letter, a digit or \"_\"";
  const std::string as = "is declared in code without its last character, as \"" + code + "\", ";
  if (isCppKeyword(code)) return as + "which is a C++ keyword";
  if (!isCppIdentifier(code)) return as + "which is not a C++ identifier";
  if (std::string why = reservedMemberNameProblem(code); !why.empty()) return as + "and that name " + why;
  return {};
}

namespace {

// A template so that the vector overload and the ClassNameSet overload share one body with
// memberNamedLikeClassProblem.
template <typename ClassNames>
std::string codeNameClassProblem(std::string_view codeName, std::string_view className, const ClassNames& moduleClasses) {
  if (codeName.empty()) return {};
  std::string why = memberNamedLikeClassProblem(codeName, className, moduleClasses);
  // The prefix is added only when there is a reason; an empty codeName, from an unmarked method,
  // is never reported.
  return why.empty() ? why : "is declared in code without its last character, as \"" + std::string(codeName) + "\", and that name " + why;
}

}  // namespace

std::string methodCodeNameClassProblem(std::string_view codeName, std::string_view className,
                                       const std::vector<std::string_view>& moduleClasses) {
  return codeNameClassProblem(codeName, className, moduleClasses);
}

std::string methodCodeNameClassProblem(std::string_view codeName, std::string_view className,
                                       const ClassNameSet& moduleClasses) {
  return codeNameClassProblem(codeName, className, moduleClasses);
}

// Both conditions are needed: a method named like its class but without MM_CONSTRUCTOR is not the
// constructor.
bool isConstructorMethod(std::string_view name, std::string_view className, uint32_t mask) {
  return name == className && (mask & MM_CONSTRUCTOR) != 0;
}
