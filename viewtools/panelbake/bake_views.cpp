// The library loads its views at the first walk, which happens before the
// first continuation file is opened, so that what it reports while loading
// comes before that file's name.
#include "bake_views.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console.h"
#include "dllview.hpp"
#include "environment.h"
#include "help_option.h"
#include "text_printer.h"
#include "view_library.h"
#include "view_table_writer.h"

namespace {

struct LoadedViews {
  void finishLoading() {
    DLLViewType::getFirst();
    if (int failures = DLLViewType::loadFailures()) {
      throw ViewTableError(formatText("%d view definition file%s could not be loaded: no view table written",
                                      failures, failures == 1 ? "" : "s"));
    }
  }
  DLLViewType* first() { return DLLViewType::getFirst(); }
  DLLViewType* next() { return DLLViewType::getNext(); }
  std::optional<std::string> implName(const std::string&) { return std::nullopt; }
};

}  // namespace

int bakeViews(int argc, char** argv) {
  viewtools::prepareConsole();
  if (argc >= 2 && argv[1][0] == '?') {
    std::printf("Usage: %s %s\n", argv[0], bakeArguments);
    return viewtools::exitUsage;
  }
  // Without a file the table would be empty: an empty table in place of the
  // earlier one is far likelier a forgotten argument than a wish.
  const char* named = std::getenv("RV_VIEWS");
  if (argc < 2 && (!named || std::string_view(named).find_first_not_of(" \t") == std::string_view::npos)) {
    std::fprintf(stderr, "%s: no view definition file: name them as arguments or in RV_VIEWS\n", argv[0]);
    return refuseCommandLine(argc, argv, bakeArguments);
  }
  if (const char* option = unknownOption(argc, argv)) {
    std::fprintf(stderr, "%s: unknown option %s: it takes view definition files only\n", argv[0], option);
    return refuseCommandLine(argc, argv, bakeArguments);
  }
  dynamicViewTrace = 1;
  dynamicViewWarn = 1;
  if (argc >= 2) {
    std::string views = "RV_VIEWS=";
    for (int i = 1; i < argc; ++i) {
      if (i > 1) views += ' ';
      views += argv[i];
    }
    zalbase::RVputenv(views);
  }
  // A view name the table cannot take is refused with its file and line as the file loads.
  DLLViewLibrary::process().setNameCheck(viewNameProblem);
  try {
    LoadedViews views;
    ViewTableWriter<LoadedViews>(views, ViewTableSettings{kPanelbakeLineLimit, false, "."}).writeViewData();
    return 0;
  } catch (const ViewTableError& error) {
    std::printf("%s\n", error.what());
    return viewtools::exitFailure;
  }
}
