// Arguments are read left to right: "-<n>" sets the batch size, "-nowarn"
// switches duplicate warnings off, other options are reported and ignored,
// everything else is a file, or the files its "*" and "?" match. A batch is
// one update transaction over up to <n> files; a syntax error ends the run
// with the batch uncommitted. A folder cannot be opened, like a missing file.
// A view whose name the view table cannot take is refused with nothing of its
// file stored. Files that cannot be opened and refused views do not stop the
// run, but its exit code tells of them.
#include "import_views.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "help_option.h"
#include "kernel.h"
#include "view_file.h"
#include "view_parser.h"
#include "view_store.h"
#include "view_table_files.h"

namespace {

using objstore::TransactionType;

// The database and its views, opened with the first file that opens: a run
// that stores nothing makes no database.
struct ViewDatabase {
  std::unique_ptr<zalcore::Kernel> kernel;
  std::unique_ptr<lumpane::ViewStore> store;

  void open() {
    if (store) return;
    kernel = zalcore::Kernel::adInit();
    objstore::Database& db = kernel->database();
    store = std::make_unique<lumpane::ViewStore>(db);
    db.runRetried(TransactionType::read, [&] { store->viewCount(); });
  }
  objstore::Database& db() { return kernel->database(); }
};

void reportSyntaxError(const ViewSyntaxError& error) {
  std::printf("Error found on line %d:\n%s\n", error.line(), error.lineText().c_str());
}

struct Batches {
  ViewDatabase& views;
  int batchSize = 1;
  bool warnings = true;
  int inBatch = 0;
  bool anyFailed = false;  // a file could not be opened or its view was refused

  // Loads one file into the open batch; a syntax error gives the exit code.
  std::optional<int> loadFile(const std::string& name) {
    std::FILE* file = openViewFile(name.c_str());
    if (!file) {
      std::printf("\nUnable to open %s\n", name.c_str());
      anyFailed = true;
      return std::nullopt;
    }
    // An empty file (or /dev/null) is a syntax error at its first line: when
    // no database is open yet, the run ends without making one.
    int first = std::fgetc(file);
    if (first == EOF && !views.store) {
      std::printf("%sProcessing %s\n", warnings ? "\n" : "", name.c_str());
      reportSyntaxError(ViewSyntaxError(1, ""));
      std::fclose(file);
      return viewtools::exitSyntaxError;
    }
    if (first != EOF) std::ungetc(first, file);
    try {
      views.open();
    } catch (...) {
      std::fclose(file);
      throw;
    }
    objstore::Database& db = views.db();
    std::printf("%sProcessing %s\n", warnings ? "\n" : "", name.c_str());
    if (inBatch == 0) db.beginRetried(TransactionType::update);
    ++inBatch;
    // Each file is a step of its own, so that a refused view leaves the others of the batch.
    db.savepoint();
    try {
      ADViewParser<lumpane::ViewStore> parser(*views.store, file, warnings, stdout, viewNameProblem);
      db.releaseSavepoint();
    } catch (const ViewNameRefused& refused) {
      db.rollbackToSavepoint();
      std::printf("%s:%d: %s\n", name.c_str(), refused.line(), refused.what());
      anyFailed = true;
    } catch (const ViewSyntaxError& error) {
      reportSyntaxError(error);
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
    return std::nullopt;
  }
};

int loadFiles(int argc, char** argv, ViewDatabase& views) {
  Batches batches{views};
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("-")) {
      if (auto size = viewtools::batchSizeOption(argument)) {
        batches.batchSize = *size;
        std::printf("\nTransaction batch size set to %d.\n", batches.batchSize);
      } else if (argument == "-nowarn") {
        batches.warnings = false;
      } else {
        std::printf("\nUnrecognized option \"%s\" ignored.\n", argv[i]);
      }
      continue;
    }
    // A name a wildcard matched is a file, whatever its first character.
    for (const std::string& name : viewtools::expandWildcards(argv[i])) {
      if (auto exitCode = batches.loadFile(name)) return *exitCode;
    }
  }
  if (batches.inBatch > 0) views.db().commit();
  return batches.anyFailed ? viewtools::exitFailure : 0;
}

}  // namespace

int importViews(int argc, char** argv) {
  viewtools::prepareConsole();
  if (argc >= 2 && argv[1][0] == '?') {
    std::printf("Usage: %s %s\n", argv[0], importArguments);
    return viewtools::exitUsage;
  }
  if (argc < 2) {
    std::fprintf(stderr, "%s: no view definition file given\n", argv[0]);
    return refuseCommandLine(argc, argv, importArguments);
  }
  viewtools::installSignalReports();
  try {
    ViewDatabase views;
    return loadFiles(argc, argv, views);
  } catch (const objstore::DatabaseError& error) {
    // The database rolls back whatever the open batch held.
    std::printf("%s\n", error.what());
    return viewtools::exitFailure;
  }
}
