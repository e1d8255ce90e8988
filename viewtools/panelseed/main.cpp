// panelseed: builds default views of the repository's part classes.
#include "file_size_signal.h"
#include "help_option.h"
#include "seed_views.h"
#include "standard_descriptors.h"

int main(int argc, char** argv) {
  openClosedStandardDescriptors();
  // Once answerHelp has answered a help request with this text, the run ends with status 0,
  // reading no metadata and opening no database.
  if (answerHelp(argc, argv, seedArguments,
                 "Reads the classes from the schema emitter's body files (abc.cpp) named in\n"
                 "RV_METADATA, colon-separated, one of which must hold RVPart's table (the\n"
                 "examples' qorwglo.cpp), and builds a default view for every part class whose\n"
                 "name matches the pattern (* and ?; all when none), in the database\n"
                 "RV_DATABASE (default ./repository.db). -<n> commits every n classes\n"
                 "(default 1).\n"))
    return finishStandardOutput("panelseed", 0);
  // While the file-size signal is ignored, it cannot end the process: a write past the limit fails
  // instead, and seedViews reports it and returns 1.
  ignoreFileSizeSignal();
  return finishStandardOutput("panelseed", seedViews(argc, argv));
}
