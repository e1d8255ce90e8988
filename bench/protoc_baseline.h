// protoc as the plain baseline of the benchmarks that read or generate from a
// model: an equivalent .proto model and a timed protoc run. protoc is
// optional: without it on the PATH the benchmarks print no comparison.
#pragma once
#include <string>

// N messages of ten fields each: scalars, texts, a list, and a reference to an
// earlier message, as a synthetic class file's classes have attributes and relationships.
std::string equivalentProto(int messages);

// protoc run in an argument vector on the file in folder, with the output
// argument given ("--descriptor_set_out=/dev/null", "--cpp_out=..."); the
// fastest of three runs, or a negative time when it could not run.
double timeProtoc(const std::string& folder, const std::string& file, const std::string& output);

// protoc's own start and end: timeProtoc on a model without messages, written
// into folder as "empty.proto" and removed again; negative when it could not run.
double timeProtocStart(const std::string& folder, const std::string& output);
