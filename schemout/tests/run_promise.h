// What a run of schemout promises, checked alike by the tests that feed it
// random models and damaged inputs: a refusal names the file and the line and
// leaves the folder as it was; a success adds the module's files and nothing else.
#pragma once
#include <set>
#include <string>
#include <vector>

namespace schemout::testing {

struct FinishedRun {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
  std::string folder;               // the run's current folder
  std::vector<std::string> before;  // the names the folder held before the run, sorted
};

// What a refusal broke, or "" when it kept its promise: status 1, standard
// error made only of "In file <input>:\nError on line <n>.\nyyerror
// reports:<message>\n" with n > 0, and the folder as it was.
std::string refusalFault(const FinishedRun& run, const std::string& input);

// What a success broke, or "": status 0, both progress texts, nothing but
// warnings at lines of the input on standard error, and the folder as it was
// with the outputs added.
std::string successFault(const FinishedRun& run, const std::string& input, const std::vector<std::string>& outputs);

// The lines of text, without their line feeds.
std::vector<std::string> linesOf(const std::string& text);

// What generated code defines and the compiled body uses without defining
// it, from the demangled undefined symbols nm lists, each after a blank: the
// relationship functions (_setrel_, _delrel_, _getsrc_, _gettgt_) and the
// members of the header's classes that generated code defines (the
// constructor and destructor, the access by name, constraint runners,
// extents, accessors, static data). Those defined elsewhere are left out:
// "_setrel_Class_member" (a userSetter member's, another module's),
// "Class::member" (the accessors of a member a user keeps or sets, a user's
// constructor), "Class::" (every member of a class another module writes).
// The user's methods and what the object database's schema compiler writes
// (get_os_typespec) are the user's. "" when there is nothing: the module
// links.
std::string undefinedGeneratedSymbols(const std::string& undefinedSymbols, const std::string& header,
                                      const std::set<std::string>& definedElsewhere);

}  // namespace schemout::testing
