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
};

// The module's name for seed: "rm" followed by the seed.
std::string randomModuleName(uint32_t seed);

// A draw that makes the module unwritable: the line of the class file it
// stands on, and what is wrong with it. A draw that spans two lines (a
// parameter and its method, two members of one name) is listed at each.
struct FaultyDraw {
  int line;  // counted from 1
  std::string kind;
};

struct RandomClassFile {
  std::string text;
  std::vector<FaultyDraw> faults;  // empty for a module that every generator must write
};

// The class file "<randomModuleName(seed)>_.cls" with its faulty draws.
RandomClassFile randomClassFileModel(uint32_t seed, const RandomModelOptions& options = {});

// The text of the class file "<randomModuleName(seed)>_.cls".
std::string randomClassFile(uint32_t seed, const RandomModelOptions& options = {});
