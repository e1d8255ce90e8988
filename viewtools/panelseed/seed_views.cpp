// Leading "-" arguments are options ("-<n>" the batch size); the first
// argument after them is the class-name pattern, "*" when there is none.
#include "seed_views.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "console.h"
#include "help_option.h"
#include "view_seeder.h"

int seedViews(int argc, char** argv) {
  viewtools::prepareConsole();
  if (argc >= 2 && argv[1][0] == '?') {
    std::printf("Usage: %s %s\n", argv[0], seedArguments);
    return viewtools::exitUsage;
  }
  // One pattern: a second (say, a pattern the shell expanded into names) would go unused.
  int first = 1;
  while (first < argc && argv[first][0] == '-') ++first;
  if (first + 1 < argc) {
    std::fprintf(stderr, "%s: one class-name pattern at most: %s is a second\n", argv[0], argv[first + 1]);
    return refuseCommandLine(argc, argv, seedArguments);
  }
  viewtools::installSignalReports();
  try {
    auto kernel = zalcore::Kernel::adInit(objstore::OpenMode::readWrite,
                                          zalcore::DatabaseOpen::whenUsed);
    int batchSize = 1;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
      if (auto size = viewtools::batchSizeOption(argv[i])) {
        batchSize = *size;
        std::printf("\nTransaction batch size set to %d.\n", batchSize);
      } else {
        std::printf("\nUnrecognized option \"%s\" ignored.\n", argv[i]);
      }
    }
    std::string pattern = i < argc ? argv[i] : "*";
    // Without the root of the part classes nothing is stored, and no database is made for it.
    const zalcore::ClassMetaData* part = ViewSeeder::findPartRoot(*kernel, stdout);
    if (!part) return viewtools::exitFailure;
    // Nor for a pattern that matches no part class.
    if (ViewSeeder::matchingPartClasses(*part, pattern).empty()) return 0;
    lumpane::ViewStore store(kernel->database());
    ViewSeeder::Result result = ViewSeeder(*kernel, store).seedViews(pattern, batchSize);
    if (!result.partClassFound) return viewtools::exitFailure;
    return std::min(result.failed, 255);
  } catch (const objstore::DatabaseError& error) {
    std::printf("%s\n", error.what());
  } catch (const zalcore::MetadataError& error) {
    std::printf("%s\n", error.what());
  }
  return viewtools::exitFailure;
}
