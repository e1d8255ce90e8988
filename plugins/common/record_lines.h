// The line of a class file that each record of a model read from it came
// from, kept beside the model (whose records carry no line): the key is the
// address of the ClassNode, AttrNode, RelNode, MethodNode, MethodParamNode or
// forward TextNode.
#pragma once
#include <unordered_map>

using RecordLines = std::unordered_map<const void*, int>;

// The line of the record, or 0 when the table holds none for it.
inline int lineOfRecord(const RecordLines& lines, const void* record) {
  auto found = lines.find(record);
  return found == lines.end() ? 0 : found->second;
}
