// panelbake: writes viewdata.cpp, viewdata.hpp and viewdat<n>.cpp from view definition files.
#include "bake_views.h"
#include "file_size_signal.h"
#include "help_option.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // A help request ends the run with 0 here, before bakeViews reads RV_VIEWS or loads any view;
  // bakeViews itself answers only a leading "?".
  if (answerHelp(argc, argv, bakeArguments,
                 "Reads view definition files (.vdf), or without files those named in RV_VIEWS\n"
                 "(separated by blanks), and writes viewdata.cpp, viewdata.hpp and\n"
                 "viewdat<n>.cpp into the current folder, without a database; without either,\n"
                 "no view.\n"))
    return finishStandardOutput("panelbake", 0);
  ignoreFileSizeSignal();
  // Whatever bakeViews returns passes through finishStandardOutput, which is given the program's
  // name for its messages.
  return finishStandardOutput("panelbake", bakeViews(argc, argv));
}
