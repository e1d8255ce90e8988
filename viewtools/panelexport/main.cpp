// panelexport: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from the view database.
#include "export_views.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // A help request returns 0 before the database or class metadata is opened and before any file
  // is written.
  if (answerHelp(argc, argv, exportArguments,
                 "Reads every view in the database RV_DATABASE (default ./repository.db), which\n"
                 "it does not change, and the body files named in RV_METADATA (colon-separated,\n"
                 "optional: they give each view its class's implementation name); writes\n"
                 "viewdata.cpp, viewdata.hpp and viewdat<n>.cpp for every view into the current\n"
                 "folder. It takes no arguments.\n"))
    return finishStandardOutput("panelexport", 0);
  ignoreFileSizeSignal();
  // finishStandardOutput can still turn a success into exit 1: a run whose standard output cannot
  // be written fails with a message on standard error.
  return finishStandardOutput("panelexport", exportViews(argc, argv));
}
