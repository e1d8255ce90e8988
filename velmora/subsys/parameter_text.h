// A method's parameter text as the Method dialog takes it ("int * a, char& b"):
// the parameters it names, each a type and, after it, a name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct TypedParameter {
  std::string type;  // its words as typed, without the markers "&" and "*"
  std::string name;  // empty for a type without a name
  bool reference = false;
  bool star = false;
};

// The parameters of the text, separated by commas. A parameter is its type of
// one or more words, the markers "&" and "*", then its name, the last word. A
// piece of a single word, or one that is a built-in type spelled in several
// words ("unsigned long", "const char"), is a type without a name; a word of a
// built-in type after "&" or "*", or after a whole type, is a name
// ("short* octet", "unsigned short string").
std::vector<TypedParameter> splitParameterText(std::string_view text);

}  // namespace velmora
