// Random class files, drawn from the class-file format and the flag words: a
// seed gives one module of many classes whose members take every type, flag
// bit and shape the format can carry, for tests that hold every generator to
// its promise of code that compiles or a refusal that says where.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RandomModelOptions {
  // Names that clash with each other, with inherited members and with the
  // kernel's members, and relationships whose far ends do not exist.
  bool faultyNames = true;
  // A model meant for the server road as well as the cache road: one drawn
  // without faults takes only names and types that both roads carry (the
  // server road's are the narrower), so that the editor writes it on both.
  bool bothRoads = false;
};

// The module's name for seed: "rm" followed by the seed.
std::string randomModuleName(uint32_t seed);

// Who refuses a faulty draw.
enum class FaultRoad {
  everywhere,  // the class-file tools, and the editor at Integrate or at a Generate command
  editor,      // the editor alone: each Generate command first checks every relationship class
               // for exactly one primary end and cardinalities that pair, which the tools do not need
  server,      // the server road alone (server IDL and server C++): names beyond ASCII, types the server
               // IDL does not read or longer than its type column, the primary on a link's target end,
               // and methods the server code cannot declare
};

// A draw that makes the module unwritable: the line of the class file it
// stands on, and what is wrong with it. A draw that spans two lines (a
// parameter and its method, two members of one name) is listed at each.
struct FaultyDraw {
  int line;  // counted from 1
  std::string kind;
  FaultRoad road = FaultRoad::everywhere;
};

struct RandomClassFile {
  std::string text;
  std::vector<FaultyDraw> faults;  // empty for a module that every generator must write
};

// The faulty draws that the class-file tools (forgedrv, on the cache road) refuse: all but the editor's
// alone and the server road's alone.
std::vector<FaultyDraw> toolFaults(const RandomClassFile& model);

// The class file "<randomModuleName(seed)>_.cls" with its faulty draws.
RandomClassFile randomClassFileModel(uint32_t seed, const RandomModelOptions& options = {});

// The text of the class file "<randomModuleName(seed)>_.cls".
std::string randomClassFile(uint32_t seed, const RandomModelOptions& options = {});
