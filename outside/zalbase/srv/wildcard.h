// Wildcard matching of names against patterns, with the wildcard and escape
// characters chosen by the caller (the view tools use '*', '?' and '\\').
#pragma once
#include <string_view>

namespace zalbase {

// True when the whole text matches the pattern: `many` stands for any run of
// characters, `one` for exactly one, and `escape` makes the next pattern
// character literal (a trailing escape is itself literal). Letter case counts.
// Linear in practice: a failed match backtracks only to the last `many`.
bool isLike(std::string_view text, std::string_view pattern, char many, char one, char escape);

}  // namespace zalbase
