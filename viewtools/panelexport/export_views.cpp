// The stored views feed the view-table writer; a view without implementation
// name takes the name of its list's class when that class has metadata.
#include "export_views.h"

#include <cstdio>

#include "console.h"
#include "help_option.h"
#include "kernel.h"
#include "view_store.h"
#include "view_table_writer.h"

namespace {

// The extent in adViewName order, read once per transaction and walked by
// each of the writer's passes.
class StoredViews {
public:
  StoredViews(lumpane::ViewStore& store, zalcore::Kernel& kernel) : store_(store), kernel_(kernel) {}

  void finishLoading() {}
  lumpane::ADViewType* first() {
    if (!loaded_) views_ = store_.viewsByName();
    loaded_ = true;
    position_ = 0;
    return next();
  }
  lumpane::ADViewType* next() { return position_ < views_.size() ? views_[position_++] : nullptr; }
  std::optional<std::string> implName(const std::string& className) {
    if (const auto* meta = kernel_.classMetaData(className)) return meta->className();
    return std::nullopt;
  }

private:
  lumpane::ViewStore& store_;
  zalcore::Kernel& kernel_;
  std::vector<lumpane::ADViewType*> views_;
  size_t position_ = 0;
  bool loaded_ = false;
};

}  // namespace

int exportViews(int argc, char** argv) {
  viewtools::prepareConsole();
  if (argc >= 2 && argv[1][0] == '?') {
    std::printf("Usage: %s\n", argv[0]);
    return viewtools::exitUsage;
  }
  // A pattern would not select views: a run that wrote every view in its
  // place would answer another question than the one asked.
  if (argc >= 2) {
    std::fprintf(stderr, "%s: %s: it takes no arguments and writes every stored view\n", argv[0], argv[1]);
    return refuseCommandLine(argc, argv, exportArguments);
  }
  try {
    // Nothing is written before the database is open: a missing one is
    // refused and the files of an earlier export stay as they are. Class
    // metadata only adds implementation names.
    auto kernel = zalcore::Kernel::adInit(objstore::OpenMode::readOnly);
    lumpane::ViewStore store(kernel->database());
    // A file without view tables (an empty file, /dev/null, another program's
    // database) is no view database: it would replace the tables with empty
    // ones. A repository whose view tables no view tool made yet holds no views.
    if (!store.hasViewTables() && !lumpane::holdsRepositoryTables(kernel->database())) {
      std::printf("database %s: no view tables\n", kernel->database().path().c_str());
      return viewtools::exitFailure;
    }
    // A rerun writes every file anew.
    kernel->database().runRetried(objstore::TransactionType::read, [&] {
      StoredViews views(store, *kernel);
      ViewTableWriter<StoredViews>(views, ViewTableSettings{kPanelexportLineLimit, true, "."}).writeViewData();
    });
    return 0;
  } catch (const objstore::DatabaseError& error) {
    std::printf("%s\n", error.what());
  } catch (const zalcore::MetadataError& error) {
    std::printf("%s\n", error.what());
  } catch (const ViewTableError& error) {
    std::printf("%s\n", error.what());
  }
  return viewtools::exitFailure;
}
