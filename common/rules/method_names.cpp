// Method names in code, from the method's marks.
#include "method_names.h"

std::string methodCodeName(std::string_view name, uint32_t mask) {
  if (!(mask & (MM_TRIMNAME | MM_OVERLOAD)) || name.size() < 2) return {};
  return std::string(name.substr(0, name.size() - 1));
}

std::string methodCodeNameProblem(std::string_view name, uint32_t mask) {
  if (!(mask & (MM_TRIMNAME | MM_OVERLOAD)) || name.size() != 1) return {};
  return "has a single character, and an overloaded or trimmed method is declared in code without its name's last "
         "character, which would leave it no name";
}

bool isConstructorMethod(std::string_view name, std::string_view className, uint32_t mask) {
  return name == className && (mask & MM_CONSTRUCTOR) != 0;
}

std::string methodRoadProblem(std::string_view name, std::string_view className, CodeRoad road) {
  if (road == CodeRoad::Cache && name == className)
    return "is the name of its class, which no method of the cache C++ can take: the cache C++ declares the method "
           "in the class's implementation class, where it would hide the handle class; a constructor belongs to the "
           "server code only";
  return {};
}
