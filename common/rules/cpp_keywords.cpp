// The keywords of C++20 and the alternative spellings of its operators, and
// the identifiers with a meaning of their own.
#include "cpp_keywords.h"

#include <algorithm>
#include <iterator>

namespace {

// Matching is exact and case-sensitive, so "Class" is not a keyword. The table holds the C++20
// keywords together with the alternative operator spellings, such as "and" and "xor_eq".
constexpr std::string_view kWords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept",
    "const", "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype", "default", "delete", "do",
    "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend",
    "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr",
    "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires",
    "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
    "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
};

// isCppKeywordWord does not look here, so these four stay legal names unless a caller also asks
// isCppContextualWord.
constexpr std::string_view kContextualWords[] = {"final", "override", "import", "module"};

}  // namespace

// A linear search of an unsorted table, so the order of kWords does not matter. No entry is empty,
// so an empty name is never a keyword.
bool isCppKeywordWord(std::string_view name) {
  return std::find(std::begin(kWords), std::end(kWords), name) != std::end(kWords);
}

// The same exact, case-sensitive search, over the four contextual words only.
bool isCppContextualWord(std::string_view name) {
  return std::find(std::begin(kContextualWords), std::end(kContextualWords), name) != std::end(kContextualWords);
}
