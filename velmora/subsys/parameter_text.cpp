// Splitting a method's parameter text into types and names.
#include "parameter_text.h"

#include "parameter_names.h"

namespace velmora {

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
    bool named = nameStart < typeEnd && nameStart > at && text.find_first_not_of(" \t&*", at) < nameStart &&
                 !isBuiltInTypeWord(parameter.name);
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
