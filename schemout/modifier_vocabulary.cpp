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
      {P::Attribute, "adRel"}, {P::Attribute, "index"}, {P::Attribute, "adIndex"}, {P::Attribute, "indexPath"},
      {P::Attribute, "adIndexPath"}, {P::Attribute, "indexable"}, {P::Attribute, "adIndexable"},
      {P::Attribute, "setIndex"}, {P::Attribute, "userData"}, {P::Attribute, "noData"}, {P::Attribute, "noInherit"},
      {P::Attribute, "static"}, {P::Attribute, "versioned"}, {P::Attribute, "bulkChangeType"},
      {P::Attribute, "noneChangeType"}, {P::Attribute, "rvinternal"}, {P::Attribute, "noDelete"},
      {P::Attribute, "nonVersioned"}, {P::Attribute, "imbed"}, {P::Attribute, "userSetter"},
      {P::Attribute, "virtual"},
      // Method modifiers.
      {P::Method, "api"}, {P::Method, "virtual"}, {P::Method, "static"}, {P::Method, "initFunc"},
      {P::Method, "termFunc"}, {P::Method, "overload"}, {P::Method, "star"}, {P::Method, "const"},
      {P::Method, "versioned"}, {P::Method, "sub"}, {P::Method, "ref"}, {P::Method, "methodName"},
      {P::Method, "constructor"}, {P::Method, ""}, {P::Method, "override"},
  };
  return words;
}

bool isMethodModifierWord(std::string_view entry, std::string_view name, const std::vector<std::string_view>& parameters) {
  if (entry.empty()) {
    for (std::string_view p : parameters)
      if (p == name) return true;
    return false;
  }
  if (entry == "sub") return startsWithIgnoringCase(name, "sub");
  return name == entry;
}

}  // namespace schemout
