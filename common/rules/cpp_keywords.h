// The words of C++20 that no name in generated code can be, and the words
// that mean something only where the grammar expects them.
#pragma once
#include <string_view>

// True for a keyword of C++20 or an alternative spelling of an operator.
bool isCppKeywordWord(std::string_view name);

// True for an identifier with a special meaning in some places ("final",
// "override") and for the words that begin a module declaration or import
// at the start of a line ("module", "import"): legal names, but a generator
// that writes a name at those places may not take them.
bool isCppContextualWord(std::string_view name);
