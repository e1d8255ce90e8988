// Splitting a method's parameter text into types and names.
#include "parameter_text.h"

#include "parameter_names.h"

namespace velmora {

namespace {

// The words of a text between blanks, "&" and "*".
std::vector<std::string_view> wordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find_first_of(" \t&*", at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

}  // namespace

std::vector<TypedParameter> splitParameterText(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  auto isMarker = [&](char c) { return isBlank(c) || c == '&' || c == '*'; };
  std::vector<TypedParameter> parameters;
  std::size_t at = 0;
  const std::size_t end = text.size();
  while (at < end) {
    while (at < end && (isBlank(text[at]) || text[at] == ',')) ++at;
    if (at >= end) break;
    std::size_t pieceEnd = text.find(',', at);
    if (pieceEnd == std::string_view::npos) pieceEnd = end;
    std::size_t typeEnd = pieceEnd;
    while (typeEnd > at && isBlank(text[typeEnd - 1])) --typeEnd;
    std::size_t nameStart = typeEnd;
    while (nameStart > at && !isMarker(text[nameStart - 1])) --nameStart;
    TypedParameter parameter;
    parameter.name = text.substr(nameStart, typeEnd - nameStart);
    // A last word of a built-in type names no parameter when the piece is a
    // built-in type ("unsigned long"); after "*" or "&", or after a type
    // that is whole without it, it is the parameter's name.
    bool named = nameStart < typeEnd && nameStart > at && text.find_first_not_of(" \t&*", at) < nameStart &&
                 (!isBuiltInTypeWord(parameter.name) || !isBuiltInTypeName(wordsOf(text.substr(at, typeEnd - at))) ||
                  text.substr(at, nameStart - at).find_first_of("&*") != std::string_view::npos);
    if (named) typeEnd = nameStart;
    else parameter.name.clear();
    while (typeEnd > at && isMarker(text[typeEnd - 1])) {
      parameter.reference |= text[typeEnd - 1] == '&';
      parameter.star |= text[typeEnd - 1] == '*';
      --typeEnd;
    }
    parameter.type = text.substr(at, typeEnd - at);
    parameters.push_back(std::move(parameter));
    at = pieceEnd;
  }
  return parameters;
}

}  // namespace velmora
