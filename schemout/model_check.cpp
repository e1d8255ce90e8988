// The model checks, one function per fault, run over every class.
#include "model_check.h"

#include <unordered_set>

#include "schemout_error.h"
#include "text_printer.h"

namespace schemout {

namespace {

using Faults = std::vector<ModelFault>;

// A parent chain that comes back to the class never ends for the emitters.
void checkAncestry(const ClassRecord& cls, Faults& faults) {
  if (isOwnAncestor(cls)) faults.push_back({cls.line, msg::ownAncestor});
}

// A link class names both of its ends, each as Class::member: the friend,
// end-reader and clean-up code needs the class and the member of each end.
void checkLinkEnds(const ClassRecord& cls, const OutputNames& names, Faults& faults) {
  if (!isDeclaredInHeader(cls, names)) return;
  const std::string* source = modifierValue(cls.modifiers, "adSource");
  const std::string* target = modifierValue(cls.modifiers, "adTarget");
  if (!source && !target) return;
  if (!source || !target) {
    faults.push_back({cls.line, formatText("Link class %s needs both adSource and adTarget.", cls.name.c_str())});
    return;
  }
  for (const char* end : {"adSource", "adTarget"}) {
    const std::string& value = *modifierValue(cls.modifiers, end);
    size_t colon = value.find(':');
    size_t member = value.find_first_not_of(':', colon);
    if (colon == 0 || colon == std::string::npos || member == std::string::npos)
      faults.push_back({cls.line, formatText("Link class %s: %s must name a class and a member (Class::member).",
                                             cls.name.c_str(), end)});
  }
}

}  // namespace

std::vector<ModelFault> checkModel(const SchemaModel& model, const OutputNames& names) {
  Faults faults;
  std::unordered_set<std::string> definedInBody;
  for (const ClassRecord& cls : model.classes) {
    checkAncestry(cls, faults);
    checkLinkEnds(cls, names, faults);
    // The body would define the class twice: code that cannot compile.
    if (isDefinedInBody(cls, names) && !definedInBody.insert(cls.name).second)
      faults.push_back({cls.line, formatText("Class %s is defined twice.", cls.name.c_str())});
  }
  return faults;
}

}  // namespace schemout
