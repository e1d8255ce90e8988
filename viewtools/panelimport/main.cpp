// panelimport: loads view definition files into the repository's view database.
#include "file_size_signal.h"
#include "help_option.h"
#include "import_views.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // -h is answered here, before importViews runs, and ends with exit 0; a first argument starting
  // with "?" is left to importViews, which prints the usage and exits 4.
  if (answerHelp(argc, argv, importArguments,
                 "Reads view definition files (.vdf, as panelbake reads them) and loads the view\n"
                 "each defines into the database RV_DATABASE (default ./repository.db).\n"
                 "-<n> commits every n files (default 1); -nowarn leaves out the warnings about\n"
                 "duplicate names; each option applies to the files after it.\n"))
    return finishStandardOutput("panelimport", 0);
  ignoreFileSizeSignal();
  // The exit code of importViews goes through finishStandardOutput just as the help answer's 0
  // does.
  return finishStandardOutput("panelimport", importViews(argc, argv));
}
