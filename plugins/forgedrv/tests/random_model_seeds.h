// The fixed seeds of the random class files that every test run draws.
#pragma once
#include <cstdint>
#include <vector>

// Seeds that once found a fault stay here, after a spread of others.
inline std::vector<uint32_t> fixedClassFileSeeds() {
  std::vector<uint32_t> seeds;
  for (uint32_t seed = 1; seed <= 12; ++seed) seeds.push_back(seed);
  // Two parameters of one name.
  for (uint32_t seed : {1501u, 2010u, 2516u}) seeds.push_back(seed);
  // A relationship to a class that neither the module nor a forward record declares.
  for (uint32_t seed : {1853u, 2055u}) seeds.push_back(seed);
  // A trimmed method name that is, without its last character, a kernel method's.
  seeds.push_back(11917u);
  // Kinds of value the others leave out: classes named by a keyword, a type
  // word, a name the headers declare, another class's name or its "_" twin,
  // of other scripts or of 200 characters; members named like a class or by
  // a type word; a link end of another module.
  for (uint32_t seed : {323u, 1059u, 305u, 2249u, 13u, 21u, 99u}) seeds.push_back(seed);
  // A method over a virtual one of its parent, static or of another return type.
  for (uint32_t seed : {65u, 46u}) seeds.push_back(seed);
  // Sound modules, so that most of the fixed ones are written and compiled.
  for (uint32_t seed : {1001u, 1005u, 1007u, 1011u, 1012u, 1014u}) seeds.push_back(seed);
  return seeds;
}
