// Running the cache C++ that forgedrv wrote: a driver program, written from
// the module's class file, is built with the module's files against the cache
// services library and run. For each class it creates objects, sets each
// attribute with a value of its type and reads it back, links each
// relationship and walks it from the end that holds it, and deletes them.
#pragma once
#include <string>

// The driver's C++ for the module of classFile, whose files forgedrv wrote
// into folder (the header is read for the setters that the user writes).
std::string cacheDriverSource(const std::string& classFile, const std::string& folder);

// What a run found: problems is empty when the driver built from the files
// in folder ran and every check held, else what went wrong, with the
// compiler's or the program's words; checks counts the checks made.
struct CacheRun {
  std::string problems;
  int checks = 0;
};
CacheRun runCacheCode(const std::string& classFile, const std::string& folder);
