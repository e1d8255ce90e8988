// Arguments are read left to right: "-<n>" sets the batch size, "-nowarn"
// switches duplicate warnings off, other options are reported and ignored,
// everything else is a file. A batch is one update transaction over up to
// <n> files; a syntax error ends the run with the batch uncommitted.
#include "import_views.h"

#include <cstdio>
#include <string_view>

#include "console.h"
#include "kernel.h"
#include "view_parser.h"
#include "view_store.h"

namespace {

using objstore::TransactionType;

int loadFiles(int argc, char** argv, objstore::Database& db, lumpane::ViewStore& store) {
  int batchSize = 1;
  bool warnings = true;
  int inBatch = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("-")) {
      if (auto size = viewtools::batchSizeOption(argument)) {
        batchSize = *size;
        std::printf("\nTransaction batch size set to %d.\n", batchSize);
      } else if (argument == "-nowarn") {
        warnings = false;
      } else {
        std::printf("\nUnrecognized option \"%s\" ignored.\n", argv[i]);
      }
      continue;
    }
    std::FILE* file = std::fopen(argv[i], "r");
    if (!file) {
      std::printf("\nUnable to open %s\n", argv[i]);
      continue;
    }
    std::printf("%sProcessing %s\n", warnings ? "\n" : "", argv[i]);
    if (inBatch == 0) db.beginRetried(TransactionType::update);
    ++inBatch;
    try {
      ADViewParser<lumpane::ViewStore> parser(store, file, warnings);
    } catch (const ViewSyntaxError& error) {
      std::printf("Error found on line %d:\n%s\n", error.line(), error.lineText().c_str());
      std::fclose(file);
      db.abort();
      return viewtools::exitSyntaxError;
    } catch (...) {
      std::fclose(file);
      throw;
    }
    if (inBatch >= batchSize) {
      db.commit();
      inBatch = 0;
      if (!warnings && batchSize > 1) std::printf("\n");
    }
    std::fclose(file);
  }
  if (inBatch > 0) db.commit();
  return 0;
}

}  // namespace

int importViews(int argc, char** argv) {
  viewtools::prepareConsole();
  if (argc < 2 || argv[1][0] == '?') {
    std::printf("Usage: %s {IDL-file...}\n", argv[0]);
    return viewtools::exitUsage;
  }
  viewtools::installSignalReports();
  try {
    auto kernel = zalcore::Kernel::adInit();
    objstore::Database& db = kernel->database();
    lumpane::ViewStore store(db);
    db.runRetried(TransactionType::read, [&] { store.viewCount(); });
    return loadFiles(argc, argv, db, store);
  } catch (const objstore::DatabaseError& error) {
    // The database rolls back whatever the open batch held.
    std::printf("%s\n", error.what());
    return viewtools::exitFailure;
  }
}
