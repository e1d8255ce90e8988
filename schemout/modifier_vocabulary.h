// The modifier words of the object-model IDL dialect that the emitters give
// a meaning to, by where they stand: every other word stays in the model
// without effect.
#pragma once
#include <string_view>
#include <vector>

#include "modifier_words.h"

namespace schemout {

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
