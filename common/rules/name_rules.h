// The rules about names that more than one tool applies: what may name a
// member, a class or a parameter in generated code, on each of the two roads
// a model takes to code, what may name a file, and what a constraint text may
// hold. The editor's dialogs, the class-file reader and writer, the
// generators and the schema emitter all ask these; none keeps a copy.
//
// Where the roads differ:
// - the cache road (the cache C++) takes any C++ identifier that g++ reads,
//   letters of other scripts in UTF-8 among them; the server road (server
//   IDL, read by the schema emitter, whose scanner reads ASCII) takes ASCII
//   letters, digits and "_" only;
// - the server road writes a type (an attribute's type, the class a
//   relationship leads to) into a column of kServerTypeLengthMax characters.
// Both take names of at most kModelNameLengthMax characters, the model's own.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The two roads from a model to code.
enum class CodeRoad { Cache, Server };

// "cache C++" or "server IDL", for messages.
const char* codeRoadName(CodeRoad road);

// The longest name the model holds, in bytes.
inline constexpr std::size_t kModelNameLengthMax = 199;
// The longest type the schema emitter writes into its type column.
inline constexpr std::size_t kServerTypeLengthMax = 50;

// True when the name is a C++ name the server road carries: ASCII letters,
// digits and "_", no digit first, no keyword.
bool isServerIdentifier(std::string_view name);

// Empty when the name may be a name in code on the road: present, at most
// kModelNameLengthMax bytes, a C++ identifier and no keyword, and on the
// server road ASCII only. Else what is wrong, e.g. "is not a C++ identifier".
std::string identifierProblem(std::string_view name, CodeRoad road);

// Empty when the server road can write the type into its type column; else
// what is wrong with it.
std::string serverTypeProblem(std::string_view type);

// Empty when a word of a constraint text may name the method it calls: the
// server IDL writes the words bare into a constraint statement, whose scanner
// takes identifiers only (not "check-A", not "1bad"). Else what is wrong.
std::string constraintNameProblem(std::string_view word);

// The rule below, as a sentence for messages.
extern const char* const kFileNameRule;

// Empty when the name may become a file name or part of one (a module, DLL,
// subsystem or class name): not blank, at most kModelNameLengthMax bytes, no
// path separator ("/" or "\"), "%", "<", ">" or control character. Else what
// is wrong.
std::string fileNameProblem(std::string_view name);
