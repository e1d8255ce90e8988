// protoc as the plain baseline of the benchmarks that read or generate from a
// model: an equivalent .proto model and a timed protoc run; and flatc, a
// second peer of the cache generator, on an equivalent FlatBuffers schema.
// Both are optional: without one on the PATH the benchmarks print no
// comparison with it.
#pragma once
#include <string>

// N messages of ten fields each: scalars, texts, a list, and a reference to an
// earlier message, as a synthetic class file's classes have attributes and relationships.
std::string equivalentProto(int messages);

// A timed protoc (or flatc) run: the fastest time, or, when it could not run
// or failed, why ("not on the PATH", "exit status 1", ...).
struct ProtocTime {
  double seconds = -1;
  std::string problem;
  bool ok() const { return problem.empty(); }
};

// protoc run in an argument vector on the file in folder, with the output
// argument given ("--descriptor_set_out=/dev/null", "--cpp_out=..."); the
// fastest of three runs. Its messages go to standard error.
ProtocTime timeProtoc(const std::string& folder, const std::string& file, const std::string& output);

// protoc's own start and end: timeProtoc on a model without messages, written
// into folder as "empty.proto" and removed again.
ProtocTime timeProtocStart(const std::string& folder, const std::string& output);

// N tables of ten fields each, the same fields as equivalentProto's messages
// in FlatBuffers' words.
std::string equivalentFlatbuffersSchema(int tables);

// flatc --cpp on the file in folder, writing into folder; the fastest of three
// runs. Its messages go to standard error.
ProtocTime timeFlatc(const std::string& folder, const std::string& file);
