// The line of a class file that each record of a model read from it came
// from, kept beside the model (whose records carry no line): the address of
// the ClassNode, AttrNode, RelNode, MethodNode, MethodParamNode or forward
// TextNode, with its line, in the order they were read. The reader appends
// one pair a record; a line is looked up only to name a record at fault, once
// a run, so the lookup walks the pairs rather than a table built for every read.
#pragma once
#include <utility>
#include <vector>

using RecordLines = std::vector<std::pair<const void*, int>>;

// The line of the record, or 0 when the list holds none for it.
inline int lineOfRecord(const RecordLines& lines, const void* record) {
  for (const auto& [address, line] : lines)
    if (address == record) return line;
  return 0;
}
