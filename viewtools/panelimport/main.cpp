// panelimport: loads view definition files into the repository's view database.
#include "file_size_signal.h"
#include "help_option.h"
#include "import_views.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  if (answerHelp(argc, argv, importArguments,
                 "Loads view definition files into the database RV_DATABASE (default\n"
                 "./repository.db). -<n> commits every n files (default 1); -nowarn leaves out\n"
                 "the warnings about duplicate names; both apply to the files after them.\n"))
    return 0;
  ignoreFileSizeSignal();
  return importViews(argc, argv);
}
