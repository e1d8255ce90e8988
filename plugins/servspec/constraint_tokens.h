// The method names of a constraint text: the words between commas, blanks,
// tabs and line ends.
#pragma once
#include <cstddef>
#include <string_view>

// The next method name of text from position on, into token; position moves
// behind it. Separators before a name are skipped, so no name is ever empty.
// False when no name is left.
bool getToken(std::string_view text, size_t& position, std::string_view& token);
