// panelbake: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from view definition files.
#include "bake_views.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, bakeArguments,
                 "Writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp into the current folder\n"
                 "from view definition files, without a database. Without files it reads\n"
                 "those named in RV_VIEWS (separated by blanks); without either, no view.\n"))
    return 0;
  ignoreFileSizeSignal();
  return bakeViews(argc, argv);
}
