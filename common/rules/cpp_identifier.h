// The C++ identifier rule for names the generators write into code: g++'s
// own for C++20, with the characters of other scripts in UTF-8, and the
// narrower ASCII rule of the server IDL, whose scanner reads ASCII only.
#pragma once
#include <string_view>
#include <vector>

// True when name is made of the characters an identifier may hold, in
// well-formed UTF-8: ASCII letters, digits, "_" and "$", and the characters of
// other scripts that the language allows; no digit, and none of the combining
// marks, first. Keywords pass.
bool isIdentifierText(std::string_view name);

// True for a keyword of C++20 or an alternative spelling of an operator.
bool isCppKeyword(std::string_view name);

// True when name is an identifier as g++ reads C++20 and not a keyword.
bool isCppIdentifier(std::string_view name);

// A character of an ASCII identifier: a letter, a digit or "_".
bool isAsciiIdentifierChar(char c);

// True when name is made of ASCII letters, digits and "_", no digit first.
// Keywords pass.
bool isAsciiIdentifier(std::string_view name);

// The words of a C++ text such as a type: its runs of ASCII letters, digits,
// "_" and bytes beyond ASCII ("const char*" holds "const" and "char").
std::vector<std::string_view> codeWordsOf(std::string_view text);
