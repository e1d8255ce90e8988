// Random server IDL, for the tests of the server C++ chain: one module of
// many classes drawn from the object-model IDL grammar and from what the
// server IDL generator writes (plain, collector, version and link classes,
// every member type, member and method modifiers alone and together,
// relationships with and without link classes, constraints), with names that
// clash with each other, with inherited members and with the kernel's.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// A draw that makes the model unwritable: the line of the IDL file it stands
// on, and what is wrong with it. A draw that spans lines (a member and its
// marks, a class and its statements) is listed at each.
struct FaultyServerDraw {
  int line;  // counted from 1
  std::string kind;
};

struct RandomServerIdl {
  std::string fileName;                          // the IDL file: <dll>_.idl
  std::string text;                              // its text
  std::map<std::string, std::string> userFiles;  // what a user writes beside it: the include list and the
                                                 // header of the constraint functions
  std::set<std::string> definedElsewhere;  // relationship functions and accessors ("Class::_set_member")
                                           // the written code does not define: the user's, another DLL's
  std::set<std::string> drawn;  // the families of the dialect's breadth the file draws, by name
  std::vector<FaultyServerDraw> faults;  // empty for a model that schemout must write
};

// The same seed gives the same file.
RandomServerIdl randomServerIdl(uint32_t seed);

// Every family of the dialect's breadth that a file may draw (RandomServerIdl::drawn).
const std::vector<std::string>& randomServerIdlFamilies();

// The header "rndmcons.hpp" that declares the constraint functions a model
// names, each given as "new <name>" (create), "upd <name>" (update) or
// "del <name>" (delete), as a user declares them for the server code.
std::string constraintHeader(const std::vector<std::string>& functions);

}  // namespace testing_support
