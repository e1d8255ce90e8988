// Output names and class selection.
#include "output_names.h"

#include <algorithm>

#include "modifier_vocabulary.h"
#include "text_case.h"

namespace schemout {

namespace {

// With no '_' in text, find returns npos, so substr keeps the whole text.
std::string cutAtUnderscore(const std::string& text) { return text.substr(0, text.find('_')); }

}  // namespace

OutputNames outputNamesFor(const std::string& moduleName) {
  OutputNames n;
  n.modulePrefix = moduleName + "_";
  std::string headerBase = n.modulePrefix;
  // Trace: module "adcp_int_core" gives the prefix "adcp_int_core_". Nine characters ("adcp_int_")
  // are erased, leaving "core_", so headerStem is "core" while bodyStem stays "adcp". The test is
  // case-sensitive.
  if (headerBase.compare(0, 8, "adcp_int") == 0) headerBase.erase(0, std::min<size_t>(9, headerBase.size()));
  n.headerStem = cutAtUnderscore(headerBase);
  n.bodyStem = cutAtUnderscore(n.modulePrefix);
  n.headerFile = toLowerAscii(n.headerStem) + ".hpp";
  n.bodyFile = toLowerAscii(n.bodyStem) + ".cpp";
  n.markingFile = toLowerAscii(n.headerStem) + ".lcp";
  n.includeListFile = toUpperAscii(n.bodyStem) + ".INC";
  return n;
}

bool isDeclaredInHeader(const ClassRecord& cls, const OutputNames& names) {
  // "adcp" is looked up ignoring case, but "dllname" is looked up exactly and needs a value.
  if (hasModifierIgnoringCase(cls.modifiers, modifier::kAdcp)) return false;
  const std::string* dll = modifierValue(cls.modifiers, modifier::kDllname);
  if (!dll) return false;
  if (equalsIgnoringCase(*dll, "zalcore") && !equalsIgnoringCase(names.headerStem, "zalcore")) return false;
  // The "QOB" prefix test is case-sensitive.
  return cls.name.compare(0, 3, "QOB") != 0;
}

bool isDefinedInBody(const ClassRecord& cls, const OutputNames& names) {
  if (!isDeclaredInHeader(cls, names)) return false;
  const std::string* dll = modifierValue(cls.modifiers, modifier::kDllname);
  // dll cannot be null here, because isDeclaredInHeader returned true only after finding a dllname
  // value.
  return names.bodyStem.empty() || equalsIgnoringCase(*dll, names.bodyStem);
}

}  // namespace schemout
