// Pieces of text that the cache IDL and the server IDL write alike:
// cardinalities, member blocks, parameter and reference lists, comments,
// passthru statements and comma-separated modifier lists.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange_model.h"
#include "model_view.h"
#include "text_printer.h"

// The cardinality field of a mask as "1-1", "1-N", "N-1" or manyToMany; empty
// for any other value of the field.
std::string_view cardinalityText(uint32_t mask, std::string_view manyToMany);

// Each record of list through write, then an empty line when there was any.
template <typename Record, typename Write>
void writeMemberBlock(TextPrinter& out, const NodeList* list, Write write) {
  Records<Record> records(list);
  for (const Record& record : records) write(record);
  if (!records.empty()) out.print("\n");
}

// "in T a, in T b" for the parameters of a method. IDL needs a name for every
// parameter, so one the model leaves unnamed gets its positional name, as in
// the cache C++.
void writeParameters(TextPrinter& out, const MethodNode& method);

// ref="a,b" naming the parameters passed by reference, or empty when there are none.
std::string referenceList(const MethodNode& method);

// A list of modifiers: the first item bare, each further one after ", ".
class ModifierList {
public:
  void add(std::string_view item) {
    if (!text_.empty()) text_ += ", ";
    text_ += item;
  }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

private:
  std::string text_;
};

// A comment, one line after the other at the given indentation, each between
// open and close, then an empty line; nothing for an empty text. A CR LF, a
// lone CR and a lone LF each end a line.
void writeComment(TextPrinter& out, std::string_view text, int indentation, std::string_view open,
                  std::string_view close);

// Calls visit with each line of text, the pieces between line feeds.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

// The position of the class that takes the code passthru texts: the one after
// the class that takes the header texts, or the first when there is no header
// text or no second class.
int codePassthruClass(const NodeList* headerTexts, int classCount);

// One passthru statement per text: head, then each non-empty line of the text
// as a quoted string, the first after one blank, each further one on a line
// of its own with its quote under the first one; quotes escaped with a
// backslash, CR dropped; then ";". firstMark goes before the first line's
// text. A text without lines writes nothing.
void writePassthruTexts(TextPrinter& out, const NodeList* texts, std::string_view head, std::string_view firstMark);
