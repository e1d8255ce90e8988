// IDL pieces shared by the cache and the server IDL generators.
#include "idl_text.h"

#include "meta_flags.h"
#include "parameter_names.h"

std::string_view cardinalityText(uint32_t mask, std::string_view manyToMany) {
  // Only the cardinality bits of the mask decide; RM_CARD_MN returns the caller's own text, so
  // each IDL spells many-to-many its own way.
  switch (mask & RM_CARDMASK) {
    case RM_CARD_11: return "1-1";
    case RM_CARD_1N: return "1-N";
    case RM_CARD_N1: return "N-1";
    case RM_CARD_MN: return manyToMany;
    default: return {};
  }
}

void writeParameters(TextPrinter& out, const MethodNode& method) {
  bool first = true;
  for (const MethodParamNode& param : Records<MethodParamNode>(parametersOf(method))) {
    // first drops the comma before the first parameter: parameters a of type long and b of type
    // Memo give "in long a, in Memo b".
    out.print(first ? "in %s %s" : ", in %s %s", nameOf(param.typeName).c_str(),
              parameterCodeName(method, param).c_str());
    first = false;
  }
}

std::string referenceList(const MethodNode& method) {
  std::string list;
  for (const MethodParamNode& param : Records<MethodParamNode>(parametersOf(method))) {
    if (!(param.mask & RM_REFERENCE)) continue;
    // The opening ref=" comes with the first reference and a comma with each later one; the
    // closing quote is added only when one was found, e.g. references a and c give ref="a,c".
    list += list.empty() ? "ref=\"" : ",";
    list += parameterCodeName(method, param);
  }
  if (!list.empty()) list += '"';
  return list;
}

void writeComment(TextPrinter& out, std::string_view text, int indentation, std::string_view open,
                  std::string_view close) {
  if (text.empty()) return;
  // A width of indentation with precision zero prints "" as that many spaces.
  out.print("%*.s", indentation, "");
  out.add(open);
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (c != '\r' && c != '\n') {
      out.add(c);
      continue;
    }
    // A CR directly followed by LF is one line end; any line end closes the line and opens the
    // next, so two line ends in a row give an empty commented line.
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    out.add(close);
    out.add('\n');
    out.print("%*.s", indentation, "");
    out.add(open);
  }
  out.add(close);
  out.print("\n\n");
}

int codePassthruClass(const NodeList* headerTexts, int classCount) {
  // E.g. header texts and three classes give 1; header texts and one class, or no header text,
  // give 0.
  return !Records<TextNode>(headerTexts).empty() && classCount > 1 ? 1 : 0;
}

namespace {

void writePassthruStatement(TextPrinter& out, std::string_view head, std::string_view firstMark, std::string_view text) {
  bool first = true;
  forEachLine(text, [&](std::string_view line) {
    // Empty lines are passed over and first stays true until a line is written, so a text of
    // nothing but line feeds writes neither head nor ";".
    if (line.empty()) return;
    if (first) {
      out.add(head);
      out.add(' ');
    } else {
      // The quote of a further line stands under the first line's quote.
      out.add('\n');
      out.add(std::string(head.size() + 1, ' '));
    }
    out.add('"');
    if (first) out.add(firstMark);
    for (char c : line) {
      if (c == '"')
        out.add("\\\"");
      else if (c != '\r')
        out.add(c);
    }
    out.add('"');
    first = false;
  });
  if (!first) out.add(";\n");
}

}  // namespace

void writePassthruTexts(TextPrinter& out, const NodeList* texts, std::string_view head, std::string_view firstMark) {
  // A null text reads as "" through textOf and so writes no statement.
  for (const TextNode& text : Records<TextNode>(texts)) writePassthruStatement(out, head, firstMark, textOf(text.text));
}
