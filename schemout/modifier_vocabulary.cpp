// The dialect's modifier words.
#include "modifier_vocabulary.h"

#include "text_case.h"

namespace schemout {

const std::vector<ModifierWord>& modifierVocabulary() {
  using P = ModifierPlace;
  static const std::vector<ModifierWord> words = {
      // Class modifiers and constraint keywords.
      {P::Class, "dllname"}, {P::Class, "filestem"}, {P::Class, "adcp"}, {P::Class, "adToolInterface"},
      {P::Class, "adClassExtent"}, {P::Class, "adSource"}, {P::Class, "adTarget"}, {P::Class, "abstract"},
      {P::Class, "extentSegment"}, {P::Class, "transient"}, {P::Class, "versionClass"}, {P::Class, "collector"},
      {P::Class, "versionParent"}, {P::Class, "adCreateConstraint"}, {P::Class, "adUpdateConstraint"},
      {P::Class, "adDeleteConstraint"}, {P::Class, "adConstraintPrototype"},
      // Attribute modifiers: the member descriptor's decoding table, then
      // the words the header and the accessors read.
      {P::Attribute, "runtime"}, {P::Attribute, "card"}, {P::Attribute, "adMin"}, {P::Attribute, "adMax"},
      {P::Attribute, "controlling"}, {P::Attribute, "adControlling"}, {P::Attribute, "mandatory"},
      {P::Attribute, "primary"}, {P::Attribute, "adPrimary"}, {P::Attribute, "relObj"}, {P::Attribute, "adLink"},
      {P::Attribute, "ordered"}, {P::Attribute, "adOrdered"}, {P::Attribute, "adTarget"}, {P::Attribute, "adSource"},
      {P::Attribute, "adRel"}, {P::Attribute, modifier::kIndex}, {P::Attribute, modifier::kAdIndex},
      {P::Attribute, modifier::kIndexPath}, {P::Attribute, modifier::kAdIndexPath},
      {P::Attribute, modifier::kIndexable}, {P::Attribute, modifier::kAdIndexable},
      {P::Attribute, modifier::kSetIndex}, {P::Attribute, "userData"}, {P::Attribute, "noData"},
      {P::Attribute, "noInherit"}, {P::Attribute, modifier::kStatic}, {P::Attribute, modifier::kVersioned},
      {P::Attribute, "bulkChangeType"},
      {P::Attribute, "noneChangeType"}, {P::Attribute, "rvinternal"}, {P::Attribute, "noDelete"},
      {P::Attribute, "nonVersioned"}, {P::Attribute, "imbed"}, {P::Attribute, "userSetter"},
      {P::Attribute, modifier::kVirtual},
      // Method modifiers.
      {P::Method, modifier::kApi}, {P::Method, modifier::kVirtual}, {P::Method, modifier::kStatic},
      {P::Method, modifier::kInitFunc}, {P::Method, modifier::kTermFunc}, {P::Method, modifier::kOverload},
      {P::Method, modifier::kStar}, {P::Method, modifier::kConst}, {P::Method, modifier::kVersioned},
      {P::Method, modifier::kSub}, {P::Method, modifier::kRef}, {P::Method, modifier::kMethodName},
      {P::Method, modifier::kConstructor}, {P::Method, ""}, {P::Method, modifier::kOverride},
  };
  return words;
}

bool isMethodModifierWord(std::string_view entry, std::string_view name, const std::vector<std::string_view>& parameters) {
  if (entry.empty()) {
    for (std::string_view p : parameters)
      if (p == name) return true;
    return false;
  }
  if (entry == modifier::kSub) return startsWithIgnoringCase(name, modifier::kSub);
  return name == entry;
}

}  // namespace schemout
