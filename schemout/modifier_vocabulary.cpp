// The dialect's modifier words.
#include "modifier_vocabulary.h"

#include "text_case.h"

namespace schemout {

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller shares one vector. The same word can stand at more than one place: kAdTarget and
// kAdSource are both Class and Attribute words, and kVirtual, kStatic and kVersioned are both
// Attribute and Method words.
const std::vector<ModifierWord>& modifierVocabulary() {
  using P = ModifierPlace;
  // The Method entry with an empty word stands for any modifier named like one of the method's
  // parameters; isMethodModifierWord gives it that meaning.
  static const std::vector<ModifierWord> words = {
      // Class modifiers and constraint keywords.
      {P::Class, modifier::kDllname}, {P::Class, modifier::kFilestem}, {P::Class, modifier::kAdcp},
      {P::Class, modifier::kAdToolInterface}, {P::Class, modifier::kAdClassExtent}, {P::Class, modifier::kAdSource},
      {P::Class, modifier::kAdTarget}, {P::Class, modifier::kAbstract}, {P::Class, modifier::kExtentSegment},
      {P::Class, modifier::kTransient}, {P::Class, modifier::kVersionClass}, {P::Class, modifier::kCollector},
      {P::Class, modifier::kVersionParent}, {P::Class, modifier::kAdCreateConstraint},
      {P::Class, modifier::kAdUpdateConstraint}, {P::Class, modifier::kAdDeleteConstraint},
      {P::Class, modifier::kAdConstraintPrototype},
      // Attribute modifiers: the member descriptor's decoding table, then
      // the words the header and the accessors read.
      {P::Attribute, modifier::kRuntime}, {P::Attribute, modifier::kCard}, {P::Attribute, modifier::kAdMin},
      {P::Attribute, modifier::kAdMax}, {P::Attribute, modifier::kControlling},
      {P::Attribute, modifier::kAdControlling}, {P::Attribute, modifier::kMandatory},
      {P::Attribute, modifier::kPrimary}, {P::Attribute, modifier::kAdPrimary}, {P::Attribute, modifier::kRelObj},
      {P::Attribute, modifier::kAdLink}, {P::Attribute, modifier::kOrdered}, {P::Attribute, modifier::kAdOrdered},
      {P::Attribute, modifier::kAdTarget}, {P::Attribute, modifier::kAdSource}, {P::Attribute, modifier::kAdRel},
      {P::Attribute, modifier::kIndex}, {P::Attribute, modifier::kAdIndex}, {P::Attribute, modifier::kIndexPath},
      {P::Attribute, modifier::kAdIndexPath}, {P::Attribute, modifier::kIndexable},
      {P::Attribute, modifier::kAdIndexable}, {P::Attribute, modifier::kSetIndex},
      {P::Attribute, modifier::kUserData}, {P::Attribute, modifier::kNoData}, {P::Attribute, modifier::kNoInherit},
      {P::Attribute, modifier::kStatic}, {P::Attribute, modifier::kVersioned},
      {P::Attribute, modifier::kBulkChangeType}, {P::Attribute, modifier::kNoneChangeType},
      {P::Attribute, modifier::kRvinternal}, {P::Attribute, modifier::kNoDelete},
      {P::Attribute, modifier::kNonVersioned}, {P::Attribute, modifier::kImbed},
      {P::Attribute, modifier::kUserSetter}, {P::Attribute, modifier::kVirtual},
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
  // An empty entry matches when the modifier's name equals a parameter name exactly. For example,
  // with parameters {"count", "mode"} the name "mode" gives true and "Mode" gives false.
  if (entry.empty()) {
    for (std::string_view p : parameters)
      if (p == name) return true;
    return false;
  }
  // The "sub" entry matches by prefix, through startsWithIgnoringCase, so a modifier named
  // "subscript" counts as this entry.
  if (entry == modifier::kSub) return startsWithIgnoringCase(name, modifier::kSub);
  // Every other entry matches only on an exact, case-sensitive comparison.
  return name == entry;
}

}  // namespace schemout
