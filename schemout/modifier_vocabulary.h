// The modifier words of the object-model IDL dialect that the emitters give
// a meaning to, by where they stand: every other word stays in the model
// without effect.
#pragma once
#include <string_view>
#include <vector>

namespace schemout {

// The words that the emitters and the checks compare a modifier with, each
// spelled once: the table below lists them, and every comparison names them.
namespace modifier {
// Method words.
inline constexpr std::string_view kApi = "api";
inline constexpr std::string_view kVirtual = "virtual";
inline constexpr std::string_view kStatic = "static";  // of a member too
inline constexpr std::string_view kInitFunc = "initFunc";
inline constexpr std::string_view kTermFunc = "termFunc";
inline constexpr std::string_view kOverload = "overload";
inline constexpr std::string_view kStar = "star";
inline constexpr std::string_view kConst = "const";
inline constexpr std::string_view kVersioned = "versioned";  // of a member too
inline constexpr std::string_view kSub = "sub";  // and every word that begins with it
inline constexpr std::string_view kRef = "ref";
inline constexpr std::string_view kMethodName = "methodName";
inline constexpr std::string_view kConstructor = "constructor";
inline constexpr std::string_view kOverride = "override";
// A member's index words.
inline constexpr std::string_view kIndex = "index";
inline constexpr std::string_view kAdIndex = "adIndex";
inline constexpr std::string_view kIndexPath = "indexPath";
inline constexpr std::string_view kAdIndexPath = "adIndexPath";
inline constexpr std::string_view kIndexable = "indexable";
inline constexpr std::string_view kAdIndexable = "adIndexable";
inline constexpr std::string_view kSetIndex = "setIndex";
}  // namespace modifier

enum class ModifierPlace { Class, Attribute, Method };

struct ModifierWord {
  ModifierPlace place;
  std::string_view word;  // "sub" stands for every word that begins with it; "" for a parameter's name
};

// Every word, in the order the dialect lists them.
const std::vector<ModifierWord>& modifierVocabulary();

// Whether a modifier named name, standing at a method with those parameter
// names, is the word of the entry.
bool isMethodModifierWord(std::string_view entry, std::string_view name, const std::vector<std::string_view>& parameters);

}  // namespace schemout
